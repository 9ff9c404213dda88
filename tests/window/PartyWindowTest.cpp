// A party in the window, played with the mouse through the X server: the home screen's party button, the
// set-up pages, the race HUD's guide and the person's dice, the drawn mini-games' person buttons, to the final
// result; and the home and set-up buttons through letterboxed and pillarboxed window sizes. Needs a display
// (the test command starts Xvfb when it is installed).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "appfw/ui/UIComponent.h"
#include "appfw/ui/UIForm.h"
#include "engine/platform/WindowBackend.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/UIFormId.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/entry/GameStartup.h"
#include "game/core/frame/GameLauncher.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/party/hud/QVChessPartyGameForm_Russian.h"
#include "game/party/hud/QVPrizeCupGameForm_Russian.h"
#include "game/party/party/ChessPartyGameMgr_Russian.h"
#include "game/party/party/PartyStage_Russian.h"
#include "game/party/party/PartyTypes.h"
#include "game/party/party/QVPartyGameSelectForm_Russian.h"
#include "game/racing/singlerace/RaceCarEntity_Russian.h"
#include "game/racing/singlerace/RaceGameMgr_Russian.h"
#include "tests/support/LogCapture.h"
#include "tests/window/WindowGameTest.h"
#include "tests/window/WindowSession.h"

namespace windowtest {
namespace {

using namespace QV::Main;

constexpr int kHome = static_cast<int>(QV::Main::UIFormId::HomeForm);
constexpr int kSign = static_cast<int>(QV::Main::UIFormId::Sign);
constexpr int kSetup = static_cast<int>(QV::Main::UIFormId::QVPartyGameSelectForm);
constexpr int kGuide = PartyForms::GameGuide;
constexpr int kShop = PartyForms::CardShop;
constexpr int kFinal = PartyForms::FinalResult;
constexpr int kRate = static_cast<int>(QV::Main::UIFormId::RateForm);

constexpr const char* kPartyButton = "BgImage/bg_right/Center/btns_A/BtnPartyChess";
constexpr const char* kRaceButton = "BgImage/SelectMap/MapHolder/MapBtn0";
constexpr const char* kCupButton = "BgImage/SelectMap/MapHolder/MapBtn1";
constexpr const char* kOnePerson = "BgImage/SelectPlayer/Center/Select/BtnPlayer1";
constexpr const char* kHudGuideOk = "Guide/BtnOk";
constexpr const char* kPersonDice = "BgImage/PlayerUIHolder/PartyPlayerUI_0/btn";

// Five fixed steps a frame: the game plays as at 12 frames a second, so a whole party is a few thousand frames.
constexpr float kFrame = 5.0f / 60.0f;

ChessPartyGameMgr_Russian& Mgr() { return ChessPartyGameMgr_Russian::Instance(); }

// What a person at the window does, decided each frame from what the screen shows. Buttons are clicked once
// they have been on screen for a moment (pages and buttons grow in).
class Person {
public:
    Person(WindowSession& w, ChassGameMode mode)
        : w_(w), mode_(mode), hud_(mode == ChassGameMode::PrizeCup ? PartyForms::PrizeCupHud : PartyForms::RaceHud) {}

    static const char* ModeName(ChassGameMode mode) { return mode == ChassGameMode::PrizeCup ? "cup" : "race"; }

    int cardPresses = 0;
    int signPresses = 0, homePresses = 0, setupPresses = 0, guidePresses = 0, dicePresses = 0, miniGamePresses = 0;
    int racesDriven = 0, diceRolled = 0;
    std::set<int> miniGames;
    std::map<std::string, bool> shots;

    // One step: a click (two frames), a press or release with a frame, or a plain frame.
    void Step() {
        NoteForms();
        if (w_.ButtonDown()) {
            Hold();
            return;
        }
        diceClick_ = false;
        if (auto target = Decide()) {
            const bool ok = w_.Click(*target);
            EXPECT_TRUE(ok) << "a click's events never came through the X server and SDL";
            // The dice reacts on the press: it has stopped by the release.
            if (QVChessPartyGameForm_Russian* hud = diceClick_ ? Hud() : nullptr; hud && !hud->DiceRolling(0))
                ++diceRolled;
            return;
        }
        w_.Frame();
    }

private:
    // Prints each form as it opens, with the game time (what the run went through, for a failing run).
    void NoteForms() {
        std::set<std::string> now;
        for (appfw::UIForm* form : QV::GameEntryBase::UI()->GetAllLoadedUIForms()) {
            now.insert(form->UIFormAssetName());
            if (!open_.count(form->UIFormAssetName()))
                std::printf("%7.1f s  %s\n", w_.GameSeconds(), form->UIFormAssetName().c_str());
        }
        for (const std::string& name : open_) {
            if (!now.count(name)) std::printf("%7.1f s  closed %s\n", w_.GameSeconds(), name.c_str());
        }
        open_ = std::move(now);
    }

