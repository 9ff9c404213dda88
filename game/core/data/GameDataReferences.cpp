// The reference rules between the game tables.
#include "game/core/data/GameDataReferences.h"

#include <functional>

#include "framework/core/QVGuideInfo.h"
#include "framework/core/QVSceneInfo.h"
#include "game/core/data/GameDataTables.h"
#include "game/core/data/QVEntityInfo.h"
#include "game/core/data/QVGameInfo.h"
#include "game/core/data/QVMapsInfo.h"
#include "game/core/data/QVShopInfo.h"
#include "game/core/data/QVSkinInfo.h"
#include "game/core/data/QVSoundInfo.h"

namespace QV::Main {
namespace {

// Tests the ids that rows of the loaded tables name against the tables that should hold them, in
// the fixed order GameInfo, GuideInfo, MapsInfo, ShopInfo, SkinInfo, SceneInfo. Check owns one
// Checker and sends each test through Expect, which adds a line only on failure, so a broken id
// never stops the later tests. Run it once the tables are loaded: an unloaded source table
// contributes no tests, while an unloaded target fails each id looked up in it.
class Checker {
public:
    // Records a problem unless `holds`.
    void Expect(bool holds, std::string_view table, int row, int column, std::string_view field,
                const std::string& missing) {
        if (holds) return;
        problems.push_back(std::string(table) + " row " + std::to_string(row) + " column " +
                           std::to_string(column) + " (" + std::string(field) + "): " + missing);
    }
    std::vector<std::string> problems;
};

// A null Row means either that the id is unknown or that the table is not loaded; both count as
// missing.
template <class TRow>
bool Has(int id) {
    return GameDataTables::Row<TRow>(id) != nullptr;
}

// Matches the EntityID column of MapsInfo, not its row id or its own MapID, so the lookup by id
// cannot serve and the rows are scanned.
bool IsMapEntity(int entityId) {
    for (const QVMapsInfo* map : GameDataTables::Rows<QVMapsInfo>()) {
        if (map->EntityID == entityId) return true;
    }
    return false;
}

// Keeps empty parts: "3|7" gives "3" and "7", "3|" gives "3" and "", and an empty text gives one
// empty part, so the result is never empty.
std::vector<std::string> SplitBars(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = text.find('|', start);
        parts.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) return parts;
        start = bar + 1;
    }
}

}  // namespace

std::vector<std::string> GameDataReferences::Check() {
    Checker c;
    const auto entity = [](int id) { return "no EntityInfo row " + std::to_string(id); };
    const auto game = [](int id) { return "no GameInfo row " + std::to_string(id); };
    for (const QVGameInfo* row : GameDataTables::Rows<QVGameInfo>()) {
        // Column numbers are written by hand and count the first field read as 3: BGMID is the
        // twelfth field of QVGameInfo::Read, hence 14. Moving a field there means changing the
        // number here.
        c.Expect(Has<QVSoundInfo>(row->BGMID), "GameInfo", row->Id(), 14, "BGMID",
                 "no SoundInfo row " + std::to_string(row->BGMID));
    }
    for (const QVGuideInfo* row : GameDataTables::Rows<QVGuideInfo>()) {
        c.Expect(Has<QVGameInfo>(row->GameID), "GuideInfo", row->Id(), 3, "GameID", game(row->GameID));
        // MapID 0 passes without a lookup; another value must be the EntityID of some map, which
        // the MapsInfo loop below then checks against EntityInfo.
        c.Expect(row->MapID == 0 || IsMapEntity(row->MapID), "GuideInfo", row->Id(), 5, "MapID",
                 "no MapsInfo row with EntityID " + std::to_string(row->MapID));
    }
    for (const QVMapsInfo* row : GameDataTables::Rows<QVMapsInfo>()) {
        c.Expect(Has<QVGameInfo>(row->GameID), "MapsInfo", row->Id(), 5, "GameID", game(row->GameID));
        c.Expect(Has<QVEntityInfo>(row->EntityID), "MapsInfo", row->Id(), 6, "EntityID",
                 entity(row->EntityID));
    }
    for (const QVShopInfo* row : GameDataTables::Rows<QVShopInfo>()) {
        c.Expect(Has<QVGameInfo>(row->GameType), "ShopInfo", row->Id(), 19, "GameType", game(row->GameType));
        c.Expect(Has<QVEntityInfo>(row->ShopEntityID), "ShopInfo", row->Id(), 20, "ShopEntityID",
                 entity(row->ShopEntityID));
        c.Expect(Has<QVEntityInfo>(row->EntityID), "ShopInfo", row->Id(), 21, "EntityID",
                 entity(row->EntityID));
        // Only the whole text "-1" skips the skin list. The skip leaves the rest of the loop body,
        // so a new ShopInfo check belongs above it.
        if (row->SkinExtenIDs == "-1") continue;
        for (const std::string& part : SplitBars(row->SkinExtenIDs)) {
            bool found = false;
            for (const QVSkinInfo* skin : GameDataTables::Rows<QVSkinInfo>()) {
                // Ids are compared as text, so "07" does not match skin 7, and an empty part is
                // reported as a missing row.
                found = found || std::to_string(skin->Id()) == part;
            }
            c.Expect(found, "ShopInfo", row->Id(), 22, "SkinExtenIDs", "no SkinInfo row '" + part + "'");
        }
    }
    for (const QVSkinInfo* row : GameDataTables::Rows<QVSkinInfo>()) {
        c.Expect(Has<QVGameInfo>(row->GameType), "SkinInfo", row->Id(), 4, "GameType", game(row->GameType));
        c.Expect(Has<QVEntityInfo>(row->EntityID), "SkinInfo", row->Id(), 10, "EntityID",
                 entity(row->EntityID));
    }
    for (const QVSceneInfo* row : GameDataTables::Rows<QVSceneInfo>()) {
        c.Expect(Has<QVSoundInfo>(row->BackgroundMusicId), "SceneInfo", row->Id(), 4, "BackgroundMusicId",
                 "no SoundInfo row " + std::to_string(row->BackgroundMusicId));
    }
    return c.problems;
}

}  // namespace QV::Main
