// The end form's tripled reward behind a rewarded advertisement, answered by the platform's desktop
// simulation: a watched video pays three times once, a failed one says so and leaves the plain reward, and
// an answer that comes after the player left pays nothing more.
#include <gtest/gtest.h>

#include "engine/io/DeviceInfo.h"
#include "engine/scene/GameObject.h"
#include "framework/core/UIFormId.h"
#include "framework/platform/PlatformInterface.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/frame/forms/QVPartyGameEndForm_Russian.h"
#include "game/core/platform/PlatformComponent.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/game/core/frame/testgame/TapDuelGame_Russian.h"

namespace QV::Main::testing {
namespace {

constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);

class EndFormReward : public ::testing::Test {
protected:
    void SetUp() override {
        engine::DeviceInfo::SetInternetReachability(engine::NetworkReachability::ViaLocalAreaNetwork);
        platform = engine::GameObject::Create("Platform")->AddComponent<PlatformComponent>();
        GameEntry::SetPlatform(platform);
        platform->Platform().HoldVideoAnswers(true);
        SeatRoster::SetAutoplay(true);
    }
    void TearDown() override {
        SeatRoster::SetAutoplay(false);
        GameEntry::SetPlatform(nullptr);
        engine::DeviceInfo::SetInternetReachability(std::nullopt);
    }
    // A finished match with the end form's buttons shown; its reward.
    int PlayToTheEndPanel() {
        EXPECT_TRUE(f.EnterGame(testgame::kTapDuelType, QVPlayerType::PLAYER));
        EXPECT_TRUE(f.SkipCountdown());
        EXPECT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 60));
        f.H().Seconds(3.0f);
        end = f.FormLogic<QVEndForm_Russian>(kEnd);
        return end != nullptr ? end->CoinCount() : 0;
    }
    PlatformInterface& Sim() { return platform->Platform(); }
    int RewardedShows() {
        int shows = 0;
        for (const auto& call : Sim().SimulatedCalls()) shows += call.kind == "show" && call.name == "sp_001";
        return shows;
    }

    GameFrameFixture f;
    PlatformComponent* platform = nullptr;
    QVEndForm_Russian* end = nullptr;
};

TEST_F(EndFormReward, AWatchedVideoPaysThreeTimesOnceWhateverIsPressedDuringTheFlight) {
    const int reward = PlayToTheEndPanel();
    ASSERT_NE(end, nullptr);
    ASSERT_GT(reward, 0);
    end->OnBtnX3Click();
    f.Step(3);
    ASSERT_EQ(Sim().HeldVideoCount(), 1u);
    // While the video shows, a second press asks for nothing and pays nothing.
    end->OnBtnX3Click();
    f.Step(3);
    EXPECT_EQ(RewardedShows(), 1);
    EXPECT_EQ(f.CoinsPaid(), 0);
    ASSERT_TRUE(Sim().AnswerHeldVideo(true));
    f.Step();
    EXPECT_EQ(f.CoinsPaid(), 3 * reward);
    // The other ways out during the coin flight do nothing more.
    end->OnBtnExitClick();
    end->OnBtnAgainClick();
    end->OnBtnX3Click();
    f.H().Seconds(3.0f);
    EXPECT_EQ(f.CoinsPaid(), 3 * reward);
    EXPECT_FALSE(f.IsOpen(kEnd));
    EXPECT_EQ(RewardedShows(), 1);
}

TEST_F(EndFormReward, AFailedVideoSaysSoAndThePlainRewardIsStillThere) {
    const int reward = PlayToTheEndPanel();
    ASSERT_NE(end, nullptr);
    end->OnBtnX3Click();
    f.Step(3);
    ASSERT_TRUE(Sim().AnswerHeldVideo(false));
    f.Step(3);
    EXPECT_TRUE(f.IsOpen(static_cast<int>(UIFormId::MsgDialog)));
    EXPECT_EQ(f.CoinsPaid(), 0);
    EXPECT_TRUE(f.IsOpen(kEnd));
    end->OnBtnExitClick();
    f.H().Seconds(3.0f);
    EXPECT_EQ(f.CoinsPaid(), reward);
}

TEST_F(EndFormReward, AnAnswerAfterThePlayerLeftPaysNothingMore) {
    const int reward = PlayToTheEndPanel();
    ASSERT_NE(end, nullptr);
    end->OnBtnX3Click();
    f.Step(3);
    ASSERT_EQ(Sim().HeldVideoCount(), 1u);
    // The video never answers; the buttons come back and the player leaves with the plain reward.
    f.H().Seconds(3.5f);
    end->OnBtnExitClick();
    f.H().Seconds(3.0f);
    EXPECT_EQ(f.CoinsPaid(), reward);
    ASSERT_TRUE(Sim().AnswerHeldVideo(true));
    f.H().Seconds(3.0f);
    EXPECT_EQ(f.CoinsPaid(), reward);
}

}  // namespace
}  // namespace QV::Main::testing
