// The shared glue flow through every built game's glue object: the form opened with the glue, the channel left
// on shutdown, each game's own mode check, and each game's own camera placed on entry and on Again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVNotification.h"
#include "framework/core/UIFormId.h"
#include "game/arcade/fruitduel/CutFruitGame_Russian.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/procedure/ProcedureMenu.h"
#include "game/party/billiards/BilliardsGame_Russian.h"
#include "game/party/ludo/LudoGame_Russian.h"
#include "game/party/tictactoe/TictactoeGame_Russian.h"
#include "game/racing/singlerace/RaceGame_Russian.h"
#include "game/racing/skateboard/SkateboardContestsGame_Russian.h"
#include "game/shooting/gunslinger/GunslingerDuelGame_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/game/core/frame/testgame/TapDuelGame_Russian.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

// The cases drive the flow through these two channels: CLOS_PRO and RESTART are pushed on kMain,
// while kGame carries the shutdown message that is looked for and the late STARTGAME.
constexpr int kMain = Constant::Notification::EID_PRO_MAIN;
constexpr int kGame = Constant::Notification::EID_PRO_GAME;
constexpr int kCountDown = static_cast<int>(UIFormId::CountDown);

int FormOf(UIFormId id) { return static_cast<int>(id); }

// Whether the form's argument is the glue object, typed as its form reads it.
template <class Typed>
bool OpenedWithGlue(const std::any& arg, GameBase_Russian* glue) {
    // The pointer form of any_cast matches the stored type exactly and gives null otherwise, with
    // no step from derived to base. A glue stored as TictactoeGame_Russian* is therefore not found
    // as GameBase_Russian*, which is why each case names its own Typed.
    const auto* typed = std::any_cast<Typed*>(&arg);
    return typed != nullptr && static_cast<GameBase_Russian*>(*typed) == glue;
}

// One row per game. The std::function hides which Typed the check was instantiated with, so games
// whose forms read different pointer types can share one list and one loop body.
struct FlowCase {
    QVGameType type;
    int formId;
    std::function<bool(const std::any&, GameBase_Russian*)> openedWithGlue;
};

// Each case runs open, shutdown and a late start in a fixture of its own. A failed ASSERT leaves
// the whole test, so the cases after it do not run; the trace names the game that stopped it.
TEST(GameGlue, EveryBuiltGlueOpensItsFormWithItselfAndLeavesTheChannelOnShutdown) {
    const std::vector<FlowCase> cases = {
        {QVGameType::BILLIARDS, FormOf(UIFormId::Billiards), OpenedWithGlue<GameBase_Russian>},
        {QVGameType::LUDO, FormOf(UIFormId::Ludo), OpenedWithGlue<GameBase_Russian>},
        {QVGameType::FRUITDUEL, FormOf(UIFormId::CutFruit), OpenedWithGlue<GameBase_Russian>},
        {QVGameType::SKATEBOARDCONTESTS, FormOf(UIFormId::SkateboardContests), OpenedWithGlue<GameBase_Russian>},
        {QVGameType::GUNSLINGERDUEL, FormOf(UIFormId::GunslingerDuel), OpenedWithGlue<GameBase_Russian>},
        {testgame::kTapDuelType, testgame::kTapDuelFormId, OpenedWithGlue<GameBase_Russian>},
        // The two games on the root base: their forms take the glue by its own type.
        {QVGameType::TICTACTOE, FormOf(UIFormId::Tictactoe), OpenedWithGlue<TictactoeGame_Russian>},
        {QVGameType::SINGLERACE, FormOf(UIFormId::GameRaceForm), OpenedWithGlue<RaceGame_Russian>},
    };
    for (const FlowCase& c : cases) {
        SCOPED_TRACE(EnumText(c.type));
        GameFrameFixture f;
        ASSERT_TRUE(f.EnterGame(c.type, QVPlayerType::ROBOT));
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(c.formId); }, 5));
        // The glue belongs to the running main procedure, so it is fetched after the form has
        // opened and compared only before the shutdown below.
        GameBase_Russian* glue = f.CurrentProcedure<ProcedureMain>()->CurrentGame();
        ASSERT_NE(glue, nullptr);
        const std::any* arg = f.OpenedWith(c.formId);
        ASSERT_NE(arg, nullptr);
        EXPECT_TRUE(c.openedWithGlue(*arg, glue));
        ASSERT_TRUE(f.SkipCountdown());
        f.Step(5);

        // Clears what entry and play have sent, so a "Procedure" message found later can only come
        // from the shutdown.
        f.ClearNotices();
        QVNotification::Push(nullptr, kMain, Constant::Notification::CLOS_PRO);
        // Reaching the menu procedure shows that the close request was carried out; the further
        // steps let the closing of the form settle before it is checked.
        ASSERT_TRUE(f.StepUntil([&] { return f.CurrentProcedure<ProcedureMenu>() != nullptr; }, 5));
        f.Step(3);
        const std::vector<std::string> game = f.Messages(kGame);
        EXPECT_NE(std::find(game.begin(), game.end(), "Procedure"), game.end());
        EXPECT_FALSE(f.IsOpen(c.formId));

        // The count is taken before the late start. Comparing counts also catches a form that
        // opened and closed again within the three steps, which IsOpen alone would miss.
        const int opened = f.OpenCount(c.formId);
        // A glue still listening on the game channel would answer this start by opening its form
        // or the countdown. Neither may happen once the game has been left.
        QVNotification::Push(nullptr, kGame, Constant::Notification::STARTGAME,
                             static_cast<int>(QVPlayerType::ROBOT));
        f.Step(3);
        EXPECT_EQ(f.OpenCount(c.formId), opened);
        EXPECT_FALSE(f.IsOpen(kCountDown));
    }
}

