// JSON form of the login answer.
#include "framework/platform/NetLoginData.h"

#include "framework/platform/PlatformJson.h"

namespace QV {

// Writes the login record as a JSON object and reads it back under the same seven key names, so a
// key renamed in one direction has to be renamed in the other as well.
std::string NetLoginData::ToJson() const {
    PlatformJson::OrderedJson json;
    json["mState"] = static_cast<int>(mState);
    json["openid"] = openid;
    json["name"] = name;
    json["iconurl"] = iconurl;
    json["mNickName"] = mNickName;
    json["mUid"] = mUid;
    json["mType"] = mType;
    return PlatformJson::Dump(json);
}

std::optional<NetLoginData> NetLoginData::FromJson(std::string_view json) {
    const auto parsed = PlatformJson::ParseObject(json, "NetLoginData");
    if (!parsed) return std::nullopt;
    NetLoginData data;
    // The state travels as the integer value of CallBackStatus, so it is read into an int first
    // and cast afterwards; renumbering the enum would change the meaning of stored texts.
    int state = 0;
    PlatformJson::Read(*parsed, "mState", state);
    data.mState = static_cast<CallBackStatus>(state);
    PlatformJson::Read(*parsed, "openid", data.openid);
    PlatformJson::Read(*parsed, "name", data.name);
    PlatformJson::Read(*parsed, "iconurl", data.iconurl);
    PlatformJson::Read(*parsed, "mNickName", data.mNickName);
    PlatformJson::Read(*parsed, "mUid", data.mUid);
    PlatformJson::Read(*parsed, "mType", data.mType);
    return data;
}

}  // namespace QV
