// Base of the game's answer handler: reads each answer's "mData" into its record and hears about failures.
#pragma once

#include <any>
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/platform/NetData.h"
#include "framework/platform/ServerRecords.h"

namespace QV {

class CommandDelegate {
public:
    // What the base reading leaves in ResponseData per command. The list answers carry their records in
    // "mValue"; "findDictionaryApi", "time" and "checkMail" keep their "mData" object as read.
    using ConditionAnswer = std::vector<QVCondition>;
    using NoticeAnswer = std::vector<NoticeData>;
    using MailAnswer = std::vector<QVMail>;
    using ValueAnswer = nlohmann::json;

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