// The mode is a plain int because the rows also hold values a game does not offer, such as 0. The
// expected mode is what the game's manager holds after entry, which differs from the requested one
// where the game falls back.
struct ModeCase {
    QVGameType type;
    int formId;
    int mode;
    std::string error;  // the error it logs; empty: none
    std::function<QVPlayerType()> played;
    QVPlayerType expected;
};

// Checks both halves of a game's mode check: the mode it ends up with and whether it logs an
// error. For example, FRUITDUEL keeps 1 as ROBOT, but turns 3 into PLAYER with one error, while
// SINGLERACE turns 20 into ROBOT.
TEST(GameGlue, EachGameChecksTheModeItIsStartedWith) {
    // Lambdas put off the read until the game has been entered; a value taken here would predate
    // the case. They also even out the managers, since Tictactoe has GameMode as a field and the
    // others as a method.
    const auto fruit = [] { return CutFruitGameMgr_Russian::Instance().GameMode(); };
    const auto tictactoe = [] { return TictactoeGameMgr_Russian::Instance().GameMode; };
    const auto race = [] { return RaceGameMgr_Russian::Instance().GameMode(); };
    const auto billiards = [] { return BilliardsGameMgr_Russian::Instance().GameMode(); };
    using P = QVPlayerType;
    const std::vector<ModeCase> cases = {
        {QVGameType::FRUITDUEL, FormOf(UIFormId::CutFruit), 1, "", fruit, P::ROBOT},
        {QVGameType::FRUITDUEL, FormOf(UIFormId::CutFruit), 3,
         "FruitDuel: player mode 3 is not offered; two people", fruit, P::PLAYER},
        {QVGameType::TICTACTOE, FormOf(UIFormId::Tictactoe), 2, "", tictactoe, P::PLAYER},
        {QVGameType::TICTACTOE, FormOf(UIFormId::Tictactoe), 0,
         "Tictactoe: player mode 0 is not offered; two people", tictactoe, P::PLAYER},
        {QVGameType::TICTACTOE, FormOf(UIFormId::Tictactoe), 4,
         "Tictactoe: player mode 4 is not offered; two people", tictactoe, P::PLAYER},
        {QVGameType::SINGLERACE, FormOf(UIFormId::GameRaceForm), 4, "", race, P::PLAYERFOUR},
        {QVGameType::SINGLERACE, FormOf(UIFormId::GameRaceForm), 20,
         "SingleRace: player mode 20 is not offered; one person", race, P::ROBOT},
        // Billiards keeps any mode and plays it as two people (a debug line, no error).
        {QVGameType::BILLIARDS, FormOf(UIFormId::Billiards), 3, "", billiards, P::PLAYERTHREE},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(EnumText(c.type) + " mode " + std::to_string(c.mode));
        GameFrameFixture f;
        // Must exist before EnterGame, because the error about the mode is expected between entry
        // and the opening of the form.
        testsupport::LogCapture log;
        ASSERT_TRUE(f.EnterGame(c.type, static_cast<QVPlayerType>(c.mode)));
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(c.formId); }, 5));
        EXPECT_EQ(c.played(), c.expected);
        if (c.error.empty()) {
            // The streamed front() is evaluated only when the expectation fails, that is when the
            // list has an entry, so an empty list is never read.
            EXPECT_TRUE(log.errors.empty()) << log.errors.front();
        } else {
            // Exactly one error is allowed, so a second complaint fails the case too. The ASSERT
            // also guards front() in the next check, which looks for the text anywhere in the
            // message.
            ASSERT_EQ(log.errors.size(), 1u);
            EXPECT_NE(log.errors.front().find(c.error), std::string::npos) << log.errors.front();
        }
    }
}

struct CameraCase {
    QVGameType type;
    engine::Vector3 position;
};

// Games with a camera position of their own are checked twice, on entry and after RESTART; those
// that keep the default position are checked on entry only.
TEST(GameGlue, AGamesOwnCameraIsPlacedOnEntryAndAgainOnAgain) {
    // Cases are written relative to this default where the game shifts it: SINGLERACE lowers y by
    // 0.8 and keeps x and z.
    const engine::Vector3 dft = Constant::DftCamPos;
    const std::vector<CameraCase> cases = {
        {QVGameType::FRUITDUEL, CutFruitGame_Russian::kCamDftPos},
        {QVGameType::GUNSLINGERDUEL, GunslingerDuelGame_Russian::camDftPos},
        {QVGameType::LUDO, {0.0f, -0.7f, -9.0f}},
        {QVGameType::SINGLERACE, {dft.x, dft.y - 0.8f, dft.z}},
        {QVGameType::BILLIARDS, dft},
        {QVGameType::TICTACTOE, dft},
    };
    for (const CameraCase& c : cases) {
        SCOPED_TRACE(EnumText(c.type));
        GameFrameFixture f;
        ASSERT_TRUE(f.EnterGame(c.type, QVPlayerType::ROBOT));
        engine::Camera* camera = GameEntryBase::MainCamera();
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->transform().Position(), c.position);
        // The countdown has to be over before RESTART is pushed, or the later wait for an open
        // countdown could be met by the first one.
        ASSERT_TRUE(f.SkipCountdown());
        f.Step(5);
        if (c.position == dft) continue;  // the frame's camera: nothing of the game's to put back

        // Moves the camera away first. Without this it would still stand at its entry position,
        // and the last check would pass even if RESTART placed nothing.
        camera->transform().SetPosition({1.0f, 2.0f, -20.0f});
        QVNotification::Push(nullptr, kMain, Constant::Notification::RESTART);
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kCountDown); }, 5));
        EXPECT_EQ(camera->transform().Position(), c.position);
    }
}

}  // namespace
}  // namespace QV::Main::testing
