// Advertisements through the facade: the show lock with its 30 s release, result callbacks by placement, the
// banner stack per form, and the simulation's answers end to end.
#include "framework/platform/PlatformComponentBase.h"

#include <gtest/gtest.h>

#include "framework/core/QVTimeUtils.h"
#include "framework/platform/RecordingJavaBridge.h"
#include "tests/framework/platform/BridgeTestSupport.h"

namespace QV {
namespace {

using Status = CallBackStatus;

// Encodes an answer through the same QVAdData model that the callbacks later receive, so the tests
// don't spell out its JSON member names by hand.
std::string Answer(AdsType type, std::string_view placeId, Status status) {
    return QVAdData(type, std::string(placeId), status).ToJson();
}

// Requests go in through `facade`, the forwarded calls are read back from `bridge`, and Java's
// replies are played in with `bridge.Deliver`. `answers` grows in callback order, so comparing the
// whole vector checks both how often and in which order callbacks ran.
class AdsTest : public ::testing::Test, public testing::FacadeFixture<> {
protected:
    // Every callback answer, as "placement:status".
    PlatformComponentBase::ModelCallBack Record(std::string tag = {}) {
        // The lambda holds `this`, so it must not run after the test object is gone. The tag is
        // copied and replaces the placement when set: status 1 for "sp_001" gives "sp_001:1", and
        // with the tag "again" it gives "again:1".
        return [this, tag](const QVModelBase* model) {
            // Casting to a reference throws std::bad_cast on another model type, so a wrong model
            // fails the test instead of being recorded.
            const auto& data = dynamic_cast<const QVAdData&>(*model);
            answers.push_back((tag.empty() ? data.mPlaceId : tag) + ":" +
                              std::to_string(static_cast<int>(data.mStatus)));
        };
    }
    // Counts since the last `ClearCalls`, whatever the arguments were. Refused requests don't show
    // up here, which is how the tests tell refusal from forwarding.
    int Forwarded(std::string_view method) const {
        int n = 0;
        for (const auto& call : bridge.Calls()) n += call.method == method ? 1 : 0;
        return n;
    }
    // Parsed request of the i-th call of this method.
    AdParam Request(std::string_view method, int index = 0) const {
        int seen = 0;
        for (const auto& call : bridge.Calls()) {
            // `seen` advances only on a matching method because && stops early. With index 1 the
            // first match compares 0 and is passed over, and the second compares 1 and is
            // returned.
            if (call.method == method && seen++ == index) {
                // Text that doesn't parse becomes a default AdParam, so the caller's comparison
                // fails rather than the helper.
                return AdParam::FromJson(std::get<std::string>(call.args.at(0))).value_or(AdParam{});
            }
        }
        // ASSERT macros need a void function, so the failure is recorded without stopping and a
        // default request is returned.
        ADD_FAILURE() << "no call " << method << " #" << index;
        return {};
    }