    // True once `key` has been available for `seconds` of game time without a break.
    bool Settled(const std::string& key, bool available, double seconds) {
        if (!available) {
            since_.erase(key);
            return false;
        }
        auto [it, fresh] = since_.emplace(key, w_.GameSeconds());
        if (fresh || w_.GameSeconds() - it->second < seconds) return false;
        // Once per wait: a button still there afterwards is pressed again only after another wait.
        since_.erase(it);
        return true;
    }
    void Shot(const std::string& name) {
        if (shots[name]) return;
        shots[name] = true;
        w_.Screenshot(std::string("window_") + ModeName(mode_) + "_" + name);
    }

    std::optional<engine::Vector2> Decide() {
        // A fresh profile's daily reward stands over the home screen: collect it (the coins fly, then it closes).
        if (auto at = w_.Centre(kSign, "Center/ItemBg/BtnCollect");
            Settled("sign", at.has_value() && signPresses == 0, 1.0)) {
            ++signPresses;
            return at;
        }
        if (GameStartup::HomeFormShown() && homePresses == 0) {
            auto at = w_.Centre(kHome, kPartyButton);
            if (Settled("home", at.has_value() && w_.Form(kSign) == nullptr, 1.0)) {
                Shot("home");
                ++homePresses;
                return at;
            }
            return std::nullopt;
        }
        if (auto* setup = dynamic_cast<QVPartyGameSelectForm_Russian*>(
                w_.Form(kSetup) ? w_.Form(kSetup)->Logic() : nullptr)) {
            const bool modePage = setup->CurrentPage() == QVPartyGameSelectForm_Russian::SelectPage::MapType;
            const char* path = !modePage ? kOnePerson : mode_ == ChassGameMode::PrizeCup ? kCupButton : kRaceButton;
            auto at = w_.Centre(kSetup, path);
            if (Settled(path, at.has_value(), 0.8)) {
                if (!modePage) Shot("setup");
                ++setupPresses;
                return at;
            }
            return std::nullopt;
        }
        // A game's how-to-play, the first time it is played.
        if (auto at = w_.Centre(kGuide, "GuideClose"); Settled("guide", at.has_value(), 1.0)) {
            ++guidePresses;
            return at;
        }
        // The card shop on the person's visit: it leaves without buying.
        if (auto at = w_.Centre(kShop, "Center/ItemBg/BtnCancle");
            Settled("shop", at && Mgr().GetNowPlayerID() == 0, 1.0)) {
            Shot("shop");
            ++cardPresses;
            return at;
        }
        if (QVChessPartyGameForm_Russian* hud = Hud()) {
            if (auto at = w_.Centre(hud_, kHudGuideOk); Settled("hudguide", hud->GuideShown() && at, 0.5)) {
                ++guidePresses;
                return at;
            }
            if (auto* cup = dynamic_cast<QVPrizeCupGameForm_Russian*>(hud)) {
                // The first card's explanation, then a card aimed by the person: at seat 1's panel.
                if (auto at = w_.Centre(hud_, "ItemCardUseGuide/BtnOK"); Settled("cardguide", cup->CardGuideShown() && at, 0.6)) {
                    ++cardPresses;
                    return at;
                }
                auto target = w_.Centre(hud_, "PlayerStarsUIHolder/PlayerStarsUI_1/player/img_player/SelectBtn");
                if (Settled("target", cup->TargetChoiceOn() && !cup->CardGuideShown() && Mgr().GetNowPlayerID() == 0 && target, 1.0)) {
                    Shot("target");
                    ++cardPresses;
                    return target;
                }
            }
            const bool opening = Mgr().NowGameProcess == PartyProcess::SetOrder && Mgr().NowPlayersOrder[0] == 0;
            const bool turn = Mgr().NowGameProcess == PartyProcess::Chessing && Mgr().GetNowPlayerID() == 0;
            auto at = w_.Centre(hud_, kPersonDice);
            if (Settled("dice", hud->DiceRolling(0) && !hud->PauseShown() && (opening || turn) && at, 0.4)) {
                if (turn) Shot("hud_turn");
                ++dicePresses;
                diceClick_ = true;
                return at;
            }
            return std::nullopt;
        }
        return MiniGame();
    }

