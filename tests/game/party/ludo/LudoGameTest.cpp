// Ludo through the frame: the board asset, turns and rolls as tables of set-ups, captures and extra rolls,
// the overlap layout and the walk back, the dice frames, the panels, a scripted match with a known winner,
// computer seats at each level, pause and continue, Again and Exit, the refused modes, dice pressed in the
// countdown, taps through the main camera, and a mid-match frame as PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "appfw/base/BaseComponent.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVNotification.h"
#include "framework/core/UIFormId.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/procedure/ProcedureMenu.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/party/ludo/LudoChassEntity_Russian.h"
#include "game/party/ludo/LudoChassMapEntity_Russian.h"
#include "game/party/ludo/LudoGameMgr_Russian.h"
#include "game/party/ludo/QVLudoGameForm_Russian.h"
#include "game/shell/ShellRules.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

using T = ChessTeam;
using Piece = LudoChassEntityData_Russian;

constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kForm = static_cast<int>(UIFormId::Ludo);
constexpr int kCountdown = static_cast<int>(UIFormId::CountDown);

// The panel's number is the team's enum value, so Blue's dice are at Bg/Player_0/bg2/btn_DICE.
std::string DicePath(T team) {
    return "Bg/Player_" + std::to_string(static_cast<int>(team)) + "/bg2/btn_DICE";
}

// Each test builds its own GameFrameFixture with a seed, while the manager is one instance that
// all tests share. The helpers set positions and rolls directly on it, so a test does not depend
// on what the dice would give.
class LudoGame : public ::testing::Test {
protected:
    LudoGameMgr_Russian& mgr = LudoGameMgr_Russian::Instance();

    QVLudoGameForm_Russian* Form(GameFrameFixture& f) { return f.FormLogic<QVLudoGameForm_Russian>(kForm); }
    // Brings a match to its first turn, past the countdown. The piece count confirms that the
    // board belongs to the mode: 8 pieces for two teams, 16 for four.
    void Start(GameFrameFixture& f, QVPlayerType mode) {
        ASSERT_TRUE(f.EnterGame(QVGameType::LUDO, mode));
        ASSERT_TRUE(f.SkipCountdown());
        f.Step(2);
        ASSERT_EQ(mgr.LudoChesses.size(), 4 * LudoRules::TeamsForMode(static_cast<int>(mode)).size());
    }
    std::vector<Piece*> Team(T team) { return mgr.GetLudoChassesByTeam(team); }
    // The square of a team's piece after `steps` steps (ring or home stretch).
    static int SquareAfter(T team, int steps) {
        const LudoTeamInfo& info = LudoRules::Team(team);
        return steps <= 27 ? (info.takeOff + steps - 1) % 28 : info.home[static_cast<size_t>(steps - 28)];
    }
    // Puts a piece at once where it stands after `steps` steps (30: finished).
    void Place(Piece* piece, int steps) {
        // Kept before the index is overwritten. For a piece in base it is -1, which
        // CheckChessOverlap accepts.
        const int left = piece->CurMapPosIndex;
        piece->StepNum = steps;
        piece->CurMapPosIndex = SquareAfter(piece->team, steps);
        piece->IsFinish = steps >= 30;
        mgr.CheckChessOverlap(left);
        mgr.CheckChessOverlap(piece->CurMapPosIndex);
    }
    engine::Vector3 At(const Piece* piece) { return piece->Entity()->transform().Position(); }
    // True while any piece is hopping or walking back. A piece without an entity counts as
    // standing still.
    bool Moving() {
        return std::any_of(mgr.LudoChesses.begin(), mgr.LudoChesses.end(),
                           [](const Piece* p) { return p->Entity() != nullptr && p->Entity()->IsMoving(); });
    }
    // Plays a roll as the form does once the dice stop, and waits until the move and its landing are over.
    void Roll(GameFrameFixture& f, int value) {
        mgr.CanRoll = false;
        mgr.RollLudo(value);
        // One frame passes before the wait begins, so that a move started by the roll can show up
        // in the condition.
        f.Step(1);
        // Both parts are needed: a piece can be still while the turn timer runs, for example when
        // nothing could move or while the computer is thinking.
        f.StepUntil([&] { return !Moving() && !mgr.TurnTimerPending(); }, 600);
        f.Step(2);
    }
    // Counts the messages that match exactly among all those the fixture has collected. Tests
    // therefore usually take the number beforehand and compare the difference; one "StartRoll"
    // stands for one opened turn.
    int Count(GameFrameFixture& f, std::string_view message) {
        const std::vector<std::string> all = f.Messages(Constant::Notification::EID_PRO_GAME);
        return static_cast<int>(std::count(all.begin(), all.end(), message));
    }
};