    std::vector<std::string> answers;
};

TEST_F(AdsTest, TheShowLockAgesOnTheGameClock) {
    // Takes the lock at the frozen time, which is the start the 30 s are measured from.
    facade->ShowAd(AdsType::AT_Interstitial, "cp_001", Record());
    // Only the game clock moves (a server time reading): the device clock stays where it was.
    QVTimeUtils::SetNetTimeMillis(testing::kFrozenMillis + 30'000);
    // Exactly 30,000 ms after the lock was taken, so this also pins the limit as inclusive. The
    // forwarded request takes the lock anew and its time becomes the start of the next 30 s.
    facade->ShowAd(AdsType::AT_RewardVideo, "sp_001", Record());
    EXPECT_EQ(Forwarded("showAd"), 2);
    EXPECT_EQ(facade->ShowAdTime(), testing::kFrozenMillis + 30'000);
}

TEST_F(AdsTest, ARequestWhileAFullScreenAdRunsIsRefusedUntilThirtySeconds) {
    facade->ShowAd(AdsType::AT_Interstitial, "cp_001", Record());
    EXPECT_TRUE(facade->IsShowingAd());
    // Kept to show that a refusal doesn't restart the 30 s. If it did, repeated requests could
    // hold the lock forever.
    const std::int64_t lockedAt = facade->ShowAdTime();
    // The argument is an offset from the frozen start, not a step: 10, 29.999 and 31 are the ages
    // of the lock itself, as the later `lockedAt + 31000` confirms.
    AdvanceClock(10.0);
    facade->ShowAd(AdsType::AT_RewardVideo, "sp_001", Record());
    EXPECT_EQ(answers, (std::vector<std::string>{"sp_001:2"})) << "refused at once with CALL_FALIED";
    EXPECT_EQ(Forwarded("showAd"), 1);
    // A refused request is answered directly and must leave nothing registered, or a later answer
    // for the placement would call it a second time.
    EXPECT_FALSE(facade->HasAdCallBack("sp_001"));
    EXPECT_EQ(facade->ShowAdTime(), lockedAt) << "a refusal leaves the lock's time";

    AdvanceClock(29.999);
    // One millisecond short of the limit, still refused. The earlier refusal at 10 s had no
    // influence on the age.
    facade->ShowAd(AdsType::AT_FullScreenVideo, "fs", Record());
    EXPECT_EQ(Forwarded("showAd"), 1);
    AdvanceClock(31.0);
    facade->ShowAd(AdsType::AT_RewardVideo, "sp_001", Record());
    EXPECT_EQ(Forwarded("showAd"), 2) << "forced release at 30 s and more";
    // The forced release is followed at once by a new lock for the request that caused it, so the
    // facade never reads as idle here.
    EXPECT_TRUE(facade->IsShowingAd());
    EXPECT_EQ(facade->ShowAdTime(), lockedAt + 31000);
    EXPECT_TRUE(facade->HasAdCallBack("sp_001"));
}

TEST_F(AdsTest, TypesWithoutTheLockPassWhileItIsHeld) {
    // Takes the lock. The clock doesn't move in this test, so the two banner requests below meet
    // it while it is fully in force.
    facade->ShowAd(AdsType::AT_RewardVideo, "sp_001", Record());
    facade->ShowAd(AdsType::AT_Banner_Bottom, "bn", Record());
    AdParamStruct native;
    native.mType = AdsType::AT_NativeBanner;
    native.mCpPlaceId = "nb";
    // The struct request is a second way in with its own Java method, and it applies the same rule
    // by type as `ShowAd`.
    facade->ShowConfigAd(native, Record());
    EXPECT_EQ(Forwarded("showAd"), 2);
    EXPECT_EQ(Forwarded("ShowConfigAd"), 1);
    // A refusal would have been recorded at once as status 2, so an empty list shows that neither
    // banner was turned away.
    EXPECT_TRUE(answers.empty());
}

TEST_F(AdsTest, ShowAndClickLeaveTheLockAndTheCallbackUntilTheResult) {
    facade->ShowAd(AdsType::AT_RewardVideo, "sp_001", Record());
    // Show and click are steps on the way, not results. Releasing the lock here would let a second
    // full-screen ad start over the running one.
    bridge.Deliver("OnVideoAdReward", Answer(AdsType::AT_RewardVideo, "sp_001", Status::CALL_AD_SHOW));
    bridge.Deliver("OnVideoAdReward", Answer(AdsType::AT_RewardVideo, "sp_001", Status::CALL_AD_CLICK));
    EXPECT_TRUE(facade->IsShowingAd());
    EXPECT_TRUE(answers.empty());
    bridge.Deliver("OnVideoAdReward", Answer(AdsType::AT_RewardVideo, "sp_001", Status::CALL_SUCCESS));
    // The callback was taken out with the first result, so the repeated one finds nothing to call
    // and `answers` keeps a single entry.
    bridge.Deliver("OnVideoAdReward", Answer(AdsType::AT_RewardVideo, "sp_001", Status::CALL_SUCCESS));
    EXPECT_FALSE(facade->IsShowingAd());
    EXPECT_EQ(answers, (std::vector<std::string>{"sp_001:1"})) << "called once";
}

TEST_F(AdsTest, EveryLockTypeReleasesTheLock) {
    // The clock stands still through the loop, so the 30 s release can't help: each round depends
    // on the result itself to free the lock.
    for (AdsType type : {AdsType::AT_Interstitial, AdsType::AT_RewardVideo, AdsType::AT_FullScreenVideo,
                         AdsType::AT_Reward_IntVideo}) {
        // A null callback is accepted, and the lock must still be taken and released without one.
        facade->ShowAd(type, "p", nullptr);
        EXPECT_TRUE(facade->IsShowingAd());
        // A failed ad ends the lock just as a success does, otherwise the player would be kept
        // from ads for 30 s after each failure.
        bridge.Deliver("OnVideoAdReward", Answer(type, "p", Status::CALL_FALIED));
        EXPECT_FALSE(facade->IsShowingAd()) << static_cast<int>(type);
    }
    facade->ShowAd(AdsType::AT_Interstitial, "p", nullptr);
    // Same placement "p" but another type: the release is decided by the answer's type, not by its
    // placement.
    bridge.Deliver("OnVideoAdReward", Answer(AdsType::AT_Banner_Bottom, "p", Status::CALL_SUCCESS));
    EXPECT_TRUE(facade->IsShowingAd()) << "a banner result does not release it";
}

TEST_F(AdsTest, ASecondRequestForThePlacementReplacesTheCallback) {
    // A banner type is used because it takes no lock. With a locking type the second request would
    // be refused and could replace nothing.
    facade->ShowAd(AdsType::AT_Banner_Top, "top", Record("first"));
    facade->ShowAd(AdsType::AT_Banner_Top, "top", Record("second"));
    bridge.Deliver("OnVideoAdReward", Answer(AdsType::AT_Banner_Top, "top", Status::CALL_SUCCESS));
    // Callbacks are keyed by placement with one slot each, so the first request is never answered.
    EXPECT_EQ(answers, (std::vector<std::string>{"second:1"}));
}

TEST_F(AdsTest, ACallbackThatAsksForItsPlacementAgainKeepsItsNewCallback) {
    // For this to work the facade has to release the lock and take the old callback out before it
    // runs it. With the lock still held the inner request would be refused, and removing the entry
    // afterwards would erase the new callback.
    facade->ShowAd(AdsType::AT_RewardVideo, "sp_001", [this](const QVModelBase*) {
        answers.push_back("first");
        facade->ShowAd(AdsType::AT_RewardVideo, "sp_001", Record("again"));
    });
    bridge.Deliver("OnVideoAdReward", Answer(AdsType::AT_RewardVideo, "sp_001", Status::CALL_SUCCESS));
    EXPECT_EQ(Forwarded("showAd"), 2);
    EXPECT_TRUE(facade->HasAdCallBack("sp_001"));
    // Goes to the callback registered from inside the first one, giving "first" and then
    // "again:1".
    bridge.Deliver("OnVideoAdReward", Answer(AdsType::AT_RewardVideo, "sp_001", Status::CALL_SUCCESS));
    EXPECT_EQ(answers, (std::vector<std::string>{"first", "again:1"}));
}

TEST_F(AdsTest, BrokenAnswersAreLoggedAndIgnored) {
    facade->ShowAd(AdsType::AT_RewardVideo, "sp_001", Record());
    // The first text isn't JSON at all, the second below is valid JSON but an array where an
    // object is expected. Neither names a placement, so the lock and the waiting callback stay for
    // a proper answer.
    bridge.Deliver("OnVideoAdReward", "{not json");
    bridge.Deliver("AdStatusListen", "[]");
    EXPECT_TRUE(facade->IsShowingAd());
    EXPECT_TRUE(answers.empty());
}

TEST_F(AdsTest, ConfigRequestsCarryTheirMembersInOrder) {
    AdParamStruct param;
    param.mCpPlaceId = "sp_001";
    param.mType = AdsType::AT_RewardVideo;
    // The numbers 1 to 8 are all different, so two members swapped on the way into the JSON would
    // show in the comparison.
    param.mPosX = 1;
    param.mPosY = 2;
    param.mValue = 3;
    param.mGameCount = 4;
    param.mRoundCount = 5;
    param.mStage = 6;
    param.mHeight = 7;
    param.mWidth = 8;
    bridge.SetAnswer("CheckConfigAd", true);
    EXPECT_TRUE(facade->CheckConfigAd(param));
    // A readiness check sends position and size as 0 although the struct has 1, 2, 7 and 8; value,
    // counts and stage pass through. The text is compared literally, so member order is part of
    // what is fixed here.
    EXPECT_EQ(std::get<std::string>(bridge.Last()->args[0]),
              R"({"mCpPlaceId":"sp_001","mType":4,"mPosX":0,"mPosY":0,"mValue":3,"mHeight":0,"mWidth":0,)"
              R"("mGameCount":4,"mRoundCount":5,"mStage":6})");
    facade->ShowConfigAd(param, nullptr);
    // The same struct sent for showing keeps its position and size.
    EXPECT_EQ(std::get<std::string>(bridge.Last()->args[0]),
              R"({"mCpPlaceId":"sp_001","mType":4,"mPosX":1,"mPosY":2,"mValue":3,"mHeight":7,"mWidth":8,)"
              R"("mGameCount":4,"mRoundCount":5,"mStage":6})");
    facade->CloseConfigAd(AdsType::AT_Banner_Bottom, "bn");
    // Closing needs only placement and type, and the remaining members go out as 0.
    EXPECT_EQ(std::get<std::string>(bridge.Last()->args[0]),
              R"({"mCpPlaceId":"bn","mType":2,"mPosX":0,"mPosY":0,"mValue":0,"mHeight":0,"mWidth":0,)"
              R"("mGameCount":0,"mRoundCount":0,"mStage":0})");
    // The lock comes from the rewarded ad shown through `ShowConfigAd`. Closing a banner doesn't
    // touch it.
    EXPECT_EQ(facade->IsShowingAd(), true);
}

// Adds the two banner placements to the set-up, so a form can ask for a kind of banner and the
// facade finds the placement itself.
class BannerStackTest : public AdsTest {
protected:
    // The bottom banner's placement comes first, the native banner's second.
    BannerStackTest() { facade->SetChangeBannerCpPlaceId("bn", "nb"); }
};

// Only this kind of banner reads ready.
void OnlyReady(RecordingJavaBridge& bridge, AdsType ready) {
    // Installed as a function because the answer depends on the type inside each request. `ready`
    // is captured by value since the function outlives this call; `AdsType::None` makes both kinds
    // read not ready.
    bridge.SetAnswerBy("CheckConfigAd", [ready](const JavaArgs& args) -> RecordingJavaBridge::Answer {
        const auto request = AdParam::FromJson(std::get<std::string>(args.at(0)));
        return request.has_value() && request->mType == ready;
    });
}

TEST_F(BannerStackTest, TheChosenKindFollowsReadiness) {
    struct Case {
        AdsType wanted;
        AdsType ready;
        AdsType shown;
    };
    // Rows are wanted, ready, shown. The wanted kind wins when it is ready, the other one stands
    // in when only that is ready, and with neither ready the wanted kind is requested anyway.
    const Case cases[] = {
        {AdsType::AT_NativeBanner, AdsType::AT_Banner_Bottom, AdsType::AT_Banner_Bottom},
        {AdsType::AT_NativeBanner, AdsType::AT_NativeBanner, AdsType::AT_NativeBanner},
        {AdsType::AT_NativeBanner, AdsType::None, AdsType::AT_NativeBanner},
        {AdsType::AT_Banner_Bottom, AdsType::AT_NativeBanner, AdsType::AT_NativeBanner},
        {AdsType::AT_Banner_Bottom, AdsType::None, AdsType::AT_Banner_Bottom},
    };
    for (const Case& c : cases) {
        // Packs both types into one number for the failure message: wanting the bottom banner (2)
        // gives 200 plus the ready type.
        SCOPED_TRACE(static_cast<int>(c.wanted) * 100 + static_cast<int>(c.ready));
        // One facade serves all rows. An entry or flag left from the row before would make the
        // next form a second one on the stack, which can send nothing at all.
        facade->ShowBannerFormList.clear();
        facade->DoShowBanner = facade->DoShowNativeBanner = false;
        bridge.ClearCalls();
        OnlyReady(bridge, c.ready);
        facade->ShowBottomBanner(10001, c.wanted, "s", 1, 2, 3);
        ASSERT_EQ(Forwarded("ShowConfigAd"), 1);
        const AdParam shown = Request("ShowConfigAd");
        EXPECT_EQ(shown.mType, c.shown);
        EXPECT_EQ(shown.mCpPlaceId, c.shown == AdsType::AT_NativeBanner ? "nb" : "bn");
        // Game count and stage come from the first and last of the three trailing numbers, 1 and
        // 3.
        EXPECT_EQ(shown.mGameCount, 1);
        EXPECT_EQ(shown.mStage, 3);
        EXPECT_EQ(facade->DoShowNativeBanner, c.shown == AdsType::AT_NativeBanner);
        EXPECT_EQ(facade->DoShowBanner, c.shown == AdsType::AT_Banner_Bottom);
        ASSERT_EQ(facade->ShowBannerFormList.size(), 1u);
        // The entry keeps both the kind shown and the kind wanted, so the choice can be made again
        // from the form's wish when it returns to the top.
        EXPECT_EQ(facade->ShowBannerFormList[0].ShowAdsType, c.shown);
        EXPECT_EQ(facade->ShowBannerFormList[0].TargetAdsType, c.wanted);
    }
}

TEST_F(BannerStackTest, SwitchingKindsClosesTheOtherOne) {
    OnlyReady(bridge, AdsType::AT_Banner_Bottom);
    facade->ShowBottomBanner(1, AdsType::AT_Banner_Bottom, "", 0, 0, 0);
    OnlyReady(bridge, AdsType::AT_NativeBanner);
    facade->ShowBottomBanner(2, AdsType::AT_NativeBanner, "", 0, 0, 0);
    // Both kinds must not be up together, so the bottom banner is closed when the native one takes
    // over. Index 1 in the next show check is the second show, made for form 2.
    ASSERT_EQ(Forwarded("CloseConfigAd"), 1);
    EXPECT_EQ(Request("CloseConfigAd").mType, AdsType::AT_Banner_Bottom);
    EXPECT_EQ(Request("ShowConfigAd", 1).mType, AdsType::AT_NativeBanner);
    // Popping form 2 with the bottom banner ready again gives form 1 its own kind back.
    OnlyReady(bridge, AdsType::AT_Banner_Bottom);
    // Only the native banner is up at this point. It is closed (second close) and form 1's bottom
    // banner is requested again (third show).
    facade->CloseBottomBanner(2);
    ASSERT_EQ(Forwarded("CloseConfigAd"), 2);
    EXPECT_EQ(Request("CloseConfigAd", 1).mType, AdsType::AT_NativeBanner);
    ASSERT_EQ(Forwarded("ShowConfigAd"), 3);
    EXPECT_EQ(Request("ShowConfigAd", 2).mType, AdsType::AT_Banner_Bottom);
    EXPECT_EQ(facade->ShowBannerFormList.back().ShowAdsType, AdsType::AT_Banner_Bottom);
}

TEST_F(BannerStackTest, ASecondFormWantingTheShownKindSendsNothing) {
    facade->ShowBottomBanner(1, AdsType::AT_Banner_Bottom, "", 0, 0, 0);
    // The form is pushed although nothing is sent. Without its own entry, closing it later would
    // be taken for an unknown form.
    facade->ShowBottomBanner(2, AdsType::AT_Banner_Bottom, "", 0, 0, 0);
    EXPECT_EQ(Forwarded("ShowConfigAd"), 1);
    EXPECT_EQ(facade->ShowBannerFormList.size(), 2u);
    // The form beneath wants the kind already up, so the pop sends neither a close nor a show and
    // the banner doesn't flicker.
    facade->CloseBottomBanner(2);
    EXPECT_EQ(Forwarded("ShowConfigAd"), 1);
    EXPECT_EQ(Forwarded("CloseConfigAd"), 0);
    facade->CloseBottomBanner(1);
    ASSERT_EQ(Forwarded("CloseConfigAd"), 1) << "the last form closes the banner";
    EXPECT_EQ(Request("CloseConfigAd").mType, AdsType::AT_Banner_Bottom);
    EXPECT_TRUE(facade->ShowBannerFormList.empty());
}

TEST_F(BannerStackTest, AFormWithoutBannerClosesTheShownOneAndItsPopRestoresIt) {
    facade->ShowBottomBanner(1, AdsType::AT_Banner_Bottom, "", 0, 0, 0);
    // Being requested and being on screen are separate states: the show status sets
    // `BannerIsShowed` and clears `DoShowBanner`.
    bridge.Deliver("AdStatusListen", Answer(AdsType::AT_Banner_Bottom, "bn", Status::CALL_AD_SHOW));
    EXPECT_TRUE(facade->BannerIsShowed);
    EXPECT_FALSE(facade->DoShowBanner);
    facade->NotShowBanner(2);
    EXPECT_EQ(Forwarded("CloseConfigAd"), 2) << "the top's kind, then the banner seen on screen";
    // The on-screen flag follows Java's status, not the close request, so it drops only with this
    // message.
    bridge.Deliver("AdStatusListen", Answer(AdsType::AT_Banner_Bottom, "bn", Status::CALL_CLOSE));
    EXPECT_FALSE(facade->BannerIsShowed);

    bridge.SetAnswer("CheckConfigAd", true);
    facade->CloseBottomBanner(2);
    ASSERT_EQ(Forwarded("ShowConfigAd"), 2) << "the form beneath gets its banner again";
    EXPECT_EQ(Request("ShowConfigAd", 1).mType, AdsType::AT_Banner_Bottom);
    EXPECT_EQ(facade->ShowBannerFormList.back().ShowAdsType, AdsType::AT_Banner_Bottom);

    // Nothing is on screen under a form that wants none, so its pop asks for the banner even before it is
    // ready.
    facade->NotShowBanner(3);
    // With nothing ready, a pop that waited for readiness would leave form 1 without its banner.
    bridge.SetAnswer("CheckConfigAd", false);
    facade->CloseBottomBanner(3);
    ASSERT_EQ(Forwarded("ShowConfigAd"), 3);
    EXPECT_EQ(facade->ShowBannerFormList.size(), 1u);
}

TEST_F(BannerStackTest, ABannerShownUnderAFormThatWantsNoneIsClosedAtOnce) {
    facade->NotShowBanner(5);
    // `NotShowBanner` may itself send closes, so the count is taken first. It then also serves as
    // the zero-based index of the next close.
    const int before = Forwarded("CloseConfigAd");
    // Covers a banner that appears late, after the form on top has already said it wants none.
    bridge.Deliver("AdStatusListen", Answer(AdsType::AT_NativeBanner, "nb", Status::CALL_AD_SHOW));
    EXPECT_TRUE(facade->NativeBannerIsShowed);
    EXPECT_EQ(Forwarded("CloseConfigAd"), before + 1);
    EXPECT_EQ(Request("CloseConfigAd", before).mType, AdsType::AT_NativeBanner);
}

TEST_F(BannerStackTest, ClosingAFormBelowTheTopRemovesOnlyItsEntry) {
    facade->ShowBottomBanner(1, AdsType::AT_Banner_Bottom, "", 0, 0, 0);
    facade->NotShowBanner(2);
    facade->ShowBottomBanner(3, AdsType::AT_Banner_Bottom, "", 0, 0, 0);
    // Drops the calls made while building the stack of forms 1, 2 and 3, so an empty list below
    // means that not even a readiness check was sent.
    bridge.ClearCalls();
    facade->CloseBottomBanner(2);
    EXPECT_TRUE(bridge.Calls().empty()) << "the banner on screen belongs to the top form";
    ASSERT_EQ(facade->ShowBannerFormList.size(), 2u);
    EXPECT_EQ(facade->ShowBannerFormList[0].UIFormId, 1);
    EXPECT_EQ(facade->ShowBannerFormList[1].UIFormId, 3);
    // Form 2, which wanted no banner, is already gone, so form 1 is directly beneath form 3 and
    // the bottom banner simply stays.
    facade->CloseBottomBanner(3);
    EXPECT_TRUE(bridge.Calls().empty()) << "form 1 wants the kind already shown";
    facade->CloseBottomBanner(99);
    EXPECT_EQ(facade->ShowBannerFormList.size(), 1u) << "an unknown form changes nothing";
    facade->CloseBottomBanner(1);
    // Closing the same form twice must be harmless on the now empty stack.
    facade->CloseBottomBanner(1);
    EXPECT_TRUE(facade->ShowBannerFormList.empty());
}

class SimulationAdsTest : public ::testing::Test, public testing::FacadeFixture<> {
protected:
    // Without a bridge the built-in simulation takes Java's place. The SDK is initialised and one
    // frame run here, so each test body starts after that step.
    SimulationAdsTest() : FacadeFixture(/*useBridge=*/false) {
        facade->InitSdk(0);
        headless.Frame();
    }
    std::vector<int> statuses;
};

TEST_F(SimulationAdsTest, RewardedAdIsAnsweredByTheSimulationAndReleasesTheLock) {
    facade->ShowAd(AdsType::AT_RewardVideo, "sp_001", [this](const QVModelBase* m) {
        statuses.push_back(static_cast<int>(dynamic_cast<const QVAdData&>(*m).mStatus));
    });
    // The answer comes with a later frame, not inside `ShowAd`, so the lock can be seen held
    // before the frame runs.
    EXPECT_TRUE(facade->IsShowingAd());
    headless.Frame();
    EXPECT_EQ(statuses, (std::vector<int>{1}));
    EXPECT_FALSE(facade->IsShowingAd());
}

TEST_F(SimulationAdsTest, NativeBannerFallsBackToTheReadyBottomBanner) {
    facade->SetChangeBannerCpPlaceId("bn", "nb");
    facade->ShowBottomBanner(1, AdsType::AT_NativeBanner, "", 0, 0, 0);
    headless.Frame();
    EXPECT_TRUE(facade->NativeBannerIsShowed) << "both kinds are ready: the wanted one shows";
    facade->CloseBottomBanner(1);
    headless.Frame();
    EXPECT_FALSE(facade->NativeBannerIsShowed);
}

}  // namespace
}  // namespace QV
