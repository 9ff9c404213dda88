// The base answer reading: one record type per list or value command.
#include "framework/platform/CommandDelegate.h"

#include "framework/core/QVDebug.h"
#include "framework/platform/CommandService.h"

namespace QV {
namespace {

// A list answer: its records in "mValue", "mType" and "mError"; a malformed list reads as empty (logged),
// and members it lacks keep their defaults.
template <class T>
QVArray<T> ReadList(std::string_view data) {
    const nlohmann::json json = nlohmann::json::parse(data, nullptr, false);
    QVArray<T> list;
    if (!json.is_object()) {
        QVDebug::Error("A list answer is not a JSON object.");
        return list;
    }
    if (const auto type = json.find("mType"); type != json.end() && type->is_number_integer()) {
        list.SetType(type->get<int>());
    }
    if (const auto error = json.find("mError"); error != json.end() && error->is_number_integer()) {
        list.SetError(error->get<int>());
    }
    const auto values = json.find("mValue");
    if (values == json.end() || values->is_null()) return list;
    try {
        list.mValue = values->get<std::vector<T>>();
    } catch (const nlohmann::json::exception& error) {
        QVDebug::Error(std::string("A list answer has a malformed record: ") + error.what());
        list.mValue = std::vector<T>();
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
    } else if (command == "findDictionaryApi") {
        nd.ResponseData = ReadList<QVDictionary>(data);
    } else if (command == "time") {
        nd.DeSerialize<TimeAnswer>(data);
    } else if (command == "checkMail") {
        nd.DeSerialize<MailCountAnswer>(data);
    }
}

std::shared_ptr<NetData> CommandDelegate::CreateNetData(std::string_view, std::string_view) { return nullptr; }

void CommandDelegate::AddCommand(std::shared_ptr<NetData> nd) {
    CommandService::Instance().AddExecuteCommand(std::move(nd));
}

void CommandDelegate::ErrorCommand(NetData&) {}

}  // namespace QV
