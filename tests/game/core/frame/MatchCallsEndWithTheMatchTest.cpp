// Again and Exit while a game's delayed call, tween or timer is live: it is ended with the match, and
// nothing of it lands in the next match (or after the game), one row per game and kind.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>

#include "appfw/referencepool/ReferencePool.h"
#include "engine/animation/Animation.h"
#include "framework/core/UIFormId.h"
#include "game/arcade/fruitduel/CutFruitBladeEntity_Russian.h"
#include "game/arcade/fruitduel/CutFruitGameMgr_Russian.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/party/billiards/BilliardsGameMgr_Russian.h"
#include "game/party/billiards/QVBilliardsGameForm_Russian.h"
#include "game/party/ludo/LudoGameMgr_Russian.h"
#include "game/party/ludo/QVLudoGameForm_Russian.h"
#include "game/party/tictactoe/TictactoeGameMgr_Russian.h"
#include "game/racing/singlerace/RaceCarEntity_Russian.h"
#include "game/racing/singlerace/RaceGameMgr_Russian.h"
#include "game/racing/skateboard/SkateboardContestsGameMgr_Russian.h"
#include "game/racing/skateboard/SkateboardContestsSkateBoyEntity_Russian.h"
#include "game/shooting/gunslinger/GunslingerDuelGameMgr_Russian.h"
#include "game/shooting/gunslinger/GunslingerDuelGunslingerEntity_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

// One row of the table: how to reach the game's form, a check that the call is pending, and a
// number that shows whether it has fired. The two are separate because a call that fires is no
// longer pending, so only the mark would give it away.
struct LiveCallCase {
    const char* name;
    QVGameType type;
    int form;
    QVPlayerType mode;
    // The game's call of that kind is pending.
    std::function<bool(GameFrameFixture&)> live;
    // What the call changes when it fires (it must not change once the match is left).
    std::function<int(GameFrameFixture&)> mark;
};

// GoogleTest finds this overload by argument lookup and prints the row's name for the parameter
// instead of its raw bytes.
void PrintTo(const LiveCallCase& c, std::ostream* out) {
    *out << c.name;
}

// Folds the steps of all pieces and the die into one number, so either a move or a new roll
// changes it. With 7 steps in total and a die of 4 it is 74; the factor ten keeps a one-digit die
// apart from the steps.
int LudoMark() {
    const LudoGameMgr_Russian& mgr = LudoGameMgr_Russian::Instance();
    int steps = 0;
    for (const LudoChassEntityData_Russian* piece : mgr.LudoChesses) steps += piece->StepNum;
    return steps * 10 + mgr.CurDiceNum;
}

// Gives each blade its own bit: 2 when only the first swings, 1 when only the second does, 3 for
// both. A swing passing from one blade to the other therefore changes the mark, which a plain
// count would miss. A blade without data, entity or clip counts as still.
int FruitSwinging() {
    int playing = 0;
    const CutFruitGameMgr_Russian& mgr = CutFruitGameMgr_Russian::Instance();
    for (const auto* data : {mgr.player1Blade.get(), mgr.player2Blade.get()}) {
        const CutFruitBladeEntity_Russian* blade = data != nullptr ? data->Entity() : nullptr;
        const engine::Animation* clip = blade != nullptr ? blade->gameObject().GetComponent<engine::Animation>() : nullptr;
        playing = playing * 2 + (clip != nullptr && clip->IsPlaying(blade->SwingClipName()) ? 1 : 0);
    }
    return playing;
}

// Race cars with a computer's burst or rest pending.
bool RaceCallPending() {
    // An empty slot or a car without its entity counts as nothing pending, so the check also works
    // after the match's entities are gone.
    for (const auto& car : RaceGameMgr_Russian::Instance().RaceCars) {
        const RaceCarEntity_Russian* view = car ? car->RaceCarEntity() : nullptr;
        if (view != nullptr && view->AIPending()) return true;
    }
    return false;
}

