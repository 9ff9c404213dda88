// Base of the game's answer handler: reads each answer's "mData" into its record and hears about failures.
#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "framework/core/QVDictionaryData.h"
#include "framework/core/QVKeyValue.h"
#include "framework/core/QVValue.h"
#include "framework/platform/NetData.h"
#include "framework/platform/ServerRecords.h"

namespace QV {

class CommandDelegate {
public:
    // What the base reading leaves in ResponseData per command: the list answers carry their records in
    // "mValue", "time" its text and "checkMail" its count.
    using ConditionAnswer = QVArray<QVCondition>;
    using DictionaryAnswer = QVArray<QVDictionary>;
    using NoticeAnswer = QVArray<NoticeData>;
    using MailAnswer = QVArray<QVMail>;
    using TimeAnswer = QVStringValue;
    using MailCountAnswer = QVIntValue;

    virtual ~CommandDelegate() = default;

    virtual void UpdateDataToServer(const std::any& mode, bool toServer);
    // Reads an answer's "mData" text into the record by command name; other commands are not read.
    virtual void ExecuteCommand(NetData& nd, std::string_view data);
    virtual std::shared_ptr<NetData> CreateNetData(std::string_view eventName, std::string_view data);
    // Hands the record to the command service.
    virtual void AddCommand(std::shared_ptr<NetData> nd);
    // Every failed or timed-out request.
    virtual void ErrorCommand(NetData& netData);

    // The installed handler, not owned; null until the game installs one.
    static inline CommandDelegate* Delegate = nullptr;

protected:
    CommandDelegate() = default;
};

}  // namespace QV
