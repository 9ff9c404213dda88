// The base answer reading: one record type per list or value command.
#include "framework/platform/CommandDelegate.h"

#include <stdexcept>

#include "engine/io/JsonText.h"
#include "framework/core/QVDebug.h"
#include "framework/platform/NetAnswer.h"
#include "framework/platform/CommandService.h"

namespace QV {
namespace {

// A list answer: its records in "mValue", "mType" and "mError"; members it lacks keep their defaults. A list of
// the wrong shape or a record that cannot be read fails the request (logged) with an empty list.
template <class T>
QVArray<T> ReadList(NetData& nd, std::string_view data) {
    const nlohmann::json json = engine::JsonText::Parse(data, "Answer to " + nd.Command);
    QVArray<T> list;
    const auto fail = [&nd](const std::string& reason) {
        QVDebug::Error("Answer to " + nd.Command + ": " + reason + "; the command failed.");
        nd.ErrorCode = NetAnswer::kTransportError;
    };
    if (!json.is_object()) {
        fail("the list answer is not a JSON object");
        return list;
    }
    try {
        if (const auto type = json.find("mType"); type != json.end() && !type->is_null()) {
            std::int32_t value = 0;
            if (!engine::JsonText::ToNumber(*type, value)) throw std::invalid_argument("\"mType\" is not a 32-bit integer");
            list.SetType(value);
        }
        if (const auto error = json.find("mError"); error != json.end() && !error->is_null()) {
            std::int32_t value = 0;
            if (!engine::JsonText::ToNumber(*error, value)) throw std::invalid_argument("\"mError\" is not a 32-bit integer");
            list.SetError(value);
        }
        const auto values = json.find("mValue");
        if (values == json.end() || values->is_null()) return list;
        if (!values->is_array()) throw std::invalid_argument("\"mValue\" is not a list");
        list.mValue = values->get<std::vector<T>>();
    } catch (const std::exception& error) {
        fail(std::string("the list answer has a malformed record: ") + error.what());
        list = QVArray<T>();
    }
    return list;
}

// A value answer; one that cannot be read fails the request (logged).
template <class T>
void ReadValue(NetData& nd, std::string_view data) {
    const nlohmann::json json = engine::JsonText::Parse(data, "Answer to " + nd.Command);
    try {
        if (!json.is_object()) throw std::invalid_argument("the answer is not a JSON object");
        nd.ResponseData = json.get<T>();
    } catch (const std::exception& error) {
        QVDebug::Error("Answer to " + nd.Command + " cannot be read: " + error.what() + "; the command failed.");
        nd.ErrorCode = NetAnswer::kTransportError;
    }
}

}  // namespace

void CommandDelegate::UpdateDataToServer(const std::any&, bool) {}

void CommandDelegate::ExecuteCommand(NetData& nd, std::string_view data) {
    if (data.empty()) return;
    const std::string& command = nd.Command;
    if (command == "findCondition") {
        nd.ResponseData = ReadList<QVCondition>(nd, data);
    } else if (command == "findNotice") {
        nd.ResponseData = ReadList<NoticeData>(nd, data);
    } else if (command == "findMail") {
        nd.ResponseData = ReadList<QVMail>(nd, data);
    } else if (command == "findDictionaryApi") {
        nd.ResponseData = ReadList<QVDictionary>(nd, data);
    } else if (command == "time") {
        ReadValue<TimeAnswer>(nd, data);
    } else if (command == "checkMail") {
        ReadValue<MailCountAnswer>(nd, data);
    }
}

std::shared_ptr<NetData> CommandDelegate::CreateNetData(std::string_view, std::string_view) { return nullptr; }

void CommandDelegate::AddCommand(std::shared_ptr<NetData> nd) {
    CommandService::Instance().AddExecuteCommand(std::move(nd));
}

void CommandDelegate::ErrorCommand(NetData&) {}

}  // namespace QV