TEST_F(LudoGame, TheBoardAssetGivesEverySquareBaseAndHomeStretch) {
    GameFrameFixture f(1);
    testsupport::LogCapture log;
    Start(f, QVPlayerType::PLAYERFOUR);
    ASSERT_NE(mgr.LudoMap, nullptr);
    const LudoChassMapEntityData_Russian& map = *mgr.LudoMap->MapData();
    // 28 squares of the ring and 4 home stretches of 3 squares each make 40.
    EXPECT_EQ(map.AllMapPoints.size(), 40u);
    EXPECT_EQ(map.MapPoints.size(), 28u);
    struct Stretch {
        const std::vector<MapPointData_Russian*>& squares;
        T team;
    };
    for (const Stretch& s : {Stretch{map.BlueDestinationPoints, T::Blue},
                             {map.GreenDestinationPoints, T::Green},
                             {map.RedDestinationPoints, T::Red},
                             {map.YellowDestinationPoints, T::Yellow}}) {
        ASSERT_EQ(s.squares.size(), 3u);
        for (size_t k = 0; k < 3; ++k)
            EXPECT_EQ(s.squares[k]->MapPointIndex, LudoRules::Team(s.team).home[k]);
    }
    for (int i = 0; i < 40; ++i) EXPECT_EQ(mgr.LudoMap->GetMapPointByIndex(i)->MapPointIndex, i);
    // The valid indices end at 39, and the next one yields null instead of an error.
    EXPECT_EQ(mgr.LudoMap->GetMapPointByIndex(40), nullptr);
    // Every piece stands on its own base slot, raised by OffsetYPos; no slot of a full base is free.
    ASSERT_EQ(map.LudoBaseDatas.size(), 4u);
    for (T team : {T::Blue, T::Green, T::Red, T::Yellow}) {
        // The base data are stored in the order of the ChessTeam values, which serve as the index
        // here.
        const std::vector<engine::Transform*> slots =
            map.LudoBaseDatas[static_cast<size_t>(team)]->BaseStartPos();
        ASSERT_EQ(slots.size(), 4u);
        const std::vector<Piece*> pieces = Team(team);
        ASSERT_EQ(pieces.size(), 4u);
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_NEAR(At(pieces[k]).x, slots[k]->Position().x, 1e-4);
            EXPECT_NEAR(At(pieces[k]).y, slots[k]->Position().y + mgr.OffsetYPos, 1e-4);
            // The visible skin has to be the child of "Skins" at the team's index, so the order of
            // these children must match ChessTeam.
            EXPECT_EQ(pieces[k]->Entity()->Skin(), pieces[k]
                                                       ->Entity()
                                                       ->transform()
                                                       .Find("Skins")
                                                       ->GetChild(static_cast<size_t>(team))
                                                       ->gameObject()
                                                       .GetComponent<engine::SpriteRenderer>());
        }
        // With no slot free the function answers with the zero position, so callers read (0, 0) as
        // "none".
        const engine::Vector3 none = mgr.GetEmptyBasePosByTeam(team);
        EXPECT_EQ(none.x, 0.0f);
        EXPECT_EQ(none.y, 0.0f);
    }
    // Indices outside the board, such as the -1 of a piece in base, are accepted without an error,
    // which the log check below confirms.
    mgr.CheckChessOverlap(-1);
    mgr.CheckChessOverlap(77);
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(LudoGame, RollsWithNothingToMovePassTheTurnAfterChangeRollTimeInTurnOrder) {
    GameFrameFixture f(2);
    Start(f, QVPlayerType::PLAYERTHREE);
    std::vector<T> order{mgr.CurRollTeam};
    for (int i = 0; i < 3; ++i) {
        mgr.CanRoll = false;
        // Pieces leave the base only with a six, so a 3 leaves a team that is still all in base
        // with nothing to choose.
        mgr.RollLudo(3);
        EXPECT_TRUE(mgr.TeamChess_CanSelect.empty());
        EXPECT_FALSE(mgr.WaitForPlayerChess);
        // The dice value is cleared at once and does not wait for the turn to pass.
        EXPECT_EQ(mgr.CurDiceNum, 0);
        f.H().Seconds(0.5f);
        EXPECT_EQ(mgr.CurRollTeam, order.back()) << "the turn passes only after 0.6 s";
        // 0.5 s and 0.15 s make 0.65 s, just past the 0.6 s after which the turn changes.
        f.H().Seconds(0.15f);
        order.push_back(mgr.CurRollTeam);
        EXPECT_TRUE(mgr.CanRoll);
    }
    // Three teams play in the order of their enum values, and after Red it is Blue's turn again.
    EXPECT_EQ(order, (std::vector<T>{T::Blue, T::Green, T::Red, T::Blue}));
}

