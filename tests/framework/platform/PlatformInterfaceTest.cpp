// The editor simulation: readiness, delayed show and close reports, panels, channel and login.
#include "framework/platform/PlatformInterface.h"

#include <gtest/gtest.h>

#include "framework/platform/NetLoginData.h"
#include "tests/framework/platform/BridgeTestSupport.h"

namespace QV {
namespace {

using Kind = EditorAdPanels::Kind;

class PlatformInterfaceTest : public ::testing::Test, public testing::BridgeFixture {
protected:
    PlatformInterface& Sim() {
        if (!sim) sim = std::make_unique<PlatformInterface>(log.Receiver());
        return *sim;
    }
    // InitSdk, then the frame in which the banners become ready.
    void StartReady() {
        Sim().InitSdk(0);
        headless.Frame();
        log.messages.clear();
    }

    testing::MessageLog log;
    std::unique_ptr<PlatformInterface> sim;
};

TEST_F(PlatformInterfaceTest, BannersBecomeReadyOneFrameAfterInit) {
    Sim().InitSdk(0);
    EXPECT_FALSE(Sim().CheckAd(AdsType::AT_Banner_Bottom, "b"));
    EXPECT_FALSE(Sim().CheckAd(AdsType::AT_Banner_Top, "t"));
    EXPECT_FALSE(Sim().CheckAd(AdsType::AT_NativeBanner, "n"));
    headless.Frame();
    EXPECT_TRUE(Sim().CheckAd(AdsType::AT_Banner_Bottom, "b"));
    EXPECT_TRUE(Sim().CheckAd(AdsType::AT_Banner_Top, "t"));
    EXPECT_TRUE(Sim().CheckAd(AdsType::AT_NativeBanner, "n"));
    EXPECT_TRUE(Sim().CheckAd(AdsType::AT_Native, "x"));
    EXPECT_TRUE(Sim().CheckAd(AdsType::AT_RewardVideo, "sp_001")) << "no video panel wanted: always ready";
}

TEST_F(PlatformInterfaceTest, RewardedShowWithoutPanelReportsShowThenSuccessAfterOneTick) {
    StartReady();
    Sim().ShowAd(AdsType::AT_RewardVideo, "sp_001", 0, 0);
    EXPECT_TRUE(log.messages.empty()) << "answers wait for the 0.01 s timer";
    headless.Frame();
    ASSERT_EQ(log.messages.size(), 2u);
    EXPECT_EQ(log.messages[0].method, "AdStatusListen");
    EXPECT_EQ(log.Ad(0).mStatus, CallBackStatus::CALL_AD_SHOW);
    EXPECT_EQ(log.Ad(0).mPlaceId, "sp_001");
    EXPECT_EQ(log.messages[1].method, "OnVideoAdReward");
    EXPECT_EQ(log.Ad(1).mStatus, CallBackStatus::CALL_SUCCESS);
    EXPECT_EQ(log.Ad(1).mType, AdsType::AT_RewardVideo);
}

TEST_F(PlatformInterfaceTest, FullScreenVideoReportsTheShowAndNoResult) {
    StartReady();
    Sim().ShowAd(AdsType::AT_FullScreenVideo, "fs", 0, 0);
    headless.Frames(3);
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0].method, "AdStatusListen");
    EXPECT_EQ(log.Ad(0).mStatus, CallBackStatus::CALL_AD_SHOW);
}

TEST_F(PlatformInterfaceTest, BannerShownBeforeReadyAndClosedBeforeItsTimerReportsNothing) {
    Sim().InitSdk(0);
    Sim().ShowAd(AdsType::AT_Banner_Bottom, "bn", 0, 0);
    Sim().CloseAd(static_cast<int>(AdsType::AT_Banner_Bottom));
    headless.Frames(5);
    EXPECT_TRUE(log.messages.empty());
}

