// The game's server-answer handler: installed as the command service's delegate, it reads "hotter" answers
// into build information and sends the version check's requests.
#pragma once

#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/platform/CommandDelegate.h"

namespace QV::Main {

class CommandHandler : public CommandDelegate {
public:
    // The single handler, installed on first use.
    static CommandHandler& Instance();

    void InitData();
    void AddCommand(std::shared_ptr<NetData> request) override;
    // A fire-and-forget command whose answer is not read.
    void AddCommand(std::string_view command, NetData::Payload data);
    void ExecuteCommand(NetData& request, std::string_view answer) override;
    void RestarTimer();
    void TestProperties();

private:
    CommandHandler() = default;
};

}  // namespace QV::Main
