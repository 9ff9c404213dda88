// The coin offers driven as a state machine: each pack's watch counter, its progress text and its payout,
// failed and offline requests, reopening, and a pack without a profile counter of its own.
#include <gtest/gtest.h>

#include "framework/core/QVDictionaryData.h"
#include "game/core/award/AwardData_Russian.h"
#include "game/shell/AdsToReceiveForm_Russian.h"
#include "game/shell/ShellDialogs.h"
#include "tests/game/shell/ShellTestSupport.h"

namespace QV::Main {
namespace {

using testing::ScriptedAds;
using testing::ShellScope;

// Drives the coin offers form through presses and scripted advert answers, then reads the result
// from the cells, the coin balance and the saved counters. A scene sets up the shell with its
// overlay and an online platform, and the form must be opened before a cell can be pressed. A
// press raises an advert request that stays pending until the test answers it; a success moves the
// pack's counter, and the last one needed pays out and returns the counter to zero.
struct OfferScene {
    explicit OfferScene(const char* label) : scope(label) {
        scope.OpenOverlay();
        scope.InstallPlatform(true);
    }
    // Runs three frames between opening the form and looking it up. The result can be null, so
    // callers assert on it before use. It can be called again once the form has closed.
    AdsToReceiveForm_Russian* Open() {
        AwardData_Russian award;
        award.Count = 500;
        EXPECT_TRUE(UIExtension::OpenUIForm(*scope.ui, UIFormId::AdsToReceiveForm, award).has_value());
        scope.h.Frames(3);
        return scope.Form<AdsToReceiveForm_Russian>(UIFormId::AdsToReceiveForm);
    }
    // Presses the pack's button and answers its advertisement.
    void Watch(ShopItem_Russian& cell, CallBackStatus status = CallBackStatus::CALL_SUCCESS) {
        cell.OnBuyClick();
        // A press that raises no request leaves nothing to answer, so the answer is skipped.
        if (ads.Pending() > 0) ads.Answer(status);
    }
    // Both members exist before the constructor body installs the platform, and they are destroyed
    // in reverse order, so the scripted ads go while the shell scope is still alive.
    ShellScope scope;
    ScriptedAds ads;
};

TEST(AdsToReceiveForm, EachCellShowsItsPackAndAThreeAdvertPackPaysOnEveryThird) {
    OfferScene s("offers-three");
    auto* form = s.Open();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->AllItemList.size(), 5u);
    ASSERT_EQ(form->buyInfoList.size(), 5u);
    ShopItem_Russian& small = *form->AllItemList[0];
    ShopItem_Russian& pouch = *form->AllItemList[1];
    ShopItem_Russian& bag = *form->AllItemList[2];
    EXPECT_EQ(bag.buyInfo->Id(), 103);
    // No discount: no former amount and no badge; a discount shows both.
    EXPECT_FALSE(small.ItemORGCount->gameObject().ActiveSelf());
    EXPECT_FALSE(small.disCount->gameObject().ActiveSelf());
    EXPECT_TRUE(pouch.ItemORGCount->gameObject().ActiveSelf());
    EXPECT_EQ(pouch.ItemORGCount->GetText(), "250");
    EXPECT_EQ(pouch.disCount->transform().Find("Txt")->gameObject().GetComponent<engine::Text>()->GetText(),
              "20%");
    EXPECT_TRUE(bag.adImg->gameObject().ActiveSelf());
    EXPECT_EQ(bag.ItemCount->GetText(), "500");
    EXPECT_EQ(bag.ItemPrice->GetText(), "       0/3");