TEST_F(LudoGame, ASixWithAllInBaseHighlightsAllFourAndATapThroughTheMainCameraTakesOneOff) {
    GameFrameFixture f(3);
    testsupport::LogCapture log;
    Start(f, QVPlayerType::PLAYER);
    const std::vector<Piece*> blue = Team(T::Blue);
    const std::vector<Piece*> red = Team(T::Red);
    mgr.CanRoll = false;
    mgr.RollLudo(6);
    // The selectable pieces come in the order of creation, and the vectors are compared in that
    // order.
    ASSERT_EQ(mgr.TeamChess_CanSelect, blue);
    ASSERT_TRUE(mgr.WaitForPlayerChess);
    for (Piece* p : blue) EXPECT_TRUE(p->Entity()->IsHighlighted());
    for (Piece* p : blue) EXPECT_TRUE(p->Entity()->SelectIcon()->ActiveSelf());
    // A tap on an opponent's piece is ignored and the wait goes on.
    f.TapWorld(At(red[0]));
    f.Step(2);
    EXPECT_TRUE(mgr.WaitForPlayerChess);
    EXPECT_EQ(red[0]->StepNum, 0);
    // The tap lands on the form's touch area; the point is found through the main camera.
    const int startRolls = Count(f, "StartRoll");
    f.TapWorld(At(blue[2]));
    f.Step(1);
    ASSERT_NE(Form(f)->LastTapped(), nullptr);
    EXPECT_EQ(Form(f)->LastTapped()->ChessData(), blue[2]);
    EXPECT_FALSE(mgr.WaitForPlayerChess);
    for (Piece* p : blue) EXPECT_FALSE(p->Entity()->IsHighlighted());
    f.StepUntil([&] { return !Moving(); }, 120);
    f.Step(2);
    // The six is used up by leaving the base: the piece stands on step 1, Blue's take-off square
    // 22, and not six steps along.
    EXPECT_EQ(blue[2]->StepNum, 1);
    EXPECT_EQ(blue[2]->CurMapPosIndex, 22);
    for (size_t k : {0u, 1u, 3u}) EXPECT_EQ(blue[k]->StepNum, 0);
    // The six gives Blue another roll.
    EXPECT_EQ(mgr.CurRollTeam, T::Blue);
    EXPECT_EQ(Count(f, "StartRoll"), startRolls + 1);
    EXPECT_TRUE(mgr.CanRoll);
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(LudoGame, TapsOutsidePiecesOrWhileNoTapIsAwaitedDoNothing) {
    GameFrameFixture f(4);
    testsupport::LogCapture log;
    Start(f, QVPlayerType::PLAYER);
    const std::vector<Piece*> blue = Team(T::Blue);
    // No roll has been made yet, so even a tap on one of Blue's own pieces must have no effect.
    f.TapWorld(At(blue[0]));
    f.Step(2);
    EXPECT_EQ(blue[0]->StepNum, 0);
    mgr.CanRoll = false;
    mgr.RollLudo(6);
    f.TapWorld({0.0f, -0.7f, 0.0f});  // the board's centre
    f.Step(2);
    // A miss does not use up the choice: the six is still waiting for a piece.
    EXPECT_TRUE(mgr.WaitForPlayerChess);
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

// One set-up per row: where pieces stand, who rolls what, and what follows.
struct MoveCase {
    const char* name;
    QVPlayerType mode;
    std::vector<std::pair<int, int>> blue;  // (piece, steps) placed before the roll
    std::vector<std::pair<int, int>> red;
    int roll;
    int mover;  // Blue's piece that moves (the only movable one, or the one tapped)
    int moverSteps;
    // The steps expected for each of Red's four pieces, where 0 means in base. A captured piece
    // therefore goes back to 0.
    std::vector<int> redStepsAfter;
    T nextTeam;
};

TEST_F(LudoGame, MovesCapturesAndExtraRollsAsATable) {
    // Blue takes off at square 22 and Red at 8. In "capture" Blue goes to step 6 and Red's piece
    // is on step 20, both square 27. In "six and capture" Blue's step 7 and Red's step 21 both
    // wrap round to square 0. In "star safe" Blue's step 5 and Red's step 19 meet on square 26.
    const MoveCase cases[] = {
        // Exactly one piece can move: it moves at once, also for a person.
        {"one movable", QVPlayerType::PLAYER, {{0, 3}}, {}, 4, 0, 7, {0, 0, 0, 0}, T::Red},
        // A lone opponent is captured (square 0 is plain) and Blue rolls again.
        {"capture", QVPlayerType::PLAYER, {{0, 1}}, {{1, 20}}, 5, 0, 6, {0, 0, 0, 0}, T::Blue},
        // A six that also captures gives one extra roll, not two.
        {"six and capture", QVPlayerType::PLAYER, {{0, 1}}, {{1, 21}}, 6, 0, 7, {0, 0, 0, 0}, T::Blue},
        // Two pieces of one opponent on a square are safe.
        {"pair safe", QVPlayerType::PLAYER, {{0, 1}}, {{0, 20}, {1, 20}}, 5, 0, 6, {20, 20, 0, 0}, T::Red},
        // A star square never captures (square 26 is a star).
        {"star safe", QVPlayerType::PLAYER, {{0, 1}}, {{2, 19}}, 4, 0, 5, {0, 0, 19, 0}, T::Red},
        // After step 27 a piece turns into its home stretch.
        {"home stretch", QVPlayerType::PLAYER, {{0, 26}}, {}, 2, 0, 28, {0, 0, 0, 0}, T::Red},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row gets its own fixture and so a fresh board, otherwise the pieces placed for one
        // row would stand in the way of the next.
        GameFrameFixture f(5);
        testsupport::LogCapture log;
        Start(f, c.mode);
        const std::vector<Piece*> blue = Team(T::Blue);
        const std::vector<Piece*> red = Team(T::Red);
        for (auto [k, steps] : c.blue) Place(blue[static_cast<size_t>(k)], steps);
        for (auto [k, steps] : c.red) Place(red[static_cast<size_t>(k)], steps);
        f.Step(1);
        const int startRolls = Count(f, "StartRoll");
        mgr.CanRoll = false;
        mgr.RollLudo(c.roll);
        // With a single movable piece the manager has already moved it. After a six the pieces in
        // base can move as well, so the wait is on and the tap is made here in the player's place.
        if (mgr.WaitForPlayerChess) mgr.PlayerMoveChess(c.roll, blue[static_cast<size_t>(c.mover)]);
        f.Step(1);
        f.StepUntil([&] { return !Moving() && !mgr.TurnTimerPending(); }, 600);
        f.Step(2);
        EXPECT_EQ(blue[static_cast<size_t>(c.mover)]->StepNum, c.moverSteps);
        for (size_t k = 0; k < 4; ++k) EXPECT_EQ(red[k]->StepNum, c.redStepsAfter[k]) << "red " << k;
        EXPECT_EQ(mgr.CurRollTeam, c.nextTeam);
        // This also holds for the six that captures: two reasons for another roll still open a
        // single turn.
        EXPECT_EQ(Count(f, "StartRoll"), startRolls + 1) << "one turn opens";
        // The mark for an extra roll is cleared once it has been used, so it can't carry over to a
        // later turn.
        EXPECT_FALSE(mgr.CanRewardRoll);
        EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
    }
}

TEST_F(LudoGame, LandingOnLonePiecesOfTwoOpponentsCapturesBoth) {
    GameFrameFixture f(6);
    Start(f, QVPlayerType::PLAYERFOUR);
    const std::vector<Piece*> blue = Team(T::Blue);
    Place(blue[0], 1);             // square 22
    Place(Team(T::Red)[0], 18);    // square 25
    Place(Team(T::Green)[0], 25);  // square 25
    // Step 1 + 3 = 4 puts Blue on square 25. Two opposing pieces stand there, but a pair protects
    // only when both belong to the same team.
    Roll(f, 3);
    EXPECT_EQ(blue[0]->CurMapPosIndex, 25);
    EXPECT_EQ(Team(T::Red)[0]->StepNum, 0);
    EXPECT_EQ(Team(T::Green)[0]->StepNum, 0);
    // The captures give Blue the next roll, as a 3 alone would have passed the turn.
    EXPECT_EQ(mgr.CurRollTeam, T::Blue);
}

TEST_F(LudoGame, ComputerSeatBringsOutAPieceOnASixElseMovesItsEarliestAfterThinking) {
    GameFrameFixture f(7);
    // In this mode Red is the computer's team and Blue the person's.
    Start(f, QVPlayerType::ROBOT);
    const std::vector<Piece*> red = Team(T::Red);
    Place(red[1], 5);
    Place(red[3], 9);
    // A 4 moves the earlier created of its pieces out; the turn then passes to Blue.
    mgr.CurRollTeam = T::Red;
    mgr.CanRoll = false;
    mgr.RollLudo(4);
    // A computer team with several movable pieces does not wait for a tap.
    EXPECT_FALSE(mgr.WaitForPlayerChess);
    f.H().Seconds(0.25f);
    EXPECT_EQ(red[1]->StepNum, 5) << "the computer thinks 0.3 s";
    f.StepUntil([&] { return !Moving() && !mgr.TurnTimerPending(); }, 600);
    // Piece 1 goes from 5 to 9 and piece 3 stays at 9. The chosen piece is both the earlier
    // created and the one with fewer steps.
    EXPECT_EQ(red[1]->StepNum, 9);
    EXPECT_EQ(red[3]->StepNum, 9);
    EXPECT_EQ(mgr.CurRollTeam, T::Blue);
    // A six brings out a base piece (the first in base).
    mgr.CurRollTeam = T::Red;
    mgr.CanRoll = false;
    // Pieces 1 and 3 could also move six steps, but bringing one out comes first. Of the two in
    // base, piece 0 is taken and lands on Red's take-off square 8.
    mgr.RollLudo(6);
    f.StepUntil([&] { return !Moving() && !mgr.TurnTimerPending(); }, 600);
    EXPECT_EQ(red[0]->StepNum, 1);
    EXPECT_EQ(red[0]->CurMapPosIndex, 8);
    EXPECT_EQ(red[2]->StepNum, 0);
    EXPECT_EQ(red[1]->StepNum, 9);
}

TEST_F(LudoGame, TheThirdPieceHomeRollsAgainAndTheFourthEndsTheGameForItsPlayer) {
    GameFrameFixture f(8);
    testsupport::LogCapture log;
    Start(f, QVPlayerType::PLAYER);
    // Red wins as player 2.
    const std::vector<Piece*> red = Team(T::Red);
    Place(red[0], 30);
    Place(red[1], 30);
    Place(red[2], 29);
    Place(red[3], 25);
    mgr.CurRollTeam = T::Red;
    mgr.CanRoll = false;
    mgr.RollLudo(1);
    // With a 1 both the piece on step 29 and the one on step 25 can move, so the player has to
    // choose, and the call stands for the tap.
    mgr.PlayerMoveChess(1, red[2]);
    f.StepUntil([&] { return !Moving(); }, 120);
    f.Step(2);
    EXPECT_TRUE(red[2]->IsFinish);
    // A 1 would normally pass the turn. Red keeps it because a piece has reached home.
    EXPECT_EQ(mgr.CurRollTeam, T::Red);
    EXPECT_FALSE(f.IsOpen(kEnd));
    // Step 25 with a six: two ring hops and the three home squares, then the end form.
    const int startRolls = Count(f, "StartRoll");
    mgr.CanRoll = false;
    // One piece is left, so it moves without a choice. From step 25 a six would lead to 31; it
    // stops on 30 and counts as finished, so no exact roll is needed at the end.
    mgr.RollLudo(6);
    // Five hops of 0.2 s take 1.0 s. The piece is checked at 0.95 s and again at 1.05 s, so it
    // must finish with the last hop and not when the dice fall.
    f.H().Seconds(0.2f * 5 - 0.05f);
    EXPECT_FALSE(red[3]->IsFinish);
    f.H().Seconds(0.1f);
    EXPECT_TRUE(red[3]->IsFinish);
    EXPECT_EQ(red[3]->StepNum, 30);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 30));
    EXPECT_EQ(f.EndWinner(), PlayerId::Player2);
    EXPECT_EQ(mgr.Winner(), PlayerId::Player2);
    EXPECT_FALSE(mgr.HaveStartGame());
    // The winning roll was a six, which would otherwise give another turn. Half a second later
    // none has opened.
    f.Step(30);
    EXPECT_EQ(Count(f, "StartRoll"), startRolls) << "no turn after the end";
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(LudoGame, PiecesSharingASquareStandApartAndTheOneLeftReturnsToTheCentre) {
    GameFrameFixture f(9);
    Start(f, QVPlayerType::PLAYER);
    const std::vector<Piece*> blue = Team(T::Blue);
    Place(blue[0], 3);
    Place(blue[1], 3);
    const engine::Vector3 square = *mgr.SquarePosition(blue[0]->CurMapPosIndex);
    // The two pieces stand 0.1 to the left and to the right of the square's centre in the order of
    // creation, scaled down to Chess2Size.
    EXPECT_NEAR(At(blue[0]).x, square.x - 0.1f, 1e-4);
    EXPECT_NEAR(At(blue[1]).x, square.x + 0.1f, 1e-4);
    EXPECT_NEAR(blue[0]->Entity()->transform().LocalScale().x, mgr.Chess2Size.x, 1e-4);
    mgr.CanRoll = false;
    mgr.RollLudo(2);
    // Both pieces on the square can take two steps, so the roll waits for a choice.
    ASSERT_TRUE(mgr.WaitForPlayerChess);
    mgr.PlayerMoveChess(2, blue[1]);
    f.Step(1);
    // On the mover's first hop the piece left behind is back in the centre at full size.
    EXPECT_NEAR(At(blue[0]).x, square.x, 1e-4);
    EXPECT_NEAR(blue[0]->Entity()->transform().LocalScale().x, 1.0f, 1e-4);
}

TEST_F(LudoGame, ACapturedPieceWalksBackToAFreeSlotIn04Seconds) {
    GameFrameFixture f(10);
    Start(f, QVPlayerType::PLAYER);
    Piece* red = Team(T::Red)[2];
    Place(red, 20);
    EXPECT_EQ(mgr.GetChessBackToBasePath(*red).size(), 21u) << "20 squares and the slot";
    // Read before the capture. Red's other three pieces are in base, so the only free slot is the
    // one this piece left.
    const engine::Vector3 slot = mgr.GetEmptyBasePosByTeam(T::Red);
    mgr.KillChess(red);
    // Steps and square are reset at the moment of capture, while the piece on screen is still
    // walking back. Code that needs the visible place has to read the entity.
    EXPECT_EQ(red->StepNum, 0);
    EXPECT_EQ(red->CurMapPosIndex, -1);
    EXPECT_TRUE(mgr.CanRewardRoll);
    // The whole walk takes 0.4 s however many squares it has: at 0.3 s the piece is still away
    // from the slot and at 0.45 s it stands on it.
    f.H().Seconds(0.3f);
    EXPECT_GT(std::abs(At(red).y - (slot.y + mgr.OffsetYPos)) + std::abs(At(red).x - slot.x), 0.01f);
    f.H().Seconds(0.15f);
    EXPECT_NEAR(At(red).x, slot.x, 1e-5);
    EXPECT_NEAR(At(red).y, slot.y + mgr.OffsetYPos, 1e-5);
    // The slot reads as taken again.
    const engine::Vector3 none = mgr.GetEmptyBasePosByTeam(T::Red);
    EXPECT_EQ(none.x, 0.0f);
}

TEST_F(LudoGame, TheDiceShowsEveryFifthRollFrameThenTheFaceAndPulses) {
    GameFrameFixture f(11);
    Start(f, QVPlayerType::PLAYER);
    QVLudoGameForm_Russian* form = Form(f);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->Faces().size(), 6u);
    // With a single frame image the check of the sequence below would prove nothing.
    const size_t n = form->RollFrames().size();
    ASSERT_GT(n, 1u);
    engine::Image* dice = form->GetTeamUI(T::Blue)->Image_RollResult.Get();
    ASSERT_TRUE(f.TapChild(kForm, DicePath(T::Blue)));
    f.Step(1);
    ASSERT_TRUE(form->Rolling());
    // One image per frame of the roll; every fifth frame shows the next fifth entry of the list.
    // The press's own frame already shows the first image.
    std::vector<std::shared_ptr<engine::Sprite>> perFrame{dice->GetSprite()};
    float peak = 0.0f;
    // The limit keeps the test from hanging. A roll takes 0.8 s, which is 48 frames at 60 per
    // second.
    for (int frame = 0; frame < 60 && form->Rolling(); ++frame) {
        f.Step(1);
        perFrame.push_back(dice->GetSprite());
        peak = std::max(peak, dice->transform().LocalScale().x);
    }
    EXPECT_FALSE(form->Rolling());
    ASSERT_GE(perFrame.size(), 45u);
    // Integer division holds each image for five frames: frames 0 to 4 show entry 0, frames 5 to 9
    // show entry 5, and the remainder by n wraps round at the end of the list. The loop leaves out
    // the last image, which is already the result face.
    for (size_t c = 0; c + 1 < perFrame.size(); ++c)
        EXPECT_TRUE(perFrame[c] == form->RollFrames()[(c / 5 * 5) % n]) << "frame " << c;
    EXPECT_NEAR(peak, mgr.DiceRollScale, 0.05f);
    // The pulse ends at normal size again.
    EXPECT_NEAR(dice->transform().LocalScale().x, 1.0f, 0.05f);
    const auto& faces = form->Faces();
    EXPECT_NE(std::find(faces.begin(), faces.end(), dice->GetSprite()), faces.end()) << "the result face";
}

