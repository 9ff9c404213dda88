// Track lanes from the path tables.
#include "game/racing/singlerace/RaceSceneView.h"

#include <string>
#include <vector>

#include "engine/prefab/ComponentRegistry.h"
#include "engine/prefab/PropertyReader.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/racing/singlerace/RacePath_Russian.h"

namespace QV::Main {

// Cuts the map's closed path into four stretches, one per lane, and gives each stretch to that
// lane's line renderers. A stretch runs from the lane's start row up to and including the start
// row of the next lane in path order, so neighbouring stretches share a point.
void RaceSceneView::Awake() {
    const auto& way = RacePath_Russian::GetNowWay(map);
    const auto& starts = RacePath_Russian::GetNowStartPoint(map);
    const auto& order = RacePath_Russian::LaneOrder(map);
    const int count = static_cast<int>(way.size());
    if (count < 3) return;
    for (int i = 0; i < 4; ++i) {
        const int lane = order[static_cast<size_t>(i)];
        const int next = order[static_cast<size_t>((i + 1) % 4)];
        std::vector<engine::Vector3> points;
        // Steps wrap from row count - 2 to row 0: with 10 rows the walk goes 7, 8, 0 and does not
        // step onto row 9.
        for (int row = starts[static_cast<size_t>(lane)];; row = row + 1 >= count - 1 ? 0 : row + 1) {
            points.push_back(way[static_cast<size_t>(row)]);
            if (row == starts[static_cast<size_t>(next)] && points.size() > 1) break;
            // Ends the walk after count + 1 points if the next lane's start row is never met.
            if (points.size() > static_cast<size_t>(count)) break;
        }
        for (const char* part : {"Kerb", "Road", "Line"}) {
            engine::Transform* t = transform().Find("Lanes/" + std::string(part) + std::to_string(lane));
            auto* line = t != nullptr ? t->gameObject().GetComponent<engine::LineRenderer>() : nullptr;
            if (line != nullptr) line->SetPositions(points);
        }
    }
}

void RegisterRaceSceneView() {
    engine::ComponentRegistry::Register<RaceSceneView>(
        "RaceSceneView",
        [](RaceSceneView& v, const engine::PropertyReader& p) { v.map = p.Int("map", v.map); });
}

}  // namespace QV::Main
