// Text-asset cache of the data tables.
#include "framework/core/DataTableManager.h"

#include "appfw/base/GameFramework.h"
#include "appfw/resource/ResourceComponent.h"
#include "engine/core/Log.h"
#include "framework/core/AssetUtility.h"
#include "framework/core/QVStringExt.h"

namespace QV::Main {

// Keeps the text of each table in one map and its arrival state in another. InitDataTable starts
// the loads and a repeating timer; the success callback fills both maps, and Update, run by the
// timer, stops it once no flag is false. InitData empties the maps but leaves the timer alone.
void DataTableManager::InitData() {
    m_DataTables.clear();
    m_LoadedFlag.clear();
}

// Clears the flags but not the texts, so GetDataTable can still return a text from an earlier load
// while IsLoaded is already false for that name.
void DataTableManager::InitDataTable(std::string_view names) {
    m_LoadedFlag.clear();
    // Stops the timer of an earlier call before its handle is overwritten.
    timer.Cancel();
    timer = engine::Timers::Register(0.1f, [] { DataTableManager::Instance().Update(); }, {}, true);
    for (std::string_view name : QVStringExt::Split(names, '|')) {
        // The flag is set before the load starts; set afterwards, it would overwrite the true of a
        // load that completes at once.
        m_LoadedFlag[std::string(name)] = false;
        GetDataTableData(std::string(name));
    }
}

void DataTableManager::GetDataTableData(const std::string& name) {
    auto* resources = appfw::GameFramework::Get<appfw::ResourceComponent>();
    const std::string asset = AssetUtility::GetDataTableAsset(name, QVLoadType::Text);
    if (resources == nullptr) {
        engine::Log::Error("DataTableManager: no resource component to load '" + asset + "'");
        return;
    }
    appfw::LoadAssetCallbacks callbacks;
    // The name is captured by value because the callback may run after this method has returned.
    callbacks.success = [name](const std::string&, const appfw::LoadedAsset& loaded, float, const std::any&) {
        DataTableManager& self = DataTableManager::Instance();
        auto text = loaded.As<std::string>();
        if (!text) {
            engine::Log::Error("DataTableManager: '" + name + "' did not load as text");
            return;
        }
        self.m_DataTables[name] = std::move(text);
        self.m_LoadedFlag[name] = true;
    };
    callbacks.failure = [](const std::string& assetName, appfw::LoadResourceStatus, const std::string& error,
                           const std::any&) {
        engine::Log::Error("DataTableManager: can not load '" + assetName + "': " + error);
    };
    resources->LoadAsset(asset, appfw::AssetKind::Text, 0, std::move(callbacks));
}

void DataTableManager::Update() {
    // One false flag keeps the timer running; with no flags at all the loop falls through and the
    // timer is cancelled.
    for (const auto& [name, loaded] : m_LoadedFlag) {
        if (!loaded) return;
    }
    timer.Cancel();
}

// The pointer is borrowed from the cache: InitData or a repeated load of the same name drops the
// cache's hold on that text, so do not keep it across either.
const std::string* DataTableManager::GetDataTable(const std::string& name) const {
    const auto it = m_DataTables.find(name);
    return it == m_DataTables.end() ? nullptr : it->second.get();
}

bool DataTableManager::IsLoaded(const std::string& name) const {
    const auto it = m_LoadedFlag.find(name);
    return it != m_LoadedFlag.end() && it->second;
}

}  // namespace QV::Main