TEST_F(LudoGame, PanelsShowTheTeamsInPlayLightTheSideToMoveAndTurnTheFarSeats) {
    struct PanelCase {
        QVPlayerType mode;
        // Both arrays are indexed by ChessTeam: Blue, Green, Red, Yellow.
        std::array<bool, 4> shown;
        std::array<float, 4> angle;
    };
    // Red is on the far side in the modes with people, but in ROBOT it is the computer and its
    // panel is not turned.
    const PanelCase cases[] = {
        {QVPlayerType::ROBOT, {true, false, true, false}, {0, 0, 0, 0}},
        {QVPlayerType::PLAYER, {true, false, true, false}, {0, 0, 180, 0}},
        {QVPlayerType::PLAYERTHREE, {true, true, true, false}, {0, 0, 180, 0}},
        {QVPlayerType::PLAYERFOUR, {true, true, true, true}, {0, 0, 180, 180}},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        GameFrameFixture f(12);
        Start(f, c.mode);
        QVLudoGameForm_Russian* form = Form(f);
        ASSERT_EQ(form->Panels().size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            const PlayerLudoUI& ui = form->Panels()[i];
            EXPECT_EQ(ui.chessTeam, static_cast<T>(i));
            EXPECT_EQ(ui.LudoUI->ActiveSelf(), c.shown[i]) << i;
            // Brings the angle into the range from 0 to 360, so that a half turn stored as -180 is
            // read as 180.
            EXPECT_NEAR(std::fmod(ui.LudoUI->transform().LocalEulerAngles().z + 360.0f, 360.0f), c.angle[i],
                        0.01f);
            EXPECT_EQ(ui.Btn_Roll->Interactable(), i == 0) << "Blue moves first";
            EXPECT_EQ(ui.Image_hint->gameObject().ActiveSelf(), i == 0);
        }
    }
}

