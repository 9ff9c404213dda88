// The prize wheel and its coin gift driven as state machines: a free spin a day by full date, spins after a
// watched advertisement, the drawn sector reached on the fixed step, the way back after every spin, and the
// coin gift paid exactly once whatever is pressed during the advertisement and the flight.
#include <cmath>
#include <cstdio>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/core/SettingObjectStore.h"
#include "game/core/award/GivenData.h"
#include "game/shell/GetGoldForm_Russian.h"
#include "game/shell/MetaRules.h"
#include "game/shell/ShellDialogs.h"
#include "game/shell/WheelSurfForm_Russian.h"
#include "tests/game/shell/ShellTestSupport.h"
#include "tests/support/LogCapture.h"

namespace QV::Main {
namespace {

using testing::ScriptedAds;
using testing::ShellScope;
using RollState = WheelSurfForm_Russian::RollState;

float Norm(float a) {
    return MetaRules::WheelSlowDownStart(a);
}

// The draw r = floor(u x 101) of the next spin.
void ScriptDraw(int r) {
    engine::Random::PushScripted((static_cast<float>(r) + 0.5f) / 101.0f);
}

WheelSurfForm_Russian* OpenWheel(ShellScope& scope) {
    EXPECT_TRUE(UIExtension::OpenUIForm(*scope.ui, UIFormId::WheelSurfForm).has_value());
    scope.h.Frames(3);
    return scope.Form<WheelSurfForm_Russian>(UIFormId::WheelSurfForm);
}

// Runs the spin to its end on the fixed step, checking that the slow-down starts where the body is.
void RunSpin(ShellScope& scope, WheelSurfForm_Russian& wheel) {
    const float dt = 1.0f / 60.0f;
    float before = wheel.rotateWhell->LocalEulerAngles().z;
    RollState state = wheel.curState;
    for (int frame = 0; frame < 60 * 20 && wheel.curState != RollState::None; ++frame) {
        scope.h.Frame();
        const float after = wheel.rotateWhell->LocalEulerAngles().z;
        if (state == RollState::SpeedUp && wheel.curState != RollState::SpeedUp) {
            // The frame of the change: full speed for the frame, then one slow-down step from that angle.
            const float start = Norm(before - wheel.MaxSpeed * dt);
            const float expected = MetaRules::WheelSlowDownStep(start, wheel.endAngle, dt, wheel.k);
            EXPECT_NEAR(Norm(after), Norm(expected), 0.2f);
        }
        before = after;
        state = wheel.curState;
    }
    ASSERT_EQ(wheel.curState, RollState::None);
}

TEST(WheelSurfForm, FreeSpinEndsOnTheDrawnSectorPaysTicketsAndGivesTheWayBack) {
    ShellScope scope("wheel-free");
    scope.OpenOverlay();
    ScriptedAds ads;
    scope.SetDate(2026, 12, 5);
    auto* wheel = OpenWheel(scope);
    ASSERT_NE(wheel, nullptr);
    // The sectors come from the table; the counts are shown on the wheel.
    ASSERT_EQ(GameRuningTimeData_Russian::Instance().WheelSurfAwards.size(), 8u);
    EXPECT_EQ(wheel->awardCount[7]->GetText(), "500");
    EXPECT_TRUE(wheel->img_free->ActiveSelf());
    EXPECT_FALSE(wheel->img_rv->ActiveSelf());
    EXPECT_TRUE(wheel->m_BtnBack->gameObject().ActiveSelf());

    ScriptDraw(98);  // roll 4: sector 4, two tickets
    const int tickets = GameRuningTimeData_Russian::Instance().PlayerData->Ticket();
    wheel->OnStartBtnClicked();
    EXPECT_EQ(ads.Requests(), 0);
    EXPECT_EQ(wheel->curState, RollState::SpeedUp);
    EXPECT_EQ(wheel->rollID, 4);
    EXPECT_FALSE(wheel->m_BtnBack->gameObject().ActiveSelf());
    // Start and back do nothing while the wheel turns.
    scope.h.Seconds(0.5f);
    wheel->OnStartBtnClicked();
    wheel->OnBackBtnClicked();
    scope.h.Seconds(0.5f);
    EXPECT_TRUE(scope.IsOpen(UIFormId::WheelSurfForm));
    EXPECT_EQ(wheel->rollID, 4);
    EXPECT_EQ(ads.Requests(), 0);

    RunSpin(scope, *wheel);
    EXPECT_NEAR(Norm(wheel->rotateWhell->LocalEulerAngles().z), 45.0f * 4 + 22.5f, 1.0f);
    scope.h.Frame();
    std::printf("wheel after the spin drawn to %s\n", scope.SavePng("Shell_Wheel_AfterSpin").c_str());
    EXPECT_EQ(GameRuningTimeData_Russian::Instance().PlayerData->Ticket(), tickets + 2);
    // After a ticket sector the way out is back, and the next spin shows the advertisement face.
    EXPECT_TRUE(wheel->m_BtnBack->gameObject().ActiveSelf());
    EXPECT_TRUE(wheel->img_rv->ActiveSelf());
    EXPECT_FALSE(wheel->img_free->ActiveSelf());
    EXPECT_FALSE(scope.IsOpen(UIFormId::GetGold));
    // The full date is stored and saved.
    appfw::SettingComponent reread(scope.setting->FilePath());
    EXPECT_EQ(reread.GetInt(WheelSurfForm_Russian::FreeWheelTimeKey, -1), 20261205);

    wheel->OnBackBtnClicked();
    scope.h.Seconds(0.5f);
    EXPECT_FALSE(scope.IsOpen(UIFormId::WheelSurfForm));
}

TEST(WheelSurfForm, TheSecondSpinOfADayNeedsAWatchedAdvertAndACoinSectorOpensTheGift) {
    ShellScope scope("wheel-ad");
    scope.OpenOverlay();
    ScriptedAds ads;
    scope.SetDate(2026, 12, 5);
    scope.setting->SetInt(WheelSurfForm_Russian::FreeWheelTimeKey, 20261205);
    auto* wheel = OpenWheel(scope);
    ASSERT_NE(wheel, nullptr);
    EXPECT_TRUE(wheel->img_rv->ActiveSelf());

    wheel->OnStartBtnClicked();
    EXPECT_EQ(ads.Requests(), 1);
    EXPECT_EQ(wheel->curState, RollState::None);
    ads.Answer(CallBackStatus::CALL_FALIED);
    scope.h.Frames(3);
    EXPECT_EQ(wheel->curState, RollState::None);
    auto* msg = scope.Form<MsgDialogForm_Russian>(UIFormId::MsgDialog);
    ASSERT_NE(msg, nullptr);
    EXPECT_EQ(msg->mMessageTxt->GetText(), scope.localization->GetString("SHOP.ADLOADING"));
    UIExtension::CloseUIForm(*scope.ui, static_cast<int>(UIFormId::MsgDialog));

    ScriptDraw(40);  // roll 1: sector 7, 500 coins
    wheel->OnStartBtnClicked();
    ASSERT_EQ(ads.Requests(), 2);
    ads.Answer(CallBackStatus::CALL_SUCCESS);
    EXPECT_EQ(wheel->curState, RollState::SpeedUp);
    RunSpin(scope, *wheel);
    EXPECT_NEAR(Norm(wheel->rotateWhell->LocalEulerAngles().z), 45.0f * 7 + 22.5f, 1.0f);
    scope.h.Frames(3);
    auto* gift = scope.Form<GetGoldForm_Russian>(UIFormId::GetGold);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->rewardNum, 500);
    EXPECT_EQ(gift->enterForm, EnterForm::WheelForm);
    EXPECT_EQ(gift->goldNum->GetText(), "500");

