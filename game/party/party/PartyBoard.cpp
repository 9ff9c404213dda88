// Board prefab reading and the load-time checks of a party board.
#include "game/party/party/PartyBoard.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace QV::Main {

namespace {

// Reads the node's own offset from its parent. A missing position, or one with fewer than two
// numbers, gives the default vector, and with two numbers z keeps its default.
engine::Vector3 ReadPos(const nlohmann::json& node) {
    engine::Vector3 p;
    auto it = node.find("position");
    if (it != node.end() && it->is_array() && it->size() >= 2) {
        p.x = (*it)[0].get<float>();
        p.y = (*it)[1].get<float>();
        if (it->size() >= 3) p.z = (*it)[2].get<float>();
    }
    return p;
}

// Looks at direct children only and returns the first match. The pointer goes into the parsed
// tree, so it holds only while the root document lives.
const nlohmann::json* Child(const nlohmann::json& node, std::string_view name) {
    auto it = node.find("children");
    if (it == node.end() || !it->is_array()) return nullptr;
    for (const auto& c : *it) {
        if (c.value("name", std::string()) == name) return &c;
    }
    return nullptr;
}

const nlohmann::json* MapPointComponent(const nlohmann::json& node) {
    auto it = node.find("components");
    if (it == node.end() || !it->is_array()) return nullptr;
    for (const auto& c : *it) {
        if (c.value("type", std::string()) == "PartyMapPoint") return &c;
    }
    return nullptr;
}

std::string SquareLabel(const PartyMapPoint_Russian& sq) {
    return "square " + std::to_string(sq.MapIdx) + " \"" + sq.Name + "\"";
}

}  // namespace

// Puts the four seats on the corners around the centre, so pawns sharing a square do not overlap:
// on a square at (2, 1), seat 0 stands at (2.38, 0.62) and seat 1 at (1.62, 1.38). A seat outside
// 0 to 3 gets the centre itself.
engine::Vector3 PartyMapPoint_Russian::SeatSpot(int seat) const {
    static constexpr float sx[4] = {+ontstep, -ontstep, -ontstep, +ontstep};
    static constexpr float sy[4] = {-ontstep, +ontstep, -ontstep, +ontstep};
    if (seat < 0 || seat > 3) return Pos;
    return {Pos.x + sx[seat], Pos.y + sy[seat], Pos.z};
}

std::optional<PartyBoard> PartyBoard::FromPrefabJson(std::string_view json, ChassGameMode mode,
                                                     std::string* error) {
    auto fail = [error](std::string why) -> std::optional<PartyBoard> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check turns into an error result.
    nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return fail("board prefab is not a JSON object");
    const engine::Vector3 rootPos = ReadPos(root);
    const nlohmann::json* starts = Child(root, "StartPosHolder");
    const nlohmann::json* points = Child(root, "MapPointsHolder");
    if (!starts) return fail("board has no \"StartPosHolder\"");
    if (!points) return fail("board has no \"MapPointsHolder\"");

    PartyBoard board;
    // Positions add up down the tree, and rotation and scale are not applied: a root at x 1, a
    // holder at 2 and a child at 3 put the spot at x 6.
    board.StartHolderPos = rootPos + ReadPos(*starts);
    if (auto it = starts->find("children"); it != starts->end() && it->is_array()) {
        for (const auto& c : *it) board.StartSpots.push_back(board.StartHolderPos + ReadPos(c));
    }
    const engine::Vector3 pointsPos = rootPos + ReadPos(*points);
    if (auto it = points->find("children"); it != points->end() && it->is_array()) {
        for (const auto& c : *it) {
            const nlohmann::json* comp = MapPointComponent(c);
            // Children without the component are skipped and take no index, so MapIdx always
            // equals the square's place in Squares. Validate relies on this when it indexes
            // Squares with it.
            if (!comp) continue;
            PartyMapPoint_Russian sq;
            sq.Name = c.value("name", std::string());
            sq.MapIdx = static_cast<int>(board.Squares.size());
            sq.Pos = pointsPos + ReadPos(c);
            const int type = comp->value("Type", 0);
            // The range is checked before the cast, so Type holds no value outside the enum's
            // range. A component without a Type counts as 0.
            if (type < 0 || type > static_cast<int>(MapPointType::PCWin)) {
                return fail(SquareLabel(sq) + " has unknown type " + std::to_string(type));
            }
            sq.Type = static_cast<MapPointType>(type);
            sq.TPStep = comp->value("TPStep", 0);
            board.Squares.push_back(std::move(sq));
        }
    }
    // Runs last because it needs all the squares, and in the prize-cup case it also fills in the
    // loop, out and gate indexes of the board being returned.
    std::string why = board.Validate(mode);
    if (!why.empty()) return fail(std::move(why));
    return board;
}