// Skaters pushed (or, pending, with a computer push routine in a running race).
int SkatersPushed(bool pending) {
    // One walk over the skaters serves both questions. A push routine counts as pending only while
    // the match has started, whereas the mark counts skaters whose force along x is not zero,
    // started or not.
    SkateboardContestsGameMgr_Russian& mgr = SkateboardContestsGameMgr_Russian::Instance();
    int n = 0;
    for (const auto* data : mgr.playerDatas) {
        const SkateboardContestsSkateBoyEntity_Russian* skater = data->Entity();
        if (skater == nullptr) continue;
        n += pending ? (mgr.HaveStartGame() && skater->PushRoutineRunning()) : (skater->NowForce().x != 0.0f);
    }
    return n;
}

// True as soon as one of the four seats has its computer routine running; a seat without an entity
// is passed over.
bool GunslingerAIRunning() {
    for (int seat = 0; seat < 4; ++seat) {
        const GunslingerDuelGunslingerEntity_Russian* g = GunslingerDuelGameMgr_Russian::Instance().Gunslinger(seat);
        if (g != nullptr && g->AiRunning()) return true;
    }
    return false;
}

// The lambdas capture nothing and ask the manager singletons or the fixture anew on each call, so
// a row holds no pointer into a match that has ended. A game with two kinds of delayed call has
// two rows, since each kind has to be caught live on its own.
const LiveCallCase kCases[] = {
    {"single-lane race computer's bursts and rests", QVGameType::SINGLERACE,
     static_cast<int>(UIFormId::GameRaceForm), QVPlayerType::ROBOT,
     // Exit leaves the cars to the form's close a frame later, throttles as they were: a burst or rest that
     // fired would arm the next one, which the pending check sees.
     [](GameFrameFixture&) { return RaceCallPending(); }, [](GameFrameFixture&) { return 0; }},
    {"skateboard computer's pushes", QVGameType::SKATEBOARDCONTESTS, static_cast<int>(UIFormId::SkateboardContests),
     QVPlayerType::ROBOT, [](GameFrameFixture&) { return SkatersPushed(true) > 0; },
     [](GameFrameFixture&) { return SkatersPushed(false); }},
    {"gunslinger computer's aim and shots", QVGameType::GUNSLINGERDUEL, static_cast<int>(UIFormId::GunslingerDuel),
     QVPlayerType::ROBOT, [](GameFrameFixture&) { return GunslingerAIRunning(); },
     [](GameFrameFixture&) {
         // Counts bullet data taken from the pool and not yet returned, so a shot fired after the
         // match was left raises it.
         return appfw::ReferencePool::GetInfo<GunslingerDuelBulletEntityData_Russian>().usingCount;
     }},
    {"billiards computer's aim and shot", QVGameType::BILLIARDS, static_cast<int>(UIFormId::Billiards),
     QVPlayerType::PLAYER, [](GameFrameFixture&) { return BilliardsGameMgr_Russian::Instance().AIPending(); },
     [](GameFrameFixture&) { return BilliardsGameMgr_Russian::Instance().ShotsTaken(); }},
    {"billiards computer's cue pull", QVGameType::BILLIARDS, static_cast<int>(UIFormId::Billiards),
     QVPlayerType::PLAYER,
     [](GameFrameFixture& f) {
         // The form is looked up on each call because it can close when the game is left; no form
         // counts as no pull running.
         const auto* form = f.FormLogic<QVBilliardsGameForm_Russian>(static_cast<int>(UIFormId::Billiards));
         return form != nullptr && form->AIPulling();
     },
     [](GameFrameFixture&) { return BilliardsGameMgr_Russian::Instance().ShotsTaken(); }},
    {"tic-tac-toe computer's move", QVGameType::TICTACTOE, static_cast<int>(UIFormId::Tictactoe),
     QVPlayerType::PLAYER, [](GameFrameFixture&) { return TictactoeGameMgr_Russian::Instance().ComputerMovePending(); },
     [](GameFrameFixture&) { return TictactoeGameMgr_Russian::Instance().Rules().Count(); }},
    {"Ludo dice roll", QVGameType::LUDO, static_cast<int>(UIFormId::Ludo), QVPlayerType::PLAYERFOUR,
     [](GameFrameFixture& f) {
         // As with the cue pull, a closed form means that no roll is live.
         const auto* form = f.FormLogic<QVLudoGameForm_Russian>(static_cast<int>(UIFormId::Ludo));
         return form != nullptr && form->Rolling();
     },
     [](GameFrameFixture&) { return LudoMark(); }},
    {"Ludo turn timer", QVGameType::LUDO, static_cast<int>(UIFormId::Ludo), QVPlayerType::PLAYERFOUR,
     [](GameFrameFixture&) { return LudoGameMgr_Russian::Instance().TurnTimerPending(); },
     [](GameFrameFixture&) { return LudoMark(); }},
    {"fruit duel computer's swing", QVGameType::FRUITDUEL, static_cast<int>(UIFormId::CutFruit),
     QVPlayerType::PLAYER,
     [](GameFrameFixture&) {
         // Either seat's pending swing will do, so the row does not depend on which seat the
         // computer holds.
         const CutFruitGameMgr_Russian& mgr = CutFruitGameMgr_Russian::Instance();
         return mgr.AISwingPending(0) || mgr.AISwingPending(1);
     },
     [](GameFrameFixture&) { return FruitSwinging(); }},
};