TEST_F(PlatformInterfaceTest, PendingBannerThatFiredIsClosedWithAReport) {
    Sim().InitSdk(0);
    Sim().ShowAd(AdsType::AT_Banner_Bottom, "bn", 0, 0);
    Sim().ShowAd(AdsType::AT_Banner_Bottom, "bn2", 0, 0);
    headless.Frame();
    ASSERT_EQ(log.messages.size(), 2u) << "the second pending show replaced the first";
    EXPECT_EQ(log.Ad(0).mPlaceId, "bn2");
    EXPECT_EQ(log.Ad(1).mStatus, CallBackStatus::CALL_SUCCESS);
    Sim().CloseAd(static_cast<int>(AdsType::AT_Banner_Bottom));
    EXPECT_EQ(log.messages.size(), 2u);
    headless.Frame();
    ASSERT_EQ(log.messages.size(), 3u);
    EXPECT_EQ(log.messages[2].method, "AdStatusListen");
    EXPECT_EQ(log.Ad(2).mStatus, CallBackStatus::CALL_CLOSE);
    EXPECT_EQ(log.Ad(2).mType, AdsType::AT_Banner_Bottom);
}

TEST_F(PlatformInterfaceTest, BannerPanelsShowTheKindAndHideOnClose) {
    testing::SetAdFlag(config, "CanShowBannerView", true);
    StartReady();
    AdParam request;
    request.mType = AdsType::AT_NativeBanner;
    request.mCpPlaceId = "nb";
    EXPECT_TRUE(Sim().CheckConfigAd(request.ToJson()));
    Sim().ShowConfigAd(request.ToJson());
    headless.Frame();
    EXPECT_TRUE(Sim().Panels().Get(Kind::BottomBanner).visible);
    EXPECT_EQ(Sim().Panels().Get(Kind::BottomBanner).text, "AT_NativeBanner");
    Sim().ShowAd(AdsType::AT_Banner_Top, "top", 0, 0);
    headless.Frame();
    EXPECT_TRUE(Sim().Panels().Get(Kind::TopBanner).visible);
    Sim().CloseConfigAd(request.ToJson());
    headless.Frame();
    EXPECT_FALSE(Sim().Panels().Get(Kind::BottomBanner).visible);
    EXPECT_TRUE(Sim().Panels().Get(Kind::TopBanner).visible);
    EXPECT_EQ(log.messages.back().method, "AdStatusListen");
    EXPECT_EQ(log.Ad(log.messages.size() - 1).mStatus, CallBackStatus::CALL_CLOSE);
}

TEST_F(PlatformInterfaceTest, VideoPanelAnswersWhenItsCloseButtonIsPressed) {
    testing::SetAdFlag(config, "CanShowVideoView", true);
    StartReady();
    EXPECT_TRUE(Sim().CheckAd(AdsType::AT_Interstitial, "cp_001")) << "the panel exists";
    Sim().ShowAd(AdsType::AT_RewardVideo, "sp_001", 0, 0);
    headless.Frames(3);
    ASSERT_EQ(log.messages.size(), 1u) << "only the show report until the button";
    const EditorAdPanels::Panel& video = Sim().Panels().Get(Kind::Video);
    EXPECT_TRUE(video.visible);
    EXPECT_EQ(video.text, "AT_RewardVideo");
    EXPECT_TRUE(Sim().Panels().PressClose(Kind::Video));
    ASSERT_EQ(log.messages.size(), 2u);
    EXPECT_EQ(log.messages[1].method, "OnVideoAdReward");
    EXPECT_EQ(log.Ad(1).mStatus, CallBackStatus::CALL_SUCCESS);
    EXPECT_FALSE(video.visible);
    EXPECT_FALSE(Sim().Panels().PressClose(Kind::Video)) << "a hidden panel has nothing to press";
}

TEST_F(PlatformInterfaceTest, VideoPanelWithoutButtonAnswersAtOnce) {
    testing::SetAdFlag(config, "CanShowVideoView", true);
    StartReady();
    Sim().Panels().Create(Kind::Video, /*hasCloseButton=*/false);
    Sim().ShowAd(AdsType::AT_Interstitial, "cp_001", 0, 0);
    headless.Frame();
    ASSERT_EQ(log.messages.size(), 2u);
    EXPECT_EQ(log.Ad(1).mStatus, CallBackStatus::CALL_SUCCESS);
    EXPECT_FALSE(Sim().Panels().Get(Kind::Video).visible);
}

