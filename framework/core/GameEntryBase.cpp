// Registry reset, shutdown with sprite-cache clearing, language switch.
#include "framework/core/GameEntryBase.h"

#include <utility>

#include "appfw/localization/LocalizationComponent.h"
#include "framework/core/QVConfigComponent.h"
#include "framework/core/QVDebug.h"

namespace QV {
namespace {
SpriteCacheHooks& Hooks() {
    static SpriteCacheHooks hooks;
    return hooks;
}
}  // namespace

void GameEntryBase::SetSpriteCacheHooks(SpriteCacheHooks hooks) {
    Hooks() = std::move(hooks);
}

void GameEntryBase::Init() {
    SetBase(nullptr);
    SetDataNode(nullptr);
    SetDataTable(nullptr);
    SetDebugger(nullptr);
    SetDownload(nullptr);
    SetEntity(nullptr);
    SetEvent(nullptr);
    SetFsm(nullptr);
    SetLocalization(nullptr);
    SetNetwork(nullptr);
    SetObjectPool(nullptr);
    SetProcedure(nullptr);
    SetResource(nullptr);
    SetScene(nullptr);
    SetSetting(nullptr);
    SetSound(nullptr);
    SetUI(nullptr);
    SetWebRequest(nullptr);
    SetConfig(nullptr);
    SetPlatform(nullptr);
}

void GameEntryBase::Shutdown(appfw::ShutdownType type) {
    if ((type == appfw::ShutdownType::Restart || type == appfw::ShutdownType::Quit) && Hooks().cleanCache) {
        Hooks().cleanCache();
    }
    appfw::GameFramework::Shutdown(type);
}

void GameEntryBase::SetLanguage(appfw::Language language) {
    if (Localization() == nullptr || QVConfig() == nullptr) {
        QVDebug::Error("SetLanguage needs the localization and configuration components.");
        return;
    }
    Localization()->SetLanguage(language);
    QVConfig()->LoadDictionary("Default");
}

void GameEntryBase::OnEnable() {
    if (Hooks().hookAtlasRequests) Hooks().hookAtlasRequests();
}

void GameEntryBase::OnDisable() {
    if (Hooks().unhookAtlasRequests) Hooks().unhookAtlasRequests();
}

void GameEntryBase::OnDestroy() {
    appfw::GameFramework::Shutdown(appfw::ShutdownType::None);
}

}  // namespace QV
