// Coin and star awards on the real overlay form 10045: crediting, the counter text, the finish callbacks
// (one per call, also when a later flight cuts one short), the counter's slide in real time, and stars.
#include "game/core/award/AwardFlyAniManager_Russian.h"

#include <gtest/gtest.h>

#include "appfw/base/BaseComponent.h"
#include "appfw/event/EventComponent.h"
#include "appfw/localization/LocalizationComponent.h"
#include "appfw/resource/ResourceComponent.h"
#include "appfw/ui/UIComponent.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPrefabTypes.h"
#include "framework/ui/QVUIFormInfo.h"
#include "framework/ui/UGuiGroupHelper.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UILocalization.h"
#include "game/core/award/AwardData_Russian.h"
#include "game/core/award/QVAwardFlyingForm_Russian.h"
#include "tests/game/core/GameCoreTestSupport.h"
#include "tests/support/LogCapture.h"

namespace QV::Main {
namespace {

using testing::GameCoreScope;

// The scope member is built before SetUp runs and clears the registry; SetUp then fills the slots
// that the overlay form needs and opens it.
class AwardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The prefab types have to be known before the form is opened, because the form is built
        // from them.
        engine::RegisterUiPrefabTypes();
        QV::RegisterUILocalizationPrefabType();
        AwardFlyAniManager_Russian::RegisterForm();
        UIExtension::Init();
        auto* builtin = engine::GameObject::Create("Builtin");
        builtin->AddComponent<appfw::BaseComponent>();
        GameEntryBase::SetEvent(builtin->AddComponent<appfw::EventComponent>());
        auto* resources = builtin->AddComponent<appfw::ResourceComponent>();
        resources->SetAssetRoot(QV_TEST_ASSET_DIR);
        GameEntryBase::SetResource(resources);
        GameEntryBase::SetLocalization(builtin->AddComponent<appfw::LocalizationComponent>());
        ui = engine::GameObject::Create("UI", &builtin->transform())->AddComponent<appfw::UIComponent>();
        ui->AddUIGroup("Second", 2, UGuiGroupHelper::Factory());
        ui->AddUIGroup("Third", 3, UGuiGroupHelper::Factory());
        GameEntryBase::SetUI(ui);
        // The form is opened by its id, so the table that describes the forms comes first. A
        // failed ASSERT in SetUp also keeps the test body from running.
        ASSERT_TRUE(scope.LoadAssetTable<QVUIFormInfo>("UIFormInfo"));
        auto& state = GameRuningTimeData_Russian::Instance();
        state.PlayerData = std::make_unique<PlayerData>(PlayerData::Load());
        // The 100 behind the sums below: 150 after a flight of 50, and 130 after 10 and 20 or
        // after 30.
        state.PlayerData->PlusGold(100);
        ASSERT_TRUE(UIExtension::OpenUIForm(*ui, UIFormId::AwardFlyingForm).has_value());
        // Frames for the form to load and open; the manager's pointer to it is read after them.
        scope.headless.Frames(3);
        form = AwardFlyAniManager_Russian::Form();
        ASSERT_NE(form, nullptr);
    }
    void TearDown() override {
        // One test stops game time. If it ended early, the tests after it would otherwise stand
        // still.
        engine::Time::SetTimeScale(1.0f);
        // The manager's pointer to the form is static, so it is cleared before the scope takes the
        // scene down.
        AwardFlyAniManager_Russian::SetForm(nullptr);
        UIExtension::Init();
    }
    int Gold() const { return GameRuningTimeData_Russian::Instance().PlayerData->Gold(); }
    std::string CountText() const { return form->CoinText()->GetText(); }
    // Runs frames for that much game time from now.
    void Run(float seconds) { scope.headless.Seconds(seconds); }

    GameCoreScope scope{"award"};
    appfw::UIComponent* ui = nullptr;
    QVAwardFlyingForm_Russian* form = nullptr;
};

