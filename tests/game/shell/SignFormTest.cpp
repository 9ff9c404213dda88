// The sign-in calendar driven as a state machine over the local date: one claim a day (plain or tripled
// after a watched advertisement), the day cells, the day-5 rollover and the saved state.
#include <gtest/gtest.h>

#include "appfw/event/EventHandler.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVNotification.h"
#include "game/shell/ShellDialogs.h"
#include "game/shell/SignForm_Russian.h"
#include "tests/game/shell/ShellTestSupport.h"

namespace QV::Main {
namespace {

using testing::ScriptedAds;
using testing::ShellScope;

// Calls the sign-in form's button handlers directly under a set date and scripted advertisement
// answers, then reads back the wallet, the day cells, the analytics counts and the sign manager. A
// scene opens the form and hands out its cells. A claim credits its coins at the press, and the
// form closes only after the coin flight, so tests check the balance first and run the flight
// afterwards. The manager is a singleton shared by the form and the tests, so claims made through
// the form show up in it at once.
struct RefreshCounter {
    RefreshCounter() { QVNotification::AddNotification(Constant::Notification::EID_PRO_MAIN, Handler()); }
    // Unsubscribes with a handler rebuilt from the same object and method. Without this the
    // notification list would go on pointing at a destroyed counter.
    ~RefreshCounter() { QVNotification::RemoveNotification(Constant::Notification::EID_PRO_MAIN, Handler()); }
    appfw::EventHandler Handler() { return appfw::EventHandler::Member<&RefreshCounter::On>(this); }
    void On(const void*, appfw::GameEventArgs& e) {
        // The id carries other events too, so the type name picks out the refresh, and arguments
        // of another class come back as null.
        const QVEventArgs* args = QVEventArgs::From(e);
        if (args != nullptr && args->EventType == "RefreshSign") ++count;
    }
    int count = 0;
};

struct SignScene {
    explicit SignScene(const char* label) : scope(label) {
        scope.OpenOverlay();
        // True means online; the offline test installs the platform again with false.
        scope.InstallPlatform(true);
    }
    // A failed open is recorded but does not stop the test, so callers must check the result for
    // null. The frames let the form finish opening before it is looked up.
    SignForm_Russian* Open() {
        EXPECT_TRUE(UIExtension::OpenUIForm(*scope.ui, UIFormId::Sign).has_value());
        scope.h.Frames(3);
        return scope.Form<SignForm_Russian>(UIFormId::Sign);
    }
    SignItem_Russian* Cell(SignForm_Russian& form, int day) {
        engine::Transform* content = form.m_ScorllList->ScrollRect()->Content();
        // Days count from 1 and children from 0, so day 5 reads child 4. This relies on the cells
        // being the first children, in day order. Day 0 would wrap to a huge index.
        engine::Transform* cell = content->GetChild(static_cast<std::size_t>(day - 1));
        return cell != nullptr ? cell->gameObject().GetComponent<SignItem_Russian>() : nullptr;
    }
    // Ten coins 0.05 s apart, each 0.7 s in the air, and 0.6 s to settle: 1.8 s.
    void RunFlight() { scope.h.Seconds(2.2f); }
    // Declared first, so it is built before the advertisements and the counter and destroyed after
    // them.
    ShellScope scope;
    ScriptedAds ads;
    RefreshCounter refresh;
};

TEST(SignForm, TheDayCellsShowTheCycleAndAPlainClaimPaysOnceADay) {
    SignScene s("sign-plain");
    const long long start = s.scope.Coins();
    auto* form = s.Open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->btnCollect->Interactable());
    const char* rewards[] = {"50", "80", "120", "160", "300"};
    for (int day = 1; day <= 5; ++day) {
        SCOPED_TRACE(day);
        SignItem_Russian* cell = s.Cell(*form, day);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->mDay, day);
        // Every child the cell binds is in the day-cell asset.
        for (const void* bound :
             {static_cast<const void*>(cell->mainBg), static_cast<const void*>(cell->itemImg),
              static_cast<const void*>(cell->star), static_cast<const void*>(cell->signed_)})
            EXPECT_NE(bound, nullptr);
        EXPECT_EQ(cell->rewardNum->GetText(), rewards[day - 1]);  // day 5 shows what it pays
        EXPECT_EQ(cell->dayNum->GetText(), "Day " + std::to_string(day));
        // The frame kuang marks only the day to be claimed next, while the halo is fixed to days 4
        // and 5 whatever the state.
        EXPECT_EQ(cell->kuang->gameObject().ActiveSelf(), day == 1);
        EXPECT_FALSE(cell->signed_->gameObject().ActiveSelf());
        EXPECT_EQ(cell->halo->gameObject().ActiveSelf(), day >= 4);
    }

