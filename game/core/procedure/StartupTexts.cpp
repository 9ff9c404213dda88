// Built-in start-up texts and their dictionary keys.
#include "game/core/procedure/StartupTexts.h"

#include "appfw/localization/LocalizationComponent.h"
#include "framework/core/GameEntryBase.h"

namespace QV::Main {
namespace {

// Maps each start-up text to a pair of string literals, the Chinese wording and a dictionary key,
// through a single switch. Chinese and Key expose one half each; Get combines them, preferring the
// dictionary and falling back to the Chinese. Nothing is cached, so each Get reflects the
// dictionary as it is at that moment.
struct Entry {
    std::string_view chinese;
    std::string_view key;
};

// The switch has no default, which lets a compiler warn when a new enumerator lacks a case. The
// views point at literals, so they stay valid after the Entry is gone.
Entry Lookup(StartupText text) {
    switch (text) {
        case StartupText::NetworkFailed:
            return {"联网失败，请检查网络连接", "Builtin.NetworkFailed"};
        case StartupText::BuildInfoFailed:
            return {"网络错误，获取更新配置失败", "Builtin.BuildInfoFailed"};
        case StartupText::VersionFailed:
            return {"网络错误，获取资源配置失败", "Builtin.VersionFailed"};
        case StartupText::VersionListFailed:
            return {"网络错误，获取资源列表失败", "Builtin.VersionListFailed"};
        case StartupText::ForceUpdate:
            return {"游戏有更新，请前往下载新版本", "Builtin.ForceUpdate"};
        case StartupText::LargeUpdate:
            return {"检测到新版本\n请更新后进行游戏，以获得更加流畅的体验。", "Builtin.LargeUpdate"};
        case StartupText::PoorNetwork:
            return {"网络状态不佳", "Builtin.PoorNetwork"};
        case StartupText::LoadFailed:
            return {"游戏资源加载失败", "Builtin.LoadFailed"};
        case StartupText::Retry:
            return {"重试", "Builtin.Retry"};
        // The three retry texts differ only in their Chinese marks. They share one key, so once
        // the dictionary has it they all read the same.
        case StartupText::RetryVersion:
            return {"重试!!", "Builtin.Retry"};
        case StartupText::RetryVersionList:
            return {"重试!", "Builtin.Retry"};
        case StartupText::Cancel:
            return {"取消", "Builtin.Cancel"};
        case StartupText::Go:
            return {"前往", "Builtin.Go"};
        case StartupText::Quit:
            return {"退出", "Builtin.Quit"};
        case StartupText::Update:
            return {"更新", "Builtin.Update"};
        case StartupText::TipBuildInfo:
            return {"获取更新配置", "Builtin.TipBuildInfo"};
        case StartupText::TipResourceFile:
            return {"获取资源列表", "Builtin.TipResourceFile"};
        case StartupText::TipCheckResource:
            return {"检查资源列表", "Builtin.TipCheckResource"};
        case StartupText::TipUpdateResource:
            return {"更新资源", "Builtin.TipUpdateResource"};
        case StartupText::TipLoadResource:
            return {"资源加载中，此过程不消耗流量", "Builtin.TipLoadResource"};
    }
    // Reached only by a value outside the listed enumerators; every listed one returns above.
    return {"", ""};
}

}  // namespace

std::string_view StartupTexts::Chinese(StartupText text) {
    return Lookup(text).chinese;
}
std::string_view StartupTexts::Key(StartupText text) {
    return Lookup(text).key;
}

std::string StartupTexts::Get(StartupText text) {
    const Entry entry = Lookup(text);
    const appfw::LocalizationComponent* localization = GameEntryBase::Localization();
    // Asking for the key first keeps a missing entry on the Chinese text instead of whatever
    // GetString gives for an unknown key. The null test lets texts show before there is a
    // localization component.
    if (localization != nullptr && localization->HasRawString(entry.key))
        return localization->GetString(entry.key);
    return std::string(entry.chinese);
}

}  // namespace QV::Main