class MatchCallsEndWithTheMatch : public ::testing::TestWithParam<LiveCallCase> {
protected:
    // Autoplay is a static setting that would carry over into the next test. TearDown also runs
    // when an ASSERT has ended the test body early, which a reset on the last line of the body
    // would not.
    void TearDown() override { SeatRoster::SetAutoplay(false); }
};

// Catches the call while it is pending, leaves the match in one of the two ways, then watches for
// 110 frames that neither the check nor the mark moves.
TEST_P(MatchCallsEndWithTheMatch, AgainAndExitWhileTheCallIsLive) {
    const LiveCallCase& c = GetParam();
    GameFrameFixture f(29);
    testsupport::LogCapture log;
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(f.EnterGame(c.type, c.mode));
    // The form must be open before the countdown is skipped, as some rows read their state from
    // it.
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(c.form); }, 60));
    ASSERT_TRUE(f.SkipCountdown());
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    // Again comes first because it leads to another match in which the call can become live a
    // second time; after Shutdown there is none to wait for.
    for (const std::string way : {"Again", "Exit"}) {
        SCOPED_TRACE(way);
        // Allows 30 seconds of game time at 60 frames each. Without this wait the checks below
        // could pass with nothing ever pending.
        ASSERT_TRUE(f.StepUntil([&] { return c.live(f); }, 60 * 30)) << "the call never became live";
        // The game object is called directly, since the match is still running and there is no end
        // form whose buttons could be tapped.
        if (way == "Again") {
            main->GetGame(c.type)->Reset();
        } else {
            main->GetGame(c.type)->Shutdown();
        }
        // Checked before any frame is stepped: the call has to be ended by Reset or Shutdown
        // itself, not by a later update.
        EXPECT_FALSE(c.live(f));
        // Longer than any of the games' delays, shorter than the countdown that starts the next match.
        const int mark = c.mark(f);
        // 110 frames are about 1.8 seconds. The mark was read after leaving, so what Reset or
        // Shutdown changed itself is part of the baseline. The checks run on each frame so that a
        // call which fires and is undone again is still seen.
        for (int frame = 0; frame < 110; ++frame) {
            f.Step();
            ASSERT_EQ(c.mark(f), mark) << "frame " << frame;
            ASSERT_FALSE(c.live(f)) << "frame " << frame;
        }
        // Reset leads into a new countdown, which has to finish before the next pass can find the
        // call live.
        if (way == "Again") {
            ASSERT_TRUE(f.PlayCountdown());
        }
    }
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique, so rows must still differ once spaces and punctuation are gone.
INSTANTIATE_TEST_SUITE_P(Games, MatchCallsEndWithTheMatch, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LiveCallCase>& info) {
                             // For example, "tic-tac-toe computer's move" becomes
                             // "tictactoecomputersmove".
                             std::string name;
                             // The cast matters because isalnum is undefined for negative values,
                             // which a plain char can hold.
                             for (const char* p = info.param.name; *p != '\0'; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

}  // namespace
}  // namespace QV::Main::testing