    // No frame runs between the press and the checks: the coins, the day flag and the event must
    // all be in place when the handler returns.
    form->OnBtnCollectClick();
    EXPECT_EQ(s.scope.Coins(), start + 50);
    EXPECT_TRUE(SignManager_Russian::Instance().GetIsSign(1));
    EXPECT_EQ(SignManager_Russian::Instance().CurrentSignDay(), 2);
    EXPECT_EQ(s.scope.analytics.Count("Main_Open_sign_one_click"), 1);
    EXPECT_FALSE(form->btnClose->gameObject().ActiveSelf());
    // A second press of either claim during the flight does nothing.
    form->OnBtnCollectClick();
    form->OnBtn3XCollectClick();
    // No request shows that the tripled press was stopped before it reached the advertisement.
    EXPECT_EQ(s.ads.Requests(), 0);
    s.scope.h.Frames(2);
    EXPECT_EQ(s.refresh.count, 1);
    EXPECT_TRUE(s.scope.IsOpen(UIFormId::Sign));
    s.RunFlight();
    EXPECT_FALSE(s.scope.IsOpen(UIFormId::Sign));
    // The flight is only for show: the balance is the same as right after the press.
    EXPECT_EQ(s.scope.Coins(), start + 50);

    // The same day: no claim of either kind.
    form = s.Open();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->btnCollect->Interactable());
    EXPECT_TRUE(s.Cell(*form, 1)->signed_->gameObject().ActiveSelf());
    // The frame has moved to day 2 although that day cannot be claimed until the date changes.
    EXPECT_TRUE(s.Cell(*form, 2)->kuang->gameObject().ActiveSelf());
    // Calling the handlers directly goes past the disabled button, so this tests the handlers' own
    // refusal.
    form->OnBtnCollectClick();
    form->OnBtn3XCollectClick();
    EXPECT_EQ(s.ads.Requests(), 0);
    EXPECT_EQ(s.scope.Coins(), start + 50);
    EXPECT_TRUE(s.scope.IsOpen(UIFormId::Sign));
}

TEST(SignForm, TheTripleClaimNeedsAWatchedAdvertAndPaysThreeTimesTheDay) {
    SignScene s("sign-triple");
    const long long start = s.scope.Coins();
    auto* form = s.Open();
    ASSERT_NE(form, nullptr);
    form->OnBtn3XCollectClick();
    EXPECT_EQ(s.ads.Requests(), 1);
    EXPECT_TRUE(form->Claiming());
    // A failed advertisement must use up nothing: the day stays 1, the form stays open and the
    // claiming flag clears, or the retry below would be refused.
    s.ads.Answer(CallBackStatus::CALL_FALIED);
    s.scope.h.Frames(3);
    auto* msg = s.scope.Form<MsgDialogForm_Russian>(UIFormId::MsgDialog);
    ASSERT_NE(msg, nullptr);
    EXPECT_EQ(msg->mMessageTxt->GetText(), s.scope.localization->GetString("SHOP.ADLOADING"));
    EXPECT_EQ(s.scope.Coins(), start);
    EXPECT_EQ(SignManager_Russian::Instance().CurrentSignDay(), 1);
    EXPECT_TRUE(s.scope.IsOpen(UIFormId::Sign));
    EXPECT_FALSE(form->Claiming());

    form->OnBtn3XCollectClick();
    ASSERT_EQ(s.ads.Requests(), 2);
    s.ads.Answer(CallBackStatus::CALL_SUCCESS);
    EXPECT_EQ(s.scope.Coins(), start + 3 * 50);
    EXPECT_EQ(SignManager_Russian::Instance().CurrentSignDay(), 2);
    EXPECT_EQ(s.scope.analytics.Count("Main_Open_COINREWARD_sign_show"), 1);
    s.RunFlight();
    EXPECT_FALSE(s.scope.IsOpen(UIFormId::Sign));
}

