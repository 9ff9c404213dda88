// The space shooter's rules without a scene: level rows checked at load, the endless growth past the table,
// spawn edges, hit points by ship count, damage and heals, volleys, aiming, heal drops, the co-op laser's
// gauge, free points, the items' flights and the camera.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "game/core/data/QVSpaceWarLvInfo.h"
#include "game/shooting/spacewar/SpaceWarRules.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

using R = SpaceWarRules;

// Builds a parsed row from its cells. The text starts with a tab, so cell 0 is empty and the id is
// cell 1, the time 2, the pause 3, the spawns 4, the weapons 5 and the laser time 6; the column
// numbers in the error texts count the same way. The parse result is dropped here, so callers pass
// only cells that the parser accepts.
QVSpaceWarLvInfo Row(int id, const std::string& spawns, const std::string& weapons, int time = 30,
                     float pause = 3.0f, int coop = 0) {
    QVSpaceWarLvInfo row;
    row.ParseDataRow("\t" + std::to_string(id) + "\t" + std::to_string(time) + "\t" + std::to_string(pause) + "\t" +
                         spawns + "\t" + weapons + "\t" + std::to_string(coop),
                     {});
    return row;
}

TEST(SpaceWarRulesTest, BadCellsRefuseTheRowNamingRowAndColumn) {
    struct Case {
        std::string spawns, weapons;
        int time;
        bool ok;
        std::string names;
    };
    // The limits at work: a spawn entry is "kind,count" with a kind from 0 to 2 and a count that
    // may not be negative, a weapon list may be empty but holds at most three numbers, 6 and -1
    // are no weapons, and the level time may not be 0. Each refused row has one bad cell, so the
    // column named in the error is unambiguous.
    const std::vector<Case> cases{
        {"0,3|1,1", "0,1,2", 30, true, ""},
        {"0,3", "", 30, true, ""},
        {"0,3", "0,1,2,3", 30, false, "row 7 column 5"},
        {"0,3", "6", 30, false, "column 5"},
        {"0,3", "-1", 30, false, "column 5"},
        {"3,2", "0", 30, false, "column 4"},
        {"0", "0", 30, false, "column 4"},
        {"0,x", "0", 30, false, "column 4"},
        {"0,-2", "0", 30, false, "column 4"},
        {"0,3", "1", 0, false, "column 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spawns + " / " + c.weapons);
        // A fresh capture for each case, so that the first error read below belongs to this row
        // and not to an earlier one.
        testsupport::LogCapture log;
        QVSpaceWarLvInfo row;
        const bool ok = row.ParseDataRow("\t7\t" + std::to_string(c.time) + "\t3.0\t" + c.spawns + "\t" + c.weapons + "\t0", {});
        EXPECT_EQ(ok, c.ok);
        if (!c.ok) {
            // This has to be an ASSERT: front() on an empty list is undefined, so the test must
            // stop before the next line when nothing was logged.
            ASSERT_FALSE(log.errors.empty());
            EXPECT_NE(log.errors.front().find(c.names), std::string::npos) << log.errors.front();
        }
    }
    // A bad row is left out of the plans; with none left one plain level stands in.
    testsupport::LogCapture log;
    // The fields are set directly, without ParseDataRow, so the bad weapon reaches BuildPlans,
    // which has to check the rows again by itself.
    QVSpaceWarLvInfo bad;
    bad.LevelTime = 30;
    bad.LvEnemySPTime = 2.0f;
    bad.LvWeponData = "9";
    const QVSpaceWarLvInfo good = Row(1, "0,3", "1");
    const std::vector<const QVSpaceWarLvInfo*> rows{&bad, &good};
    EXPECT_EQ(R::BuildPlans(rows).size(), 1u);
    const std::vector<const QVSpaceWarLvInfo*> none{&bad};
    const std::vector<LevelProgess> fallback = R::BuildPlans(none);
    ASSERT_EQ(fallback.size(), 1u);
    EXPECT_FALSE(fallback[0].SpownDatas.empty());
}

TEST(SpaceWarRulesTest, PlansReadTheRowsCells) {
    // In the cell the kind comes before the count, while the plan's entries are written count
    // first: "0,4" becomes four enemies of kind 0, and "2,1" one CanShoot. The weapon numbers keep
    // their order, so 4,5,3 gives Random, NotAT, ATField.
    const QVSpaceWarLvInfo row = Row(3, "0,4|1,2|2,1", "4,5,3", 40, 2.5f, 20);
    std::string error;
    const std::optional<LevelProgess> plan = R::BuildPlan(row, 2, error);
    ASSERT_TRUE(plan) << error;
    EXPECT_FLOAT_EQ(plan->WaitSndLv, 40.0f);
    EXPECT_FLOAT_EQ(plan->LvEnemySPTime, 2.5f);
    EXPECT_TRUE(plan->HasCoopLaser());
    ASSERT_EQ(plan->SpownDatas.size(), 3u);
    EXPECT_EQ(plan->SpownDatas[2].EnTypes, EnemyType::CanShoot);
    EXPECT_EQ(plan->SpownDatas[0].Num, 4);
    EXPECT_EQ(plan->PlayerWPitems, (std::vector<WeponType>{WeponType::Random, WeponType::NotAT, WeponType::ATField}));
}

// Level L of a table of N rows: the row, the extra enemies of a Normal and a CanShoot entry, the extra HP.
TEST(SpaceWarRulesTest, PastTheTableCountsGrowToLevelSixteenThenHitPoints) {
    struct Case {
        int rows, level, row, extraNormal, extraShooter;
        float extraHP;
    };
    // Up to level 16 each level past the table adds 10 to a Normal entry and 6 to a CanShoot
    // entry: one row at level 16 is 15 levels past, so 150 and 90. From level 17 on the extra
    // counts fall back to 0 and hit points grow by 1.5 a level, counted from level 16 or from the
    // table's end if that is later: 20 rows at level 23 give 3 * 1.5 = 4.5.
    const std::vector<Case> cases{
        {1, 1, 0, 0, 0, 0.0f},   {1, 2, 0, 10, 6, 0.0f},   {1, 16, 0, 150, 90, 0.0f}, {1, 17, 0, 0, 0, 1.5f},
        {1, 20, 0, 0, 0, 6.0f},  {8, 8, 7, 0, 0, 0.0f},    {8, 9, 7, 10, 6, 0.0f},    {8, 16, 7, 80, 48, 0.0f},
        {8, 17, 7, 0, 0, 1.5f},  {8, 19, 7, 0, 0, 4.5f},   {20, 20, 19, 0, 0, 0.0f},  {20, 21, 19, 0, 0, 1.5f},
        {20, 23, 19, 0, 0, 4.5f}, {16, 17, 15, 0, 0, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("rows " + std::to_string(c.rows) + " level " + std::to_string(c.level));
        R::Waves w;
        // Waves starts before the first level, so reaching level L takes L calls. The row index
        // follows one behind the level and then stays on the last row.
        for (int l = 0; l < c.level; ++l) w.Advance(c.rows);
        EXPECT_EQ(w.curLv, c.level);
        EXPECT_EQ(w.nowWave, c.row);
        EXPECT_EQ(w.Count({3, EnemyType::Normal}) - 3, c.extraNormal);
        EXPECT_EQ(w.Count({1, EnemyType::CanShoot}) - 1, c.extraShooter);
        EXPECT_FLOAT_EQ(w.ExtraHP(), c.extraHP);
    }
}

TEST(SpaceWarRulesTest, NoEdgeTwiceInARowOverAThousandSeededRounds) {
    for (std::uint32_t seed : {1u, 7u, 12345u}) {
        engine::RandomStream random(seed);
        R::EdgePicker edges;
        std::array<int, 4> seen{};
        // No edge has the value -1, so the first pick is free to be any of the four.
        int last = -1;
        for (int round = 0; round < 1000; ++round) {
            const int edge = edges.Next(random);
            ASSERT_GE(edge, 0);
            ASSERT_LE(edge, 3);
            ASSERT_NE(edge, last) << "round " << round;
            ++seen[static_cast<size_t>(edge)];
            last = edge;
        }
        // An even split would be 250 of the 1000 picks for each edge; 200 leaves room for chance.
        // The seeds are fixed, so a given picker passes or fails the same way on every run.
        for (int n : seen) EXPECT_GT(n, 200) << "every edge comes about a quarter of the time";
        edges.Reset();
        EXPECT_EQ(edges.Last(), -1);
    }
}

TEST(SpaceWarRulesTest, SpawnPointsLieOnTheirEdgeAroundTheCamera) {
    engine::RandomStream random(3);
    // The camera stands off the origin on all three axes, so a spawn point that forgot to add the
    // camera's x or y, or that took over its z, would fail. Enemies belong on the plane z = 0.
    const engine::Vector3 cam{4.0f, -3.0f, -11.0f};
    for (int i = 0; i < 200; ++i) {
        // Edge 0 is above the camera, 1 below, 2 left and 3 right. One coordinate is fixed at 12
        // or 15 from the camera and the other may lie anywhere along that edge.
        const int edge = i % 4;
        const engine::Vector3 p = R::SpawnPos(edge, cam, random);
        EXPECT_FLOAT_EQ(p.z, 0.0f);
        if (edge <= 1) {
            EXPECT_FLOAT_EQ(p.y - cam.y, edge == 0 ? 12.0f : -12.0f);
            EXPECT_LE(std::fabs(p.x - cam.x), 15.0f);
        } else {
            EXPECT_FLOAT_EQ(p.x - cam.x, edge == 2 ? -15.0f : 15.0f);
            EXPECT_LE(std::fabs(p.y - cam.y), 12.0f);
        }
    }
}

TEST(SpaceWarRulesTest, EnemyHitPointsScaleWithTheShipCount) {
    // One line per enemy kind, one column per ship count from 1 to 4. Hit points grow more slowly
    // than the number of ships: kind 0 has 5 against one ship and 16 against four, not 20.
    const std::array<std::array<int, 4>, 3> want{{{5, 9, 12, 16}, {3, 5, 7, 9}, {12, 21, 29, 38}}};
    for (int kind = 0; kind < 3; ++kind)
        for (int ships = 1; ships <= 4; ++ships)
            EXPECT_EQ(R::EnemyHP(R::Enemy(static_cast<EnemyType>(kind)).HP, ships),
                      want[static_cast<size_t>(kind)][static_cast<size_t>(ships - 1)])
                << "kind " << kind << " ships " << ships;
}

TEST(SpaceWarRulesTest, DamageShrinksAtLowHitPointsAndHealsAreCapped) {
    float hp = R::kPlayerMaxHP;
    int hits = 0;
    // Six hits bring the ship to 2, three more to 0.5 and two more to 0, so a hit of 1 costs less
    // the lower the hit points are. The loop has no limit of its own: it relies on DamageTaken
    // finally taking all that is left, rather than a mere share of it.
    while (hp > 0.0f) {
        hp = R::ChangedHP(hp, -R::DamageTaken(hp, 1.0f));
        ++hits;
        if (hits == 6) {
            EXPECT_FLOAT_EQ(hp, 2.0f);
        }
        if (hits == 9) {
            EXPECT_FLOAT_EQ(hp, 0.5f);
        }
    }
    EXPECT_EQ(hits, 11) << "the eleventh hit destroys the ship";
    // The gain is 4, so 0.25 becomes 4.25, while 6 would become 10 and stops at the cap of 8.
    EXPECT_FLOAT_EQ(R::ChangedHP(0.25f, R::kHealGain), 4.25f);
    EXPECT_FLOAT_EQ(R::ChangedHP(6.0f, R::kHealGain), 8.0f);
}

// Steps of 1/60 s until a time, collecting when shots came.
std::vector<std::pair<float, int>> Fire(WeponType kind, int level, float until) {
    R::Volley v;
    v.Start();
    std::vector<std::pair<float, int>> shots;
    const float dt = 1.0f / 60.0f;
    // The time noted is that of the step's beginning, so a shot from the very first Step counts as
    // 0 s. Times are only exact to one step, about 0.017 s, which is why the checks below allow
    // 0.02.
    for (int step = 0; step * dt < until; ++step) {
        const R::Volley::Shots s = v.Step(dt, level, R::Weapon(kind), kind == WeponType::ATField);
        if (s.count > 0) shots.emplace_back(step * dt, s.count);
    }
    return shots;
}

TEST(SpaceWarRulesTest, VolleysFireTheirLevelThenCoolDown) {
    // Level 3 means three shots 0.1 s apart, at 0, 0.1 and 0.2, and the next volley starts at 0.8.
    // Running to 1.7 s covers at least the two volleys that the size check asks for.
    const auto blaster = Fire(WeponType::Blaster, 3, 1.7f);
    ASSERT_GE(blaster.size(), 6u);
    EXPECT_NEAR(blaster[0].first, 0.0f, 1e-4f) << "the first volley comes at once";
    EXPECT_NEAR(blaster[1].first, 0.1f, 0.02f);
    EXPECT_NEAR(blaster[2].first, 0.2f, 0.02f);
    EXPECT_NEAR(blaster[3].first, 0.8f, 0.02f) << "a level-3 blaster volley every 0.8 s";
    const auto shotgun = Fire(WeponType::ShootGun, 1, 2.5f);
    ASSERT_GE(shotgun.size(), 2u);
    EXPECT_NEAR(shotgun[1].first - shotgun[0].first, 1.3f, 0.02f);
    // Up to level 3 the shields come in one step, as many as the level, and the wait of 2.25 s
    // does not depend on the level. With four shields the next volley comes 0.1 s later, at 2.35.
    for (int level : {1, 3}) {
        const auto shields = Fire(WeponType::ATField, level, 2.4f);
        ASSERT_EQ(shields.size(), 2u) << level;
        EXPECT_EQ(shields[0].second, level);
        EXPECT_NEAR(shields[1].first, 2.25f, 0.02f);
    }
    const auto four = Fire(WeponType::ATField, 4, 2.5f);
    ASSERT_EQ(four.size(), 2u);
    EXPECT_EQ(four[0].second, 4) << "four shields at once";
    EXPECT_NEAR(four[1].first, 2.35f, 0.02f);
    const auto five = Fire(WeponType::ATField, 5, 0.2f);
    ASSERT_EQ(five.size(), 2u);
    EXPECT_EQ(five[1].second, 1) << "the fifth shield 0.1 s after the first four";
    EXPECT_NEAR(five[1].first, 0.1f, 0.02f);
    // The four angles are 14 degrees apart and start 28 below the aim: 30 - 28 = 2, then 16, 30
    // and 44. The third shot flies along the aim.
    const std::array<float, 4> fan = R::FanAngles(30.0f);
    EXPECT_EQ(fan, (std::array<float, 4>{2.0f, 16.0f, 30.0f, 44.0f})) << "the fan is not centred on the aim";
}

TEST(SpaceWarRulesTest, AimingTakesTheNearestInRange) {
    const engine::Vector3 at{0.0f, 0.0f, 0.0f};
    const std::vector<engine::Vector3> one{{50.0f, 0.0f, 0.0f}};
    EXPECT_EQ(R::NearestInRange(at, one, 1.5f, 12.0f), 0) << "a lone enemy is aimed at at any distance";
    EXPECT_EQ(R::NearestInRange(at, {}, 0.0f, 10.0f), -1);
    // Two enemies are needed here, because with a single one the range is not looked at. The
    // result is an index into the list, or -1 when none lies in range.
    const std::vector<engine::Vector3> two{{11.0f, 0.0f, 0.0f}, {15.0f, 0.0f, 0.0f}};
    const BulletData& gun = R::Weapon(WeponType::ShootGun);
    const BulletData& blaster = R::Weapon(WeponType::Blaster);
    const BulletData& laser = R::Weapon(WeponType::LaserGun);
    EXPECT_EQ(R::NearestInRange(at, two, gun.LessRang, gun.FarRang), -1) << "the shotgun reaches 10";
    EXPECT_EQ(R::NearestInRange(at, two, blaster.LessRang, blaster.FarRang), 0);
    const std::vector<engine::Vector3> close{{1.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}};
    EXPECT_EQ(R::NearestInRange(at, close, laser.LessRang, laser.FarRang), 1) << "the laser skips nearer than 1.5";
    const std::vector<engine::Vector3> tie{{0.0f, 3.0f, 0.0f}, {3.0f, 0.0f, 0.0f}};
    EXPECT_EQ(R::NearestInRange(at, tie, 0.0f, 20.0f), 0) << "an equally near later enemy does not replace it";
}

TEST(SpaceWarRulesTest, HealDropsCountLowShipsKillsToTheLimit) {
    engine::RandomStream random(5);
    R::HealDrop drops;
    drops.Start(R::HPCD(4));
    EXPECT_EQ(drops.Limit(), 16);
    EXPECT_FALSE(drops.Ask(3.5f, random));
    EXPECT_EQ(drops.Count(), 0) << "kills by a ship above 3 are not counted";
    // Exactly 3 hit points still count as low. With four ships the limit is 28 - 12 = 16, and the
    // first 16 counted kills bring no drop; after them the random draw may grant one.
    for (int i = 0; i < 16; ++i) EXPECT_FALSE(drops.Ask(3.0f, random));
    bool dropped = false;
    // The loop stops at the first drop, as a further Ask would count again and spoil the check for
    // 0 below.
    for (int i = 0; i < 100 && !dropped; ++i) dropped = drops.Ask(2.0f, random);
    EXPECT_TRUE(dropped);
    EXPECT_EQ(drops.Count(), 0) << "a drop starts the count again";
    drops.LevelDone(3, R::HPCD(4));
    EXPECT_EQ(drops.Limit(), 48);
    drops.LevelDone(16, R::HPCD(4));
    EXPECT_EQ(drops.Limit(), 48) << "the limit stops growing after level 15";
    for (int ships = 1; ships <= 4; ++ships) EXPECT_EQ(R::HPCD(ships), 28 - 3 * ships);
}

TEST(SpaceWarRulesTest, TheCoopLaserFiresOnItsThirtyFirstFullCircle) {
    R::CoopGauge gauge;
    EXPECT_FALSE(gauge.Count(2, 2)) << "nothing counts before the laser shows";
    gauge.Activate();
    int fired = 0;
    for (int frame = 0; frame < 200 && fired == 0; ++frame) {
        // Every other frame one of the two ships stands outside: those frames do not count.
        if (gauge.Count(frame % 2 == 0 ? 2 : 1, 2)) fired = frame;
    }
    EXPECT_EQ(fired, 60) << "the 31st frame with both inside, not necessarily in a row";
    EXPECT_FALSE(gauge.Waiting());
    // Firing ends the wait, so the gauge has to be activated again, and it then starts from zero:
    // 30 more full frames are not enough.
    gauge.Activate();
    for (int frame = 0; frame < 100; ++frame) EXPECT_FALSE(gauge.Count(1, 2));
    for (int frame = 0; frame < 30; ++frame) EXPECT_FALSE(gauge.Count(1, 1)) << "the survivor alone suffices";
    EXPECT_TRUE(gauge.Count(1, 1));
    gauge.Activate();
    // None inside of none alive would pass as "all inside" in a plain comparison, so the gauge has
    // to rule out zero ships separately.
    for (int frame = 0; frame < 100; ++frame) EXPECT_FALSE(gauge.Count(0, 0)) << "no ship alive counts nothing";
}

TEST(SpaceWarRulesTest, FreePointsKeepOffTheShipsAndTheSearchIsBounded) {
    engine::RandomStream random(9);
    const std::vector<engine::Vector3> ships{{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}};
    // The two ships block at most two unit discs of a disc of radius 3, so at least 7/9 of its
    // area stays free and a few draws are enough.
    for (int i = 0; i < 100; ++i) {
        const engine::Vector3 p = R::FreePoint(3.0f, ships, random);
        EXPECT_LE(engine::Vector2(p.x, p.y).Magnitude(), 3.0f + 1e-4f);
        for (const engine::Vector3& s : ships) EXPECT_GE((p - s).Magnitude(), 1.0f - 1e-4f);
    }
    // A disc with no free point: the search ends after its draws with a point of the disc.
    const std::vector<engine::Vector3> crowd{{0.0f, 0.0f, 0.0f}};
    // Every point of this disc is within 0.5 of the ship, so the distance of 1 can never be met;
    // without the limit of 16 draws the search would not end.
    const engine::Vector3 p = R::FreePoint(0.5f, crowd, random, 16);
    EXPECT_LE(engine::Vector2(p.x, p.y).Magnitude(), 0.5f + 1e-4f);
}

TEST(SpaceWarRulesTest, ItemFlightsFollowTheirQuadraticCurve) {
    using V = engine::Vector3;
    // The point of the curve start-control-end at t, written out.
    auto at = [](V a, V c, V b, float t) { return a * ((1 - t) * (1 - t)) + c * (2 * t * (1 - t)) + b * (t * t); };
    struct Case {
        const char* name;
        bool burst;
        V ship;
        V other;  // the pickup's place, or the burst's direction
        V control;
        V end;
    };
    // The control point lies 6 units from the ship in the given direction: from (1,1) to the right
    // it is (7,1). A pickup's curve therefore swings out past the item before it ends there,
    // reaching x = 4.25 at t = 0.5 for an item at 2. A burst comes back to the ship. A direction
    // of almost no length leaves the control on the ship, which avoids dividing by zero.
    const Case cases[] = {
        {"pickup to the right", false, {1, 1, 0}, {2, 1, 0}, {7, 1, 0}, {2, 1, 0}},
        {"pickup below and left", false, {0, 0, 0}, {-0.6f, -0.8f, 0}, {-3.6f, -4.8f, 0}, {-0.6f, -0.8f, 0}},
        {"pickup on the ship: no direction", false, {3, -2, 0}, {3, -2, 0}, {3, -2, 0}, {3, -2, 0}},
        {"burst direction made unit", true, {1, 0, 0}, {0, 0.5f, 0}, {1, 6, 0}, {1, 0, 0}},
        {"burst with no direction", true, {1, 0, 0}, {0, 1e-6f, 0}, {1, 0, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<V> path = c.burst ? R::BurstFlight(c.ship, c.other) : R::PickupFlight(c.ship, c.other);
        ASSERT_EQ(path.size(), static_cast<size_t>(R::kFlightPoints));
        for (size_t i = 0; i < path.size(); ++i) {
            // The path leaves out the starting point: its first entry is at t = 1 / kFlightPoints
            // and its last at t = 1.
            const V want = at(c.ship, c.control, c.end, static_cast<float>(i + 1) / R::kFlightPoints);
            EXPECT_NEAR(path[i].x, want.x, 1e-4f) << i;
            EXPECT_NEAR(path[i].y, want.y, 1e-4f) << i;
            EXPECT_NEAR(path[i].z, want.z, 1e-4f) << i;
        }
        EXPECT_NEAR((path.back() - c.end).Magnitude(), 0.0f, 1e-5f) << "the last point is the end";
    }
}

TEST(SpaceWarRulesTest, TheCameraCentresTheLivingShipsAndBacksOffTheirVerticalSpread) {
    const float base = -11.0f;
    // Six units of height between the ships move the camera back by 0.8, while sixteen units of
    // width in the next check move it not at all.
    const std::vector<engine::Vector3> tall{{1.0f, 3.0f, 0.0f}, {1.0f, -3.0f, 0.0f}};
    engine::Vector3 c = R::CamCenter(tall, {}, base);
    EXPECT_FLOAT_EQ(c.x, 1.0f);
    EXPECT_FLOAT_EQ(c.y, 0.0f);
    EXPECT_FLOAT_EQ(c.z, base - 0.8f);
    const std::vector<engine::Vector3> wide{{-8.0f, 0.0f, 0.0f}, {8.0f, 0.0f, 0.0f}};
    EXPECT_FLOAT_EQ(R::CamCenter(wide, {}, base).z, base);
    // No ship alive (the revive prompt): the previous centre, never a NaN.
    c = R::CamCenter({}, {2.0f, -2.0f, -12.0f}, base);
    EXPECT_FALSE(std::isnan(c.x) || std::isnan(c.y) || std::isnan(c.z));
    // Only x and y are kept from the previous centre; z returns to the base, -11, and not to the
    // -12 passed in.
    EXPECT_FLOAT_EQ(c.x, 2.0f);
    EXPECT_FLOAT_EQ(c.z, base);
    EXPECT_EQ(R::StartCenter(1, base), engine::Vector3(2.0f, -2.0f, base));
    EXPECT_EQ(R::StartCenter(3, base), engine::Vector3(-2.0f / 3.0f, -2.0f / 3.0f, base));
    EXPECT_EQ(R::StartCenter(4, base), engine::Vector3(0.0f, 0.0f, base));
}

TEST(SpaceWarRulesTest, ALevelRunsItsRoundsAndEndsTwoSecondsAfterItsTime) {
    LevelProgess plan;
    plan.WaitSndLv = 30.0f;
    plan.LvEnemySPTime = 3.0f;
    plan.LvCOOPLaser = 20;
    plan.SpownDatas = {{40, EnemyType::Normal}};
    R::Waves waves;
    // One Advance on eight rows gives level 1, which adds no extra enemies, so a round spawns
    // exactly the 40 of the plan.
    waves.Advance(8);
    R::LevelRun run;
    run.Begin(plan, true);
    const float dt = 1.0f / 60.0f;
    std::vector<int> roundSteps;
    int spawned = 0, firstSpawn = -1, lastSpawn = -1, coop = -1, adOff = -1, complete = -1;
    // Steps count from 1, so step N ends at N / 60 s: the laser's 20 s fall on step 1200 and the
    // end at 30 + 2 s on step 1920. The bound of 40 s only keeps a level that never completes from
    // looping forever.
    for (int step = 1; step <= 60 * 40 && complete < 0; ++step) {
        const R::LevelRun::Events e = run.Step(dt, waves, true);
        if (e.round) roundSteps.push_back(step);
        if (e.spawn) {
            ++spawned;
            if (firstSpawn < 0) firstSpawn = step;
            // Later rounds go on spawning, so only the 40th enemy is noted; it closes the first
            // round, one enemy per step.
            if (spawned == 40) lastSpawn = step;
        }
        if (e.coopLaser) coop = step;
        if (e.adOff) adOff = step;
        if (e.complete) complete = step;
    }
    ASSERT_FALSE(roundSteps.empty());
    EXPECT_NEAR(roundSteps[0], 300, 1) << "the first round 5 s in";
    EXPECT_EQ(lastSpawn - firstSpawn, 39) << "40 enemies take 40 steps";
    EXPECT_NEAR(coop, 1200, 1);
    EXPECT_NEAR(adOff, 600, 1);
    EXPECT_NEAR(complete, 1920, 1) << "the level lasts its time plus 2 s";
    EXPECT_FALSE(run.Running());
    // While the game is not running a round stops the level's waits; nothing completes.
    run.Begin(plan, false);
    bool ended = false;
    // Step is still called long after the run has stopped, so this also checks that a stopped run
    // reports no completion later on.
    for (int step = 0; step < 60 * 40; ++step) ended = ended || run.Step(dt, waves, false).complete;
    EXPECT_FALSE(ended);
    EXPECT_FALSE(run.Running());
}

}  // namespace
}  // namespace QV::Main::testing