TEST_F(PlatformInterfaceTest, EveryEventAndAdvertIsRecordedInOrder) {
    StartReady();
    Sim().OnEventCount("main_open", R"({"game_event":"1"})");
    Sim().ShowAd(AdsType::AT_Banner_Bottom, "ba_001", 0, 0);
    AdParam param = AdParam::CreateParam();
    param.mType = AdsType::AT_NativeBanner;
    param.mCpPlaceId = "na_002";
    Sim().ShowConfigAd(param.ToJson());
    Sim().CloseConfigAd(param.ToJson());
    Sim().CloseAd(static_cast<int>(AdsType::AT_Banner_Top));
    std::vector<std::string> calls;
    for (const auto& call : Sim().SimulatedCalls()) calls.push_back(call.kind + ":" + call.name + ":" + call.detail);
    EXPECT_EQ(calls, (std::vector<std::string>{"event:main_open:{\"game_event\":\"1\"}",
                                               "show:ba_001:AT_Banner_Bottom", "show:na_002:AT_NativeBanner",
                                               "close:na_002:AT_NativeBanner", "close::AT_Banner_Top"}));
    Sim().ClearSimulatedCalls();
    EXPECT_TRUE(Sim().SimulatedCalls().empty());
}

TEST_F(PlatformInterfaceTest, HeldVideosWaitForTheirAnswerRewardedOrFailed) {
    StartReady();
    Sim().HoldVideoAnswers(true);
    EXPECT_FALSE(Sim().AnswerHeldVideo(true)) << "nothing held";
    Sim().ShowAd(AdsType::AT_RewardVideo, "sp_001", 0, 0);
    Sim().ShowAd(AdsType::AT_Interstitial, "cp_001", 0, 0);
    headless.Frames(30);
    EXPECT_EQ(Sim().HeldVideoCount(), 2u);
    for (const auto& m : log.messages) EXPECT_NE(m.method, "OnVideoAdReward");
    log.messages.clear();
    EXPECT_TRUE(Sim().AnswerHeldVideo(false));
    EXPECT_TRUE(Sim().AnswerHeldVideo(true));
    ASSERT_EQ(log.messages.size(), 2u);
    EXPECT_EQ(log.Ad(0).mPlaceId, "sp_001");
    EXPECT_EQ(log.Ad(0).mStatus, CallBackStatus::CALL_FALIED);
    EXPECT_EQ(log.Ad(1).mPlaceId, "cp_001");
    EXPECT_EQ(log.Ad(1).mStatus, CallBackStatus::CALL_SUCCESS);
    EXPECT_EQ(Sim().HeldVideoCount(), 0u);
}

TEST_F(PlatformInterfaceTest, ChannelAndLoginComeFromTheConfiguration) {
    config.ChannelName = "gp_test";
    EXPECT_EQ(Sim().GetChannel(), "gp_test");
    Sim().Login(0);
    ASSERT_EQ(log.messages.size(), 1u) << "the login answers at once";
    EXPECT_EQ(log.messages[0].method, "LoginData");
    const auto login = NetLoginData::FromJson(log.messages[0].text);
    ASSERT_TRUE(login.has_value());
    EXPECT_EQ(login->openid, config.DeviceUniqueIdentifier());
    EXPECT_EQ(login->mNickName, "");
    EXPECT_EQ(Sim().GetVersionCode(), 0);
    EXPECT_EQ(Sim().CustomMethodByString("GetDeviceLevel", ""), "");
}

TEST_F(PlatformInterfaceTest, AnswersAfterTheSimulationIsGoneAreDropped) {
    StartReady();
    Sim().ShowAd(AdsType::AT_RewardVideo, "sp_001", 0, 0);
    sim.reset();
    headless.Frames(2);
    EXPECT_TRUE(log.messages.empty());
}

}  // namespace
}  // namespace QV
