// Events of the web request component: a request answered, or failed.
#pragma once

#include "appfw/event/GameEventArgs.h"

#include <any>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace appfw {

// A web request got its answer.
class WebRequestSuccessEventArgs final : public GameEventArgs {
  public:
    static constexpr int EventId = EventIdOf("appfw.WebRequestSuccessEventArgs");
    static WebRequestSuccessEventArgs* Create(int serialId, std::string_view webRequestUri,
                                              std::span<const std::uint8_t> webResponseBytes,
                                              std::any userData);
    int Id() const override { return EventId; }
    void Clear() override;

    int serialId = 0;
    std::string webRequestUri;
    std::vector<std::uint8_t> webResponseBytes;
    std::any userData;
};

// A web request failed (time-out, connection, HTTP error).
class WebRequestFailureEventArgs final : public GameEventArgs {
  public:
    static constexpr int EventId = EventIdOf("appfw.WebRequestFailureEventArgs");
    static WebRequestFailureEventArgs* Create(int serialId, std::string_view webRequestUri,
                                              std::string_view errorMessage, std::any userData);
    int Id() const override { return EventId; }
    void Clear() override;

    int serialId = 0;
    std::string webRequestUri;
    std::string errorMessage;
    std::any userData;
};

}  // namespace appfw
