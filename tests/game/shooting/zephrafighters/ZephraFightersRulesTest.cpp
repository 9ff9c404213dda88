// Air-fighter race rules without a scene: borders, the winner and ranking, the power-up's interval, the
// clock, hits and points, crashes (once), enemy fire and bounce, the power-up roll, movers by the step,
// and the computer pilots' sensing, dodging and fetching.
#include "game/shooting/zephrafighters/ZephraFightersRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace QV::Main {
namespace {

using R = ZephraFightersRules;
using EK = R::EventKind;
using engine::Vector2;

// Sixty of these steps make one second, so step counts below are written as seconds times 60, with
// a few steps over or under where a timer's rounding could matter.
constexpr float kDt = 1.0f / 60.0f;
const std::array<Vector2, 4> kStill{};
const std::array<bool, 4> kUp{};
constexpr std::array<bool, 4> kAll{true, true, true, true};
constexpr std::array<bool, 4> kNone{};

// A race set up and started with every fighter shown, scenery cleared out of the way.
R Race(std::array<bool, 4> computer = kNone, std::array<bool, 4> present = kAll, std::uint32_t seed = 5) {
    R r;
    // Start takes the seats present first and the computer seats second, while Race takes them the
    // other way round. Both are the same array type, so a swapped call would still compile.
    // Race({true, true, true, true}) therefore gives four computer pilots in a full race.
    r.Start(seed, ScreenBounds{}, present, computer);
    for (int seat = 0; seat < 4; ++seat) {
        r.ShowFighter(seat);
        // Flown in already, side by side.
        r.FighterAt(seat).flyInTime = R::kFlyInTime;
        r.FighterAt(seat).pos = {-5.0f, static_cast<float>(R::kStartHeights[static_cast<size_t>(seat)])};
    }
    r.BeginPlay();
    // No enemies unless a test makes them.
    for (int slot = 0; slot < R::kMaxEnemies; ++slot) r.EnemyAt(slot).live = false;
    // Drops whatever the set-up reported, so that a test counting events before its first step
    // starts from none.
    r.ClearEvents();
    return r;
}

// A seat of -2 matches events of every seat. The wildcard is not -1 because tests pass -1 as the
// seat of a shot that no player fired. Events pile up across direct calls such as InjureFighter
// and are replaced by the next Step, so a count covers the latest step and the calls made after
// it.
int Count(const R& r, EK kind, int seat = -2) {
    int n = 0;
    for (const R::Event& e : r.Events()) n += e.kind == kind && (seat == -2 || e.seat == seat) ? 1 : 0;
    return n;
}

void Steps(R& r, int n, std::vector<R::Event>* seen = nullptr) {
    for (int i = 0; i < n; ++i) {
        r.Step(kDt, kStill, kUp);
        // Copied after every step, because the next Step replaces the list; reading Events once
        // after the loop would show the last step alone.
        if (seen != nullptr) seen->insert(seen->end(), r.Events().begin(), r.Events().end());
    }
}

TEST(ZephraFightersRulesTest, BordersFromTheScreen) {
    const ScreenBounds s{-8.0f, 8.0f, -4.5f, 4.5f};
    // The three borders sit at growing distances from the screen: near is 0.3 beyond it (8 + 0.3 =
    // 8.3), far is 2 beyond at the left (-8 - 2 = -10), and the scene is 8 beyond at the right but
    // 4 at the top (4.5 + 4 = 8.5).
    const Border near = R::NearBorder(s), far = R::FarBorder(s), scene = R::SceneBorder(s);
    EXPECT_FLOAT_EQ(near.Right, 8.3f);
    EXPECT_FLOAT_EQ(near.Bottom, -4.8f);
    EXPECT_FLOAT_EQ(far.Left, -10.0f);
    EXPECT_FLOAT_EQ(scene.Right, 16.0f);
    EXPECT_FLOAT_EQ(scene.Top, 8.5f);
    // Strictly beyond an edge is outside.
    EXPECT_FALSE(near.OutBorder({8.3f, 4.8f}));
    EXPECT_TRUE(near.OutBorder({8.31f, 0.0f}));
    EXPECT_TRUE(near.OutBorder({0.0f, -4.81f}));
}

TEST(ZephraFightersRulesTest, WinnerAndRankingTable) {
    struct Case {
        std::array<int, 4> scores;
        std::array<bool, 4> present;
        int winner;
        // Seats from lowest score to highest, so the last entry is the winner. Ties keep seat
        // order and the highest tied seat wins: scores 5, 9, 9, 1 rank as seats 3, 0, 1, 2, and
        // seat 2 wins.
        std::vector<int> lowFirst;
    } cases[] = {
        {{0, 0, 0, 0}, kAll, 3, {0, 1, 2, 3}},
        {{5, 9, 9, 1}, kAll, 2, {3, 0, 1, 2}},
        {{7, 2, 7, 7}, kAll, 3, {1, 0, 2, 3}},
        // A party of three: seat 3 is not in the race, whatever it holds.
        {{1, 4, 4, 99}, {true, true, true, false}, 2, {0, 1, 2}},
        {{3, 3, 0, 0}, {true, true, false, false}, 1, {0, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(R::Winner(c.scores, c.present), c.winner);
        std::array<int, 4> out{};
        const int n = R::RankLowFirst(c.scores, c.present, out);
        EXPECT_EQ(std::vector<int>(out.begin(), out.begin() + n), c.lowFirst);
    }
    EXPECT_EQ(R::Winner(std::array<int, 4>{}, kNone), -1);
}

TEST(ZephraFightersRulesTest, PowerUpIntervalStacksDownToItsFloorAndLastsSixSeconds) {
    struct Case {
        float from;
        // A power-up multiplies the interval by 0.65 and stops at 0.2: 0.6 becomes 0.39, 0.39
        // becomes 0.2535, and 0.2535 would become about 0.165 but is held at 0.2.
        float to;
    } cases[] = {{0.6f, 0.39f}, {0.39f, 0.2535f}, {0.2535f, 0.2f}, {0.2f, 0.2f}};
    for (const Case& c : cases) EXPECT_NEAR(R::LevelUpCD(c.from), c.to, 1e-5f) << c.from;

    R r = Race();
    r.LevelUp(0);
    r.LevelUp(0);
    EXPECT_NEAR(r.FighterAt(0).tempFireCD, 0.2535f, 1e-5f);
    Steps(r, 60 * 5);
    EXPECT_NEAR(r.FighterAt(0).tempFireCD, 0.2535f, 1e-5f) << "still on after 5 s";
    // The 300 steps above plus these 62 make about 6.03 s, so the two extra steps put the check
    // clear of rounding at the six-second mark.
    Steps(r, 62);
    EXPECT_FLOAT_EQ(r.FighterAt(0).tempFireCD, R::kFireCD) << "back to 0.6 s after 6 s";
}

TEST(ZephraFightersRulesTest, FightersFireOnTheirIntervalOnlyWhilePlaying) {
    R r;
    // Set up by hand, since Race marks the fighters as already flown in and this test needs the
    // fly-in itself.
    r.Start(3, ScreenBounds{}, kAll, kNone);
    for (int seat = 0; seat < 4; ++seat) r.ShowFighter(seat);
    std::vector<R::Event> seen;
    Steps(r, 120, &seen);
    int fired = 0;
    for (const R::Event& e : seen) fired += e.kind == EK::Fired ? 1 : 0;
    EXPECT_EQ(fired, 0) << "no shot during the fly-in";
    r.BeginPlay();
    seen.clear();
    Steps(r, 60 * 3, &seen);
    // A first wait of 0.6 s gives shots at 0.6, 1.2, 1.8, 2.4 and 3.0 s, five in all. A wait of
    // 1.2 s gives four, and the one due at 3.0 s may slip past the last step, leaving three.
    std::array<int, 4> shots{};
    for (const R::Event& e : seen)
        if (e.kind == EK::Fired) {
            ++shots[static_cast<size_t>(e.seat)];
        }
    // 3 s at one shot every 0.6 s, after a first wait of 0.6 to 1.2 s.
    for (int seat = 0; seat < 4; ++seat) EXPECT_TRUE(shots[seat] >= 3 && shots[seat] <= 5) << seat << ": " << shots[seat];
}

TEST(ZephraFightersRulesTest, TheClockShowsSixtyThenCountsDownAndEndsAtZero) {
    R r = Race();
    EXPECT_EQ(r.SecondsLeft(), 60);
    std::vector<R::Event> seen;
    int seconds = 0, timeUp = 0, frames = 0;
    // The bound of 62 s makes a clock that never runs out fail the checks below instead of looping
    // forever.
    while (timeUp == 0 && frames < 60 * 62) {
        r.Step(kDt, kStill, kUp);
        ++frames;
        for (const R::Event& e : r.Events()) {
            seconds += e.kind == EK::Second ? 1 : 0;
            timeUp += e.kind == EK::TimeUp ? 1 : 0;
        }
        // Keep everyone alive: nothing may ram them.
        for (int slot = 0; slot < R::kMaxEnemies; ++slot) r.EnemyAt(slot).live = false;
        // One step past the first second, so that rounding in sixty sums of 1/60 can't leave the
        // clock just short of the change.
        if (frames == 61) {
            EXPECT_EQ(r.SecondsLeft(), 59);
        }
    }
    EXPECT_EQ(timeUp, 1);
    EXPECT_EQ(seconds, 60);
    EXPECT_EQ(r.SecondsLeft(), 0);
    EXPECT_NEAR(frames * kDt, 60.0f, 0.02f);
}

TEST(ZephraFightersRulesTest, APlayerBulletHitsOnePlaneForOnePointAndTheLastHitBringsItDown) {
    R r = Race();
    const int plain = r.CreateEnemy({3.0f, 0.0f}, false, 0.0f);
    ASSERT_GE(plain, 0);
    for (int hit = 1; hit <= 3; ++hit) {
        // A player's bullet moves 0.3 in a step, so from 2.7 it lands on the plane, which stands
        // still at 3.0, within the single step that follows. The bullet carries seat 1, which is
        // where the point goes.
        r.CreateShot(R::ShotKind::Player, {2.7f, 0.0f}, 1, 1.0f);
        r.Step(kDt, kStill, kUp);
        EXPECT_EQ(Count(r, EK::EnemyHit, 1), 1) << hit;
        EXPECT_EQ(Count(r, EK::Scored, 1), 1) << hit;
        EXPECT_EQ(r.FighterAt(1).score, hit);
    }
    EXPECT_FALSE(r.Enemies()[static_cast<size_t>(plain)].live) << "3 hit points";
    EXPECT_EQ(Count(r, EK::EnemyDown), 1);
    // Three steps are far shorter than the fighters' shortest first wait of 0.6 s, so their own
    // guns add no bullets to this count.
    EXPECT_EQ(r.LiveShots(R::ShotKind::Player), 0) << "each bullet is spent on its hit";
    // A firing plane takes five.
    const int firing = r.CreateEnemy({3.0f, 0.0f}, true, 0.0f);
    EXPECT_FLOAT_EQ(r.Enemies()[static_cast<size_t>(firing)].hp, 5.0f);
}

TEST(ZephraFightersRulesTest, ABrokenFighterTakesNoMoreHitsAndCrashesOnce) {
    R r = Race();
    // A fighter starts with 5 hit points, so 4 damage leaves it one and the next point of damage
    // breaks it.
    r.InjureFighter(2, 4.0f);
    EXPECT_FALSE(r.FighterAt(2).broken);
    r.InjureFighter(2, 1.0f);
    EXPECT_TRUE(r.FighterAt(2).broken);
    EXPECT_EQ(Count(r, EK::FighterBroken, 2), 1);
    r.ClearEvents();
    // A second hit while it spins down: nothing.
    r.InjureFighter(2, 1.0f);
    r.CreateShot(R::ShotKind::Enemy, r.FighterAt(2).pos, -1, 1.0f);
    std::vector<R::Event> seen;
    // 70 steps are about 1.17 s, long enough for the one-second crash to finish.
    Steps(r, 70, &seen);
    int broken = 0, crashed = 0, hurt = 0;
    for (const R::Event& e : seen) {
        broken += e.kind == EK::FighterBroken ? 1 : 0;
        crashed += e.kind == EK::FighterCrashed ? 1 : 0;
        hurt += e.kind == EK::FighterHurt ? 1 : 0;
    }
    EXPECT_EQ(broken, 0);
    EXPECT_EQ(hurt, 0);
    EXPECT_EQ(crashed, 1) << "the crash plays out once, after its second";
    EXPECT_TRUE(r.FighterAt(2).gone);
    EXPECT_EQ(r.Flying(), 3);
}

TEST(ZephraFightersRulesTest, TheFinishButtonCrashesEveryFighterAndAllCrashedComesOnce) {
    R r = Race();
    // Seat 0 goes down before the button, so KillAll meets one fighter that is already broken. No
    // step runs in between, so the events add up: one from here and three from KillAll make the
    // four counted below.
    r.InjureFighter(0, 5.0f);
    EXPECT_EQ(Count(r, EK::AllCrashed), 0);
    r.KillAll();
    EXPECT_EQ(r.Flying(), 0);
    EXPECT_EQ(Count(r, EK::FighterBroken), 4);
    EXPECT_EQ(Count(r, EK::AllCrashed), 1);
}

TEST(ZephraFightersRulesTest, RammingCostsAHitPointAndGivesNothing) {
    R r = Race();
    const Vector2 at = r.FighterAt(0).pos;
    const int slot = r.CreateEnemy({at.x + 0.3f, at.y}, false, 0.0f);
    // Names seat 0 as the last to hit the plane, so a point or a drop wrongly given for a ram
    // would have someone to go to.
    r.EnemyAt(slot).lastPlayerID = 0;
    r.Step(kDt, kStill, kUp);
    EXPECT_FLOAT_EQ(r.FighterAt(0).hp, 4.0f);
    EXPECT_FALSE(r.Enemies()[static_cast<size_t>(slot)].live);
    EXPECT_EQ(r.FighterAt(0).score, 0);
    EXPECT_EQ(r.LiveProps(), 0);
    ASSERT_EQ(Count(r, EK::EnemyDown), 1);
    for (const R::Event& e : r.Events())
        if (e.kind == EK::EnemyDown) {
            EXPECT_FALSE(e.loud) << "a ram makes no crash sound";
        }
}

TEST(ZephraFightersRulesTest, AFiringPlaneFiresOnlyOnScreenAndBouncesAtTheEdges) {
    R r = Race();
    r.EndPlay();  // no other planes come
    // Off screen to the right: its timer waits.
    const int off = r.CreateEnemy({r.Near().Right + 1.0f, 0.0f}, true, 0.0f);
    Steps(r, 60 * 4);
    // Four seconds is longer than the plane's 2.5 s interval, so a timer that ran off screen would
    // have changed and fired by now.
    EXPECT_FLOAT_EQ(r.Enemies()[static_cast<size_t>(off)].fireTimer, R::kEnemyFireCD);
    EXPECT_EQ(r.LiveShots(R::ShotKind::Enemy), 0);
    // On screen: the first shot after 2.5 s there.
    r.EnemyAt(off).pos = {4.0f, 2.0f};
    std::vector<R::Event> seen;
    // 140 steps are about 2.33 s, just before the first shot; the 25 more below reach 2.75 s, just
    // after it, so the two checks close in on 2.5 s.
    Steps(r, 60 * 2 + 20, &seen);
    EXPECT_EQ(r.LiveShots(R::ShotKind::Enemy), 0);
    Steps(r, 25, &seen);
    EXPECT_EQ(r.LiveShots(R::ShotKind::Enemy), 1);
    // A bounce off the top turns it down, at most once a second.
    R::Enemy& e = r.EnemyAt(off);
    e.pos = {4.0f, r.Near().Top + 0.01f};
    e.dir = {-0.3f, 0.3f};
    e.speed = 0.1f;
    e.changeDirCD = 0.0f;
    r.Step(kDt, kStill, kUp);
    EXPECT_LT(r.Enemies()[static_cast<size_t>(off)].dir.y, 0.0f);
    EXPECT_GT(r.Enemies()[static_cast<size_t>(off)].changeDirCD, 0.9f);
}

TEST(ZephraFightersRulesTest, APlaneBeyondTheFarBorderGoesLoudlyWithoutADropOrAPoint) {
    R r = Race();
    const int slot = r.CreateEnemy({r.Far().Left + 0.05f, 0.0f}, false, 0.3f);
    // A shooter is named here too, so the missing point and drop come from how the plane left, not
    // from having nobody to credit.
    r.EnemyAt(slot).lastPlayerID = 1;
    r.Step(kDt, kStill, kUp);
    EXPECT_FALSE(r.Enemies()[static_cast<size_t>(slot)].live);
    ASSERT_EQ(Count(r, EK::EnemyDown), 1);
    for (const R::Event& e : r.Events())
        if (e.kind == EK::EnemyDown) {
            EXPECT_TRUE(e.loud);
        }
    EXPECT_EQ(r.LiveProps(), 0);
    EXPECT_EQ(r.FighterAt(1).score, 0);
}

TEST(ZephraFightersRulesTest, PowerUpRollTable) {
    // Scripted rolls: a plane shot down on screen by seat s drops a power-up when the roll is within the chance
    // (10, or 20 with the shooter in the right half); a seat out of range never rolls.
    struct Case {
        int seat;
        float shooterX;
        float u;  // roll = 1 + floor(u * 100)
        // From the formula, 0.09 gives a roll of 10, within a chance of 10, and 0.10 gives 11,
        // outside it. In the right half 0.19 gives 20, within 20, and 0.20 gives 21. In the last
        // case 0.0 would give 1, a sure drop, if seat -1 rolled at all.
        bool drop;
    } cases[] = {{0, -3.0f, 0.09f, true}, {0, -3.0f, 0.10f, false}, {1, 2.0f, 0.19f, true},
                 {1, 2.0f, 0.20f, false}, {-1, 2.0f, 0.0f, false}};
    for (const Case& c : cases) {
        R r = Race();
        // Seat -1 has no fighter to place. The height of 3 keeps the shooter well away from the
        // plane at -2, so it is the bullet that brings the plane down.
        if (c.seat >= 0) r.FighterAt(c.seat).pos = {c.shooterX, 3.0f};
        const int slot = r.CreateEnemy({0.0f, -2.0f}, false, 0.0f);
        r.EnemyAt(slot).hp = 1.0f;
        // Pushed once the set-up is done, so that no draw made there can use it up.
        r.Stream().PushScripted(c.u);
        r.CreateShot(R::ShotKind::Player, {-0.3f, -2.0f}, c.seat, 1.0f);
        r.Step(kDt, kStill, kUp);
        EXPECT_FALSE(r.Enemies()[static_cast<size_t>(slot)].live) << c.seat << " " << c.u;
        EXPECT_EQ(r.LiveProps(), c.drop ? 1 : 0) << c.seat << " " << c.u;
        r.Stream().ClearScripted();
    }
}

TEST(ZephraFightersRulesTest, MoversStepByTimeAtTheirTunedSpeeds) {
    // The tuned per-frame steps at 60 Hz, now per second of the fixed step: two half-length steps go as far
    // as one full one.
    struct Case {
        R::ShotKind kind;
        float perFrame;
    } cases[] = {{R::ShotKind::Player, 0.3f}, {R::ShotKind::Enemy, -0.12f}};
    for (const Case& c : cases) {
        // Two races from the same seed, differing just in how the 1/60 s is cut up. For a player's
        // shot the halves go 0.15 each and add up to the same 0.3.
        R a = Race(), b = Race();
        const int sa = a.CreateShot(c.kind, {0.0f, -4.0f}, 0, 1.0f);
        const int sb = b.CreateShot(c.kind, {0.0f, -4.0f}, 0, 1.0f);
        a.Step(kDt, kStill, kUp);
        b.Step(kDt / 2, kStill, kUp);
        b.Step(kDt / 2, kStill, kUp);
        EXPECT_NEAR(a.Shots()[static_cast<size_t>(sa)].pos.x, c.perFrame, 1e-5f);
        EXPECT_NEAR(b.Shots()[static_cast<size_t>(sb)].pos.x, c.perFrame, 1e-5f);
    }
    R r = Race();
    const int prop = r.CreateProp({0.0f, -4.0f});
    const int island = r.CreateScenery(true, {0.0f, 0.0f}, 1.0f, 0.0f, R::kIslandSpeed);
    r.Step(kDt, kStill, kUp);
    EXPECT_NEAR(r.Props()[static_cast<size_t>(prop)].pos.x, -0.04f, 1e-5f);
    EXPECT_NEAR(r.Sceneries()[static_cast<size_t>(island)].pos.x, -0.14f, 1e-5f);
}

TEST(ZephraFightersRulesTest, ABulletBeyondTheNearBorderIsGoneAndACloudScrollsOutBeyondTheSceneBorder) {
    R r = Race();
    const int shot = r.CreateShot(R::ShotKind::Player, {r.Near().Right - 0.1f, 0.0f}, 0, 1.0f);
    r.Step(kDt, kStill, kUp);
    EXPECT_FALSE(r.Shots()[static_cast<size_t>(shot)].live);
    EXPECT_EQ(Count(r, EK::ShotGone), 1);
    const int cloud = r.CreateScenery(false, {r.Scene().Right - 1.0f, 0.0f}, 1.0f, 0.0f, 0.5f);
    int frames = 0;
    while (r.Sceneries()[static_cast<size_t>(cloud)].live && frames < 60 * 60) {
        r.Step(kDt, kStill, kUp);
        ++frames;
    }
    // The slot keeps its last position after live turns false, so it still tells where the cloud
    // left. Less than 0.1 past the border means it went promptly, not some way further out.
    EXPECT_LT(r.Sceneries()[static_cast<size_t>(cloud)].pos.x, r.Scene().Left);
    EXPECT_GT(r.Sceneries()[static_cast<size_t>(cloud)].pos.x, r.Scene().Left - 0.1f);
}

TEST(ZephraFightersRulesTest, APersonsStickMovesTheFighterInsideTheScreen) {
    R r = Race();
    std::array<Vector2, 4> sticks{};
    sticks[0] = {0.0f, 1.0f};
    std::array<bool, 4> held{};
    held[0] = true;
    const Vector2 before = r.FighterAt(0).pos;
    r.Step(kDt, sticks, held);
    EXPECT_NEAR(r.FighterAt(0).pos.y - before.y, R::kFighterSpeed * kDt, 1e-4f);
    EXPECT_GT(r.FighterAt(0).tiltY, 0.0f) << "a held stick tilts";
    for (int i = 0; i < 200; ++i) r.Step(kDt, sticks, held);
    EXPECT_FLOAT_EQ(r.FighterAt(0).pos.y, r.Screen().maxY - 0.7f) << "kept inside the screen";
    EXPECT_EQ(r.FighterAt(1).pos.y, 1.0f * -1) << "seat 1 was not steered";
}

// ---- computer pilots

R BotRace() {
    R r = Race({true, true, true, true});
    for (int seat = 0; seat < 4; ++seat) {
        r.FighterAt(seat).pos = {-6.0f + 4.0f * seat, seat % 2 == 0 ? -3.5f : 3.5f};
        // Far apart: the sensing of one never sees what a test puts near another.
    }
    return r;
}

TEST(ZephraFightersRulesTest, SensingTable) {
    struct Case {
        const char* what;
        Vector2 offset;
        bool canFire;
        BotState wanted;  // Idle: no request
    } cases[] = {
        {"firing plane 2.5 away: a threat", {2.5f, 0.0f}, true, BotState::Dodge},
        {"firing plane 3.5 away: a target", {3.5f, 0.0f}, true, BotState::Aim},
        {"plain plane just ahead: a threat", {1.5f, 0.5f}, false, BotState::Dodge},
        {"plain plane 1.5 above, 5 ahead: neither", {5.0f, 1.5f}, false, BotState::Idle},
        {"plain plane 2.5 above, 5 ahead: a target", {5.0f, 2.5f}, false, BotState::Aim},
    };
    for (const Case& c : cases) {
        R r = BotRace();
        const Vector2 at = r.FighterAt(0).pos;
        r.CreateEnemy({at.x + c.offset.x, at.y + c.offset.y}, c.canFire, 0.0f);
        // Called directly, with no step, so the request is still waiting and its delay hasn't
        // begun to count down. The delay, 0.1 to 0.3 s, is the pilot's reaction time.
        r.Sense(0);
        const R::Bot& b = r.FighterAt(0).bot;
        if (c.wanted == BotState::Idle) {
            EXPECT_FALSE(b.pending) << c.what;
        } else {
            EXPECT_TRUE(b.pending) << c.what;
            EXPECT_EQ(b.pendingState, c.wanted) << c.what;
            EXPECT_GE(b.pendingIn, 0.1f) << c.what;
            EXPECT_LE(b.pendingIn, 0.3f) << c.what;
        }
    }
}

TEST(ZephraFightersRulesTest, ABotDodgesABulletOnItsLine) {
    R r = BotRace();
    R::Fighter& f = r.FighterAt(0);
    f.pos = {-4.0f, 0.0f};
    // An enemy bullet coming at it along its line, a little above its centre.
    r.CreateShot(R::ShotKind::Enemy, {f.pos.x + 2.9f, f.pos.y + 0.45f}, -1, 1.0f);
    // Zero timers let the pilot look and react at once. The bullet covers 2.9 at 0.12 a step and
    // arrives after about 24 steps, so a slow reaction could leave too little time to move.
    f.bot.updateFsmTimer = 0.0f;
    f.bot.responseTime = 0.0f;
    const float y0 = f.pos.y;
    std::vector<R::Event> seen;
    Steps(r, 30, &seen);
    EXPECT_EQ(r.FighterAt(0).bot.state, BotState::Dodge);
    EXPECT_LT(r.FighterAt(0).pos.y, y0 - 0.3f) << "away from the bullet above it";
    EXPECT_FLOAT_EQ(r.FighterAt(0).hp, R::kFighterHP) << "and not hit";
    for (const R::Event& e : seen) EXPECT_NE(e.kind, EK::FighterHurt);
}

TEST(ZephraFightersRulesTest, ABotPicksUpAPowerUpInReach) {
    R r = BotRace();
    R::Fighter& f = r.FighterAt(0);
    f.pos = {-4.0f, 0.0f};
    f.bot.responseCD = 0.0f;
    f.bot.updateFsmTimer = 0.0f;
    r.CreateProp({f.pos.x + 3.0f, f.pos.y + 1.5f});
    std::vector<R::Event> seen;
    Steps(r, 90, &seen);
    int taken = 0;
    for (const R::Event& e : seen) taken += e.kind == EK::LevelUp && e.seat == 0 ? 1 : 0;
    EXPECT_EQ(taken, 1);
    EXPECT_NEAR(r.FighterAt(0).tempFireCD, 0.39f, 1e-5f);
    EXPECT_GT(r.FighterAt(0).bot.responseCD, 3.0f) << "it paused to react when it turned to the power-up";
}

TEST(ZephraFightersRulesTest, TwoBotsAndOneTargetTheSecondFallsBackToTheWholeList) {
    R r = BotRace();
    r.FighterAt(1).pos = {-6.0f, -3.0f};
    r.FighterAt(0).pos = {-6.0f, -3.5f};
    const int only = r.CreateEnemy({2.0f, 2.0f}, true, 0.0f);
    for (int seat : {0, 1}) {
        r.Sense(seat);
        R::Fighter& f = r.FighterAt(seat);
        // Ends the reaction delay, so the coming step carries out both requests. Seat 0 goes first
        // and marks the plane; seat 1 then finds no unmarked one, takes it anyway and overwrites
        // the mark, which is why aimPlayerID ends as 1.
        f.bot.pendingIn = 0.0f;
    }
    r.Step(kDt, kStill, kUp);
    EXPECT_EQ(r.FighterAt(0).bot.state, BotState::Aim);
    EXPECT_EQ(r.FighterAt(1).bot.state, BotState::Aim);
    EXPECT_EQ(r.FighterAt(0).bot.target, only);
    EXPECT_EQ(r.FighterAt(1).bot.target, only) << "marked by seat 0, yet the only candidate";
    EXPECT_EQ(r.Enemies()[static_cast<size_t>(only)].aimPlayerID, 1);
}

TEST(ZephraFightersRulesTest, APendingSwitchDiesWithTheCrashAndAShowStartsIdle) {
    R r = BotRace();
    r.Request(0, BotState::Aim);
    ASSERT_TRUE(r.FighterAt(0).bot.pending);
    r.InjureFighter(0, 5.0f);
    EXPECT_FALSE(r.FighterAt(0).bot.pending);
    // Half a second outlasts the longest reaction delay of 0.3 s, so a switch that survived the
    // crash would have taken effect by now.
    Steps(r, 30);
    EXPECT_EQ(r.FighterAt(0).bot.state, BotState::Idle);
}

TEST(ZephraFightersRulesTest, TheSameSeedPlaysTheSameRace) {
    auto play = [](std::uint32_t seed) {
        R r;
        r.Start(seed, ScreenBounds{}, kAll, {true, true, true, true});
        for (int seat = 0; seat < 4; ++seat) r.ShowFighter(seat);
        r.BeginPlay();
        // Twenty seconds with four computer pilots and the planes left in. Race isn't used, since
        // it removes the planes.
        for (int i = 0; i < 60 * 20; ++i) r.Step(kDt, kStill, kUp);
        return r.Hash();
    };
    EXPECT_EQ(play(11), play(11));
    // Without this second check, a hash that never changed would pass.
    EXPECT_NE(play(11), play(12));
}

}  // namespace
}  // namespace QV::Main
