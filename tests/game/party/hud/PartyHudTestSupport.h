// The party HUDs' headless fixture: the frame's fixture, the party manager with the project's boards and
// card table, a host that carries the party's messages to channel 10003 and opens its forms through the
// real opener, and the party's clock.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "appfw/event/EventHandler.h"
#include "appfw/localization/LocalizationComponent.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVNotification.h"
#include "framework/ui/UIExtension.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/party/hud/PartyHudChannel.h"
#include "game/party/hud/QVChessPartyGameForm_Russian.h"
#include "game/party/hud/QVItemCradShopForm_Russian.h"
#include "game/party/hud/QVPrizeCupGameForm_Russian.h"
#include "game/party/party/PartyClock_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/game/party/party/PartyTestSupport.h"

namespace partyhudtest {

using namespace QV::Main;
using QV::Main::testing::GameFrameFixture;

// Carries the party to the real forms and records what goes past.
struct FormHost : IPartyHost {
    explicit FormHost(GameFrameFixture& f) : f_(f) {}
    void Push(const PartyMessage& m) override { PartyHudChannel::Notify(m); }
    // The HUDs and the shop open for real; the other party forms are only recorded.
    static bool Real(int id) {
        return id == PartyForms::RaceHud || id == PartyForms::PrizeCupHud || id == PartyForms::CardShop;
    }
    void OpenForm(int id, int intArg, const std::string& text) override {
        opened.emplace_back(id, intArg);
        if (Real(id)) QV::UIExtension::OpenUIForm(f_.UI(), id, PartyHudChannel::OpenArg(intArg, text));
    }
    void CloseForm(int id) override {
        closed.push_back(id);
        if (Real(id)) QV::UIExtension::CloseUIForm(f_.UI(), id);
    }
    int DrawPartyGame() override { return 1005; }
    void StartMiniGame(int gameId, int mode) override {
        miniGames.push_back(gameId);
        if (onMiniGame) onMiniGame(gameId, mode);
    }
    void Analytics(const std::string& event, const std::map<std::string, std::string>&, bool) override {
        events.push_back(event);
    }
    void MoveCamWithHights(engine::Vector3, std::function<void()> done) override {
        ++cameraMoves;
        if (done) done();
    }
    // The real HUDs show their first-time guide; the show itself ends at once.
    bool HasHudGuide() const override { return true; }
    void CamStartShow(float, engine::Vector3, engine::Vector3, std::function<void()> done) override {
        ++shows;
        if (done) done();
    }
    int Opened(int id) const {
        int n = 0;
        for (const auto& o : opened) n += o.first == id;
        return n;
    }

    GameFrameFixture& f_;
    std::vector<std::pair<int, int>> opened;
    std::vector<int> closed;
    std::vector<int> miniGames;
    std::vector<std::string> events;
    std::function<void(int, int)> onMiniGame;
    int cameraMoves = 0;
    int shows = 0;
};

class PartyHudTest : public ::testing::Test {
protected:
    void SetUp() override {
        Mgr().ResetState();
        Mgr().SetHost(&host);
        Mgr().SetBoards(partytest::LoadBoard(ChassGameMode::EndPoint),
                        partytest::LoadBoard(ChassGameMode::PrizeCup));
        Mgr().SetItemCardRows(partytest::LoadCardRows());
        Mgr().Seed(11);
        // The English texts, as the game shows them.
        std::ifstream words(partytest::AssetPath("Localization/English/Dictionaries/Default.json"));
        std::stringstream dictionary;
        dictionary << words.rdbuf();
        if (appfw::LocalizationComponent* l = QV::GameEntryBase::Localization())
            l->ParseData(dictionary.str());
        clock = engine::GameObject::Create("PartyClock");
        clock->AddComponent<PartyClock_Russian>();
        QV::QVNotification::AddNotification(
            PartyHudChannel::Channel,
            appfw::EventHandler(this, 7, [this](const void*, appfw::GameEventArgs& e) {
                PartyMessage m;
                if (PartyHudChannel::Read(e, m)) channel.push_back(m);
            }));
    }
    void TearDown() override {
        QV::QVNotification::RemoveNotification(PartyHudChannel::Channel, appfw::EventHandler(this, 7, {}));
        engine::Time::SetTimeScale(1.0f);
        Mgr().SetHost(nullptr);
        Mgr().ResetState();
    }

