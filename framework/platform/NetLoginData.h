// The login answer of the platform side.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/core/QVModelBase.h"
#include "framework/platform/CallBackStatus.h"

namespace QV {

// "name" is the platform nick name, "mNickName" the game's player name.
class NetLoginData : public QVModelBase {
public:
    NetLoginData() = default;
    NetLoginData(std::string openId, std::string nickName) : openid(std::move(openId)), name(std::move(nickName)) {}

    const std::string& OpenId() const { return openid; }
    const std::string& NickName() const { return name; }
    const std::string& Icon() const { return iconurl; }
    const std::string& PlayerName() const { return mNickName; }
    const std::string& PlayerId() const { return mUid; }
    std::int32_t Type() const { return mType; }

    std::string ToJson() const;
    // Nothing (logged) for a text that is not a JSON object.
    static std::optional<NetLoginData> FromJson(std::string_view json);

    CallBackStatus mState{};
    std::string openid;
    std::string name;
    std::string iconurl;
    std::string mNickName;
    std::string mUid;
    std::int32_t mType = 0;
};

}  // namespace QV