TEST(SignForm, DayFiveStartsTheSecondCycleAndTheStateSurvivesARestart) {
    SignScene s("sign-cycle");
    const long long start = s.scope.Coins();
    for (int day = 1; day <= 5; ++day) {
        SCOPED_TRACE(day);
        // Gives the dates 21 to 25 December, one new day for each claim; on an unchanged date the
        // second claim would be refused.
        s.scope.SetDate(2026, 12, 20 + day);
        auto* form = s.Open();
        ASSERT_NE(form, nullptr);
        form->OnBtnCollectClick();
        s.RunFlight();
        ASSERT_FALSE(s.scope.IsOpen(UIFormId::Sign));
        if (day == 3) {
            // A restart reads the same cycle back from the saved settings.
            appfw::SettingComponent reread(s.scope.setting->FilePath());
            GameEntryBase::SetSetting(&reread);
            // Drops the state held in memory, so the values checked next can only come from the
            // file.
            SignManager_Russian::Instance().ResetState();
            ASSERT_TRUE(SignManager_Russian::Instance().Init());
            EXPECT_EQ(SignManager_Russian::Instance().CurrentSignDay(), 4);
            EXPECT_TRUE(SignManager_Russian::Instance().GetIsSign(3));
            // The date is still the 23rd, whose claim was saved, so a restart does not grant a
            // second one.
            EXPECT_FALSE(SignManager_Russian::Instance().CanDoSign());
            // The reread component dies with this block, so the global pointer must go back to the
            // scene's own settings before then.
            GameEntryBase::SetSetting(s.scope.setting.get());
            SignManager_Russian::Instance().ResetState();
            ASSERT_TRUE(SignManager_Russian::Instance().Init());
        }
    }
    EXPECT_EQ(s.scope.Coins(), start + 50 + 80 + 120 + 160 + 300);
    const SignManager_Russian& sign = SignManager_Russian::Instance();
    // The fifth claim wraps the day to 1, raises the cycle to 2 and clears all five flags
    // together.
    EXPECT_EQ(sign.CurrentSignDay(), 1);
    EXPECT_EQ(sign.SignCycleNum(), 2);
    for (int day = 1; day <= 5; ++day) EXPECT_FALSE(sign.GetIsSign(day)) << day;
    EXPECT_EQ(s.scope.analytics.Count("Main_Open_sign_five_click"), 1);
    // The second cycle sends no day events.
    s.scope.SetDate(2026, 12, 26);
    auto* form = s.Open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(s.Cell(*form, 1)->kuang->gameObject().ActiveSelf());
    form->OnBtnCollectClick();
    // Still 1, left from the first cycle's claim.
    EXPECT_EQ(s.scope.analytics.Count("Main_Open_sign_one_click"), 1);
    s.RunFlight();
}

TEST(SignForm, OfflineAClaimClosesTheCalendarWithTheNoticeAndClaimsNothing) {
    SignScene s("sign-offline");
    s.scope.InstallPlatform(false);
    const long long start = s.scope.Coins();
    auto* form = s.Open();
    ASSERT_NE(form, nullptr);
    // The calendar opens offline as well; it is the press that is turned away, and the day stays
    // open to claim.
    form->OnBtnCollectClick();
    s.scope.h.Frames(3);
    EXPECT_FALSE(s.scope.IsOpen(UIFormId::Sign));
    auto* msg = s.scope.Form<MsgDialogForm_Russian>(UIFormId::MsgDialog);
    ASSERT_NE(msg, nullptr);
    EXPECT_EQ(msg->mMessageTxt->GetText(), s.scope.localization->GetString("Turntablenoweb.dec"));
    EXPECT_EQ(s.scope.Coins(), start);
    EXPECT_TRUE(SignManager_Russian::Instance().CanDoSign());
}

}  // namespace
}  // namespace QV::Main