std::optional<PartyBoard> PartyBoard::FromFile(const std::string& path, ChassGameMode mode,
                                               std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read board \"" + path + "\"";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return FromPrefabJson(text.str(), mode, error);
}

std::string PartyBoard::Validate(ChassGameMode mode) {
    const int count = static_cast<int>(Squares.size());
    if (StartSpots.size() < 4)
        return "board has " + std::to_string(StartSpots.size()) + " start spots, needs 4";
    if (count < 2) return "board has " + std::to_string(count) + " squares";
    for (const auto& sq : Squares) {
        if (sq.Type == MapPointType::TP) {
            // TPStep is relative to the square: on a board of 30, square 5 with step -6 would land
            // on -1 and square 28 with step 2 on 30, and both are refused. A zero step is refused
            // too, as it leads nowhere.
            const int target = sq.MapIdx + sq.TPStep;
            if (sq.TPStep == 0 || target < 0 || target >= count) {
                return SquareLabel(sq) + " teleports to " + std::to_string(target) + ", off the board";
            }
        }
    }
    // The end-point mode needs only a goal on the last square; the loop, gate and out indexes are
    // left as they were.
    if (mode == ChassGameMode::EndPoint) {
        if (Squares.back().Type != MapPointType::Win)
            return SquareLabel(Squares.back()) + " is last but not the goal";
        return {};
    }
    // -1 marks a point not found yet, so the checks below can tell a missing point from one on
    // square 0.
    int loop = -1, out = -1, gate = -1;
    for (const auto& sq : Squares) {
        if (sq.Name == LoopPointName) {
            loop = sq.MapIdx;
        } else if (sq.Name == OutPointName) {
            out = sq.MapIdx;
        } else if (sq.Type == MapPointType::Gate) {
            if (gate >= 0) return SquareLabel(sq) + " is a second gate";
            gate = sq.MapIdx;
        }
    }
    if (loop < 0) return "board has no \"_LoopPoint\" square";
    // At least one square must follow the loop point: with 30 squares, a loop point on 28 leaves
    // the prize on 29, while one on 29 is refused.
    if (loop >= count - 1) return SquareLabel(Squares[loop]) + " leaves no prize road";
    if (out < 0) return "board has no \"_OutPoint\" square";
    if (out > loop) return SquareLabel(Squares[out]) + " lies off the loop";
    if (gate < 0) return "board has no gate square";
    if (gate > loop) return SquareLabel(Squares[gate]) + " lies off the loop";
    if (Squares.back().Type != MapPointType::PCWin)
        return SquareLabel(Squares.back()) + " is last but not the prize";
    for (const auto& sq : Squares) {
        if (sq.Type == MapPointType::PCWin && sq.MapIdx != count - 1)
            return SquareLabel(sq) + " is a prize before the end";
        // A teleport on the loop may not jump past its end: with the loop point on 23, square 20
        // with step 5 would reach 25 on the prize road and is refused.
        if (sq.Type == MapPointType::TP && sq.MapIdx <= loop && sq.MapIdx + sq.TPStep > loop) {
            return SquareLabel(sq) + " teleports off the loop";
        }
    }
    // The indexes are stored only after every check has passed, so a failed call leaves the
    // earlier values alone.
    LoopPointIdx = loop;
    OutPointIdx = out;
    GateIdx = gate;
    return {};
}

}  // namespace QV::Main
