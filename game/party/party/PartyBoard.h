// A party board as the rules see it: the seats' start spots and the squares in board order with their
// types, teleport steps and the prize-cup loop, gate and out points. Loaded from the board prefab and
// checked there, so a broken board never reaches a party.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/party/party/PartyTypes.h"

namespace QV::Main {

// `PartyMapPoint_Russian`'s rule data: one square.
struct PartyMapPoint_Russian {
    // Offset of the seat spots from the centre on a shared square.
    static constexpr float ontstep = 0.38f;

    std::string Name;
    int MapIdx = 0;
    engine::Vector3 Pos;
    MapPointType Type = MapPointType::Normal;
    int TPStep = 0;

    engine::Vector3 SeatSpot(int seat) const;
};

class PartyBoard {
public:
    static constexpr const char* LoopPointName = "_LoopPoint";
    static constexpr const char* OutPointName = "_OutPoint";

    // Reads a board prefab's JSON text ("StartPosHolder" and "MapPointsHolder" children, squares carrying a
    // "PartyMapPoint" component) and validates it for the mode; nullopt and an error naming the square.
    static std::optional<PartyBoard> FromPrefabJson(std::string_view json, ChassGameMode mode,
                                                    std::string* error);
    static std::optional<PartyBoard> FromFile(const std::string& path, ChassGameMode mode,
                                              std::string* error);

    // Every teleport target, loop point, gate and out point on the board; "" when sound.
    std::string Validate(ChassGameMode mode);

    std::vector<engine::Vector3> StartSpots;
    engine::Vector3 StartHolderPos;
    std::vector<PartyMapPoint_Russian> Squares;
    // Prize cup, found by Validate.
    int LoopPointIdx = 0;
    int OutPointIdx = 0;
    int GateIdx = 0;
};

}  // namespace QV::Main
