// Built-in build information, default dictionary and start-up form templates.
#include "game/core/entry/BuiltinDataComponent.h"

#include "appfw/localization/LocalizationComponent.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabLibrary.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/JsonMapperHelper.h"
#include "game/core/forms/ConfirmForm_Russian.h"
#include "game/core/forms/UpdateResourceForm_Russian.h"

namespace QV::Main {
namespace {

// No server addresses are built in: the version check runs only when a game server is configured.
constexpr std::string_view kBuildInfo =
    R"({"mGameVersion":"1.0.0","mInternalGameVersion":1,"mNewVersion":"1.0.0",
"mResourceVersionName":"","mCheckVersionUrl":"","mCheckVersionIosUrl":"","mCheckVersionAndroidUrl":"",
"mStandaloneAppUrl":"","mIosAppUrl":"","mStronger":0,"mShenhe":0,"mAndroidAppUrl":""})";

constexpr std::string_view kVersionInfo = R"({"ForceGameUpdate":false,"LatestGameVersion":"1.0.0",
"InternalGameVersion":"1","InternalResourceVersion":1,"GameUpdateUrl":"","GameUpdateTestUrl":"",
"VersionListLength":0,"VersionListHashCode":0,"VersionListZipLength":0,"VersionListZipHashCode":0})";

// The start-up texts are built in as Chinese; these are their English forms, and the update progress line used
// until the dictionary "Default" (with "UpdateResource.Tips") is loaded.
constexpr std::string_view kDefaultDictionary = R"json([
{"Language":"English",
 "Builtin.NetworkFailed":"Could not connect. Please check your network connection.",
 "Builtin.BuildInfoFailed":"Network error: could not get the update settings.",
 "Builtin.VersionFailed":"Network error: could not get the resource settings.",
 "Builtin.VersionListFailed":"Network error: could not get the resource list.",
 "Builtin.ForceUpdate":"A new version is available. Please download it to keep playing.",
 "Builtin.LargeUpdate":"A new version was found.\nPlease update for a smoother game.",
 "Builtin.PoorNetwork":"The network is poor.",
 "Builtin.LoadFailed":"Some game files could not be loaded.",
 "Builtin.Retry":"Retry",
 "Builtin.Cancel":"Cancel",
 "Builtin.Go":"Download",
 "Builtin.Quit":"Quit",
 "Builtin.Update":"Update",
 "Builtin.TipBuildInfo":"Getting the update settings",
 "Builtin.TipResourceFile":"Getting the resource list",
 "Builtin.TipCheckResource":"Checking the resource list",
 "Builtin.TipUpdateResource":"Updating resources",
 "Builtin.TipLoadResource":"Loading. This uses no mobile data.",
 "Builtin.UpdateTips":"Downloading {0}/{1}: {2} of {3} ({5}/s)"},
{"Language":"ChineseSimplified",
 "Builtin.UpdateTips":"正在更新 {0}/{1}：{2} / {3}（{5}/s）"}
])json";

}  // namespace

std::string_view BuiltinDataComponent::DefaultBuildInfoText() {
    return kBuildInfo;
}
std::string_view BuiltinDataComponent::DefaultDictionaryText() {
    return kDefaultDictionary;
}

BuiltinDataComponent::BuiltinDataComponent()
    : m_BuildInfoTextAsset(kBuildInfo),
      m_DefaultDictionaryTextAsset(kDefaultDictionary),
      mAndroidBuildInfoTextAsset(kVersionInfo) {}

void BuiltinDataComponent::InitBuildInfo() {
    if (m_BuildInfoTextAsset.empty()) {
        engine::Log::Info("Build info can not be found or empty.");
        return;
    }
    m_BuildInfo = JsonMapperHelper::ToObject<BuildInfo>(m_BuildInfoTextAsset);
    if (!m_BuildInfo) {
        engine::Log::Warning("Parse build info failure.");
        return;
    }
    mVersionInfo = VersionInfo::Parse(mAndroidBuildInfoTextAsset);
    if (!mVersionInfo) engine::Log::Warning("Parse build info failure.");
}

void BuiltinDataComponent::InitDefaultDictionary() {
    if (m_DefaultDictionaryTextAsset.empty()) {
        engine::Log::Info("Default dictionary can not be found or empty.");
        return;
    }
    appfw::LocalizationComponent* localization = GameEntryBase::Localization();
    if (localization == nullptr || !localization->ParseData(m_DefaultDictionaryTextAsset)) {
        engine::Log::Warning("Parse default dictionary failure.");
    }
}

bool BuiltinDataComponentGame::LoadTemplates(const std::string& assetRoot) {
    engine::PrefabLibrary library(assetRoot);
    m_UpdateResourceFormTemplate = library.Load(kUpdateResourceFormPath);
    m_ConfirmFormTemplate = library.Load(kConfirmFormPath);
    return m_UpdateResourceFormTemplate != nullptr && m_ConfirmFormTemplate != nullptr;
}

UpdateResourceForm_Russian* BuiltinDataComponentGame::CreateUpdateResourceForm() const {
    if (m_UpdateResourceFormTemplate == nullptr) {
        engine::Log::Error("The update form template is missing.");
        return nullptr;
    }
    engine::GameObject* copy = m_UpdateResourceFormTemplate->Instantiate();
    if (copy == nullptr) return nullptr;
    return copy->AddComponent<UpdateResourceForm_Russian>();
}

ConfirmForm_Russian* BuiltinDataComponentGame::CreateConfirmForm() const {
    if (m_ConfirmFormTemplate == nullptr) {
        engine::Log::Error("The confirm dialog template is missing.");
        return nullptr;
    }
    engine::GameObject* copy = m_ConfirmFormTemplate->Instantiate();
    if (copy == nullptr) return nullptr;
    return copy->AddComponent<ConfirmForm_Russian>();
}

}  // namespace QV::Main
