// Answer reading and request sending of the version check.
#include "game/core/platform/CommandHandler.h"

#include <string>

#include "framework/core/GameEntryBase.h"
#include "framework/core/QVConfigComponent.h"
#include "framework/platform/BuildInfo.h"
#include "framework/platform/CommandService.h"

namespace QV::Main {
namespace {

// Build information is a JSON object naming at least one of its members.
std::optional<BuildInfo> ReadBuildInfo(std::string_view answer) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so ends in the same refusal as an array or a bare number.
    const nlohmann::json json = nlohmann::json::parse(answer, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    static constexpr std::string_view kMembers[] = {"mGameVersion",     "mInternalGameVersion",
                                                    "mCheckVersionUrl", "mStandaloneAppUrl",
                                                    "mStronger",        "mShenhe"};
    bool named = false;
    // One known member is enough. An object such as {} or an error reply with other keys is
    // refused here, before it could pass as build information.
    for (const std::string_view member : kMembers) named = named || json.contains(std::string(member));
    if (!named) return std::nullopt;
    try {
        return json.get<BuildInfo>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace

CommandHandler& CommandHandler::Instance() {
    // The initialiser runs once, even with several threads calling. It uses the handler directly,
    // since calling Instance() from inside it would re-enter the unfinished initialisation.
    static CommandHandler* instance = [] {
        static CommandHandler handler;
        handler.InitData();
        return &handler;
    }();
    // Puts the handler back if the delegate was cleared after the first use. Another delegate
    // installed meanwhile is left in place.
    if (CommandDelegate::Delegate == nullptr) CommandDelegate::Delegate = instance;
    return *instance;
}

void CommandHandler::InitData() {
    CommandDelegate::Delegate = this;
}

void CommandHandler::AddCommand(std::shared_ptr<NetData> request) {
    CommandService::Instance().AddCommand(std::move(request));
}

void CommandHandler::AddCommand(std::string_view command, NetData::Payload data) {
    auto request = NetData::Create(std::string(command), std::move(data), {}, false, true, true);
    // This mark is what makes ExecuteCommand drop the answer, so it must be set before the request
    // is handed over.
    request->RequestConnectType = ERequestConnectType::RCT_WSocket;
    CommandService::Instance().AddCommand(std::move(request));
}

void CommandHandler::ExecuteCommand(NetData& request, std::string_view answer) {
    // Comes before the command name is looked at, so even a "hotter" request of this connect type
    // leaves its response data untouched.
    if (request.RequestConnectType == ERequestConnectType::RCT_WSocket) return;
    if (request.Command == "hotter") {
        // Without build information the answer stays empty and the version check fails the step.
        std::optional<BuildInfo> info = ReadBuildInfo(answer);
        if (info) {
            // Stores the BuildInfo itself, not the optional around it; a reader has to ask for
            // exactly that type.
            request.ResponseData = std::move(*info);
        } else {
            // Clears whatever the request held before, so an old value cannot pass for this
            // answer.
            request.ResponseData.reset();
        }
        return;
    }
    // Any other command keeps its answer as raw text. It is stored before the base handling runs,
    // so that can already find it in the request.
    request.ResponseData = std::string(answer);
    CommandDelegate::ExecuteCommand(request, answer);
}

void CommandHandler::RestarTimer() {
    CommandService::Instance().InitData();
}

void CommandHandler::TestProperties() {
    auto request = NetData::Create("properties", std::nullopt, [](CallBackStatus, const std::any&) {});
    // Without a configuration, or without the entry in it, the request is still sent with the
    // address that Create gave it.
    if (const QVConfigComponent* config = GameEntryBase::QVConfig()) {
        const std::string* url =
            config->netConfigs.Find(config->IsDebugTestUrl ? "CommoTestUrl" : "CommonUrl");
        if (url != nullptr) request->UrlStr = *url;
    }
    AddCommand(std::move(request));
}

}  // namespace QV::Main