TEST_F(LudoGame, TheComputerRollsByItselfAndItsButtonIgnoresPresses) {
    GameFrameFixture f(13);
    Start(f, QVPlayerType::ROBOT);
    QVLudoGameForm_Russian* form = Form(f);
    mgr.CanRoll = false;
    mgr.RollLudo(2);  // nothing to move: the turn passes to Red
    ASSERT_TRUE(f.StepUntil([&] { return mgr.CurRollTeam == T::Red; }, 60));
    f.Step(2);
    EXPECT_TRUE(form->Rolling()) << "no press needed";
    // The button stays active, so the press below really reaches the form and has to be ignored
    // there.
    EXPECT_TRUE(form->GetTeamUI(T::Red)->Btn_Roll->Interactable());
    const engine::Timer before = form->RollTimer();
    ASSERT_TRUE(f.TapChild(kForm, DicePath(T::Red)));
    f.Step(1);
    // An unchanged timer shows that the press did not start the running roll again.
    EXPECT_EQ(form->RollTimer(), before);
}

TEST_F(LudoGame, DicePressedBeforeTheCountdownEndsAreIgnoredAndPlayStartsAfterIt) {
    GameFrameFixture f(14);
    testsupport::LogCapture log;
    ASSERT_TRUE(f.EnterGame(QVGameType::LUDO, QVPlayerType::PLAYER));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kForm); }, 10));
    QVLudoGameForm_Russian* form = Form(f);
    // The countdown covers the HUD; a press that reaches the button anyway starts nothing.
    form->OnRollClick(T::Blue);
    f.Step(60);
    EXPECT_FALSE(form->Rolling());
    // CanRoll is already true during the countdown, so by itself it does not mean that dice may be
    // thrown. The match must also have started.
    EXPECT_TRUE(mgr.CanRoll);
    EXPECT_EQ(Count(f, "StartRoll"), 0);
    ASSERT_TRUE(f.PlayCountdown());
    f.Step(2);
    EXPECT_EQ(Count(f, "StartRoll"), 1) << "the first turn opens with the match";
    EXPECT_TRUE(form->GetTeamUI(T::Blue)->Image_hint->gameObject().ActiveSelf());
    ASSERT_TRUE(f.TapChild(kForm, DicePath(T::Blue)));
    f.Step(1);
    EXPECT_TRUE(form->Rolling());
    // The roll plays on to the next turn (a tap or a pass).
    ASSERT_TRUE(f.StepUntil([&] { return mgr.WaitForPlayerChess || Count(f, "StartRoll") == 2; }, 180));
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(LudoGame, ModesOutsideTheGameRowAreRefusedBackToTheList) {
    // The mode screen offers Ludo's row: one to four people, no two-against-two.
    {
        GameFrameFixture f;
        const QVGameInfo* row =
            GameRuningTimeData_Russian::Instance().GameInfoDic.at(static_cast<int>(QVGameType::LUDO));
        const ShellRules::ModeButtons shown = ShellRules::ModeButtonsFor(*row);
        EXPECT_TRUE(shown.three);
        EXPECT_TRUE(shown.four);
        EXPECT_FALSE(shown.twoVs);
    }
    // These values are cast directly to the mode type and so get past the mode screen. The game
    // itself has to refuse them.
    for (int mode : {0, 5, static_cast<int>(QVPlayerType::TWOPLAYERVS)}) {
        SCOPED_TRACE(mode);
        GameFrameFixture f(15);
        testsupport::LogCapture log;
        f.EnterGame(QVGameType::LUDO, static_cast<QVPlayerType>(mode));
        ASSERT_TRUE(f.StepUntil([&] { return f.CurrentProcedure<ProcedureMenu>() != nullptr; }, 10));
        f.Step(2);
        // One refusal logs one error. A second would mean that starting went on after the mode was
        // turned down.
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find("Ludo: player mode " + std::to_string(mode) + " is not offered"),
                  std::string::npos);
        EXPECT_TRUE(f.IsOpen(static_cast<int>(UIFormId::GameSelectForm)));
        EXPECT_FALSE(f.IsOpen(kCountdown));
        EXPECT_FALSE(f.IsOpen(kForm));
        EXPECT_EQ(Count(f, "StartRoll"), 0);
    }
}

