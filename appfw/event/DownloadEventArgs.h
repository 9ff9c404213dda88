// Events of the download component: started, progressed, finished, failed.
#pragma once

#include "appfw/event/GameEventArgs.h"

#include <any>
#include <cstdint>
#include <string>
#include <string_view>

namespace appfw {

// A download began writing to its path; currentLength counts bytes already there (a resumed download).
class DownloadStartEventArgs final : public GameEventArgs {
  public:
    // Computed at compile time from the string, so a subscriber can name the channel without
    // having an instance. Changing the string changes the id, and with it the channel that
    // handlers must subscribe to.
    static constexpr int EventId = EventIdOf("appfw.DownloadStartEventArgs");
    // Returns a pooled record that the caller passes on to Fire or FireNow once; the hub releases
    // it after delivery, so the caller must not delete it or use it afterwards.
    static DownloadStartEventArgs* Create(int serialId, std::string_view downloadPath,
                                          std::string_view downloadUri, std::int64_t currentLength,
                                          std::any userData);
    // The hub sees only the base class and picks the channel through this call, so it has to
    // return the same id that subscribers use.
    int Id() const override { return EventId; }
    void Clear() override;

    int serialId = 0;
    std::string downloadPath;
    std::string downloadUri;
    // 64 bits wide, so lengths past 2147483647 bytes still fit.
    std::int64_t currentLength = 0;
    std::any userData;
};

// A download received more bytes.
class DownloadUpdateEventArgs final : public GameEventArgs {
  public:
    // Hashed from a different string than the start event, so progress handlers subscribe
    // separately from start handlers.
    static constexpr int EventId = EventIdOf("appfw.DownloadUpdateEventArgs");
    static DownloadUpdateEventArgs* Create(int serialId, std::string_view downloadPath,
                                           std::string_view downloadUri, std::int64_t currentLength,
                                           std::any userData);
    int Id() const override { return EventId; }
    void Clear() override;

    int serialId = 0;
    std::string downloadPath;
    std::string downloadUri;
    std::int64_t currentLength = 0;
    // Holds whatever the creator passed and may be empty. A handler reads it with std::any_cast,
    // where the pointer form gives null on a type mismatch and the value form throws.
    std::any userData;
};

// A download completed.
class DownloadSuccessEventArgs final : public GameEventArgs {
  public:
    static constexpr int EventId = EventIdOf("appfw.DownloadSuccessEventArgs");
    static DownloadSuccessEventArgs* Create(int serialId, std::string_view downloadPath,
                                            std::string_view downloadUri, std::int64_t currentLength,
                                            std::any userData);
    int Id() const override { return EventId; }
    void Clear() override;

    int serialId = 0;
    std::string downloadPath;
    std::string downloadUri;
    std::int64_t currentLength = 0;
    std::any userData;
};

// A download failed.
class DownloadFailureEventArgs final : public GameEventArgs {
  public:
    static constexpr int EventId = EventIdOf("appfw.DownloadFailureEventArgs");
    static DownloadFailureEventArgs* Create(int serialId, std::string_view downloadPath,
                                            std::string_view downloadUri, std::string_view errorMessage,
                                            std::any userData);
    int Id() const override { return EventId; }
    void Clear() override;

    int serialId = 0;
    std::string downloadPath;
    std::string downloadUri;
    // Replaces the byte count of the other three events, so a failure handler cannot learn from
    // the record how much was received.
    std::string errorMessage;
    std::any userData;
};

}  // namespace appfw