TEST_F(AwardTest, TheOverlayStartsWithTheCounterHiddenToTheRight) {
    EXPECT_FALSE(form->CoinHolder()->gameObject().ActiveSelf());
    // The counter waits inactive, 5 units to the right of where it is shown, which is where its
    // slide begins.
    EXPECT_FLOAT_EQ(form->CounterHiddenPosition().x - form->CounterShownPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(form->CoinHolder()->Position().x, form->CounterHiddenPosition().x);
}

TEST_F(AwardTest, CoinsAreCreditedAtOnceShownAfterHalfASecondAndFinishAfterOnePointEight) {
    int finished = 0;
    // Writes the present 100 into the counter before the award. The text can then be seen to lag
    // behind the gold, which the call below credits before a frame has run.
    form->ShowPlayerCoinCount();
    AwardFlyAniManager_Russian::CoinFly(
        {0.0f, 0.0f}, 50, [&] { ++finished; }, false);
    EXPECT_EQ(Gold(), 150);
    EXPECT_EQ(CountText(), "100");
    // The checks fall at 0.4 s (old text), 0.6 s (new text), 1.7 s (not finished), 1.9 s
    // (finished) and 2.4 s (still finished once), on both sides of the marks at 0.5 and 1.8 s.
    Run(0.4f);
    EXPECT_EQ(CountText(), "100");
    EXPECT_GT(form->CoinsInUse(), 0);
    Run(0.2f);
    EXPECT_EQ(CountText(), "150");
    Run(1.1f);  // 1.7 s
    EXPECT_EQ(finished, 0);
    Run(0.2f);  // 1.9 s
    EXPECT_EQ(finished, 1);
    Run(0.5f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(form->CoinsInUse(), 0);
}

TEST_F(AwardTest, ALaterFlightEndsTheFirstAndBothCallbacksRunOnce) {
    int first = 0;
    int second = 0;
    AwardFlyAniManager_Russian::CoinFly(
        {0.0f, 0.0f}, 10, [&] { ++first; }, false);
    // Short of the first flight's 1.8 s, so the second one cuts it off in the air.
    Run(0.3f);
    const int coinsOfTheFirst = form->CoinsInUse();
    AwardFlyAniManager_Russian::CoinFly(
        {1.0f, 1.0f}, 20, [&] { ++second; }, false);
    EXPECT_EQ(Gold(), 130);
    EXPECT_EQ(first, 1);  // told at once instead of never
    EXPECT_EQ(second, 0);
    EXPECT_LT(coinsOfTheFirst, 10);
    // Counted from the second flight. The first one's own end would have come 1.5 s into this run,
    // so a count of one afterwards shows that its old timer does not call back again.
    Run(1.7f);
    EXPECT_EQ(second, 0);
    Run(0.2f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(AwardTest, TheCounterSlidesInAndOutOnRealTime) {
    // The last argument asks for the counter to slide in and out by itself; the empty callback is
    // allowed.
    AwardFlyAniManager_Russian::CoinFly({0.0f, 0.0f}, 5, {}, true);
    Run(0.25f);
    EXPECT_TRUE(form->CoinHolder()->gameObject().ActiveSelf());
    EXPECT_NEAR(form->CoinHolder()->Position().x, form->CounterShownPosition().x, 1e-3f);
    // Stopping game time separates the two clocks: a delay counted on game time would not have
    // moved at all during the next two seconds.
    engine::Time::SetTimeScale(0.0f);
    Run(2.0f);  // the 2 s delay runs on real time while the game's time stands still
    engine::Time::SetTimeScale(1.0f);
    Run(0.25f);  // so the slide, on game time, is over a quarter second later
    EXPECT_FALSE(form->CoinHolder()->gameObject().ActiveSelf());
    EXPECT_NEAR(form->CoinHolder()->Position().x, form->CounterHiddenPosition().x, 1e-3f);
}

TEST_F(AwardTest, WithoutTheOverlayCoinsAreStillCreditedAndTheCallerTold) {
    testsupport::LogCapture log;
    AwardFlyAniManager_Russian::SetForm(nullptr);
    bool told = false;
    // No frame runs between the call and the checks, so both the credit and the callback have to
    // happen inside the call.
    AwardFlyAniManager_Russian::CoinFly({0.0f, 0.0f}, 30, [&] { told = true; });
    EXPECT_EQ(Gold(), 130);
    EXPECT_TRUE(told);
    EXPECT_TRUE(log.ErrorContains("the award overlay is not open"));
}

TEST_F(AwardTest, StarsFlyAndFinishAfterTheirDurationPlusSixTenths) {
    int finished = 0;
    AwardFlyAniManager_Russian::StarsFly({0.0f, 0.0f}, {3.0f, 2.0f, 0.0f}, 0.5f, 0, false,
                                         [&] { ++finished; });
    // The end is due at 0.5 + 0.6 = 1.1 s, so the checks at 1.05 s and 1.15 s lie on both sides of
    // it.
    Run(1.05f);
    EXPECT_EQ(finished, 0);
    Run(0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(form->StarsInUse(), 0);
    AwardFlyAniManager_Russian::StarsFly({0.0f, 0.0f}, {3.0f, 2.0f, 0.0f}, 0.5f, 4, false,
                                         [&] { ++finished; });
    Run(0.3f);
    EXPECT_EQ(form->StarsInUse(), 4);
    // Releasing gives the stars back at once but does not cancel the flight: its callback still
    // comes when its time is up, which brings the count to 2.
    AwardFlyAniManager_Russian::ReleaseAllStars();
    EXPECT_EQ(form->StarsInUse(), 0);
    Run(1.0f);
    EXPECT_EQ(finished, 2);
}

TEST(AwardData, PicturesAndScalesByKind) {
    AwardData_Russian award;
    // Path and scale are set once, before the kinds change. The coin and ticket kinds answer with
    // their own picture and scale, and the item kind returns the stored values, so these have to
    // survive the changes of Type.
    award.SetAssetPath("Shop/hat");
    award.SetAssetScale(0.5f);
    EXPECT_EQ(award.AssetPath(), "Common/ui_bg_jinbi");
    EXPECT_FLOAT_EQ(award.AssetScale(), 1.0f);
    award.Type = AwardType::Ticket;
    EXPECT_EQ(award.AssetPath(), "Common/ui_bg_tili(da)");
    EXPECT_FLOAT_EQ(award.AssetScale(), 0.8f);
    award.Type = AwardType::Item;
    EXPECT_EQ(award.AssetPath(), "Shop/hat");
    EXPECT_FLOAT_EQ(award.AssetScale(), 0.5f);
}

}  // namespace
}  // namespace QV::Main
