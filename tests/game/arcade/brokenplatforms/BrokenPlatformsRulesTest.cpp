// Breaking platforms rules without a scene: the grid's cells, a platform's stages (7 s, 3 s, then still
// at HP 0), a character's own overlaps and the computer's choice of the soundest neighbour.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "game/arcade/brokenplatforms/BrokenPlatformsRules.h"

namespace QV::Main {
namespace {

using R = BrokenPlatformsRules;
// One frame at 60 frames a second, the step in which the platform's countdown is advanced below.
constexpr float kStep = 1.0f / 60.0f;

TEST(BrokenPlatformsRules, GridCentresAndBounds) {
    struct Row {
        GridIndex index;
        float x, y;
    };
    // Cells are 0.7 apart and the grid is centred on the origin: x = (column - 8.5) * 0.7 and y =
    // (row - 4) * 0.7. Cell (9, 4) gives 0.5 * 0.7 = 0.35 and 0.
    for (const Row& r : {Row{{0, 0}, -5.95f, -2.8f}, Row{{17, 8}, 5.95f, 2.8f}, Row{{9, 4}, 0.35f, 0.0f},
                         Row{{8, 5}, -0.35f, 0.7f}}) {
        const engine::Vector2 c = R::Centre(r.index);
        EXPECT_NEAR(c.x, r.x, 1e-5f);
        EXPECT_NEAR(c.y, r.y, 1e-5f);
    }
    // Columns run from 0 to 17 and rows from 0 to 8, so 18 and 9 are the first indices outside,
    // and negative ones are outside too.
    for (auto [index, inside] : std::vector<std::pair<GridIndex, bool>>{
             {{0, 0}, true}, {{17, 8}, true}, {{18, 0}, false}, {{0, 9}, false}, {{-1, 3}, false}})
        EXPECT_EQ(R::InGrid(index), inside);
    // The rows hold the mode, the number of players and the number of joysticks. Mode 1 is the odd
    // one: two players take part but only one joystick is active.
    for (auto [mode, count, joysticks] : {std::tuple{1, 2, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}}) {
        EXPECT_EQ(R::PlayerCount(mode), count);
        EXPECT_EQ(R::ActiveJoysticks(mode), joysticks);
    }
}

TEST(BrokenPlatformsRules, ATrampledPlatformStepsDownAndStopsAtZero) {
    R::Tile tile;
    EXPECT_EQ(tile.Step(5.0f), R::Tile::Event::None) << "an untouched platform stays whole";
    EXPECT_EQ(tile.HP(), 3);
    // The first touch costs a point at once, 3 to 2, and arms the countdown; from then on time
    // alone lowers the HP.
    EXPECT_EQ(tile.Touch(), R::Tile::Event::Changed);
    EXPECT_EQ(tile.HP(), 2);
    std::map<int, float> reached;
    float t = 0.0f;
    // Runs for 20 s, twice the 10 s needed, so that a change after HP 0 would be caught as well.
    // The map must end with just the entries for HP 1 and HP 0.
    for (int step = 0; step < 60 * 20; ++step) {
        t += kStep;
        // Later touches change nothing.
        if (step == 100) {
            EXPECT_EQ(tile.Touch(), R::Tile::Event::None);
        }
        if (tile.Step(kStep) == R::Tile::Event::Changed) reached[tile.HP()] = t;
    }
    ASSERT_EQ(reached.size(), 2u);
    // The countdown is only looked at once a step and t gathers rounding, so the moment may be a
    // step or two off. The second stage starts where the first ended, which is why HP 0 is allowed
    // one step more.
    EXPECT_NEAR(reached[1], 7.0f, 2 * kStep);
    EXPECT_NEAR(reached[0], 10.0f, 3 * kStep);
    EXPECT_EQ(tile.HP(), 0);
    EXPECT_FALSE(tile.Counting()) << "at HP 0 the countdown is not armed again";
    EXPECT_EQ(tile.Touch(), R::Tile::Event::None);
    EXPECT_EQ(tile.Step(100.0f), R::Tile::Event::None);
}

TEST(BrokenPlatformsRules, TouchedKeepsEachOverlapOnce) {
    R::Touched touched;
    touched.Add({1, 1});
    // Add does not filter duplicates: the list now holds (1, 1) twice, and (2, 1) makes three.
    // Remove takes out one (1, 1) and leaves two entries, so a platform reported twice stays until
    // both contacts have ended.
    touched.Add({1, 1});
    touched.Add({2, 1});
    EXPECT_TRUE(touched.Remove({1, 1}));
    EXPECT_EQ(touched.Indices().size(), 2u) << "one occurrence goes per contact end";
    // Removing a cell that is not in the list changes nothing and returns false.
    EXPECT_FALSE(touched.Remove({5, 5}));
    touched.Clear();
    EXPECT_TRUE(touched.Indices().empty());
}

// The pick looks at the cells around each touched platform and takes a random one from the highest
// HP found: 3 before 2 before 1. Cells at HP 0 do not count, so with nothing else around there is
// no target. A touched platform can be chosen only as the neighbour of another touched one.
TEST(BrokenPlatformsRules, TargetIsTheSoundestNeighbourOfItsOwnPlatforms) {
    struct Row {
        const char* name;
        std::vector<GridIndex> touched;
        std::map<std::pair<int, int>, int> hp;  // cells not listed are at HP 3
        int defaultHp;
        std::vector<GridIndex> allowed;  // empty: no target
    };
    const std::vector<Row> rows{
        {"centre, all whole", {{5, 4}}, {}, 3, {{4, 3}, {4, 4}, {4, 5}, {5, 3}, {5, 5}, {6, 3}, {6, 4}, {6, 5}}},
        {"only one whole neighbour", {{5, 4}}, {{{6, 5}, 3}}, 1, {{6, 5}}},
        {"HP 2 before HP 1", {{5, 4}}, {{{4, 4}, 2}, {{6, 4}, 1}}, 0, {{4, 4}}},
        {"only HP 1 left", {{5, 4}}, {{{4, 3}, 1}}, 0, {{4, 3}}},
        {"corner of the grid", {{17, 8}}, {}, 3, {{16, 7}, {16, 8}, {17, 7}}},
        {"nothing left", {{0, 0}}, {}, 0, {}},
        {"standing nowhere", {}, {}, 3, {}},
        {"its own platform is not a neighbour", {{3, 3}}, {{{3, 3}, 3}}, 0, {}},
        {"two under it, each the other's neighbour", {{3, 3}, {4, 3}}, {{{3, 3}, 3}, {{4, 3}, 3}}, 0, {{3, 3}, {4, 3}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto hpAt = [&](GridIndex i) {
            auto it = r.hp.find({i.column, i.row});
            return it != r.hp.end() ? it->second : r.defaultHp;
        };
        engine::RandomStream random(3);
        // The pick is random, so a single draw could land on an allowed cell by luck; 40 draws
        // make a wrong candidate likely to show up.
        for (int draw = 0; draw < 40; ++draw) {
            const std::optional<GridIndex> pick = R::PickTarget(r.touched, hpAt, random);
            // Having no target does not depend on chance, so one draw settles the row.
            if (r.allowed.empty()) {
                EXPECT_FALSE(pick.has_value());
                break;
            }
            ASSERT_TRUE(pick.has_value());
            EXPECT_NE(std::find(r.allowed.begin(), r.allowed.end(), *pick), r.allowed.end())
                << pick->column << "," << pick->row;
        }
    }
}

TEST(BrokenPlatformsRules, TheTargetDoesNotDependOnTheOrderThePlatformsWereTouchedIn) {
    // Overlaps come in the order physics reports them; the same platforms must give the same pick.
    const std::vector<GridIndex> forward{{3, 3}, {4, 3}, {4, 4}};
    const std::vector<GridIndex> backward{{4, 4}, {4, 3}, {3, 3}};
    auto hpAt = [](GridIndex) { return 3; };
    // Both streams start from the same seed and are drawn from equally often, so a difference
    // between the picks can come only from the order of the touched platforms.
    engine::RandomStream a(7);
    engine::RandomStream b(7);
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(R::PickTarget(forward, hpAt, a), R::PickTarget(backward, hpAt, b));
}

TEST(BrokenPlatformsRules, RandomPlatformDrawsOnlyWhenThereIsAChoice) {
    engine::RandomStream random(1);
    EXPECT_FALSE(R::GetRandomPlatform({}, random).has_value());
    const std::array<GridIndex, 1> one{GridIndex{2, 2}};
    // The scripted number waits in the stream. The single candidate below must be returned without
    // using it up, which the count of 1 confirms, so it is still there for the draw among three.
    random.PushScripted(0.9f);
    EXPECT_EQ(R::GetRandomPlatform(one, random), (GridIndex{2, 2}));
    EXPECT_EQ(random.ScriptedCount(), 1);
    const std::array<GridIndex, 3> three{GridIndex{0, 0}, GridIndex{1, 0}, GridIndex{2, 0}};
    // The waiting 0.9 is used now: 0.9 * 3 = 2.7, cut to index 2, the last of the three.
    EXPECT_EQ(R::GetRandomPlatform(three, random), (GridIndex{2, 0}));
}

}  // namespace
}  // namespace QV::Main
