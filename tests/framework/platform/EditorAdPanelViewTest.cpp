// The simulation's advertisement panels on screen: built per kind, shown with the model, closed by their button.
#include "framework/platform/EditorAdPanelView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/platform/PlatformInterface.h"
#include "tests/framework/platform/BridgeTestSupport.h"

namespace QV {
namespace {

using Kind = EditorAdPanels::Kind;

// Each test starts a simulation with chosen ad flags, shows ads, and ends them with a tap, a
// direct press or CloseAd. The outcome is read from the object trees under the view's roots, from
// the current draw list, and from the messages in log. Start has to run first, because Root and
// Child go through sim. A second fixture drives the same panels through the facade and watches the
// game's callback instead of the log.
class EditorAdPanelViewTest : public ::testing::Test, public testing::BridgeFixture {
protected:
    // Overlay canvases draw in the passes of the game's cameras, as in every scene.
    EditorAdPanelViewTest() { engine::Camera::CreateMain(); }

    // The flags are set before the simulation is built and initialised, since they decide which
    // panels exist. Clearing the log afterwards makes message 0 the first report a test causes. A
    // second call replaces the previous simulation.
    PlatformInterface& Start(bool video, bool banners) {
        testing::SetAdFlag(config, "CanShowVideoView", video);
        testing::SetAdFlag(config, "CanShowBannerView", banners);
        sim = std::make_unique<PlatformInterface>(log.Receiver());
        sim->InitSdk(0);
        headless.Frame();
        log.messages.clear();
        return *sim;
    }
    // The view itself is null when no kind was wanted, so a null result means either no view or no
    // panel of this kind.
    engine::GameObject* Root(Kind kind) const {
        const EditorAdPanelView* view = sim->Panels().View();
        return view ? view->Root(kind) : nullptr;
    }
    // The path is relative to the kind's root and leaves out the root's name, unlike the sources
    // given to Drawn.
    engine::GameObject* Child(Kind kind, const std::string& path) const {
        engine::GameObject* root = Root(kind);
        if (!root) return nullptr;
        engine::Transform* found = root->transform().Find(path);
        return found ? &found->gameObject() : nullptr;
    }
    // The source is the full path from the root object, such as VideoNode/Background. The item
    // belongs to the current draw list, so look it up again after a frame rather than keep the
    // pointer.
    static const engine::DrawItem* Drawn(const std::string& source) {
        return engine::RenderSystem::Current().CurrentDrawList().FindBySource(source);
    }
    // The screen pixel at the centre of an overlay element (overlay world units are pixels).
    static engine::Vector2 CentreOf(engine::GameObject& go) {
        // Corners 0 and 2 lie diagonally opposite, so their average is the middle: (100, 40) and
        // (180, 80) give (140, 60).
        const auto corners = engine::RectTransform::Of(go).GetWorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }

