// Events of a resource update: one resource's download started, progressed, finished or failed.
#pragma once

#include "appfw/event/GameEventArgs.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace appfw {

// Downloading of one resource began (or began again: retryCount counts earlier attempts).
class ResourceUpdateStartEventArgs final : public GameEventArgs {
  public:
    // Each event class passes its own string, so the four stages can be told apart by id.
    static constexpr int EventId = EventIdOf("appfw.ResourceUpdateStartEventArgs");
    static ResourceUpdateStartEventArgs* Create(std::string_view name, std::string_view groupName,
                                                std::string_view downloadPath, std::string_view downloadUri,
                                                std::int64_t currentLength, std::int64_t zipLength,
                                                int retryCount);
    int Id() const override { return EventId; }
    void Clear() override;

    // Owned strings, so a listener may read them even if the caller's buffers have changed since
    // Create.
    std::string name;
    std::string groupName;
    std::string downloadPath;
    std::string downloadUri;
    // 64-bit, because a byte count above 2,147,483,647 would not fit in a 32-bit int.
    std::int64_t currentLength = 0;
    std::int64_t zipLength = 0;
    // Zero on a first attempt, as it counts the earlier ones; a value of 2 means this is the
    // third.
    int retryCount = 0;
};

// One resource received more bytes.
class ResourceUpdateChangedEventArgs final : public GameEventArgs {
  public:
    static constexpr int EventId = EventIdOf("appfw.ResourceUpdateChangedEventArgs");
    static ResourceUpdateChangedEventArgs* Create(std::string_view name, std::string_view downloadPath,
                                                  std::string_view downloadUri, std::int64_t currentLength,
                                                  std::int64_t zipLength);
    int Id() const override { return EventId; }
    void Clear() override;

    std::string name;
    std::string downloadPath;
    std::string downloadUri;
    // Compared with zipLength, this can drive a progress display, but a zipLength of 0 has to be
    // ruled out before dividing.
    std::int64_t currentLength = 0;
    std::int64_t zipLength = 0;
};

// One resource is downloaded and verified.
class ResourceUpdateSuccessEventArgs final : public GameEventArgs {
  public:
    static constexpr int EventId = EventIdOf("appfw.ResourceUpdateSuccessEventArgs");
    static ResourceUpdateSuccessEventArgs* Create(std::string_view name, std::string_view downloadPath,
                                                  std::string_view downloadUri, std::int64_t length,
                                                  std::int64_t zipLength);
    int Id() const override { return EventId; }
    void Clear() override;

    std::string name;
    std::string downloadPath;
    std::string downloadUri;
    // Kept apart from zipLength, since the two sizes may differ for the same resource.
    std::int64_t length = 0;
    std::int64_t zipLength = 0;
};

// One attempt at a resource failed; it is retried while retryCount < totalRetryCount.
class ResourceUpdateFailureEventArgs final : public GameEventArgs {
  public:
    static constexpr int EventId = EventIdOf("appfw.ResourceUpdateFailureEventArgs");
    static ResourceUpdateFailureEventArgs* Create(std::string_view name, std::string_view downloadUri,
                                                  int retryCount, int totalRetryCount,
                                                  std::string_view errorMessage);
    int Id() const override { return EventId; }
    void Clear() override;

    std::string name;
    std::string downloadUri;
    // By the rule above, with totalRetryCount 3 a failure carrying 2 is followed by another
    // attempt, while one carrying 3 is the last.
    int retryCount = 0;
    // With the default 0 in both counts the rule allows no retry, since 0 < 0 is false.
    int totalRetryCount = 0;
    // Describes this attempt alone, so a resource that is retried can report a different text each
    // time.
    std::string errorMessage;
};

}  // namespace appfw