TEST_F(LudoGame, PauseHoldsTheRollAndContinueResumesIt) {
    GameFrameFixture f(16);
    Start(f, QVPlayerType::PLAYER);
    QVLudoGameForm_Russian* form = Form(f);
    appfw::BaseComponent* base = GameEntryBase::Base();
    ASSERT_NE(base, nullptr);
    // Pausing takes both steps: the base component stops the running time and the message tells
    // the game. Resuming mirrors them.
    auto pause = [&] {
        base->PauseGame();
        QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, Constant::Notification::PAUSEGAME);
    };
    auto resume = [&] {
        base->ResumeGame();
        QVNotification::Push(this, Constant::Notification::EID_PRO_GAME,
                             Constant::Notification::CONTINUEGAME);
    };
    ASSERT_TRUE(f.TapChild(kForm, DicePath(T::Blue)));
    f.Step(13);
    pause();
    // Longer than a whole roll of 0.8 s, so a timer that ran on through the pause would have
    // finished by now.
    f.H().Seconds(2.0f);
    EXPECT_TRUE(form->Rolling());
    EXPECT_EQ(mgr.CurDiceNum, 0);
    resume();
    int frames = 0;
    ASSERT_TRUE(f.StepUntil(
        [&] {
            ++frames;
            return !form->Rolling();
        },
        120));
    // Of the roll's 48 frames 13 had passed before the pause, which leaves about 35. The tolerance
    // of 3 covers the frames lost around the press and the resume.
    EXPECT_NEAR(frames, 48 - 13, 3) << "0.8 s of running time after the press";
}