    // Declared before sim so that it is destroyed after it: the simulation holds a receiver made
    // from this log.
    testing::MessageLog log;
    std::unique_ptr<PlatformInterface> sim;
};

TEST_F(EditorAdPanelViewTest, EachWantedKindGetsAHiddenTreeOnTopOfTheForms) {
    Start(/*video=*/true, /*banners=*/true);
    for (Kind kind : {Kind::BottomBanner, Kind::TopBanner, Kind::Video}) {
        engine::GameObject* root = Root(kind);
        ASSERT_NE(root, nullptr) << EditorAdPanelView::RootName(kind);
        EXPECT_EQ(root->Name(), EditorAdPanelView::RootName(kind));
        EXPECT_FALSE(root->ActiveSelf()) << "panels start hidden";
        const engine::Canvas* canvas = root->GetComponent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_TRUE(canvas->OverrideSorting());
        EXPECT_EQ(canvas->SortingOrder(), EditorAdPanelView::kSortingOrder);
    }
    // The video panel has a Background level above Node that the banners lack, so their paths
    // differ.
    EXPECT_NE(Child(Kind::Video, "Background/Node/Text"), nullptr);
    EXPECT_NE(Child(Kind::Video, "Background/Node/CloseButton"), nullptr);
    EXPECT_NE(Child(Kind::BottomBanner, "Node/Text"), nullptr);
    EXPECT_NE(Child(Kind::TopBanner, "Node/CloseButton"), nullptr);
}

TEST_F(EditorAdPanelViewTest, UnwantedKindsAreNotBuilt) {
    Start(/*video=*/false, /*banners=*/false);
    // With both flags off there is no view at all, not a view with empty roots.
    EXPECT_EQ(sim->Panels().View(), nullptr);
    Start(/*video=*/true, /*banners=*/false);
    EXPECT_NE(Root(Kind::Video), nullptr);
    EXPECT_EQ(Root(Kind::BottomBanner), nullptr);
    EXPECT_EQ(Root(Kind::TopBanner), nullptr);
}

TEST_F(EditorAdPanelViewTest, RewardedPanelIsDrawnAndATapOnCloseAnswers) {
    PlatformInterface& s = Start(/*video=*/true, /*banners=*/false);
    s.ShowAd(AdsType::AT_RewardVideo, "sp_001", 0, 0);
    headless.Frames(2);
    ASSERT_TRUE(Root(Kind::Video)->ActiveInHierarchy());
    const engine::DrawItem* text = Drawn("VideoNode/Background/Node/Text");
    ASSERT_NE(text, nullptr) << "the panel's text is in the draw list";
    EXPECT_EQ(text->text, "AT_RewardVideo");
    EXPECT_NE(Drawn("VideoNode/Background"), nullptr);
    ASSERT_EQ(log.messages.size(), 1u) << "only the show report until the button";

    // A tap on the backdrop beside the panel does not close it.
    headless.Tap({20.0f, 20.0f});
    // The frame gives the tap its chance to be handled, so an unchanged count means it was ignored
    // and not merely still waiting.
    headless.Frame();
    EXPECT_EQ(log.messages.size(), 1u);

    // Tapping the button's screen position also covers its layout and hit testing, which a direct
    // Press would skip.
    headless.Tap(CentreOf(*Child(Kind::Video, "Background/Node/CloseButton")));
    headless.Frame();
    ASSERT_EQ(log.messages.size(), 2u);
    EXPECT_EQ(log.messages[1].method, "OnVideoAdReward");
    EXPECT_EQ(log.Ad(1).mStatus, CallBackStatus::CALL_SUCCESS);
    EXPECT_EQ(log.Ad(1).mPlaceId, "sp_001");
    EXPECT_FALSE(Root(Kind::Video)->ActiveSelf());
    EXPECT_FALSE(s.Panels().Get(Kind::Video).visible);
    // The frame that handled the tap must already draw without the panel, as no further frame runs
    // before this check.
    EXPECT_EQ(Drawn("VideoNode/Background/Node/Text"), nullptr) << "a hidden panel draws nothing";
}

TEST_F(EditorAdPanelViewTest, InterstitialClosesOnceThroughItsButton) {
    PlatformInterface& s = Start(/*video=*/true, /*banners=*/false);
    s.ShowAd(AdsType::AT_Interstitial, "cp_001", 0, 0);
    headless.Frame();
    engine::GameObject* close = Child(Kind::Video, "Background/Node/CloseButton");
    ASSERT_NE(close, nullptr);
    auto* button = close->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(Child(Kind::Video, "Background/Node/Text")->GetComponent<engine::Text>()->GetText(),
              "AT_Interstitial");
    // Press answers within the call: the count goes from 1, the show report, to 2 with no frame in
    // between.
    button->Press();
    ASSERT_EQ(log.messages.size(), 2u);
    EXPECT_EQ(log.Ad(1).mType, AdsType::AT_Interstitial);
    // The first press hid the panel. If this one still counted, a single show would be answered
    // twice.
    button->Press();
    EXPECT_EQ(log.messages.size(), 2u) << "a hidden panel's button answers nothing";

    // The next show reuses the same tree with the new text.
    s.ShowAd(AdsType::AT_Reward_IntVideo, "cp_002", 0, 0);
    headless.Frame();
    EXPECT_TRUE(Root(Kind::Video)->ActiveSelf());
    EXPECT_EQ(Child(Kind::Video, "Background/Node/Text")->GetComponent<engine::Text>()->GetText(),
              "AT_Reward_IntVideo");
}

TEST_F(EditorAdPanelViewTest, BannersFollowShowAndClose) {
    PlatformInterface& s = Start(/*video=*/false, /*banners=*/true);
    s.ShowAd(AdsType::AT_Banner_Bottom, "bb", 0, 0);
    s.ShowAd(AdsType::AT_Banner_Top, "tb", 0, 0);
    headless.Frames(2);
    EXPECT_TRUE(Root(Kind::BottomBanner)->ActiveSelf());
    EXPECT_TRUE(Root(Kind::TopBanner)->ActiveSelf());
    const engine::DrawItem* bottom = Drawn("BottomBannerNode/Node/Text");
    const engine::DrawItem* top = Drawn("TopBannerNode/Node/Text");
    ASSERT_NE(bottom, nullptr);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(bottom->text, "AT_Banner_Bottom");
    // Comparing the centres proves that the two banners sit at different heights and are not
    // swapped, whatever the screen size.
    EXPECT_LT(bottom->Center().y, top->Center().y) << "screen pixels grow upwards";

    // The ad type travels as an int and picks out one banner, so the top one has to stay up.
    s.CloseAd(static_cast<int>(AdsType::AT_Banner_Bottom));
    headless.Frames(2);
    EXPECT_FALSE(Root(Kind::BottomBanner)->ActiveSelf());
    EXPECT_TRUE(Root(Kind::TopBanner)->ActiveSelf());
    EXPECT_EQ(Drawn("BottomBannerNode/Node/Text"), nullptr);
}

TEST_F(EditorAdPanelViewTest, PanelWithoutButtonHasNoneToTap) {
    PlatformInterface& s = Start(/*video=*/true, /*banners=*/false);
    // Start has already built a video panel with a button; creating the kind again must leave the
    // close object without one.
    s.Panels().Create(Kind::Video, /*hasCloseButton=*/false);
    engine::GameObject* close = Child(Kind::Video, "Background/Node/CloseButton");
    ASSERT_NE(close, nullptr) << "the object stays, only the button is missing";
    EXPECT_EQ(close->GetComponent<engine::Button>(), nullptr);
    s.ShowAd(AdsType::AT_RewardVideo, "sp_001", 0, 0);
    headless.Frame();
    // With nothing to press, the show report and the answer are both in the log after one frame,
    // and the panel is down again.
    ASSERT_EQ(log.messages.size(), 2u) << "answered at once";
    EXPECT_FALSE(Root(Kind::Video)->ActiveSelf());
}

TEST_F(EditorAdPanelViewTest, TreesGoWithTheSimulation) {
    Start(/*video=*/true, /*banners=*/true);
    // A handle can be tested after its object is destroyed, where a raw pointer would dangle.
    engine::Handle<engine::GameObject> video(Root(Kind::Video));
    ASSERT_TRUE(video);
    sim.reset();
    // The trees may take until the end of this frame to go; the test does not demand that they
    // vanish inside the destructor.
    headless.Frame();
    EXPECT_FALSE(video);
}

// Through the facade: the game's callback runs when the player closes the panel, and the panels go down
// with the application.
class EditorAdPanelFacadeTest : public ::testing::Test, public testing::FacadeFixture<> {
protected:
    EditorAdPanelFacadeTest() : FacadeFixture(/*useBridge=*/false) {
        engine::Camera::CreateMain();
        // Has to come before InitSdk, as in Start. The banner flag is left alone because only the
        // video panel is used.
        testing::SetAdFlag(config, "CanShowVideoView", true);
        facade->InitSdk(0);
        headless.Frame();
    }
};

TEST_F(EditorAdPanelFacadeTest, RewardedCallbackRunsWhenThePanelIsClosed) {
    std::vector<CallBackStatus> statuses;
    facade->ShowAd(AdsType::AT_RewardVideo, "sp_001", [&statuses](const QVModelBase* m) {
        // The cast to a reference throws if the model is of another type, so a wrong record fails
        // the test instead of being misread.
        statuses.push_back(dynamic_cast<const QVAdData&>(*m).mStatus);
    });
    headless.Frames(2);
    // This fixture doesn't reach for the view, so the button is found by its full path from the
    // scene root.
    engine::GameObject* close = engine::GameObject::Find("VideoNode/Background/Node/CloseButton");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->ActiveInHierarchy());
    EXPECT_TRUE(statuses.empty()) << "the answer waits for the player";
    EXPECT_TRUE(facade->IsShowingAd());
    close->GetComponent<engine::Button>()->Press();
    // Exactly one status, delivered during Press: the callback neither waits for a frame nor runs
    // twice.
    EXPECT_EQ(statuses, (std::vector<CallBackStatus>{CallBackStatus::CALL_SUCCESS}));
    EXPECT_FALSE(facade->IsShowingAd());
    EXPECT_FALSE(close->ActiveInHierarchy());
}

}  // namespace
}  // namespace QV
