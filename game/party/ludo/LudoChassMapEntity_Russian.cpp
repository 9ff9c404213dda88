// Board set-up from the asset's squares and bases; the board components' prefab readers.
#include "game/party/ludo/LudoChassMapEntity_Russian.h"

#include <string>

#include "engine/prefab/ComponentRegistry.h"
#include "framework/core/QVDebug.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/party/ludo/LudoGameMgr_Russian.h"

namespace QV::Main {

// Turns the board asset into lists the match can use. The registered readers fill each square's
// and base's fields from the prefab, OnInit finds the two parent nodes, and OnShow sorts their
// children into the record's lists through ResetData before handing the board to the manager. That
// order matters because SetCurMap creates the pieces from those lists straight away. The lists
// hold plain pointers into the shown board, so OnHide empties them.
std::vector<engine::Transform*> LudoBaseData_Russian::BaseStartPos() const {
    std::vector<engine::Transform*> slots;
    engine::Transform& t = const_cast<LudoBaseData_Russian*>(this)->transform();
    for (size_t i = 0; i < t.ChildCount(); ++i) slots.push_back(t.GetChild(i));
    return slots;
}

// Clears the pointers without deleting anything; the squares and bases are components of the board
// object.
void LudoChassMapEntityData_Russian::ClearLists() {
    for (auto* list : {&MapPoints, &AllMapPoints, &BlueDestinationPoints, &RedDestinationPoints,
                       &GreenDestinationPoints, &YellowDestinationPoints})
        list->clear();
    LudoBaseDatas.clear();
}

LudoChassMapEntity_Russian* LudoChassMapEntityData_Russian::Entity() const {
    engine::GameObject* object = EntityObject.Get();
    return object != nullptr ? object->GetComponent<LudoChassMapEntity_Russian>() : nullptr;
}

void RegisterLudoBoardComponents() {
    engine::ComponentRegistry::Register<MapPointData_Russian>(
        "MapPointData_Russian", [](MapPointData_Russian& c, const engine::PropertyReader& p) {
            // Each field's current value is passed as the fallback for its property.
            c.IsStarPoint = p.Bool("isStarPoint", c.IsStarPoint);
            c.MapPointIndex = p.Int("mapPointIndex", c.MapPointIndex);
        });
    engine::ComponentRegistry::Register<LudoBaseData_Russian>(
        "LudoBaseData_Russian", [](LudoBaseData_Russian& c, const engine::PropertyReader& p) {
            c.team = static_cast<ChessTeam>(p.Int("team", static_cast<int>(c.team)));
        });
}

void LudoChassMapEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    engine::Transform* points = transform().Find("Bord/Points");
    engine::Transform* bases = transform().Find("Bord/Bases");
    if (points == nullptr || bases == nullptr)
        QVDebug::Error("LudoChassMapEntity_Russian: no \"Bord/Points\" or \"Bord/Bases\"");
    Points = points;
    Bases = bases;
    Eff_Win = FindChild<engine::ParticleSystem>(transform(), "Bord/eff");
}

// The rotations are reset before the hand-over because the manager reads world positions of slots
// and squares, which turn with their parents.
void LudoChassMapEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    m_MapData = dynamic_cast<LudoChassMapEntityData_Russian*>(GetEntityData());
    if (m_MapData == nullptr) return;
    m_MapData->ClearLists();
    m_MapData->EntityObject = &gameObject();
    transform().SetRotation(engine::Quaternion::Identity());
    if (Points) Points->SetRotation(engine::Quaternion::Identity());
    if (Bases) Bases->SetRotation(engine::Quaternion::Identity());
    ResetData();
    LudoGameMgr_Russian::Instance().SetCurMap(this);
}

// The record is emptied before m_MapData is dropped, so Entity() gives null and no list still
// names this board's components.
void LudoChassMapEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (Eff_Win) Eff_Win->Stop(true, true);
    if (m_MapData != nullptr) {
        m_MapData->ClearLists();
        m_MapData->EntityObject = {};
    }
    m_MapData = nullptr;
    Entity::OnHide(isShutdown, userData);
}

// Starts from empty lists, so a repeated call does not double the entries. Children are looked up
// by numbered name, which makes the list order independent of their order in the asset.
void LudoChassMapEntity_Russian::ResetData() {
    if (m_MapData == nullptr) return;
    m_MapData->ClearLists();
    if (Bases) {
        for (size_t i = 0; i < Bases->ChildCount(); ++i) {
            auto* base = FindChild<LudoBaseData_Russian>(*Bases, "MapBase_" + std::to_string(i));
            // The manager indexes this list by the team's enum value, so "MapBase_{i}" has to be
            // the base of team i.
            if (base != nullptr) m_MapData->LudoBaseDatas.push_back(base);
        }
    }
    if (!Points) return;
    constexpr int T = LudoRules::TurnToDestinationStepNum;
    constexpr int D = LudoRules::DestinationStepNum;
    for (size_t n = 0; n < Points->ChildCount(); ++n) {
        const int i = static_cast<int>(n);
        auto* point = FindChild<MapPointData_Russian>(*Points, "MapPoint_" + std::to_string(i));
        if (point == nullptr) continue;
        m_MapData->AllMapPoints.push_back(point);
        // The number in the name decides the list: 0 to T is the shared track, then D squares each
        // for green, red, yellow and blue. If T were 50 and D were 6, squares 51 to 56 would be
        // green, 57 to 62 red, 63 to 68 yellow and 69 to 74 blue. Higher numbers stay in
        // AllMapPoints alone.
        if (i <= T) {
            m_MapData->MapPoints.push_back(point);
        } else if (i <= T + D) {
            m_MapData->GreenDestinationPoints.push_back(point);
        } else if (i <= T + 2 * D) {
            m_MapData->RedDestinationPoints.push_back(point);
        } else if (i <= T + 3 * D) {
            m_MapData->YellowDestinationPoints.push_back(point);
        } else if (i <= T + 4 * D) {
            m_MapData->BlueDestinationPoints.push_back(point);
        }
    }
}

// Compares the index read from the prefab, not the number in the object's name or the place in the
// list. Null before the board is shown and after it is hidden.
MapPointData_Russian* LudoChassMapEntity_Russian::GetMapPointByIndex(int index) const {
    if (m_MapData == nullptr) return nullptr;
    for (MapPointData_Russian* point : m_MapData->AllMapPoints)
        if (point != nullptr && point->MapPointIndex == index) return point;
    return nullptr;
}

void LudoChassMapEntity_Russian::PlayWinEffect() {
    if (Eff_Win) Eff_Win->Play();
}

}  // namespace QV::Main
