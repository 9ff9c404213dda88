// The game's platform decisions and the analytics shortcuts.
#include "game/core/platform/PlatformComponent.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "framework/core/GameEntryBase.h"
#include "game/core/platform/AnalyticsExtension.h"
#include "tests/support/Headless.h"
#include "tests/support/LogCapture.h"

namespace QV::Main {
namespace {

// Records what reaches the facade.
class RecordingAnalytics : public AnalyticsBase {
public:
    void OnEvent(std::string_view eventName, ParamMap* param) override {
        names.emplace_back(eventName);
        params.push_back(param != nullptr ? *param : ParamMap{});
    }
    std::vector<std::string> names;
    std::vector<ParamMap> params;
};

class PlatformComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameEntryBase::Init();
        platform = engine::GameObject::Create("Platform")->AddComponent<PlatformComponent>();
        GameEntryBase::SetPlatform(static_cast<PlatformComponentBase*>(platform));
    }
    void TearDown() override {
        PlatformComponent::SetGameQueries({});
        GameEntryBase::Init();
    }
    testsupport::Headless h;
    PlatformComponent* platform = nullptr;
};

TEST_F(PlatformComponentTest, SecondAdvertisementWhileOneShowsIsRefusedAtOnce) {
    platform->ShowADs(AdsType::AT_Interstitial, "cp_001", {});
    ASSERT_TRUE(platform->IsShowingAd());
    int calls = 0;
    CallBackStatus status = CallBackStatus::CALL_SUCCESS;
    platform->ShowADs(AdsType::AT_RewardVideo, "sp_001", [&](const QVModelBase* answer) {
        ++calls;
        if (const auto* ad = dynamic_cast<const QVAdData*>(answer)) status = ad->mStatus;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(status, CallBackStatus::CALL_FALIED);
    EXPECT_EQ(platform->TestPlaceId(), "cp_001");
}

TEST_F(PlatformComponentTest, BottomBannerOnlyInGamesThatShowBannersAndVibrationBehindTheSwitch) {
    bool banner = false;
    PlatformComponent::SetGameQueries({[&] { return banner; }, {}, {}, [] { return false; }});
    platform->ShowADs(AdsType::AT_Banner_Bottom, "ba_001", {});
    EXPECT_EQ(platform->TestPlaceId(), "");
    banner = true;
    platform->ShowADs(AdsType::AT_Banner_Bottom, "ba_001", {});
    EXPECT_EQ(platform->TestPlaceId(), "ba_001");
    platform->Vibrate(100);  // the switch is off: nothing reaches the platform side
}

TEST_F(PlatformComponentTest, NativeParametersTruncateAndGetMyScoreAnswersWithTheFailure) {
    const AdParamStruct param = platform->GetNativeAdParam("na_001", {10.7f, -3.2f}, {3e10f, 50.9f});
    EXPECT_EQ(param.mType, AdsType::AT_Native);
    EXPECT_EQ(param.mPosX, 10);
    EXPECT_EQ(param.mPosY, -3);
    EXPECT_EQ(param.mWidth, INT_MIN);
    EXPECT_EQ(param.mHeight, 50);
    int calls = 0;
    std::int64_t score = 0;
    platform->GetMyScore("board", [&](std::int64_t s) {
        ++calls;
        score = s;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(score, -1);
}

TEST_F(PlatformComponentTest, BackgroundPauseIgnoredWhileNoGameRunsAndScreenScaleParses) {
    PlatformComponent::SetGameQueries({{}, [] { return false; }, [] { return false; }, {}});
    EXPECT_TRUE(platform->OnNativeMessage("GamePause", ""));
    EXPECT_TRUE(platform->OnNativeMessage("SetScreenSc", "1.25"));
    EXPECT_FLOAT_EQ(platform->ScreenSc, 1.25f);
    testsupport::LogCapture logs;
    platform->SetScreenSc("wide");
    EXPECT_FLOAT_EQ(platform->ScreenSc, 1.25f);
    EXPECT_TRUE(logs.WarningContains("not a number"));
}

TEST_F(PlatformComponentTest, SendGameEventSendsACopyAndLeavesTheCallersMapAlone) {
    RecordingAnalytics analytics;
    AnalyticsExtension::ParamMap mine;
    mine["level"] = "3";
    AnalyticsExtension::SendGameEvent(analytics, "Game_Start", &mine);
    ASSERT_EQ(analytics.names.size(), 1u);
    EXPECT_EQ(analytics.params[0].at("level"), "3");
    EXPECT_EQ(analytics.params[0].at("game_event"), "1");
    EXPECT_EQ(mine.size(), 1u);  // still the caller's, unchanged
    EXPECT_EQ(mine.at("level"), "3");
    AnalyticsExtension::SendGameEvent(analytics, "Game_End");
    EXPECT_EQ(analytics.params[1].size(), 1u);
    AnalyticsExtension::DimensionNameNew(analytics, "first_game_run", "FRUITDUEL");
    EXPECT_EQ(analytics.params[2].at("qv_name"), "FRUITDUEL");
    AnalyticsExtension::OnSpaceWarRound(analytics, 2, 7);
    EXPECT_EQ(analytics.names[3], "GAME_SPACEWAR_ROUND7");
    EXPECT_EQ(analytics.params[3].at("qv_name"), "2");
}

}  // namespace
}  // namespace QV::Main