    QVChessPartyGameForm_Russian* Hud() const {
        appfw::UIForm* form = w_.Form(hud_);
        return form != nullptr ? dynamic_cast<QVChessPartyGameForm_Russian*>(form->Logic()) : nullptr;
    }

    // The person's button of the running mini-game: the race holds it in bursts, the others tap it; in a stick
    // game the person drags its stick.
    std::optional<engine::Vector2> MiniGame() {
        if (!GameRuningTimeData_Russian::Instance().IsInGame()) return std::nullopt;
        std::optional<engine::Vector2> at;
        std::optional<engine::Vector2> stick;
        for (appfw::UIForm* form : QV::GameEntryBase::UI()->GetAllLoadedUIForms()) {
            for (const char* path : {"BgImage/PlayerBtns/BtnPlayer1", "BgImage/PlayerBtns/Btn1"}) {
                if (!at) at = WindowSession::CentreIn(form, path);
            }
            for (const char* path : {"BgImage/PlayerJoySticks/JoyStickFLW1", "PlayerJoySticks/JoyStickFLW1"}) {
                if (!stick) stick = WindowSession::CentreIn(form, path);
            }
        }
        const int game = Mgr().NowMiniGame;
        if (!at && stick) {
            // A stick game: the person drags its stick for a moment, then lets go.
            if (w_.GameSeconds() - lastMiniPress_ < 0.5) return std::nullopt;
            miniGames.insert(game);
            ++miniGamePresses;
            if (++pressesIn_[game] == 5) Shot("minigame_" + std::to_string(game));
            EXPECT_TRUE(w_.MoveTo(*stick) && w_.Press());
            w_.Frame();
            const float dx = (pressesIn_[game] % 2 == 0) ? 70.0f : -70.0f;
            EXPECT_TRUE(w_.MoveTo({stick->x + dx, stick->y + 40.0f}));
            holdUntil_ = w_.GameSeconds() + 0.6;
            return std::nullopt;
        }
        if (!at) return std::nullopt;
        miniGames.insert(game);
        if (w_.GameSeconds() - lastMiniPress_ < (game == 1017 ? 0.3 : game == 1002 ? 0.4 : 0.0)) return std::nullopt;
        ++miniGamePresses;
        lastMiniPress_ = w_.GameSeconds();
        if (++pressesIn_[game] == 20) Shot("minigame_" + std::to_string(game));
        if (game == 1002) {
            // Held for a second: the car drives while the button is down.
            EXPECT_TRUE(w_.MoveTo(*at) && w_.Press());
            holdUntil_ = w_.GameSeconds() + 1.0;
            w_.Frame();
            w_.Frame();
            if (RaceCarEntity_Russian* car = Car0(); car != nullptr && car->Drive().IsDown()) ++racesDriven;
            return std::nullopt;
        }
        return at;
    }
    void Hold() {
        if (w_.GameSeconds() >= holdUntil_ || !GameRuningTimeData_Russian::Instance().IsInGame()) {
            EXPECT_TRUE(w_.Release());
            lastMiniPress_ = w_.GameSeconds();
        }
        w_.Frame();
    }
    static RaceCarEntity_Russian* Car0() {
        auto& race = RaceGameMgr_Russian::Instance();
        return !race.RaceCars.empty() && race.RaceCars[0] ? race.RaceCars[0]->RaceCarEntity() : nullptr;
    }

