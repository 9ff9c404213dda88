// The base answer reading: one record type per list or value command.
#include "framework/platform/CommandDelegate.h"

#include "framework/core/QVDebug.h"
#include "framework/platform/CommandService.h"

namespace QV {
namespace {

// The records of a list answer's "mValue"; a malformed list reads as empty (logged).
template <class T>
std::vector<T> ReadList(std::string_view data) {
    const nlohmann::json json = nlohmann::json::parse(data, nullptr, false);
    std::vector<T> list;
    if (!json.is_object()) {
        QVDebug::Error("A list answer is not a JSON object.");
        return list;
    }
    const auto values = json.find("mValue");
    if (values == json.end() || values->is_null()) return list;
    try {
        list = values->get<std::vector<T>>();
    } catch (const nlohmann::json::exception& error) {
        QVDebug::Error(std::string("A list answer has a malformed record: ") + error.what());
        list.clear();
    }
    return list;
}

}  // namespace

void CommandDelegate::UpdateDataToServer(const std::any&, bool) {}

void CommandDelegate::ExecuteCommand(NetData& nd, std::string_view data) {
    if (data.empty()) return;
    const std::string& command = nd.Command;
    if (command == "findCondition") {
        nd.ResponseData = ReadList<QVCondition>(data);
    } else if (command == "findNotice") {
        nd.ResponseData = ReadList<NoticeData>(data);
    } else if (command == "findMail") {
        nd.ResponseData = ReadList<QVMail>(data);
    } else if (command == "findDictionaryApi" || command == "time" || command == "checkMail") {
        nd.DeSerialize<ValueAnswer>(data);
    }
}

std::shared_ptr<NetData> CommandDelegate::CreateNetData(std::string_view, std::string_view) { return nullptr; }

void CommandDelegate::AddCommand(std::shared_ptr<NetData> nd) {
    CommandService::Instance().AddExecuteCommand(std::move(nd));
}

void CommandDelegate::ErrorCommand(NetData&) {}

}  // namespace QV
