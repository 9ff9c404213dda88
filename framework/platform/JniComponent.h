// The Android implementation: every platform operation as a static call on the service class or the base
// class of the Java side, through the Java bridge.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>

#include "framework/platform/IJavaBridge.h"
#include "framework/platform/PlatformInterface.h"

namespace QV {

class JniComponent : public PlatformInterface {
public:
    static constexpr std::string_view kDefaultServiceClass = "com.qv.service.JniService";
    static constexpr std::string_view kBaseClass = "com.qv.jni.JniService";
    // The crash reporter's class as the exception call names it.
    static constexpr std::string_view kExceptionClass = "com/qv/jni/JniService";

    // The bridge outlives this object; its callbacks are routed to the receiver until this object goes.
    JniComponent(IJavaBridge& bridge, std::string serviceClass, NativeReceiver receiver,
                 engine::TimerOwner timerOwner = nullptr);
    ~JniComponent() override;

    void InitSdk(int type) override;
    void HideLogo() override;
    void Vibrate(int time) override;
    void CheckVersion() override {}
    bool IsIphoneX() override;
    std::string GetChannel() override;
    void Login(int type) override;
    bool IsVisitor() override;
    bool CheckAd(AdsType type, std::string_view placeId) override;
    void ShowAd(AdsType type, std::string_view placeId, int px, int py) override;
    void CloseAd(int type) override;
    bool CheckConfigAd(std::string_view adParamJson) override;
    void ShowConfigAd(std::string_view adParamJson) override;
    void CloseConfigAd(std::string_view adParamJson) override;
    void ToShare(std::string_view title, std::string_view content, std::string_view url) override;
    void OnEventCount(std::string_view eventName, std::string_view paramJson) override;
    void OnEventUserProperty(std::string_view eventName, std::string_view param) override;
    void OnUserProperty(std::string_view eventName, std::string_view param) override;
    void Rate(int star) override;
    void CopyToClipboard(std::string_view input) override;
    void DownloadApp(std::string_view url) override;
    void OnCheckHotfix() override;
    int GetVersionCode() override;
    void ExitGame() override;
    void OnLoginOut() override;
    void CustomMethod(std::string_view eventName, std::string_view param) override;
    // Only the project methods the game itself uses are called; any other name is refused (logged).
    void CustomProjectMethod(std::string_view name, std::string_view param) override;
    std::string CustomMethodByString(std::string_view eventName, std::string_view param) override;
    std::string CustomProjectMethodByString(std::string_view name, std::string_view param) override;
    std::string GetAlbumPath() override;
    void BuylyCatchException(std::string_view content) override;
    // A java.lang.Exception "name:reason" with the stack's frames, handed to the crash reporter.
    void RecordCustomException(std::string_view name, std::string_view reason,
                               std::string_view stackTrace) override;
    void ChangeOrientation(Orientation orientation) override;
    void StatOpenAppTime(std::string_view key, std::string_view netWork) override;

    const std::string& ServiceClass() const { return serviceClass_; }
    // "isDebugWindowOn" and "isGMBtnOn".
    static bool IsKnownProjectMethod(std::string_view name);
    // A value boxed by its exact type (bool as Integer 1 or 0); nothing (logged) for any other type.
    static std::optional<JavaValue> ToJavaObject(const std::any& value);

private:
    IJavaBridge& bridge_;
    std::string serviceClass_;
    int versionCode_ = 0;
};

}  // namespace QV
