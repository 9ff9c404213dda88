// Preload loads, their reports, the failure dialog and the hand-over to the menu.
#include "game/core/procedure/ProcedurePreload.h"

#include <algorithm>

#include "appfw/datatable/DataTableComponent.h"
#include "appfw/event/EventComponent.h"
#include "appfw/event/LoadDataTableEventArgs.h"
#include "appfw/event/LoadDictionaryEventArgs.h"
#include "appfw/localization/LocalizationComponent.h"
#include "appfw/resource/ResourceComponent.h"
#include "appfw/setting/SettingComponent.h"
#include "appfw/ui/UIComponent.h"
#include "engine/core/Log.h"
#include "framework/core/AssetUtility.h"
#include "framework/core/DataTableExtension.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/LanguageFallback.h"
#include "framework/core/QVConfigComponent.h"
#include "framework/core/QVDataTableNameList.h"
#include "framework/core/QVDebug.h"
#include "framework/ui/UIExtension.h"
#include "game/core/entry/BuiltinDataComponent.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/entry/GameStartup.h"
#include "game/core/entry/LocalizationJsonHelper.h"
#include "game/core/platform/PlatformComponent.h"
#include "game/core/procedure/GameServices.h"
#include "game/core/procedure/OpenFormOnce.h"
#include "game/core/procedure/ProcedureMenu.h"
#include "game/core/procedure/StartupDialog.h"
#include "game/core/procedure/UpdateResourceEventArgs.h"

