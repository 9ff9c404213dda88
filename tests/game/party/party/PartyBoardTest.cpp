// Board prefabs: the shipped boards load, and broken boards fail naming the square.
#include "game/party/party/PartyBoard.h"

#include "tests/game/party/party/PartyTestSupport.h"

namespace partytest {
namespace {

TEST(PartyBoardTest, TheShippedBoardsLoadWithTheirLayout) {
    const PartyBoard race = LoadBoard(ChassGameMode::EndPoint);
    EXPECT_EQ(race.StartSpots.size(), 4u);
    EXPECT_EQ(race.Squares.back().Type, MapPointType::Win);
    // A square's index must equal its place in the list, because indices such as LoopPointIdx and
    // GateIdx are used directly as subscripts.
    for (std::size_t i = 0; i < race.Squares.size(); ++i)
        EXPECT_EQ(race.Squares[i].MapIdx, static_cast<int>(i));
    const PartyBoard cup = LoadBoard(ChassGameMode::PrizeCup);
    EXPECT_EQ(cup.Squares[static_cast<std::size_t>(cup.LoopPointIdx)].Name, "_LoopPoint");
    EXPECT_EQ(cup.Squares[static_cast<std::size_t>(cup.GateIdx)].Type, MapPointType::Gate);
    EXPECT_LE(cup.OutPointIdx, cup.LoopPointIdx);
    EXPECT_EQ(cup.Squares.back().Type, MapPointType::PCWin);
    // The boards fit the view around the board position: about 16 by 9 units at the camera's distance.
    for (const PartyBoard* b : {&race, &cup}) {
        for (const auto& sq : b->Squares) {
            // Half of 16 by 9 is 8 by 4.5, so these limits leave half a unit free at each edge.
            EXPECT_LT(std::abs(sq.Pos.x), 7.5f);
            EXPECT_LT(std::abs(sq.Pos.y), 4.0f);
        }
    }
}

// Builds the JSON of one square. The type is a plain number so that a case can pass one the loader
// doesn't know, and only x can be moved; y and z stay 0.
std::string Square(const std::string& name, int type, int tp = 0, float x = 0.0f) {
    return R"({"name":")" + name + R"(","position":[)" + std::to_string(x) +
           R"(,0,0],"components":[{"type":"PartyMapPoint","Type":)" + std::to_string(type) + R"(,"TPStep":)" +
           std::to_string(tp) + "}]}";
}

// Wraps the squares in a board with four start spots, so that a failing case fails because of its
// squares. The comma goes before every square but the first.
std::string Board(const std::vector<std::string>& squares) {
    std::string s =
        R"({"name":"B","children":[{"name":"StartPosHolder","children":[{"name":"a"},{"name":"b"},{"name":"c"},{"name":"d"}]},{"name":"MapPointsHolder","children":[)";
    for (std::size_t i = 0; i < squares.size(); ++i) s += (i ? "," : "") + squares[i];
    return s + "]}]}";
}

TEST(PartyBoardTest, BrokenBoardsFailNamingTheSquare) {
    struct Case {
        ChassGameMode mode;
        std::string json;
        std::string error;
    };
    // In the first two cases "Jump" is square 1 of 0 to 2: a step of 5 leads to 6, past the end,
    // and a step of -3 to -2, before the start.
    const Case cases[] = {
        {ChassGameMode::EndPoint, Board({Square("A", 0), Square("Jump", 1, 5), Square("G", 4)}), "\"Jump\""},
        {ChassGameMode::EndPoint, Board({Square("A", 0), Square("Jump", 1, -3), Square("G", 4)}), "\"Jump\""},
        {ChassGameMode::EndPoint, Board({Square("A", 0), Square("B", 0)}), "\"B\" is last but not the goal"},
        {ChassGameMode::PrizeCup, Board({Square("A", 0), Square("G", 8), Square("P", 9)}),
         "no \"_LoopPoint\""},
        {ChassGameMode::PrizeCup,
         Board({Square("_OutPoint", 0), Square("A", 0), Square("_LoopPoint", 0), Square("P", 9)}), "no gate"},
        {ChassGameMode::PrizeCup,
         Board({Square("_OutPoint", 0), Square("A", 8), Square("_LoopPoint", 0), Square("R", 8),
                Square("P", 9)}),
         "\"R\" is a second gate"},
        {ChassGameMode::PrizeCup,
         Board({Square("A", 8), Square("B", 0), Square("_LoopPoint", 0), Square("_OutPoint", 0),
                Square("P", 9)}),
         "\"_OutPoint\" lies off the loop"},
        {ChassGameMode::PrizeCup, Board({Square("_OutPoint", 0), Square("G", 8), Square("_LoopPoint", 0)}),
         "leaves no prize road"},
        {ChassGameMode::EndPoint, Board({Square("A", 12), Square("G", 4)}), "\"A\" has unknown type 12"},
        {ChassGameMode::EndPoint, "not json", "not a JSON object"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so a message from one case can't satisfy the next.
        std::string error;
        EXPECT_FALSE(PartyBoard::FromPrefabJson(c.json, c.mode, &error).has_value()) << c.error;
        // Looks for a fragment, not the whole text, so the wording around it may change as long as
        // the square or the fault is still named.
        EXPECT_NE(error.find(c.error), std::string::npos) << error << " | " << c.error;
    }
    std::string error;
    // The counterpart to the failures: a minimal cup board from the same helpers must load. Its
    // gate at 1 lies between "_OutPoint" at 0 and "_LoopPoint" at 2, with one square left beyond
    // the loop.
    EXPECT_TRUE(PartyBoard::FromPrefabJson(
                    Board({Square("_OutPoint", 0), Square("G", 8), Square("_LoopPoint", 0), Square("P", 9)}),
                    ChassGameMode::PrizeCup, &error)
                    .has_value())
        << error;
}

}  // namespace
}  // namespace partytest