    WindowSession& w_;
    ChassGameMode mode_;
    int hud_;
    std::map<std::string, double> since_;
    std::set<std::string> open_;
    std::map<int, int> pressesIn_;
    bool diceClick_ = false;
    double lastMiniPress_ = -1.0;
    double holdUntil_ = 0.0;
};

class PartyWindow : public WindowGameTest {
protected:
    void TearDown() override {
        PartyStage_Russian::SetAutoplay(false);
        SeatRoster::SetAutoplay(false);
        Mgr().SetHost(nullptr);
        Mgr().ResetState();
    }
};

// A party of one person and three computer seats from the home screen to the final result, then Home.
void PlayPartyToItsEnd(ChassGameMode mode, uint32_t seed) {
    testsupport::LogCapture log;
    WindowSession w(seed, kFrame);
    ASSERT_TRUE(w.Start(1280, 720));
    Person person(w, mode);
    // With every game in the bag a party runs longer: up to forty minutes of game time.
    const int budget = static_cast<int>(60 * 40 / kFrame);
    while (w.Frames() < budget && w.Form(kFinal) == nullptr) person.Step();
    ASSERT_NE(w.Form(kFinal), nullptr) << "no final result after " << w.GameSeconds() << " s: phase "
                                       << static_cast<int>(Mgr().NowGameProcess) << ", round " << Mgr().RoundCount
                                       << ", " << Mgr().MinigameCount << " mini-games";
    std::printf("%s party in the window: %d frames, %.0f s of game time, %d mini-games (", Person::ModeName(mode),
                w.Frames(), w.GameSeconds(), Mgr().MinigameCount);
    for (int g : person.miniGames) std::printf(" %d", g);
    std::printf(" ), %d dice presses, %d mini-game presses, %d card presses\n", person.dicePresses,
                person.miniGamePresses, person.cardPresses);
    EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::GameWin);
    EXPECT_EQ(person.signPresses, 1) << "a fresh profile's daily reward";
    EXPECT_EQ(person.homePresses, 1);
    EXPECT_EQ(person.setupPresses, 2) << "mode, then one person";
    EXPECT_EQ(Mgr().CurMode, mode);
    EXPECT_EQ(Mgr().HumanPlayerNum, 1);
    EXPECT_EQ(Mgr().PlayerNum, 4);
    EXPECT_GE(person.guidePresses, 1) << "a fresh profile shows the HUD's guide";
    // The opening roll and at least one turn of the person's.
    EXPECT_GE(person.dicePresses, 2);
    EXPECT_EQ(person.diceRolled, person.dicePresses) << "a press on the person's dice did not roll it";
    if (mode == ChassGameMode::PrizeCup) {
        EXPECT_GT(person.cardPresses, 0) << "the card explanation, a target or the shop";
    }
    EXPECT_GE(Mgr().MinigameCount, 1);
    EXPECT_GT(person.miniGamePresses, 0);
    if (person.miniGames.count(1002)) {
        EXPECT_GT(person.racesDriven, 0) << "the held button never drove the car";
    }
    // The person leaves: the rating a fresh profile is asked for once, closed, then Exit on the final result.
    const int leave = w.Frames() + static_cast<int>(20 / kFrame);
    bool exited = false;
    while (w.Frames() < leave && !(exited && w.Form(kHome) != nullptr)) {
        if (w.Centre(kRate, "Content/Btn_Back")) {
            w.Frames(static_cast<int>(0.8 / kFrame));
            if (auto back = w.Centre(kRate, "Content/Btn_Back")) {
                EXPECT_TRUE(w.Click(*back));
            }
        } else if (auto exit = w.Centre(kFinal, "BtnBg/BtnExit"); exit && !exited && w.Form(kRate) == nullptr) {
            // The buttons come after the winner's banner; the rating may still come over them.
            w.Frames(static_cast<int>(4.0 / kFrame));
            if (w.Form(kRate) != nullptr) continue;
            w.Screenshot(std::string("window_") + Person::ModeName(mode) + "_final");
            EXPECT_TRUE(w.Click(*exit));
            exited = true;
        } else {
            w.Frame();
        }
    }
    EXPECT_TRUE(exited);
    EXPECT_EQ(w.Form(kFinal), nullptr);
    EXPECT_NE(w.Form(kHome), nullptr);
    EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::None);