    const long long start = s.scope.Coins();
    // The third success shows 0/3 and never 3/3, because the payout resets the counter before the
    // text is read.
    const char* texts[] = {"       1/3", "       2/3", "       0/3"};
    for (int watch = 0; watch < 3; ++watch) {
        SCOPED_TRACE(watch);
        bag.OnBuyClick();
        EXPECT_FALSE(bag.BuyButton->Interactable());  // while the advert is pending
        // A second press while the advert is pending must not queue another request, or one view
        // could count twice.
        bag.OnBuyClick();
        EXPECT_EQ(s.ads.Pending(), 1u);
        s.ads.Answer(CallBackStatus::CALL_SUCCESS);
        EXPECT_EQ(bag.ItemPrice->GetText(), texts[watch]);
        // The 500 coins are credited as soon as the third answer arrives, while the button stays
        // off until their flight is over. After the first two answers it is usable again at once.
        EXPECT_EQ(s.scope.Coins(), start + (watch == 2 ? 500 : 0));
        EXPECT_EQ(bag.BuyButton->Interactable(), watch != 2);
    }
    // The profile counters are indexed by cell, not by pack id: pack 103 is cell 2 and uses
    // counter 2.
    EXPECT_EQ(GameRuningTimeData_Russian::Instance().PlayerData->GetAddADTime(2), 0);
    s.scope.h.Seconds(3.0f);
    EXPECT_TRUE(bag.BuyButton->Interactable());  // back when the coins have landed
    // Four presses in the loop's terms would be six, but only the three that raised an advert are
    // counted.
    EXPECT_EQ(s.scope.analytics.Count("Main_Open_COINREWARD_show"), 3);
}

TEST(AdsToReceiveForm, AOneAdvertPackPaysEveryTimeAndAFailureOrOfflineChangesNothing) {
    OfferScene s("offers-one");
    auto* form = s.Open();
    ASSERT_NE(form, nullptr);
    ShopItem_Russian& small = *form->AllItemList[0];
    ShopItem_Russian& pouch = *form->AllItemList[1];
    const long long start = s.scope.Coins();
    s.Watch(small);
    // The button is off while a payout's coins fly, so the second watch waits for them to land.
    // Two watches at 100 coins each give the 200 checked below.
    s.scope.h.Seconds(3.0f);
    s.Watch(small);
    EXPECT_EQ(s.scope.Coins(), start + 200);
    EXPECT_EQ(small.ItemPrice->GetText(), "       0/1");

    s.Watch(pouch, CallBackStatus::CALL_FALIED);
    s.scope.h.Frames(3);
    auto* msg = s.scope.Form<MsgDialogForm_Russian>(UIFormId::MsgDialog);
    ASSERT_NE(msg, nullptr);
    EXPECT_EQ(msg->mMessageTxt->GetText(), s.scope.localization->GetString("SHOP.ADLOADING"));
    EXPECT_EQ(pouch.ItemPrice->GetText(), "       0/2");
    EXPECT_TRUE(pouch.BuyButton->Interactable());
    // Closes the failure message so that the lookup after the offline press finds a new dialog and
    // not this one.
    UIExtension::CloseUIForm(*s.scope.ui, static_cast<int>(UIFormId::MsgDialog));
    s.scope.h.Frames(2);

    // The platform goes offline with the form already open, so the press itself has to notice it.
    // The request count taken next proves that no advert was asked for.
    s.scope.InstallPlatform(false);
    const int requests = s.ads.Requests();
    pouch.OnBuyClick();
    s.scope.h.Frames(3);
    EXPECT_EQ(s.ads.Requests(), requests);
    EXPECT_TRUE(pouch.BuyButton->Interactable());
    msg = s.scope.Form<MsgDialogForm_Russian>(UIFormId::MsgDialog);
    ASSERT_NE(msg, nullptr);
    EXPECT_EQ(msg->mMessageTxt->GetText(), s.scope.localization->GetString("Turntablenoweb.dec"));
}

TEST(AdsToReceiveForm, TheCountersSurviveClosingAndReopening) {
    OfferScene s("offers-reopen");
    auto* form = s.Open();
    ASSERT_NE(form, nullptr);
    s.Watch(*form->AllItemList[3]);  // 104: four adverts
    EXPECT_EQ(form->AllItemList[3]->ItemPrice->GetText(), "       1/4");
    form->OnBackClick();
    s.scope.h.Seconds(0.5f);
    EXPECT_FALSE(s.scope.IsOpen(UIFormId::AdsToReceiveForm));
    // A fresh profile from the saved settings still counts it.
    EXPECT_EQ(PlayerData::Load().GetAddADTime(3), 1);
    // The earlier pointer belonged to the closed form, so it is replaced before any cell is read
    // again.
    form = s.Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->AllItemList[3]->ItemPrice->GetText(), "       1/4");
}

TEST(AdsToReceiveForm, APackOutsideTheProfileCountersCountsItsWatchesAndPays) {
    OfferScene s("offers-extra");
    auto* tables = s.scope.tables;
    // The table is replaced before the form opens, because the cells are filled from its rows at
    // that point.
    ASSERT_TRUE(tables->DestroyDataTable<QVBuyInfo>());
    auto* table = tables->CreateDataTable<QVBuyInfo>();
    ASSERT_NE(table, nullptr);
    std::string error;
    // Pack 120 pays 700 coins after two adverts, the number just before its picture path.
    ASSERT_TRUE(
        table->ParseData("\t101\ta\tBUY.Pack1\t0\t100\t100\t-1\t0\t3\t1\tShopItem/coin_pack_1\n"
                         "\t120\tb\tBUY.Pack2\t0\t700\t500\t-1\t0\t3\t2\tShopItem/coin_pack_4\n",
                         {}, error))
        << error;
    auto* form = s.Open();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->AllItemList.size(), 2u);  // the cells beyond the rows are hidden
    ShopItem_Russian& extra = *form->AllItemList[1];
    EXPECT_EQ(extra.buyInfo->Id(), 120);
    const long long start = s.scope.Coins();
    s.Watch(extra);
    EXPECT_EQ(extra.ItemPrice->GetText(), "       1/2");
    // The default of -1 tells a missing entry from a stored zero. Pack 120 keeps its count under a
    // key made from its id.
    EXPECT_EQ(QVDictionaryData::Instance()->GetInt(AdsToReceiveForm_Russian::ExtraCounterKey(120), -1), 1);
    EXPECT_EQ(s.scope.Coins(), start);
    s.Watch(extra);
    // The first watch paid nothing; the second completes the pair, pays all 700 and starts the
    // count over.
    EXPECT_EQ(s.scope.Coins(), start + 700);
    EXPECT_EQ(extra.ItemPrice->GetText(), "       0/2");
}

}  // namespace
}  // namespace QV::Main
