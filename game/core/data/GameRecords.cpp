// JSON forms of the run-time records; absent members keep their defaults.
#include "game/core/data/GameRecords.h"

namespace QV::Main {

// Converts the records through the to_json and from_json pairs that nlohmann::json finds by
// argument type; GameRoot relies on the Gamesort pair for its elements.
void to_json(nlohmann::json& json, const ABTestData& data) {
    json = {{"hasTick", data.hasTick}};
}
void from_json(const nlohmann::json& json, ABTestData& data) {
    // A non-number, including true or false, leaves hasTick unchanged; a fraction such as 2.7
    // becomes 2.
    if (json.contains("hasTick") && json["hasTick"].is_number()) data.hasTick = json["hasTick"].get<int>();
}

void to_json(nlohmann::json& json, const Gamesort& entry) {
    json = {{"gameid", entry.gameid}, {"unlock", entry.unlock}};
}
void from_json(const nlohmann::json& json, Gamesort& entry) {
    entry.gameid = json.value("gameid", 0);
    entry.unlock = json.value("unlock", 0);
}

void to_json(nlohmann::json& json, const GameRoot& root) {
    // Starting from an empty object makes a root without a list {} rather than null; an empty list
    // is still written as [].
    json = nlohmann::json::object();
    if (root.gamesort) json["gamesort"] = *root.gamesort;
}
void from_json(const nlohmann::json& json, GameRoot& root) {
    if (json.contains("gamesort") && json["gamesort"].is_array()) {
        root.gamesort = json["gamesort"].get<std::vector<Gamesort>>();
    }
}

}  // namespace QV::Main
