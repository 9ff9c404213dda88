// Small JSON records of the run-time state: the A/B-test settings, the external game order and the prize
// wheel's sectors.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/core/QVEnums.h"
#include "framework/core/QVModelBase.h"

namespace QV::Main {

// Stored as the setting object "ABTestData".
class ABTestData : public QVModelBase {
public:
    int hasTick = 1;
};
void to_json(nlohmann::json& json, const ABTestData& data);
void from_json(const nlohmann::json& json, ABTestData& data);

class Gamesort : public QVModelBase {
public:
    int gameid = 0;
    int unlock = 0;
};
void to_json(nlohmann::json& json, const Gamesort& entry);
void from_json(const nlohmann::json& json, Gamesort& entry);

// External order of the game list; absent in this system.
class GameRoot : public QVModelBase {
public:
    std::optional<std::vector<Gamesort>> gamesort;
};
void to_json(nlohmann::json& json, const GameRoot& root);
void from_json(const nlohmann::json& json, GameRoot& root);

// One prize-wheel sector.
struct WheelSurfData_Russian {
    AwardType Type = AwardType::Coin;
    std::string AssetPath;
    int Count = 0;
    int AwardProbability = 0;
};

}  // namespace QV::Main