TEST_F(LudoGame, PauseHoldsTheTurnPassAfterARollWithNothingToMove) {
    GameFrameFixture f(18);
    Start(f, QVPlayerType::PLAYER);
    appfw::BaseComponent* base = GameEntryBase::Base();
    auto pause = [&] {
        base->PauseGame();
        QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, Constant::Notification::PAUSEGAME);
    };
    auto resume = [&] {
        base->ResumeGame();
        QVNotification::Push(this, Constant::Notification::EID_PRO_GAME,
                             Constant::Notification::CONTINUEGAME);
    };
    const T team = mgr.CurRollTeam;
    mgr.CanRoll = false;
    // With all of Blue's pieces in base a 1 moves nothing and starts the 0.6 s wait for the next
    // turn.
    mgr.RollLudo(1);
    pause();
    // More than three times the wait for the turn change, so it would have run out without the
    // pause.
    f.H().Seconds(2.0f);
    EXPECT_EQ(mgr.CurRollTeam, team);
    resume();
    // The pause came right after the roll, so nearly the whole 0.6 s are still to run, and 0.7 s
    // are enough.
    f.H().Seconds(0.7f);
    EXPECT_NE(mgr.CurRollTeam, team);
}

TEST_F(LudoGame, AgainStartsAFreshBoardBehindTheCountdownAndExitClosesEverything) {
    GameFrameFixture f(17);
    testsupport::LogCapture log;
    // All four seats play by themselves, so the match moves on without any input from the test.
    // Set before the start, so that it holds from the first turn.
    SeatRoster::SetAutoplay(true);
    Start(f, QVPlayerType::PLAYERFOUR);
    // Long enough for pieces to leave their bases. The next check makes sure of it, as a restart
    // from an untouched board would prove nothing.
    f.H().Seconds(25.0f);
    ASSERT_TRUE(std::any_of(mgr.LudoChesses.begin(), mgr.LudoChesses.end(),
                            [](const Piece* p) { return p->StepNum > 0; }));
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    main->GetGame(QVGameType::LUDO)->Reset();
    f.Step(3);
    EXPECT_TRUE(f.IsOpen(kCountdown));
    EXPECT_FALSE(mgr.HaveStartGame());
    EXPECT_EQ(mgr.CurRollTeam, T::Blue);
    ASSERT_EQ(mgr.LudoChesses.size(), 16u);
    for (const Piece* p : mgr.LudoChesses) EXPECT_EQ(p->StepNum, 0);
    // The fixture's record also holds the turns of the first match, so the count is taken again
    // here.
    const int rolls = Count(f, "StartRoll");
    f.Step(30);
    EXPECT_EQ(Count(f, "StartRoll"), rolls) << "no turn behind the countdown";
    EXPECT_FALSE(Form(f)->Rolling());
    ASSERT_TRUE(f.PlayCountdown());
    f.H().Seconds(3.0f);
    EXPECT_GT(Count(f, "StartRoll"), rolls);
    // Exit: the main procedure shuts the game down; the form closes and nothing of the match runs on.
    main->GetGame(QVGameType::LUDO)->Shutdown();
    f.Step(3);
    EXPECT_FALSE(f.IsOpen(kForm));
    // A timer left over after the exit would later change the turn of a match that no longer
    // exists.
    EXPECT_FALSE(mgr.TurnTimerPending());
    EXPECT_EQ(mgr.LudoMap, nullptr);
    EXPECT_FALSE(mgr.HaveStartGame());
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

// Two people play by pressing their dice and tapping the first highlighted piece; the seed fixes the dice,
// so the match always ends the same way.
TEST_F(LudoGame, ScriptedMatchEndsWithAKnownWinnerOnTheEndForm) {
    GameFrameFixture f(2024);
    testsupport::LogCapture log;
    ASSERT_TRUE(f.EnterGame(QVGameType::LUDO, QVPlayerType::PLAYER));
    ASSERT_TRUE(f.PlayCountdown());
    QVLudoGameForm_Russian* form = Form(f);
    int presses = 0;
    int taps = 0;
    // Ends by itself after ten minutes of play at 60 frames per second, so that a stuck match
    // fails the test and does not hang it.
    for (int frame = 0; frame < 60 * 600 && !f.IsOpen(kEnd); ++frame) {
        // CanRoll alone is not enough: the match must have started, and the dice and pieces must
        // be at rest, or presses would be made and counted that have no effect.
        if (mgr.HaveStartGame() && mgr.CanRoll && !form->Rolling() && !Moving()) {
            ASSERT_TRUE(f.TapChild(kForm, DicePath(mgr.CurRollTeam)));
            ++presses;
        } else if (mgr.WaitForPlayerChess && !mgr.TeamChess_CanSelect.empty()) {
            // Always the first selectable piece. The choice has to stay fixed, since it shapes the
            // course of the match just as the dice do.
            f.TapWorld(At(mgr.TeamChess_CanSelect.front()));
            ++taps;
        }
        f.Step(1);
    }
    ASSERT_TRUE(f.IsOpen(kEnd));
    const PlayerId winner = f.EndWinner();
    // The winner follows from the seed and the rule for tapping. A change in how dice are drawn,
    // or in which pieces can be chosen, can turn this result even if the game still plays
    // correctly.
    EXPECT_EQ(winner, PlayerId::Player1);
    const T team = winner == PlayerId::Player1 ? T::Blue : T::Red;
    for (const Piece* p : Team(team)) EXPECT_TRUE(p->IsFinish);
    EXPECT_GT(presses, 20);
    EXPECT_GT(taps, 0);
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(LudoGame, ComputerSeatsPlayAWholeMatchAtEachAILevel) {
    for (QVAILevel level : {QVAILevel::Easy, QVAILevel::Normal, QVAILevel::Hard}) {
        SCOPED_TRACE(EnumText(level));
        // Each level has its own fixed seed, so a failure at one level can be repeated.
        GameFrameFixture f(40 + static_cast<int>(level));
        testsupport::LogCapture log;
        // Set before the game is entered, because the match takes its level for the computer seat
        // from here.
        GameRuningTimeData_Russian::Instance().SetCurrentAILevel(level);
        SeatRoster::SetAutoplay(true);
        ASSERT_TRUE(f.EnterGame(QVGameType::LUDO, QVPlayerType::ROBOT));
        ASSERT_TRUE(f.PlayCountdown());
        EXPECT_EQ(mgr.DiceLevelOf(T::Red), level);
        // Autoplay moves Blue as well, but it stays a person's seat and has no dice level.
        EXPECT_EQ(mgr.DiceLevelOf(T::Blue), std::nullopt);
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 600));
        const PlayerId winner = f.EndWinner();
        // Either side may win: the test is about each level reaching an end without errors, not
        // about its strength.
        EXPECT_TRUE(winner == PlayerId::Player1 || winner == PlayerId::Player2);
        EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
    }
}

