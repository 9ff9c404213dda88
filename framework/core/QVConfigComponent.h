// The system's configuration module: channel and versions, table load type, server addresses, custom flags,
// advertisement settings, and the localization dictionary load.
#pragma once

#include <string>
#include <string_view>

#include "appfw/base/FrameworkComponent.h"
#include "appfw/event/GameEventArgs.h"
#include "engine/math/Vector3.h"
#include "framework/core/NotificationSubscription.h"
#include "framework/core/QVGroup.h"
#include "framework/core/QVLoadType.h"
#include "framework/core/QVSerializableDictionary.h"

namespace QV {

class QVConfigComponent : public appfw::FrameworkComponent {
    ENGINE_COMPONENT_NOCOPY(QVConfigComponent)
public:
    // Absent keys read as false, empty text and null.
    bool CustomBool(std::string_view key) const;
    std::string CustomStr(std::string_view key) const;
    engine::GameObject* CustomObject(std::string_view key) const;
    // These expect the key; an absent one is logged and reads as zero or null.
    engine::Vector3 CustomVec3(std::string_view key) const;
    const engine::Sprite* CustomSprite(std::string_view key) const;
    const engine::Font* CustomFont(std::string_view key) const;
    int CustomInt(std::string_view key) const;
    float CustomFloat(std::string_view key) const;

    bool AdConfigBool(std::string_view key) const;
    std::string AdConfigStr(std::string_view key) const;
    engine::GameObject* AdConfigObject(std::string_view key) const;
    engine::Vector3 AdConfigVec3(std::string_view key) const;
    const engine::Sprite* AdConfigSprite(std::string_view key) const;
    const engine::Font* AdConfigFont(std::string_view key) const;
    int AdConfigInt(std::string_view key) const;
    float AdConfigFloat(std::string_view key) const;

    bool IsGM() const { return CustomBool("IsGM"); }
    bool IsDebug() const { return CustomBool("isDebug"); }
    bool IsLogLocalWriter() const { return CustomBool("LogLocalWriter"); }
    // False until the registry holds this component and the platform; then the platform's debug flag or
    // "ShowNetLog".
    bool IsShowNetLog() const;
    // OnlyTextInEditor reads as Bytes.
    QVLoadType GetLoadType() const {
        return LoadType == QVLoadType::OnlyTextInEditor ? QVLoadType::Bytes : LoadType;
    }

    std::string DeviceUniqueIdentifier() const;
    void SetDeviceUniqueIdentifier(std::string_view value);
    const std::string& OpenIdUniqueIdentifier() const { return DebugOpenId; }
    void SetOpenIdUniqueIdentifier(std::string value) { DebugOpenId = std::move(value); }

    // Reads the named dictionary of the current language (JSON form); the old strings stay until the new
    // dictionary has parsed. Success pushes "Language" on channel 90000.
    void LoadDictionary(std::string_view dictionaryName);
    // True between LoadDictionary and its success or failure event.
    bool IsLoadingDictionary() const { return loadingDictionary_; }

    QVStringDictionary& NetConfigs() { return netConfigs; }
    QVStringDictionary& AbTestDic() { return mAbTestDic; }
    QVStringDictionary& QrConfigs() { return mQrConfigs; }
    QVGroupDictionary& CustomDic() { return mCustomDic; }
    QVGroupDictionary& AdConfigDic() { return mAdConfigDic; }
    QVStringDictionary& TestDeviceIds() { return mTestDeviceIds; }
    const QVGroupDictionary& CustomDic() const { return mCustomDic; }
    const QVGroupDictionary& AdConfigDic() const { return mAdConfigDic; }

    QVStringDictionary netConfigs;
    QVStringDictionary mAbTestDic;
    QVStringDictionary mQrConfigs;
    QVGroupDictionary mCustomDic;
    QVGroupDictionary mAdConfigDic;
    std::string ChannelName = "default";
    QVLoadType LoadType = QVLoadType::OnlyTextInEditor;
    int DataVersion = 1;
    int CodeVersion = 1;
    std::string VersionName = "1.0.0";
    int GameId = 1;
    bool IsDebugTestUrl = false;
    bool IsDebugDeviceID = false;
    std::string DebugDeviceUniqueID = "DebugDeviceUniqueID";
    bool IsDebugOpenId = false;
    std::string DebugOpenId = "123456";
    QVStringDictionary mTestDeviceIds;

private:
    void OnLoadDictionarySuccess(const void* sender, appfw::GameEventArgs& e);
    void OnLoadDictionaryFailure(const void* sender, appfw::GameEventArgs& e);
    void UnsubscribeDictionaryHandlers();

    bool loadingDictionary_ = false;
    std::string dictionaryName_;  // the one being read, read again in English when it fails
    // Held while a dictionary loads; they end with this component, so a load answered after it went calls
    // nothing.
    NotificationSubscription dictionarySuccess_;
    NotificationSubscription dictionaryFailure_;
};

}  // namespace QV
