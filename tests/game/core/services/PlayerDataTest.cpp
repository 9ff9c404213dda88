// Player profile: a new installation, coin and ticket rules (refusals, saturation), saving on every change,
// the watch-advert counts, the used item cards and unreadable stored texts.
#include "game/core/services/PlayerData.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include <gtest/gtest.h>

#include "framework/core/SettingObjectStore.h"
#include "tests/game/core/GameCoreTestSupport.h"
#include "tests/support/LogCapture.h"

namespace QV::Main {
namespace {

using testing::GameCoreScope;

class PlayerDataTest : public ::testing::Test {
protected:
    // The profile as the store holds it now (reloaded, as a new process would see it).
    PlayerData Stored() {
        // A second component reads the settings file again, so only what was really written shows
        // up. Load() takes no argument and reads through GameEntryBase, so the reader is swapped
        // in for the call. The live component must be put back before the reader is destroyed, or
        // the global pointer would dangle.
        appfw::SettingComponent reread(scope.setting->FilePath());
        appfw::SettingComponent* live = GameEntryBase::Setting();
        GameEntryBase::SetSetting(&reread);
        PlayerData data = PlayerData::Load();
        GameEntryBase::SetSetting(live);
        return data;
    }
    GameCoreScope scope{"profile"};
};

TEST_F(PlayerDataTest, ANewInstallationStartsEmpty) {
    PlayerData data = PlayerData::Load();
    EXPECT_EQ(data.Gold(), 0);
    EXPECT_EQ(data.Ticket(), 0);
    EXPECT_EQ(data.HasRate(), 0);
    EXPECT_EQ(data.ChessPartyGuide(), 0);
    // The untouched text has no comma at the end; text written after a change does, as in
    // "0,2,0,0,0,".
    EXPECT_EQ(data.WatchAdTimesStr(), "0,0,0,0,0");
    EXPECT_EQ(data.WatchAdTimes(), std::vector<int>(5, 0));
    EXPECT_EQ(data.UseditemCardStr(), "0,0,0,0,0,0,0,0");
    for (int card = 0; card < 8; ++card) EXPECT_FALSE(data.GetUseditemCard(static_cast<ItemCardType>(card)));
    // Loading alone writes no card setting.
    EXPECT_FALSE(scope.setting->HasSetting("UseditemCard"));
}

// One payment: the starting balance, the price, whether it is accepted and what is left. Gold and
// tickets are both run through it.
struct PaymentCase {
    int balance;
    int price;
    bool paid;
    int left;
};

class PaymentTest : public PlayerDataTest, public ::testing::WithParamInterface<PaymentCase> {};

TEST_P(PaymentTest, GoldAndTicketsPayOnlyWhatTheBalanceHolds) {
    const PaymentCase c = GetParam();
    testsupport::LogCapture log;
    PlayerData data = PlayerData::Load();
    data.PlusGold(c.balance);
    data.PlusTicket(c.balance);
    EXPECT_EQ(data.MinusGold(c.price), c.paid);
    EXPECT_EQ(data.MinusTicket(c.price), c.paid);
    EXPECT_EQ(data.Gold(), c.left);
    EXPECT_EQ(data.Ticket(), c.left);
    // The reloaded profile must agree, so the balance was saved without a separate save call.
    EXPECT_EQ(Stored().Gold(), c.left);
    EXPECT_EQ(Stored().Ticket(), c.left);
}

// One short (99 for 100), exact (100 for 100), ordinary, free, and negative. A price of 0 counts
// as paid. Subtracting -5 from 10 would give 15, so a negative price must be refused.
INSTANTIATE_TEST_SUITE_P(Payments, PaymentTest,
                         ::testing::Values(PaymentCase{99, 100, false, 99}, PaymentCase{100, 100, true, 0},
                                           PaymentCase{250, 1, true, 249}, PaymentCase{5, 0, true, 5},
                                           PaymentCase{10, -5, false, 10}));

TEST_F(PlayerDataTest, NegativeAmountsAreRefusedAndLogged) {
    testsupport::LogCapture log;
    PlayerData data = PlayerData::Load();
    data.PlusGold(10);
    EXPECT_FALSE(data.MinusGold(-50));
    EXPECT_FALSE(data.MinusTicket(-1));
    // Adding a negative amount is refused too, so it cannot serve as a hidden payment: gold stays
    // at 10.
    data.PlusGold(-3);
    data.PlusTicket(-3);
    EXPECT_EQ(data.Gold(), 10);
    EXPECT_EQ(data.Ticket(), 0);
    EXPECT_TRUE(log.ErrorContains("MinusGold refused a negative amount -50"));
    EXPECT_TRUE(log.ErrorContains("PlusTicket refused"));
}

TEST_F(PlayerDataTest, AddingPastTheLimitSaturates) {
    PlayerData data = PlayerData::Load();
    // Five below the int limit, so adding 100 would overflow a plain int sum. The balance must
    // stop at 2147483647.
    data.PlusGold(std::numeric_limits<int>::max() - 5);
    data.PlusGold(100);
    EXPECT_EQ(data.Gold(), std::numeric_limits<int>::max());
    data.PlusTicket(std::numeric_limits<int>::max());
    data.PlusTicket(1);
    EXPECT_EQ(data.Ticket(), std::numeric_limits<int>::max());
}

TEST_F(PlayerDataTest, ChangesRunTheirCallbacksAfterSaving) {
    PlayerData data = PlayerData::Load();
    int goldCalls = 0;
    int ticketCalls = 0;
    // Reads the stored profile from inside the callback, which proves the order: 40 is already
    // saved when the callback runs.
    data.OnGoldValueChange = [&] {
        ++goldCalls;
        EXPECT_EQ(Stored().Gold(), 40);
    };
    data.OnTickValueChange = [&] { ++ticketCalls; };
    data.PlusGold(40);
    // One more than the balance, so it is refused. The gold count stays at 1 because a refused
    // payment runs no callback.
    EXPECT_FALSE(data.MinusGold(41));
    data.PlusTicket(2);
    EXPECT_EQ(goldCalls, 1);
    EXPECT_EQ(ticketCalls, 1);
}

TEST_F(PlayerDataTest, FlagsAndTheBestRoundAreSaved) {
    PlayerData data = PlayerData::Load();
    data.SetHasRate(1);
    data.SetHasFeedBack(1);
    data.SetChessPartyGuide(1);
    data.SetChessPrizeCupGuide(1);
    data.SetSWBestRound(7);
    // Lower than the 7 before it, so it is ignored and 7 is what gets stored.
    data.SetSWBestRound(3);
    const PlayerData stored = Stored();
    EXPECT_EQ(stored.HasRate(), 1);
    EXPECT_EQ(stored.HasFeedBack(), 1);
    EXPECT_EQ(stored.ChessPartyGuide(), 1);
    EXPECT_EQ(stored.ChessPrizeCupGuide(), 1);
    EXPECT_EQ(stored.SpaceWarBestRound(), 7);
    const auto json = nlohmann::json::parse(scope.setting->GetString("PlayerData"));
    for (const char* key : {"SpaceWarBestRound", "HasRate", "HasFeedBack", "Gold", "Ticket",
                            "ChessPartyGuide", "ChessPrizeCupGuide", "watchAdTimesStr"}) {
        EXPECT_TRUE(json.contains(key)) << key;
    }
    // Eight keys found above and eight in total, so the profile holds no others. A new saved field
    // has to be added to the list.
    EXPECT_EQ(json.size(), 8u);
}

TEST_F(PlayerDataTest, ALowerRoundSavesNothing) {
    PlayerData data = PlayerData::Load();
    data.SetSWBestRound(5);
    // With the key removed, any save would bring it back, so its absence at the end proves that
    // round 4 wrote nothing.
    scope.setting->RemoveSetting("PlayerData");
    data.SetSWBestRound(4);
    EXPECT_FALSE(scope.setting->HasSetting("PlayerData"));
}

TEST_F(PlayerDataTest, WatchAdvertCountsIgnoreSlotsPastTheEndButStillSave) {
    PlayerData data = PlayerData::Load();
    data.AddADTimes(1);
    data.AddADTimes(1);
    EXPECT_EQ(data.GetAddADTime(1), 2);
    EXPECT_EQ(data.WatchAdTimesStr(), "0,2,0,0,0,");
    scope.setting->RemoveSetting("PlayerData");
    // The slots are 0 to 4. Slot 7 changes no count, yet the call still saves, so the removed key
    // comes back.
    data.AddADTimes(7);
    EXPECT_TRUE(scope.setting->HasSetting("PlayerData"));
    EXPECT_EQ(data.GetAddADTime(7), 0);
    EXPECT_EQ(data.GetAddADTime(-1), 0);
    // Clears slot 1 from 2 to 0 and saves, so the reloaded counts are all zero.
    data.SetADTimes0(1);
    EXPECT_EQ(Stored().WatchAdTimes(), std::vector<int>(5, 0));
}

TEST_F(PlayerDataTest, UsedItemCardsAreStoredApartAndReadBack) {
    PlayerData data = PlayerData::Load();
    data.SetUseditemCard(ItemCardType::Shield);
    // Shield is index 3, so the fourth entry is set. The cards have a setting key of their own,
    // outside the PlayerData JSON.
    EXPECT_EQ(scope.setting->GetString("UseditemCard"), "0,0,0,1,0,0,0,0,");
    const PlayerData stored = Stored();
    EXPECT_TRUE(stored.GetUseditemCard(ItemCardType::Shield));
    EXPECT_FALSE(stored.GetUseditemCard(ItemCardType::GetStars));
}

TEST_F(PlayerDataTest, CardTypesOutsideTheEightAreRefused) {
    testsupport::LogCapture log;
    PlayerData data = PlayerData::Load();
    // None is -1 and 8 is one past the last card, so both ends of the range are tried. Neither may
    // write the setting.
    data.SetUseditemCard(ItemCardType::None);
    data.SetUseditemCard(static_cast<ItemCardType>(8));
    EXPECT_FALSE(data.GetUseditemCard(ItemCardType::None));
    EXPECT_FALSE(data.GetUseditemCard(static_cast<ItemCardType>(8)));
    EXPECT_FALSE(scope.setting->HasSetting("UseditemCard"));
    EXPECT_TRUE(log.ErrorContains("SetUseditemCard refused card type -1"));
    EXPECT_TRUE(log.ErrorContains("GetUseditemCard refused card type 8"));
}

TEST_F(PlayerDataTest, UnreadableStoredTextsReadAsDefaultsAndKeepTheRest) {
    testsupport::LogCapture log;
    // One bad entry discards the whole text: even the valid leading 1 reads as 0.
    scope.setting->SetString("UseditemCard", "1,x,1");
    // Only the unreadable counts fall back to zeros; Gold in the same JSON keeps its 120.
    scope.setting->SetString("PlayerData", R"({"Gold":120,"watchAdTimesStr":"1,a,"})");
    const PlayerData data = PlayerData::Load();
    EXPECT_EQ(data.Gold(), 120);
    EXPECT_EQ(data.WatchAdTimes(), std::vector<int>(5, 0));
    EXPECT_FALSE(data.GetUseditemCard(ItemCardType::GetStars));
    EXPECT_EQ(data.UseditemCardStr(), "0,0,0,0,0,0,0,0");
    EXPECT_TRUE(log.ErrorContains("UseditemCard '1,x,1'"));
}

TEST_F(PlayerDataTest, StoredCountsReadAsTheNumberTheySayAndOutOfRangeOnesAreKeptAside) {
    struct Case {
        const char* gold;  // the stored JSON value
        int read;
        bool keptAside;
    };
    // Whole numbers from 0 to 2147483647 are accepted in number or text form, so 9.3e2 reads as
    // 930. Negative, fractional, too large and non-numeric values read as 0, and the stored text
    // is put in a backup.
    for (const Case c : {Case{"930", 930, false}, Case{"930.0", 930, false}, Case{"\"930\"", 930, false},
                         Case{"\"930.0\"", 930, false}, Case{"9.3e2", 930, false}, Case{"2147483647", 2147483647, false},
                         Case{"0", 0, false}, Case{"3000000000", 0, true}, Case{"-5", 0, true},
                         Case{"\"-5\"", 0, true}, Case{"930.5", 0, true}, Case{"\"lots\"", 0, true},
                         Case{"null", 0, true}, Case{"[930]", 0, true}, Case{"1e300", 0, true}}) {
        SCOPED_TRACE(c.gold);
        testsupport::LogCapture log;
        const std::string stored = std::string(R"({"Gold":)") + c.gold + R"(,"Ticket":7})";
        scope.setting->SetString("PlayerData", stored);
        const std::string backup = SettingObjectStore::BackupPath(*scope.setting, "PlayerData");
        // Removes any earlier backup, so the check below sees only what this case's load wrote.
        std::filesystem::remove(backup);
        PlayerData data = PlayerData::Load();
        EXPECT_EQ(data.Gold(), c.read);
        EXPECT_EQ(data.Ticket(), 7);  // the other fields stay
        // An error is expected exactly for the values that are kept aside; accepted ones must log
        // none.
        EXPECT_EQ(log.ErrorContains("Gold"), c.keptAside);
        ASSERT_EQ(std::filesystem::exists(backup), c.keptAside);
        if (!c.keptAside) continue;
        // The next save cannot lose what was stored: it is in the backup, and stays there.
        data.PlusGold(10);
        std::ifstream in(backup);
        const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(kept, stored);
        std::filesystem::remove(backup);
    }
}

TEST_F(PlayerDataTest, ACorruptProfileReadsAsNewWithALoggedError) {
    testsupport::LogCapture log;
    scope.setting->SetString("PlayerData", "{not json");
    const PlayerData data = PlayerData::Load();
    EXPECT_EQ(data.Gold(), 0);
    // Broken JSON does not stop the load: the profile starts at 0 and the error is only logged.
    EXPECT_FALSE(log.errors.empty());
}

TEST_F(PlayerDataTest, ExtraCardEntriesPastTheEighthAreIgnored) {
    // Ten entries for eight cards. Hurricane is the eighth, index 7, and still reads as used; the
    // two extra ones do not make the text unreadable.
    scope.setting->SetString("UseditemCard", "0,0,0,0,0,0,0,1,1,1,");
    const PlayerData data = PlayerData::Load();
    EXPECT_TRUE(data.GetUseditemCard(ItemCardType::Hurricane));
}

}  // namespace
}  // namespace QV::Main