    static ChessPartyGameMgr_Russian& Mgr() { return ChessPartyGameMgr_Russian::Instance(); }
    PlayerData& Profile() { return *GameRuningTimeData_Russian::Instance().PlayerData; }
    void SeeGuides() {
        Profile().SetChessPartyGuide(1);
        Profile().SetChessPrizeCupGuide(1);
    }

    // A party in its opening roll with its HUD open.
    void StartParty(ChassGameMode mode, int people, bool bots) {
        Mgr().InitChessGame(people, bots);
        if (mode == ChassGameMode::EndPoint) {
            Mgr().StartEndPointGame();
        } else {
            Mgr().StartPrizeCupGame();
        }
        ASSERT_TRUE(f.StepUntil(
            [&] {
                return Mgr().NowGameProcess == PartyProcess::SetOrder && Race() != nullptr &&
                       Race()->DiceRolling(0);
            },
            120));
    }
    // The opening roll skipped: seats in order 0..3 and the first turn starting.
    void StartAtFirstTurn(ChassGameMode mode, int people, bool bots) {
        StartParty(mode, people, bots);
        CompleteOpening();
    }
    void CompleteOpening() {
        // Every other seat has its value; seat 0's roll through the HUD completes the order 0, 1, 2, 3.
        for (int s = 1; s < Mgr().PlayerNum; ++s) Mgr().NowPlayersOrder[static_cast<std::size_t>(s)] = 4 - s;
        const std::vector<int> faces = Mgr().NormalDiceNums;
        Mgr().NormalDiceNums = {4};
        Race()->RollFinish(0);
        Mgr().NormalDiceNums = faces;
        ASSERT_TRUE(f.StepUntil([&] { return Count(PartyMessages::StartRound) == 1; }, 120));
        // The turn-start clip has run: the dice roll and the roll button is up.
        Seconds(QVChessPartyGameForm_Russian::RoundStartClip + 0.1f);
    }

    int HudId() const {
        return Mgr().CurMode == ChassGameMode::PrizeCup ? PartyForms::PrizeCupHud : PartyForms::RaceHud;
    }
    QVChessPartyGameForm_Russian* Race() { return f.FormLogic<QVChessPartyGameForm_Russian>(HudId()); }
    QVPrizeCupGameForm_Russian* Cup() {
        return f.FormLogic<QVPrizeCupGameForm_Russian>(PartyForms::PrizeCupHud);
    }
    QVItemCradShopForm_Russian* Shop() {
        return f.FormLogic<QVItemCradShopForm_Russian>(PartyForms::CardShop);
    }
    engine::GameObject* Child(const std::string& path) {
        engine::Transform* t = Race() != nullptr ? Race()->transform().Find(path) : nullptr;
        return t != nullptr ? &t->gameObject() : nullptr;
    }
    bool Shown(const std::string& path) {
        engine::GameObject* o = Child(path);
        return o != nullptr && o->ActiveInHierarchy();
    }
    std::string TextOf(const std::string& path) {
        engine::GameObject* o = Child(path);
        auto* t = o != nullptr ? o->GetComponent<engine::Text>() : nullptr;
        return t != nullptr ? t->GetText() : std::string("<none>");
    }
    static std::string Seat(int s) { return "BgImage/PlayerUIHolder/PartyPlayerUI_" + std::to_string(s); }
    bool PressRoll(int seat) { return f.TapChild(HudId(), Seat(seat) + "/btn", seat); }
    void Seconds(float s) { f.Step(static_cast<int>(s * 60.0f + 0.5f)); }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& m : channel) n += m.Name == name;
        return n;
    }

    GameFrameFixture f;
    FormHost host{f};
    engine::GameObject* clock = nullptr;
    std::vector<PartyMessage> channel;
};

}  // namespace partyhudtest