// Four people a minute into the match, one of them choosing among highlighted pieces.
TEST_F(LudoGame, MidMatchFrameAsPng) {
    GameFrameFixture f(5);
    testsupport::LogCapture log;
    Start(f, QVPlayerType::PLAYERFOUR);
    QVLudoGameForm_Russian* form = Form(f);
    bool choosing = false;
    for (int frame = 0; frame < 60 * 300 && !choosing; ++frame) {
        if (mgr.CanRoll && !form->Rolling() && !Moving()) {
            ASSERT_TRUE(f.TapChild(kForm, DicePath(mgr.CurRollTeam)));
        } else if (mgr.WaitForPlayerChess) {
            // During the first 3600 frames, one minute, choices are made at once with the last
            // selectable piece, which spreads the pieces over the board. The first choice after
            // that is left open and ends the loop.
            if (frame < 60 * 60) {
                f.TapWorld(At(mgr.TeamChess_CanSelect.back()));
            } else {
                choosing = true;
            }
        }
        f.Step(1);
    }
    // Without an open choice the picture would lack the highlighted pieces it is meant to show.
    ASSERT_TRUE(choosing);
    f.Step(15);
    EXPECT_FALSE(f.SavePng("ludo_midmatch").empty());
    EXPECT_FALSE(f.IsOpen(kEnd));
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

}  // namespace
}  // namespace QV::Main::testing
