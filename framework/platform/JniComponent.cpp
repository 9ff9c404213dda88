// Static calls of the Android implementation.
#include "framework/platform/JniComponent.h"

#include <cstdint>
#include <utility>

#include "engine/core/Invariant.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVString.h"
#include "framework/platform/QVConstant.h"

namespace QV {
namespace {

JavaValue Str(std::string_view text) {
    return JavaValue(std::string(text));
}

JavaValue Int(int value) {
    return JavaValue(static_cast<std::int32_t>(value));
}

// The engine stack text as Java stack elements; a line number that does not read as one becomes 0.
std::vector<JavaStackFrame> StackFrames(std::string_view stackTrace) {
    std::vector<JavaStackFrame> frames;
    for (const QVString::Frame& parsed : QVString::ParseStackTraceString(stackTrace)) {
        JavaStackFrame frame;
        for (const auto& [key, value] : parsed) {
            if (key == "class") {
                frame.className = value;
            } else if (key == "method") {
                frame.method = value;
            } else if (key == "file") {
                frame.file = value;
            } else if (key == "line" && !engine::TryParseInt(value, frame.line)) {
                frame.line = 0;
            }
        }
        frames.push_back(std::move(frame));
    }
    return frames;
}

}  // namespace

JniComponent::JniComponent(IJavaBridge& bridge, std::string serviceClass, NativeReceiver receiver,
                           engine::TimerOwner timerOwner)
    : PlatformInterface(receiver, timerOwner), bridge_(bridge), serviceClass_(std::move(serviceClass)) {
    bridge_.SetReceiver(std::move(receiver));
}

JniComponent::~JniComponent() {
    bridge_.SetReceiver({});
}

void JniComponent::InitSdk(int type) {
    bridge_.CallStatic(serviceClass_, "initSdk", {Int(type)});
}

void JniComponent::HideLogo() {
    bridge_.CallStatic(serviceClass_, "hideLogo", {});
}

void JniComponent::Vibrate(int time) {
    bridge_.CallStatic(serviceClass_, "vibrate", {Int(time * 3)});
}

bool JniComponent::IsIphoneX() {
    return bridge_.CallStaticBool(kBaseClass, "isIphoneX", {});
}

std::string JniComponent::GetChannel() {
    return bridge_.CallStaticString(kBaseClass, "getChannel", {});
}

void JniComponent::Login(int type) {
    bridge_.CallStatic(serviceClass_, "onLogin", {Int(type)});
}

bool JniComponent::IsVisitor() {
    return bridge_.CallStaticBool(serviceClass_, "isVisitor", {});
}

bool JniComponent::CheckAd(AdsType type, std::string_view placeId) {
    return bridge_.CallStaticBool(kBaseClass, "checkAd", {Int(static_cast<int>(type)), Str(placeId)});
}

void JniComponent::ShowAd(AdsType type, std::string_view placeId, int px, int py) {
    bridge_.CallStatic(kBaseClass, "showAd", {Int(static_cast<int>(type)), Str(placeId), Int(px), Int(py)});
}

void JniComponent::CloseAd(int type) {
    bridge_.CallStatic(kBaseClass, "closeAd", {Int(type)});
}

bool JniComponent::CheckConfigAd(std::string_view adParamJson) {
    return bridge_.CallStaticBool(kBaseClass, "CheckConfigAd", {Str(adParamJson)});
}

void JniComponent::ShowConfigAd(std::string_view adParamJson) {
    bridge_.CallStatic(kBaseClass, "ShowConfigAd", {Str(adParamJson)});
}

void JniComponent::CloseConfigAd(std::string_view adParamJson) {
    bridge_.CallStatic(kBaseClass, "CloseConfigAd", {Str(adParamJson)});
}

void JniComponent::ToShare(std::string_view title, std::string_view content, std::string_view url) {
    bridge_.CallStatic(serviceClass_, "toShare", {Str(title), Str(content), Str(url)});
}

void JniComponent::OnEventCount(std::string_view eventName, std::string_view paramJson) {
    bridge_.CallStatic(kBaseClass, "onEventCount", {Str(eventName), Str(paramJson)});
}

void JniComponent::OnEventUserProperty(std::string_view eventName, std::string_view param) {
    bridge_.CallStatic(kBaseClass, "onEventUserProperty", {Str(eventName), Str(param)});
}

void JniComponent::OnUserProperty(std::string_view eventName, std::string_view param) {
    bridge_.CallStatic(kBaseClass, "onUserProperty", {Str(eventName), Str(param)});
}

void JniComponent::Rate(int star) {
    bridge_.CallStatic(serviceClass_, "rate", {Int(star)});
}

void JniComponent::CopyToClipboard(std::string_view input) {
    CustomMethod(QVConstant::ActionName::CopyTextToClipboard, input);
}

void JniComponent::DownloadApp(std::string_view url) {
    bridge_.CallStatic(serviceClass_, "downloadApp", {Str(url)});
}

void JniComponent::OnCheckHotfix() {
    bridge_.CallStatic(serviceClass_, "OnCheckHotfix", {});
}

int JniComponent::GetVersionCode() {
    if (versionCode_ == 0) versionCode_ = bridge_.CallStaticInt(serviceClass_, "getVersionCode", {});
    return versionCode_;
}

void JniComponent::ExitGame() {
    CustomMethod(QVConstant::ActionName::ExitGame, "");
}

void JniComponent::OnLoginOut() {
    bridge_.CallStatic(serviceClass_, "OnLoginOut", {});
}

void JniComponent::CustomMethod(std::string_view eventName, std::string_view param) {
    bridge_.CallStatic(kBaseClass, "customMethod", {Str(eventName), Str(param)});
}

bool JniComponent::IsKnownProjectMethod(std::string_view name) {
    return name == "isDebugWindowOn" || name == "isGMBtnOn";
}

void JniComponent::CustomProjectMethod(std::string_view name, std::string_view param) {
    if (!IsKnownProjectMethod(name)) {
        QVDebug::Error("CustomProjectMethod: refused the unknown method name '" + std::string(name) + "'.");
        return;
    }
    bridge_.CallStatic(serviceClass_, name, {Str(param)});
}

std::string JniComponent::CustomMethodByString(std::string_view eventName, std::string_view param) {
    return bridge_.CallStaticString(kBaseClass, "customMethodByString", {Str(eventName), Str(param)});
}

std::string JniComponent::CustomProjectMethodByString(std::string_view name, std::string_view param) {
    if (!IsKnownProjectMethod(name)) {
        QVDebug::Error("CustomProjectMethodByString: refused the unknown method name '" + std::string(name) +
                       "'.");
        return {};
    }
    return bridge_.CallStaticString(serviceClass_, name, {Str(param)});
}

std::string JniComponent::GetAlbumPath() {
    return bridge_.CallStaticString(serviceClass_, "getAlbumPath", {});
}

void JniComponent::BuylyCatchException(std::string_view content) {
    bridge_.CallStatic(serviceClass_, "buylyCatchException", {Str(content)});
}

void JniComponent::RecordCustomException(std::string_view name, std::string_view reason,
                                         std::string_view stackTrace) {
    JavaException exception;
    exception.message = std::string(name) + ":" + std::string(reason);
    exception.frames = StackFrames(stackTrace);
    bridge_.CallStaticThrowable(kExceptionClass, "logException", exception);
}

void JniComponent::ChangeOrientation(Orientation orientation) {
    bridge_.CallStatic(serviceClass_, "ChangeOrientation", {Int(static_cast<int>(orientation))});
}

void JniComponent::StatOpenAppTime(std::string_view key, std::string_view netWork) {
    bridge_.CallStatic(serviceClass_, "StatOpenAppTime", {Str(key), Str(netWork)});
}

std::optional<JavaValue> JniComponent::ToJavaObject(const std::any& value) {
    if (const auto* v = std::any_cast<int>(&value)) return JavaValue(static_cast<std::int32_t>(*v));
    if (const auto* v = std::any_cast<long long>(&value)) return JavaValue(static_cast<std::int64_t>(*v));
    if (const auto* v = std::any_cast<long>(&value)) return JavaValue(static_cast<std::int64_t>(*v));
    if (const auto* v = std::any_cast<float>(&value)) return JavaValue(*v);
    if (const auto* v = std::any_cast<double>(&value)) return JavaValue(*v);
    if (const auto* v = std::any_cast<std::string>(&value)) return JavaValue(*v);
    if (const auto* v = std::any_cast<const char*>(&value)) return JavaValue(std::string(*v));
    if (const auto* v = std::any_cast<bool>(&value)) return JavaValue(static_cast<std::int32_t>(*v ? 1 : 0));
    QVDebug::Error(std::string("不支持加入") + value.type().name() + "类型,此kv对被丢弃");
    return std::nullopt;
}

}  // namespace QV
