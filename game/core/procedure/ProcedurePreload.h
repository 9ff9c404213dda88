// The preload: the 15 data tables, the preload atlases, one form asset and the dictionary "Default"; when all
// have reported it sets up the game services and changes to the menu. A failed table or dictionary asks the
// player to retry or quit.
#pragma once

#include <any>
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/procedure/ProcedureBase.h"

namespace appfw {
class DataTableBase;
class GameEventArgs;
}  // namespace appfw

namespace QV::Main {

struct QVPreloadingData {
    static constexpr std::array<std::string_view, 4> PreloadingAtlas{"GameSelect", "Common", "Common_Hats",
                                                                     "Common_InGame"};
    static constexpr std::array<std::string_view, 1> PreloadingUIPrefabs{
        "GameCatchBall/Prefabs/QVCatchBallGameForm"};
    // The atlases' root folder under the asset root.
    static constexpr std::string_view AtlasRoot = "UI";
};

class ProcedurePreload : public ProcedureBase {
public:
    bool UseNativeDialog() const override { return true; }

    // Load key -> reported; a failed table or dictionary stays false until a retry loads it.
    const std::map<std::string, bool>& LoadedFlags() const { return m_LoadedFlag; }
    const std::vector<std::string>& FailedLoads() const { return failed_; }

protected:
    void OnEnter(ProcedureOwner& fsm) override;
    void OnUpdate(ProcedureOwner& fsm, float elapse, float realElapse) override;
    void OnLeave(ProcedureOwner& fsm, bool isShutdown) override;

private:
    void PreloadResources();
    void LoadDataTable(std::string_view name);
    void LoadAtlas(std::string_view name, std::string_view root);
    void LoadUIform(std::string_view path);
    void LoadDictionary(std::string_view name);
    void LoadAssetCountingFailure(const std::string& key, const std::string& assetName,
                                  std::string_view what);
    void Retry();
    void Subscribe(bool on);
    std::any Tag() const;
    bool IsMine(const std::any& userData) const;

    void OnLoadDataTableSuccess(const void* sender, appfw::GameEventArgs& e);
    void OnLoadDataTableFailure(const void* sender, appfw::GameEventArgs& e);
    void OnLoadDictionarySuccess(const void* sender, appfw::GameEventArgs& e);
    void OnLoadDictionaryFailure(const void* sender, appfw::GameEventArgs& e);

    std::map<std::string, bool> m_LoadedFlag;
    // Key -> what to load again after a failure.
    std::map<std::string, std::string> tableNames_;
    std::map<std::string, std::string> dictionaryNames_;
    std::map<std::string, appfw::DataTableBase*> createdTables_;
    std::vector<std::string> failed_;
    bool dialogOpen_ = false;
    bool subscribed_ = false;
    bool done_ = false;
};

}  // namespace QV::Main
