// The login answer of the platform side.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/QVModelBase.h"
#include "framework/platform/CallBackStatus.h"

namespace QV {

class NetLoginData : public QVModelBase {
public:
    std::string ToJson() const;
    // Nothing (logged) for a text that is not a JSON object.
    static std::optional<NetLoginData> FromJson(std::string_view json);

    CallBackStatus mState{};
    std::string openid;
    std::string name;
    std::string iconurl;
    std::string mNickName;
    std::string mUid;
    int mType = 0;
};

}  // namespace QV