namespace QV::Main {
namespace {

// Starts a batch of loads, polls until they have reported, then hands over to the menu. A load
// enters its key in m_LoadedFlag as false; events for tables and dictionaries, or callbacks for
// atlases and the form, set it true, while a failed table or dictionary stays false and adds its
// key to failed_. OnUpdate reads both and waits, asks the player or finishes. Retry feeds the
// failed keys back through the same load methods. PreloadTag travels with the loads as user data,
// so the event handlers can drop reports that belong to someone else.
struct PreloadTag {
    const ProcedurePreload* procedure = nullptr;
};

// The load type goes into the asset name, which is also the table's key; without a config
// component tables are read as text.
QVLoadType TableLoadType() {
    const QVConfigComponent* config = GameEntryBase::QVConfig();
    return config != nullptr ? config->GetLoadType() : QVLoadType::Text;
}

}  // namespace

std::any ProcedurePreload::Tag() const {
    return std::any(PreloadTag{this});
}

// The pointer form of any_cast gives null for another type instead of throwing, so events with
// foreign or empty user data are just ignored. Comparing the pointer also rejects a tag from
// another ProcedurePreload.
bool ProcedurePreload::IsMine(const std::any& userData) const {
    const auto* tag = std::any_cast<PreloadTag>(&userData);
    return tag != nullptr && tag->procedure == this;
}

void ProcedurePreload::OnEnter(ProcedureOwner& /*fsm*/) {
    QVDebug::Log("预加载流程");
    // Subscribed before the first load starts, so no report can arrive unheard; the records below
    // are emptied before PreloadResources fills them again.
    Subscribe(true);
    m_LoadedFlag.clear();
    tableNames_.clear();
    createdTables_.clear();
    dictionaryNames_.clear();
    failed_.clear();
    dialogOpen_ = false;
    done_ = false;
    FireUpdateResourceEvent(this, UpdateResourceEventType::LoadResource);
    PreloadResources();
}

void ProcedurePreload::OnLeave(ProcedureOwner& fsm, bool isShutdown) {
    Subscribe(false);
    ProcedureBase::OnLeave(fsm, isShutdown);
}

// Switches the four handlers together. Asking for the current state does nothing, and without an
// event component subscribed_ stays as it was, so a later call can try again. Both directions
// build the handlers from the same methods and object.
void ProcedurePreload::Subscribe(bool on) {
    appfw::EventComponent* events = GameEntryBase::Event();
    if (events == nullptr || on == subscribed_) return;
    const auto handlers = {
        std::pair{appfw::LoadDataTableSuccessEventArgs::EventId,
                  appfw::EventHandler::Member<&ProcedurePreload::OnLoadDataTableSuccess>(this)},
        std::pair{appfw::LoadDataTableFailureEventArgs::EventId,
                  appfw::EventHandler::Member<&ProcedurePreload::OnLoadDataTableFailure>(this)},
        std::pair{appfw::LoadDictionarySuccessEventArgs::EventId,
                  appfw::EventHandler::Member<&ProcedurePreload::OnLoadDictionarySuccess>(this)},
        std::pair{appfw::LoadDictionaryFailureEventArgs::EventId,
                  appfw::EventHandler::Member<&ProcedurePreload::OnLoadDictionaryFailure>(this)},
    };
    for (const auto& [id, handler] : handlers) {
        if (on) {
            events->Subscribe(id, handler);
        } else {
            events->Unsubscribe(id, handler);
        }
    }
    subscribed_ = on;
}

void ProcedurePreload::PreloadResources() {
    QVDebug::Log("PreLoadResourcesStar");
    for (const std::string_view name : QVDataTableNameList::DataTableNames) LoadDataTable(name);
    for (const std::string_view name : QVPreloadingData::PreloadingAtlas)
        LoadAtlas(name, QVPreloadingData::AtlasRoot);
    for (const std::string_view path : QVPreloadingData::PreloadingUIPrefabs) LoadUIform(path);
    LoadDictionary("Default");
    QVDebug::Log("PreLoadResourcesEnd");
    if (appfw::SettingComponent* setting = GameEntryBase::Setting()) setting->Save();
}

void ProcedurePreload::LoadDataTable(std::string_view name) {
    appfw::DataTableComponent* tables = GameEntryBase::DataTable();
    if (tables == nullptr) return;
    const std::string rowClassName =
        std::string(DataTableExtension::DataRowClassPrefixName) + std::string(name);
    const std::string assetName = AssetUtility::GetDataTableAsset(name, TableLoadType());
    // Both maps are filled before the failure exits below: OnUpdate needs the key, and Retry needs
    // the name to load again.
    m_LoadedFlag[assetName] = false;
    tableNames_[assetName] = std::string(name);
    // No read starts in this case, so no event will come and the failure is recorded here.
    if (!tables->Registry().IsRegistered(rowClassName)) {
        QVDebug::Error("Can not load data table '" + assetName + "': no row class '" + rowClassName + "'.");
        failed_.push_back(assetName);
        return;
    }
    appfw::DataTableBase* table = tables->CreateDataTable(rowClassName);
    // Kept for the row count on success and for destroying the table before a retry.
    createdTables_[assetName] = table;
    if (table == nullptr) {
        failed_.push_back(assetName);
        return;
    }
    tables->ReadData(*table, assetName, 100, Tag());
}

// Loads an asset the game can start without. Success, failure and absence all set the key true and
// leave failed_ alone, so none of them raises the retry dialog. The key differs from the asset
// name: the atlas "Common" is tracked as "Atlas.Common".
void ProcedurePreload::LoadAssetCountingFailure(const std::string& key, const std::string& assetName,
                                                std::string_view what) {
    m_LoadedFlag[key] = false;
    appfw::ResourceComponent* resources = GameEntryBase::Resource();
    if (resources == nullptr || resources->HasAsset(assetName) == appfw::HasAssetResult::NotExist) {
        // Not shipped: the start-up goes on without it.
        engine::Log::Warning(std::string(what) + " '" + assetName + "' is not in the package; skipped.");
        m_LoadedFlag[key] = true;
        return;
    }
    appfw::LoadAssetCallbacks callbacks;
    callbacks.success = [this, key](const std::string&, const appfw::LoadedAsset&, float, const std::any&) {
        m_LoadedFlag[key] = true;
    };
    callbacks.failure = [this, key, what = std::string(what)](const std::string& name,
                                                              appfw::LoadResourceStatus,
                                                              const std::string& error, const std::any&) {
        m_LoadedFlag[key] = true;
        QVDebug::Error("Can not load " + what + " '" + name + "' from '" + name + "' with error message '" +
                       error + "'.");
    };
    resources->LoadAsset(assetName, std::move(callbacks), Tag());
}

void ProcedurePreload::LoadAtlas(std::string_view name, std::string_view root) {
    LoadAssetCountingFailure("Atlas." + std::string(name), AssetUtility::GetAtlasAsset(name, root), "atlas");
}

// The path is the key and also the middle of the asset name: the one listed form becomes
// "Modules/GameCatchBall/Prefabs/QVCatchBallGameForm.prefab" under the asset root.
void ProcedurePreload::LoadUIform(std::string_view path) {
    const std::string assetName =
        std::string(AssetUtility::kRoot) + "Modules/" + std::string(path) + ".prefab";
    LoadAssetCountingFailure(std::string(path), assetName, "UI form");
}

void ProcedurePreload::LoadDictionary(std::string_view name) {
    appfw::LocalizationComponent* localization = GameEntryBase::Localization();
    if (localization == nullptr) return;
    // Built from the current language, so the same dictionary can get another key after the
    // language changes.
    const std::string assetName =
        AssetUtility::GetDictionaryAsset(localization->GetLanguage(), name, QVLoadType::Json);
    m_LoadedFlag[assetName] = false;
    dictionaryNames_[assetName] = std::string(name);
    QVDebug::Log(assetName);
    if (!LocalizationExtension::LoadDictionary(localization, name, QVLoadType::Json, Tag()))
        failed_.push_back(assetName);
}

void ProcedurePreload::OnLoadDataTableSuccess(const void* /*sender*/, appfw::GameEventArgs& e) {
    auto& args = static_cast<appfw::LoadDataTableSuccessEventArgs&>(e);
    if (!IsMine(args.userData)) return;
    // Every table the game reads has rows: an empty one is as broken as an unreadable one.
    const auto created = createdTables_.find(args.dataTableAssetName);
    // With 0 rows the key stays false and joins failed_, just as after a read error; Retry then
    // destroys this table and reads it anew.
    if (created != createdTables_.end() && created->second != nullptr && created->second->Count() == 0) {
        QVDebug::Error("Can not load data table '" + args.dataTableAssetName + "': it has no rows.");
        failed_.push_back(args.dataTableAssetName);
        return;
    }
    m_LoadedFlag[args.dataTableAssetName] = true;
    QVDebug::Info("Load data table '" + args.dataTableAssetName + "' OK.", QVDebug::Green);
}

void ProcedurePreload::OnLoadDataTableFailure(const void* /*sender*/, appfw::GameEventArgs& e) {
    auto& args = static_cast<appfw::LoadDataTableFailureEventArgs&>(e);
    if (!IsMine(args.userData)) return;
    QVDebug::Error("Can not load data table '" + args.dataTableAssetName + "' from '" +
                   args.dataTableAssetName + "' with error message '" + args.errorMessage + "'.");
    failed_.push_back(args.dataTableAssetName);
}

void ProcedurePreload::OnLoadDictionarySuccess(const void* /*sender*/, appfw::GameEventArgs& e) {
    auto& args = static_cast<appfw::LoadDictionarySuccessEventArgs&>(e);
    if (!IsMine(args.userData)) return;
    m_LoadedFlag[args.dictionaryAssetName] = true;
    QVDebug::Info("Load dictionary '" + args.dictionaryAssetName + "' OK.", QVDebug::Green);
}

void ProcedurePreload::OnLoadDictionaryFailure(const void* /*sender*/, appfw::GameEventArgs& e) {
    auto& args = static_cast<appfw::LoadDictionaryFailureEventArgs&>(e);
    if (!IsMine(args.userData)) return;
    appfw::LocalizationComponent* localization = GameEntryBase::Localization();
    if (const auto name = dictionaryNames_.find(args.dictionaryAssetName);
        name != dictionaryNames_.end() && localization != nullptr &&
        FallBackToEnglish(*localization, args.dictionaryAssetName, args.errorMessage)) {
        // The English dictionary stands in; the stored language stays for when its dictionary is readable.
        const std::string dictionary = name->second;
        // The old key must go: it would stay false without being in failed_, and OnUpdate would
        // wait for it forever.
        m_LoadedFlag.erase(args.dictionaryAssetName);
        // Erasing ends the entry behind the iterator, which is why the name was copied first.
        dictionaryNames_.erase(name);
        // Only the built-in texts are in yet: they are read again in English.
        localization->RemoveAllRawStrings();
        // Done before LoadDictionary, so clearing and refilling can't remove texts the new
        // dictionary brings.
        if (BuiltinDataComponent* builtin = GameEntry::BuiltinData()) builtin->InitDefaultDictionary();
        LoadDictionary(dictionary);
        return;
    }
    QVDebug::Error("Can not load dictionary '" + args.dictionaryAssetName + "' from '" +
                   args.dictionaryAssetName + "' with error message '" + args.errorMessage + "'.");
    failed_.push_back(args.dictionaryAssetName);
}

// Reloads just the failed keys; what has loaded stays. A key is looked up among the tables first,
// then among the dictionaries, and the load methods record a new failure if there is one.
void ProcedurePreload::Retry() {
    dialogOpen_ = false;
    GameStartup::SetLoadFailure({});
    std::vector<std::string> again;
    // Swapping empties failed_ before the loop: a load that fails at once pushes into it, which
    // would otherwise disturb the iteration.
    again.swap(failed_);
    appfw::DataTableComponent* tables = GameEntryBase::DataTable();
    for (const std::string& key : again) {
        if (const auto table = tableNames_.find(key); table != tableNames_.end()) {
            // The failed table goes, so the new read starts from no rows.
            if (appfw::DataTableBase* old = createdTables_[key]; tables != nullptr && old != nullptr) {
                tables->DestroyDataTable(*old);
            }
            // No pointer to the destroyed table may remain, since LoadDataTable can return before
            // it creates a new one.
            createdTables_[key] = nullptr;
            LoadDataTable(table->second);
        } else if (const auto dictionary = dictionaryNames_.find(key); dictionary != dictionaryNames_.end()) {
            LoadDictionary(dictionary->second);
        }
    }
}

void ProcedurePreload::OnUpdate(ProcedureOwner& fsm, float /*elapse*/, float /*realElapse*/) {
    if (done_) return;
    if (!failed_.empty()) {
        // Ask once every load has reported, so one answer retries them all.
        const bool waiting = std::any_of(m_LoadedFlag.begin(), m_LoadedFlag.end(), [this](const auto& entry) {
            // False and not in failed_ means still under way. With A loaded, B failed and C
            // unreported, the wait goes on for C; once C reports, the dialog opens for B.
            return !entry.second && std::find(failed_.begin(), failed_.end(), entry.first) == failed_.end();
        });
        // dialogOpen_ keeps later updates from showing the dialog again; Retry clears it, while
        // choosing to quit leaves it set.
        if (!waiting && !dialogOpen_) {
            dialogOpen_ = true;
            std::string names;
            for (const std::string& name : failed_) names += (names.empty() ? "" : ", ") + name;
            GameStartup::SetLoadFailure(names);
            StartupDialog::Show(StartupText::LoadFailed, StartupText::Retry, StartupText::Quit, false,
                                [this](bool retry) {
                                    if (retry) {
                                        Retry();
                                    } else {
                                        GameEntryBase::Shutdown(appfw::ShutdownType::Quit);
                                    }
                                });
        }
        return;
    }
    for (const auto& [key, loaded] : m_LoadedFlag) {
        if (!loaded) return;
    }
    // Set before the hand-over, so a further update can't run it twice.
    done_ = true;
    QVDebug::Log("资源加载完成");
    QVDebug::Log("进入非热更流程");
    if (PlatformComponent* platform = GameEntry::Platform()) {
        platform->SetGMBtn();
        platform->SetDebugWindowActive();
    }
    GameServices::SetUpGameServices();
    ChangeState<ProcedureMenu>(fsm);
    OpenFormOnce(UIFormId::AwardFlyingForm, {});
    // The menu's OnEnter can ask for the home form too, but passes itself as the data; here the
    // data is the login event.
    OpenFormOnce(UIFormId::HomeForm, std::any(LoginEventType::LoginIn));
}

}  // namespace QV::Main