    EXPECT_EQ(w.LostEvents(), 0);
    EXPECT_FALSE(w.App().IsPaused());
    EXPECT_GT(w.Window().PresentedFrames(), 0);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(PartyWindow, ARacePartyFromTheHomeScreenPlaysToItsFinalResultWithTheMouse) {
    PlayPartyToItsEnd(ChassGameMode::EndPoint, 11);
}

TEST_F(PartyWindow, APrizeCupPartyFromTheHomeScreenPlaysToItsFinalResultWithTheMouse) {
    PlayPartyToItsEnd(ChassGameMode::PrizeCup, 11);
}

// The home's party button and the set-up pages, clicked through windows whose shape differs from the screen's:
// bars above and below, bars at the sides, and a window smaller than the screen.
TEST_F(PartyWindow, ClicksReachTheButtonsThroughEveryLetterbox) {
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{960, 720}, Case{1280, 560}, Case{800, 450}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        testsupport::LogCapture log;
        WindowSession w(5, kFrame);
        ASSERT_TRUE(w.Start(c.width, c.height));
        Person person(w, ChassGameMode::EndPoint);
        const int budget = static_cast<int>(60 / kFrame);
        while (w.Frames() < budget && Mgr().NowGameProcess == PartyProcess::None) person.Step();
        EXPECT_EQ(person.homePresses, 1);
        EXPECT_EQ(person.setupPresses, 2);
        EXPECT_EQ(Mgr().CurMode, ChassGameMode::EndPoint);
        EXPECT_EQ(Mgr().HumanPlayerNum, 1);
        EXPECT_EQ(w.LostEvents(), 0);
        w.Frames(5);
        w.Screenshot("window_letterbox_" + std::to_string(c.width) + "x" + std::to_string(c.height));
        TearDown();
    }
}

// Four people on a touch screen: the single-lane race for four opened from the menu, each person holding its
// car's button with its own finger through a letterboxed window; each car drives while its finger is down.
TEST_F(PartyWindow, FourFingersHoldFourCarsButtonsAtOnce) {
    testsupport::LogCapture log;
    WindowSession w(3, 1.0f / 60.0f);
    ASSERT_TRUE(w.Start(1000, 700));
    GameLauncher::Attach(QVGameType::SINGLERACE, 4, false);
    auto& race = RaceGameMgr_Russian::Instance();
    auto car = [&race](int seat) -> RaceCarEntity_Russian* {
        return seat < static_cast<int>(race.RaceCars.size()) && race.RaceCars[static_cast<size_t>(seat)]
                   ? race.RaceCars[static_cast<size_t>(seat)]->RaceCarEntity()
                   : nullptr;
    };
    auto button = [](int seat) { return "BgImage/PlayerBtns/BtnPlayer" + std::to_string(seat + 1); };
    const int form = static_cast<int>(QV::Main::UIFormId::GameRaceForm);
    // The race past its countdown; no sign-in calendar covers a game opened directly.
    for (int i = 0; i < 60 * 60 && !GameRuningTimeData_Russian::Instance().IsInGame(); ++i) {
        w.Frame();
        EXPECT_EQ(w.Form(kSign), nullptr);
    }
    ASSERT_TRUE(GameRuningTimeData_Russian::Instance().IsInGame());
    w.Frames(30);
    for (int seat = 0; seat < 4; ++seat) ASSERT_NE(car(seat), nullptr) << seat;
    for (int seat = 0; seat < 4; ++seat) {
        auto at = w.Centre(form, button(seat));
        ASSERT_TRUE(at.has_value()) << seat;
        w.Finger(100 + seat, true, *at);
    }
    w.Frames(3);
    EXPECT_EQ(w.Window().Mapper().ActivePointers(), 4);
    for (int seat = 0; seat < 4; ++seat) EXPECT_TRUE(car(seat)->Drive().IsDown()) << seat;
    // Seats 1 and 3 lift; the other two still drive.
    for (int seat : {1, 3}) w.Finger(100 + seat, false, *w.Centre(form, button(seat)));
    w.Frames(3);
    EXPECT_EQ(w.Window().Mapper().ActivePointers(), 2);
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(car(seat)->Drive().IsDown(), seat % 2 == 0) << seat;
    w.Screenshot("window_race_four_fingers");
    for (int seat : {0, 2}) w.Finger(100 + seat, false, *w.Centre(form, button(seat)));
    w.Frames(3);
    EXPECT_EQ(w.Window().Mapper().ActivePointers(), 0);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace windowtest
