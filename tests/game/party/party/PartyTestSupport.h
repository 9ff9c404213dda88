// Shared set-up of the party tests: a host that records what the party does, the project's two boards and
// card table, and a manager reset to its created state with a fixed seed.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/io/PreferenceStore.h"
#include "framework/core/PreferenceExtension.h"
#include "game/party/party/ChessPartyGameMgr_Russian.h"
#include "game/party/party/PartyBots.h"

namespace partytest {

using namespace QV::Main;

inline std::string AssetPath(const std::string& rel) {
    return std::string(QV_TEST_ASSET_DIR) + "/" + rel;
}

// A mode other than EndPoint loads the prize cup board. EXPECT is used because ASSERT can't stand
// in a function that returns a value, so a failed load marks the test failed, prints the error and
// goes on with an empty board.
inline PartyBoard LoadBoard(ChassGameMode mode) {
    std::string error;
    auto board = PartyBoard::FromFile(
        AssetPath(mode == ChassGameMode::EndPoint ? "Entities/ChessParty/RaceBoard.prefab"
                                                  : "Entities/ChessParty/PrizeCupBoard.prefab"),
        mode, &error);
    EXPECT_TRUE(board.has_value()) << error;
    return board.value_or(PartyBoard{});
}

inline std::vector<PartyCardRow> LoadCardRows() {
    std::ifstream in(AssetPath("DataTables/Txt/ChessItemCardInfo.txt"));
    std::stringstream text;
    text << in.rdbuf();
    return ChessPartyGameMgr_Russian::ParseItemCardRows(text.str());
}

// The platform preferences (the guides seen) in a file of this test's own while alive, so no run sees
// another's and the user's saved preferences are left alone.
struct TempPreferences {
    TempPreferences() {
        static int serial = 0;
        // The process id keeps test processes apart and the static counter keeps objects within
        // one process apart: the second object in process 4711 gets qv-party-prefs-4711-2.json.
        file = std::filesystem::temp_directory_path() /
               ("qv-party-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(++serial) + ".json");
        // Process ids come round again, so a leftover file of the same name is removed before the
        // store is built on it.
        std::filesystem::remove(file);
        store = std::make_unique<engine::PreferenceStore>(file);
        QV::PreferenceExtension::SetStore(store.get());
    }
    ~TempPreferences() {
        // The extension was given a raw pointer. It is cleared here because the store member is
        // destroyed right after this body, and the pointer would then dangle.
        QV::PreferenceExtension::SetStore(nullptr);
        // The overload with an error code doesn't throw on a file system error; an exception
        // leaving a destructor would end the whole test process.
        std::error_code ec;
        std::filesystem::remove(file, ec);
    }
    std::filesystem::path file;
    std::unique_ptr<engine::PreferenceStore> store;
};

// Calls that have a hook are recorded first and passed on second, so a hook that looks at the
// record finds its own call already there.
struct RecordingHost : IPartyHost {
    std::vector<PartyMessage> messages;
    std::vector<std::pair<int, std::string>> forms;
    // Runs parallel to forms: entry i of both comes from the same OpenForm call.
    std::vector<int> formArgs;
    std::vector<int> sounds;
    std::vector<int> startedGames;
    std::function<void(const PartyMessage&)> onMessage;
    std::function<void(int, int, const std::string&)> onForm;
    std::function<void(int, int)> onMiniGame;

