// One exchange with the game server: the request record, its envelope text and its answer.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/core/ClassFactory.h"
#include "framework/core/QVModelBase.h"
#include "framework/platform/CallBackStatus.h"

namespace QV {

enum class ERequestStatus : int { RS_NONE = 0, RS_MYDATA = 1, RS_URL = 2, RS_END = 3 };
enum class ERequestConnectType : int { RCT_NONE = 0, RCT_Http = 1, RCT_SocketIO = 2, RCT_WSocket = 3 };

class NetData : public QVModelBase {
public:
    // The object is the record's ResponseData on success, the record (std::shared_ptr<NetData>) on failure.
    using CallBack = std::function<void(CallBackStatus, const std::any&)>;
    using Payload = std::optional<nlohmann::ordered_json>;

    // Takes the next request index, stamps the current time and reads the platform's channel.
    NetData(std::string command, Payload data = std::nullopt, CallBack callBackFc = {}, bool queue = false,
            bool asyn = true, bool isToJson = true);
    static std::shared_ptr<NetData> Create(std::string command, Payload data = std::nullopt, CallBack callBackFc = {},
                                           bool queue = false, bool asyn = true, bool isToJson = true);

    // The request body: SerializedStr when set, "" for a queued record, the payload alone for an outside
    // address, else the envelope. Refreshes Time unless SerializedStr was returned.
    std::string Serialize();

    // Fills ResponseData with a T read from the JSON text; an empty text changes nothing.
    template <class T>
    void DeSerialize(std::string_view text) {
        if (!text.empty()) ResponseData = ClassFactory::FromJson<T>(text);
    }

    // The game clock's Unix milliseconds (QVTimeUtils; tests script its sources).
    static std::int64_t CurrentTimeMillis();
    // The index the next record will take.
    static std::int32_t PeekNextIndex() { return s_nextIndex; }

    std::string Command;
    Payload RequestData;
    std::any ResponseData;
    CallBack CallBackFc;
    bool Queue = false;
    bool Asyn = true;
    std::string UrlStr;
    std::int64_t Time = 0;
    ERequestStatus RequestStatus = ERequestStatus::RS_MYDATA;
    ERequestConnectType RequestConnectType = ERequestConnectType::RCT_Http;
    std::string SerializedStr;
    std::string ChannelId;
    std::int32_t GameId = 0;
    bool IsToJson = true;
    std::int32_t Index = 0;
    bool ThirdPartyUrl = false;

    // Sent in every envelope.
    static inline std::string PlayerId;
    static inline std::int32_t AreaId = 0;

private:
    std::string PayloadText() const;
    std::string Envelope(const std::string& payload) const;

    static inline std::int32_t s_nextIndex = 1;
};

}  // namespace QV
