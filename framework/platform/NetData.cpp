// Request records: index counter, envelope text in its fixed key order, clock.
#include "framework/platform/NetData.h"

#include <charconv>

#include "engine/core/Application.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVConfigComponent.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVTimeUtils.h"
#include "framework/platform/PlatformComponentBase.h"

namespace QV {
namespace {

// The platform facade's channel; without a facade, the configured channel name.
std::string PlatformChannel() {
    if (PlatformComponentBase* platform = GameEntryBase::Platform()) return platform->GetChannel();
    const QVConfigComponent* config = GameEntryBase::QVConfig();
    return config != nullptr ? config->ChannelName : std::string();
}

std::string ApplicationVersion() {
    engine::Application* app = engine::Application::Current();
    return app != nullptr ? app->Info().version : std::string();
}

// A JSON string literal; invalid UTF-8 is replaced rather than thrown on.
std::string Quoted(std::string_view value) {
    return nlohmann::json(std::string(value)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Decimal(std::int64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

std::string Compact(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

NetData::NetData(std::string command, Payload data, CallBack callBackFc, bool queue, bool asyn, bool isToJson)
    : Command(std::move(command)),
      RequestData(std::move(data)),
      CallBackFc(std::move(callBackFc)),
      Queue(queue),
      Asyn(asyn),
      IsToJson(isToJson) {
    Index = s_nextIndex++;
    Time = CurrentTimeMillis();
    ChannelId = PlatformChannel();
}

std::shared_ptr<NetData> NetData::Create(std::string command, Payload data, CallBack callBackFc, bool queue,
                                         bool asyn, bool isToJson) {
    return std::make_shared<NetData>(std::move(command), std::move(data), std::move(callBackFc), queue, asyn,
                                     isToJson);
}

std::int64_t NetData::CurrentTimeMillis() { return QVTimeUtils::CurrentTimeMillis(); }

std::string NetData::Serialize() {
    if (!SerializedStr.empty()) return SerializedStr;
    std::string text;
    if (!Queue) {
        const std::string payload = PayloadText();
        text = ThirdPartyUrl ? payload : Envelope(payload);
    }
    Time = CurrentTimeMillis();
    return text;
}

std::string NetData::PayloadText() const {
    if (IsToJson) return RequestData.has_value() ? Compact(*RequestData) : std::string("{}");
    if (!RequestData.has_value()) {
        QVDebug::Error("NetData " + Command + ": a record written by its own text form needs a payload.");
        return "{}";
    }
    // A text payload is its own form; anything else is written as JSON.
    if (RequestData->is_string()) return RequestData->get<std::string>();
    return Compact(*RequestData);
}

std::string NetData::Envelope(const std::string& payload) const {
    const QVConfigComponent* config = GameEntryBase::QVConfig();
    if (config == nullptr) QVDebug::Error("NetData: no configuration component; device and game ids are empty.");
    const std::string deviceId = config != nullptr ? config->DeviceUniqueIdentifier() : std::string();
    const std::int32_t gameId = GameId != 0 ? GameId : (config != nullptr ? config->GameId : 0);

    // Key order and the two bare members are what the server reads; strings are escaped JSON literals.
    std::string text;
    text.reserve(payload.size() + 256);
    text += "{\"mCommand\":" + Quoted(Command);
    text += ",\"mTimestamp\":" + Quoted(Decimal(Index));
    text += ",\"mChannelId\":" + Quoted(ChannelId);
    text += ",\"mData\":" + payload;
    text += ",\"mDeviceId\":" + Quoted(deviceId);
    text += ",\"mPlayerId\":" + Quoted(PlayerId);
    text += ",\"mAreaId\":" + Quoted(Decimal(AreaId));
    text += ",\"mVersion\":" + Quoted(ApplicationVersion());
    text += ",\"mGameId\":" + Decimal(gameId);
    text += "}";
    return text;
}

}  // namespace QV