    // The same day of the next month is another day: its first spin is free.
    scope.SetDate(2027, 1, 5);
    EXPECT_FALSE(wheel->RvSpinWheel());
}

TEST(WheelSurfForm, ASpinStampedInTheFutureOrUnreadableCountsAsTodaysSpin) {
    struct Case {
        const char* stored;
        bool unreadable;
        int freeAgainOn;  // day of December 2026
    };
    for (const Case c : {Case{"20261209", false, 10}, Case{"5", true, 6}, Case{"twelfth", true, 6},
                         Case{"20261399", true, 6}}) {
        SCOPED_TRACE(c.stored);
        ShellScope scope("wheel-stamp");
        testsupport::LogCapture log;
        scope.SetDate(2026, 12, 5);
        scope.setting->SetString(WheelSurfForm_Russian::FreeWheelTimeKey, c.stored);
        const std::string backup =
            SettingObjectStore::BackupPath(*scope.setting, WheelSurfForm_Russian::FreeWheelTimeKey);
        auto* wheel = OpenWheel(scope);
        ASSERT_NE(wheel, nullptr);
        EXPECT_TRUE(wheel->img_rv->ActiveSelf());
        EXPECT_TRUE(wheel->RvSpinWheel());
        EXPECT_EQ(log.ErrorContains(WheelSurfForm_Russian::FreeWheelTimeKey), c.unreadable);
        EXPECT_EQ(std::filesystem::exists(backup), c.unreadable);
        scope.SetDate(2026, 12, c.freeAgainOn - 1);
        EXPECT_TRUE(wheel->RvSpinWheel());
        scope.SetDate(2026, 12, c.freeAgainOn);
        EXPECT_FALSE(wheel->RvSpinWheel());
    }
}

struct GiftScene {
    explicit GiftScene(const char* label, int coins) : scope(label) {
        scope.OpenOverlay();
        EXPECT_TRUE(UIExtension::OpenUIForm(*scope.ui, UIFormId::WheelSurfForm).has_value());
        EXPECT_TRUE(
            UIExtension::OpenUIForm(*scope.ui, UIFormId::GetGold, GivenData{EnterForm::WheelForm, coins})
                .has_value());
        scope.h.Frames(3);
        gift = scope.Form<GetGoldForm_Russian>(UIFormId::GetGold);
        start = scope.Coins();
    }
    bool ButtonsLive() const { return gift->btnCollect->Interactable() && gift->adCollect->Interactable(); }
    bool ButtonsOff() const { return !gift->btnCollect->Interactable() && !gift->adCollect->Interactable(); }
    ShellScope scope;
    ScriptedAds ads;
    GetGoldForm_Russian* gift = nullptr;
    long long start = 0;
};

TEST(GetGoldForm, ThePlainCollectPaysTheAmountOnceAndClosesTheGiftAndTheWheelAfterTheFlight) {
    GiftScene s("gift-plain", 100);
    ASSERT_NE(s.gift, nullptr);
    EXPECT_TRUE(s.ButtonsLive());
    s.gift->OnBtnCollectClick();
    EXPECT_EQ(s.scope.Coins(), s.start + 100);  // credited when the flight starts
    EXPECT_TRUE(s.ButtonsOff());
    s.gift->OnBtnCollectClick();
    s.gift->OnAdCollectClick();
    EXPECT_EQ(s.ads.Requests(), 0);
    s.scope.h.Seconds(0.5f);
    EXPECT_TRUE(s.scope.IsOpen(UIFormId::GetGold));  // closes only at the end of the flight
    s.scope.h.Seconds(3.0f);
    EXPECT_FALSE(s.scope.IsOpen(UIFormId::GetGold));
    EXPECT_FALSE(s.scope.IsOpen(UIFormId::WheelSurfForm));
    EXPECT_EQ(s.scope.Coins(), s.start + 100);
}

TEST(GetGoldForm, TheTripleCollectPaysOnceWhileTheVideoShowsPastThreeSecondsAndCollectDuringTheFlight) {
    GiftScene s("gift-triple", 100);
    ASSERT_NE(s.gift, nullptr);
    s.gift->OnAdCollectClick();
    EXPECT_EQ(s.ads.Requests(), 1);
    EXPECT_TRUE(s.ButtonsOff());
    // The video is still on screen after 3 s: the buttons stay off.
    s.scope.h.Seconds(3.5f);
    EXPECT_TRUE(s.ButtonsOff());
    s.ads.Answer(CallBackStatus::CALL_SUCCESS);
    EXPECT_EQ(s.scope.Coins(), s.start + 300);
    EXPECT_TRUE(s.gift->Paid());
    EXPECT_TRUE(s.ButtonsOff());
    // "Collect" during the coin flight pays nothing more.
    s.gift->OnBtnCollectClick();
    s.gift->OnAdCollectClick();
    EXPECT_EQ(s.ads.Requests(), 1);
    s.scope.h.Seconds(4.0f);
    EXPECT_FALSE(s.scope.IsOpen(UIFormId::GetGold));
    EXPECT_EQ(s.scope.Coins(), s.start + 300);
}

TEST(GetGoldForm, AnAdvertSlowToAnswerKeepsTheButtonsOffAndAfterItsLateFailureOnlyThePlainCollectPays) {
    GiftScene s("gift-late", 100);
    ASSERT_NE(s.gift, nullptr);
    s.gift->OnAdCollectClick();
    // Past the 3 s re-enable the platform still counts the video on screen: the buttons stay off.
    s.scope.h.Seconds(3.5f);
    EXPECT_TRUE(s.ButtonsOff());
    EXPECT_EQ(s.scope.Coins(), s.start);
    s.ads.Answer(CallBackStatus::CALL_FALIED);
    s.scope.h.Frames(3);
    EXPECT_TRUE(s.ButtonsLive());
    s.gift->OnBtnCollectClick();
    EXPECT_EQ(s.scope.Coins(), s.start + 100);
    // Once paid, the tripled collect asks for nothing more.
    s.gift->OnAdCollectClick();
    EXPECT_EQ(s.ads.Requests(), 1);
    s.scope.h.Seconds(4.0f);
    EXPECT_FALSE(s.scope.IsOpen(UIFormId::GetGold));
    EXPECT_EQ(s.scope.Coins(), s.start + 100);
}

TEST(GetGoldForm, AFailedAdvertSaysSoAndLeavesThePlainCollect) {
    GiftScene s("gift-failed", 100);
    ASSERT_NE(s.gift, nullptr);
    s.gift->OnAdCollectClick();
    s.ads.Answer(CallBackStatus::CALL_FALIED);
    s.scope.h.Frames(3);
    EXPECT_TRUE(s.scope.IsOpen(UIFormId::MsgDialog));
    EXPECT_TRUE(s.ButtonsLive());
    EXPECT_EQ(s.scope.Coins(), s.start);
    s.gift->OnBtnCollectClick();
    s.gift->OnBtnCollectClick();
    s.scope.h.Seconds(4.0f);
    EXPECT_EQ(s.scope.Coins(), s.start + 100);
    EXPECT_FALSE(s.scope.IsOpen(UIFormId::GetGold));
}

}  // namespace
}  // namespace QV::Main
