// Test scope of the game services: a setting store on a scratch file, a data-table component reading the
// project's assets (or rows given by the test), every registry slot and service state reset on entry and
// exit.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "appfw/datatable/DataTableComponent.h"
#include "appfw/setting/SettingComponent.h"
#include "engine/scene/GameObject.h"
#include "framework/core/AssetUtility.h"
#include "framework/core/ChessPartyGameMgr_Russian.h"
#include "framework/core/DataTableExtension.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDictionaryData.h"
#include "game/core/data/GameDataTables.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "tests/support/Headless.h"

namespace QV::Main::testing {

namespace fs = std::filesystem;

// Reads "Assets/GameMain/NResources/<path>" from the project's asset folder.
inline appfw::AssetLoader ProjectAssetLoader(fs::path root = QV_TEST_ASSET_DIR) {
    // The root is captured by value, because the loader is kept by its component long after this
    // call returns.
    return [root](const std::string& name) -> std::optional<std::string> {
        std::string relative = name;
        // Cuts the asset root off a name that starts with it; other names are taken as already
        // relative.
        if (relative.rfind(AssetUtility::kRoot, 0) == 0) relative.erase(0, AssetUtility::kRoot.size());
        std::ifstream in(root / relative, std::ios::binary);
        // A missing file gives nullopt, which the caller can tell from a file that is there but
        // empty.
        if (!in) return std::nullopt;
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
}

// The process id keeps test programs running side by side apart. Within one process the same label
// means the same folder, emptied again at each call.
inline fs::path ScratchFolder(const std::string& label) {
    const fs::path folder =
        fs::temp_directory_path() / ("qv-game-" + label + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Works on process-wide slots and singletons, so two scopes must not be alive at the same time:
// the end of one would clear what the other set.
class GameCoreScope {
public:
    // Without storeFolder the scope makes a scratch folder and deletes it at its end. A folder
    // passed in is left in place, so a second scope can open the settings the first one stored.
    explicit GameCoreScope(const std::string& label, std::optional<fs::path> storeFolder = std::nullopt)
        : folder_(storeFolder ? *storeFolder : ScratchFolder(label)), ownsFolder_(!storeFolder) {
        // Clears the registry first; called later, it would drop the components set below.
        GameEntryBase::Init();
        setting = std::make_unique<appfw::SettingComponent>(folder_ / "GameFrameworkSetting.dat");
        GameEntryBase::SetSetting(setting.get());
        QVDictionaryData::ResetInstance();
        tables = engine::GameObject::Create("tables")->AddComponent<appfw::DataTableComponent>();
        tables->SetAssetLoader(ProjectAssetLoader());
        GameEntryBase::SetDataTable(tables);
        // Row classes have to be known before LoadAssetTable asks for a table by name.
        GameDataTables::RegisterRowClasses(*tables);
        ChessPartyGameMgr_Russian::Instance().NowGameProcess = PartyProcess::None;
        GameRuningTimeData_Russian::ResetInstance();
    }
    ~GameCoreScope() {
        // The services are reset while setting is still alive, since members are destroyed after
        // this body. Init then empties the slots, so none keeps a pointer to the setting component
        // that is about to go.
        GameRuningTimeData_Russian::ResetInstance();
        ChessPartyGameMgr_Russian::Instance().NowGameProcess = PartyProcess::None;
        QVDictionaryData::ResetInstance();
        GameEntryBase::Init();
        if (ownsFolder_) fs::remove_all(folder_);
    }
    GameCoreScope(const GameCoreScope&) = delete;
    GameCoreScope& operator=(const GameCoreScope&) = delete;

    // Loads the project's text table of that name; true when its rows arrived.
    template <class TRow>
    bool LoadAssetTable() {
        return LoadAssetTable<TRow>(TRow::TableName);
    }
    template <class TRow>
    bool LoadAssetTable(std::string_view name) {
        DataTableExtension::LoadDataTable(*tables, name,
                                          AssetUtility::GetDataTableAsset(name, QVLoadType::Text));
        // The rows are looked for after one update run by hand, since there is no frame loop
        // inside this call. A table that is missing and one without rows both give false.
        tables->Update(0.0f, 0.0f);
        return tables->GetDataTable<TRow>() != nullptr && tables->GetDataTable<TRow>()->Count() > 0;
    }
    // A table of TRow made from the given text rows (replacing one loaded before).
    template <class TRow>
    appfw::DataTable<TRow>* MakeTable(const std::string& text) {
        tables->DestroyDataTable<TRow>();
        auto* table = tables->CreateDataTable<TRow>();
        std::string error;
        // A parse error is recorded as a failure but does not stop the test, and the table is
        // returned all the same.
        EXPECT_TRUE(table->ParseData(text, {}, error)) << error;
        return table;
    }

    const fs::path& Folder() const { return folder_; }

    // Declared first, so the engine is up before the constructor creates components and goes down
    // after setting is destroyed.
    testsupport::Headless headless;
    std::unique_ptr<appfw::SettingComponent> setting;
    appfw::DataTableComponent* tables = nullptr;

private:
    fs::path folder_;
    bool ownsFolder_;
};

}  // namespace QV::Main::testing
