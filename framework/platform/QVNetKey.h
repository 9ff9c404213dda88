// Key names of the game-server request envelope.
#pragma once

#include <string_view>

namespace QV {

// Compile-time string views that give envelope code one spelling per key. Each text is the member
// name with an m in front, and it is the text, not the member name, that goes into the envelope.
struct QVNetKey {
    static constexpr std::string_view Command = "mCommand";
    static constexpr std::string_view Timestamp = "mTimestamp";
    static constexpr std::string_view ChannelId = "mChannelId";
    static constexpr std::string_view Data = "mData";
    static constexpr std::string_view DeviceId = "mDeviceId";
    static constexpr std::string_view PlayerId = "mPlayerId";
    static constexpr std::string_view AreaId = "mAreaId";
    static constexpr std::string_view Version = "mVersion";
    static constexpr std::string_view GameId = "mGameId";
};

}  // namespace QV