    void Push(const PartyMessage& m) override {
        messages.push_back(m);
        // The hook gets the caller's message, not the stored copy: a hook may drive the manager
        // into another Push, and the growing vector would move its elements.
        if (onMessage) onMessage(m);
    }
    void OpenForm(int id, int intArg, const std::string& text) override {
        forms.emplace_back(id, text);
        formArgs.push_back(intArg);
        if (onForm) onForm(id, intArg, text);
    }
    void PlaySound(int id) override { sounds.push_back(id); }
    std::vector<int> shines;
    void ShineSquare(int index) override { shines.push_back(index); }
    struct Event {
        std::string name;
        std::map<std::string, std::string> params;
        bool firstOnly = false;
    };
    std::vector<Event> analytics;
    // "show:<place>" and "close:<place>".
    std::vector<std::string> banners;
    void Analytics(const std::string& event, const std::map<std::string, std::string>& params,
                   bool firstOnly) override {
        analytics.push_back({event, params, firstOnly});
    }
    void BottomBanner(const std::string& place, bool show) override {
        banners.push_back((show ? "show:" : "close:") + place);
    }
    // Shares the list with BottomBanner, where a call with show false leaves the same "close:"
    // entry.
    void CloseNativeBanner(const std::string& place) override { banners.push_back("close:" + place); }
    // Searches from the newest entry back and gives null if the name was not recorded. The pointer
    // leads into the vector, so a later Analytics call can invalidate it.
    const Event* LastEvent(const std::string& name) const {
        for (auto it = analytics.rbegin(); it != analytics.rend(); ++it) {
            if (it->name == name) return &*it;
        }
        return nullptr;
    }
    // Each draw gives the same id, so the choice of mini-game doesn't vary between runs.
    int DrawPartyGame() override { return 10001; }
    void StartMiniGame(int gameId, int mode) override {
        startedGames.push_back(gameId);
        if (onMiniGame) onMiniGame(gameId, mode);
    }
    // The opening show: recorded; it ends at once unless holdShow, then when the test calls showDone.
    struct Show {
        float wideFov = 0.0f;
        engine::Vector3 centre;
        engine::Vector3 startHolder;
    };
    std::vector<engine::Vector3> goals;
    std::vector<Show> shows;
    std::function<void()> showDone;
    bool holdShow = false;
    bool hudGuide = false;
    int showStops = 0;
    void CamShowGoal(engine::Vector3 goal) override { goals.push_back(goal); }
    void CamStartShow(float wideFov, engine::Vector3 centre, engine::Vector3 startHolder,
                      std::function<void()> done) override {
        shows.push_back({wideFov, centre, startHolder});
        // Without holdShow, done runs inside this call, so whatever follows the show happens
        // before CamStartShow returns. With it, the callback is parked in showDone and the party
        // waits until the test calls that.
        if (holdShow) {
            showDone = std::move(done);
        } else if (done) {
            done();
        }
    }
    void StopCamShow() override { ++showStops; }
    bool HasHudGuide() const override { return hudGuide; }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& m : messages) n += m.Name == name;
        return n;
    }
    // Newest match or null. The pointer is good only until the next Push, which may move the
    // stored messages.
    const PartyMessage* Last(const std::string& name) const {
        for (auto it = messages.rbegin(); it != messages.rend(); ++it) {
            if (it->Name == name) return &*it;
        }
        return nullptr;
    }
};

class PartyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The manager is one instance shared by the tests in the process, so what an earlier test
        // left is cleared before this fixture's host, boards, cards and seed go in.
        Mgr().ResetState();
        Mgr().SetHost(&host);
        Mgr().SetBoards(LoadBoard(ChassGameMode::EndPoint), LoadBoard(ChassGameMode::PrizeCup));
        Mgr().SetItemCardRows(LoadCardRows());
        Mgr().Seed(7);
    }
    // The manager outlives the fixture but was given the address of its host member, so it is
    // reset before that member is destroyed.
    void TearDown() override { Mgr().ResetState(); }

    static ChessPartyGameMgr_Russian& Mgr() { return ChessPartyGameMgr_Russian::Instance(); }

    // A party at its first turn with the order 0, 1, 2, 3 (no opening roll).
    void StartAtFirstTurn(ChassGameMode mode, int people = 1, bool bots = true) {
        Mgr().InitChessGame(people, bots);
        if (mode == ChassGameMode::EndPoint) {
            Mgr().StartEndPointGame();
        } else {
            Mgr().StartPrizeCupGame();
        }
        // Seats 0 to 3 get the values 4, 3, 2 and 1. The highest goes first, so SetPlayerOrder
        // makes the order 0, 1, 2, 3 without a roll.
        for (int s = 0; s < 4; ++s) Mgr().NowPlayersOrder[static_cast<std::size_t>(s)] = 4 - s;
        Mgr().SetPlayerOrder();
    }

    // Game time in 1/60 s frames.
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.33 s is 19.8 frames and runs 20, where plain
        // truncation would run 19.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) Mgr().Timers().Advance(1.0f / 60.0f);
    }

    ChessPlayerEntityData_Russian& Pawn(int seat) { return *Mgr().GetPlayerData(seat); }
    PartyPawn& PawnOf(int seat) { return *Mgr().GetPawn(seat); }
    // Puts a pawn on a square without a move, keeping the map index, the pawn's position and the
    // copy in the player data in step. A negative index means the seat's own start spot.
    void Place(int seat, int index) {
        Pawn(seat).NowInMapIdx = index;
        PawnOf(seat).Position = index < 0 ? Mgr().StartSpot(seat) : Mgr().GetMapPoint(index)->Pos;
        Pawn(seat).NowPosition = PawnOf(seat).Position;
    }
    int IndexOfType(MapPointType type) const {
        for (const auto& sq : Mgr().m_MapPoints) {
            if (sq.Type == type) return sq.MapIdx;
        }
        // Place would take this -1 as the start spot, so a test should check the result before
        // passing it on.
        return -1;
    }

    RecordingHost host;
};

}  // namespace partytest
