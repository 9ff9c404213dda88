// The game harness: one-call boot over the project's assets, widget input by path per finger, the readers,
// and the one reset that lets every game's suite share a process.
#include "game/core/match/SeatRoster.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>

#include "appfw/datatable/DataTableComponent.h"
#include "appfw/ui/UIComponent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ToneDescription.h"
#include "engine/input/Input.h"
#include "engine/prefab/LogicRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/PartyProcess.h"
#include "framework/core/QVNotification.h"
#include "framework/ui/QVUIFormInfo.h"
#include "framework/ui/UGuiForm.h"
#include "framework/ui/UIExtension.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"

namespace {

using testsupport::GameHarness;

// An empty form logic whose use is its type: once registered, it lets a test tell by dynamic_cast
// that the harness built the logic a form asks for by name.
class HarnessForm final : public QV::UGuiForm {
    ENGINE_COMPONENT(HarnessForm)
};

class GameHarnessTest : public ::testing::Test {
protected:
    void SetUp() override { engine::LogicRegistry::Register<HarnessForm>("qv.test.TestForm"); }

    // Opens the project's test form and gives its back button a 200x100 hit area at (300, 500) from the
    // bottom-left of the screen, with a trigger counting what reaches it.
    engine::EventTrigger* OpenTestFormWithPad(GameHarness& h) {
        // The project's form 10001 is the home screen; the test form gets a row of its own.
        auto* table = QV::GameEntryBase::DataTable()->GetDataTable<QV::Main::QVUIFormInfo>();
        // EXPECT is used because ASSERT needs a function that returns void, and this one returns a
        // pointer. When the form can't be found the result is null, which callers check with
        // ASSERT_NE. A missing table fails the first half, so AddDataRow isn't called on null.
        EXPECT_TRUE(table != nullptr &&
                    table->AddDataRow("\t4343\ttest form\tUI\t\tTestForm\tSecond\tfalse\tfalse", {}));
        // Wrapped in std::string because the user data is read back with any_cast<std::string>,
        // which matches the exact type; a bare literal would be kept as a const char pointer.
        EXPECT_TRUE(QV::UIExtension::OpenUIForm(h.UI(), 4343, std::string("from the test")));
        // The form isn't there as soon as OpenUIForm returns, so it is looked for after two
        // frames.
        h.Frames(2);
        const auto* form = h.FindForm("TestForm");
        if (form == nullptr) return nullptr;
        // The template's plain transforms become rect transforms here, as an authored widget's are.
        engine::RectTransform* top =
            &engine::RectTransform::Of(form->logic->transform().Find("Top")->gameObject());
        engine::RectTransform* pad = &engine::RectTransform::Of(top->Find("Btn_Back")->gameObject());
        // Top stretches over its parent, so the pad's bottom-left anchor is the screen's corner.
        // With the pivot in the middle, the position is the pad's centre and the area runs from
        // 200 to 400 across and 450 to 550 up.
        top->SetAnchorMin({0, 0});
        top->SetAnchorMax({1, 1});
        top->SetSizeDelta({0, 0});
        pad->SetAnchorMin({0, 0});
        pad->SetAnchorMax({0, 0});
        pad->SetPivot({0.5f, 0.5f});
        pad->SetSizeDelta({200, 100});
        pad->SetAnchoredPosition({300, 500});
        pad->gameObject().AddComponent<engine::Image>();
        auto* trigger = pad->gameObject().AddComponent<engine::EventTrigger>();
        // One frame runs with the new layout and components before the caller looks up positions
        // or sends touches.
        h.Frame();
        return trigger;
    }
};

TEST_F(GameHarnessTest, OneCallBootsTheFrameworkOverTheProjectAssets) {
    GameHarness h;
    ASSERT_NE(h.Root(), nullptr);
    EXPECT_EQ(h.Root()->Name(), "Builtin");
    EXPECT_EQ(QV::GameEntryBase::UI(), &h.UI());
    ASSERT_NE(QV::GameEntryBase::DataTable(), nullptr);
    ASSERT_NE(QV::GameEntryBase::Event(), nullptr);
    ASSERT_NE(QV::GameEntryBase::UICamera(), nullptr);
    EXPECT_TRUE(h.UI().HasUIGroup("Second"));
    EXPECT_TRUE(h.UI().HasUIGroup("Third"));
    EXPECT_NE(QV::UIExtension::GetUIFormInfo(10001), nullptr) << "the form table is read";
    // NameToLayer gives -1 for a name it doesn't know, so this bound also rules out a missing
    // layer.
    EXPECT_GE(engine::Layers::NameToLayer("IceBall"), 8) << "the game's physics layers are named";
}

TEST_F(GameHarnessTest, OpenFormsCarryTheirUserDataAndNotificationsAreRecorded) {
    GameHarness h;
    ASSERT_NE(OpenTestFormWithPad(h), nullptr);
    const auto* form = h.FindForm("TestForm");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->group, "Second");
    EXPECT_NE(dynamic_cast<HarnessForm*>(form->logic), nullptr);
    // The pointer form of any_cast gives null on a wrong type where the form below throws, so a
    // mismatch stops the test here with a plain failure.
    ASSERT_NE(std::any_cast<std::string>(&form->userData), nullptr);
    EXPECT_EQ(std::any_cast<std::string>(form->userData), "from the test");
    EXPECT_EQ(h.OpenForms().size(), 1u);

    QV::QVNotification::Push(nullptr, 4242, "Score", 7);
    QV::QVNotification::PushNow(nullptr, 4243, "Now");
    ASSERT_EQ(h.Notifications().size(), 2u);
    EXPECT_EQ(h.Notifications()[0].channel, 4242);
    EXPECT_EQ(h.Notifications()[0].message, "Score");
    EXPECT_EQ(std::any_cast<int>(h.Notifications()[0].value), 7);
    EXPECT_EQ(h.Notifications()[1].message, "Now");
    h.ClearNotifications();
    EXPECT_TRUE(h.Notifications().empty());
}

TEST_F(GameHarnessTest, WidgetInputByPathPressesHoldsDragsAndReleasesPerFinger) {
    GameHarness h;
    engine::EventTrigger* trigger = OpenTestFormWithPad(h);
    ASSERT_NE(trigger, nullptr);
    const engine::Vector2 centre = h.ScreenCentre(*h.FindRect("TestForm/Top/Btn_Back"));
    EXPECT_NEAR(centre.x, 300, 1e-3f);
    EXPECT_NEAR(centre.y, 500, 1e-3f);
    int downs = 0, ups = 0, clicks = 0, drags = 0;
    int lastFinger = -1;
    trigger->Add(engine::EventTriggerType::PointerDown, [&](engine::PointerEventData& e) {
        ++downs;
        lastFinger = e.pointerId;
    });
    trigger->Add(engine::EventTriggerType::PointerUp, [&](engine::PointerEventData&) { ++ups; });
    trigger->Add(engine::EventTriggerType::PointerClick, [&](engine::PointerEventData&) { ++clicks; });
    trigger->Add(engine::EventTriggerType::Drag, [&](engine::PointerEventData&) { ++drags; });

    // Held for five frames by finger 2: the press is reported once, not once a frame.
    h.Hold("TestForm/Top/Btn_Back", 5, 2);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(lastFinger, 2);
    EXPECT_EQ(ups, 0) << "held";
    h.Release("TestForm/Top/Btn_Back", 2);
    // The release is delivered by the next frame; the down and up on one widget then also make a
    // click.
    h.Frame();
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks, 1);

    // Click and Drag need no Frame call after them, and they press with a down of their own: the
    // hold, the click and the drag make three downs in total.
    h.Click("TestForm/Top/Btn_Back");
    EXPECT_EQ(clicks, 2);
    h.Drag("TestForm/Top/Btn_Back", {120, 0}, 6);
    EXPECT_GT(drags, 0);
    EXPECT_EQ(downs, 3);

    // Pixel touches reach the same widget; a touch elsewhere does not.
    h.Tap({300, 500});
    EXPECT_EQ(downs, 4);
    // Well outside the pad, which ends at 400 across and begins at 450 up.
    h.Tap({900, 100});
    EXPECT_EQ(downs, 4);
}

TEST_F(GameHarnessTest, WorldTouchesGoThroughTheMainCamera) {
    GameHarness h;
    engine::Camera* main = engine::Camera::CreateMain();
    ASSERT_NE(main, nullptr);
    const engine::Vector3 world{1.5f, -0.5f, 0};
    const engine::Vector3 expected = main->WorldToScreenPoint(world);
    // An exact match is expected, since the harness is meant to go through this same camera's
    // projection.
    EXPECT_EQ(h.WorldToScreen(world), engine::Vector2(expected.x, expected.y));
    h.DownWorld(0, world);
    h.Frame();
    ASSERT_EQ(h.App().GetInput().TouchCount(), 1);
    EXPECT_EQ(h.App().GetInput().GetTouch(0)->position, engine::Vector2(expected.x, expected.y));
    h.UpWorld(0, world);
    h.Frame();
}

TEST_F(GameHarnessTest, SoundsPlayedAndTheDrawListAreReadAndRenderingSwitchesOff) {
    GameHarness h;
    ASSERT_NE(OpenTestFormWithPad(h), nullptr);
    auto* speaker = engine::GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
    engine::ToneDescription tone;
    tone.length = 0.5f;
    speaker->SetClip(engine::AudioClip::FromTone("beep", tone));
    speaker->Play();
    h.Frame();
    ASSERT_EQ(h.SoundsPlayed().size(), 1u);
    EXPECT_EQ(h.SoundsPlayed()[0], "beep");

    EXPECT_FALSE(h.Draws().items.empty()) << "the open form draws";
    h.SetRendering(false);
    // The list is rebuilt by a frame, so the switch shows after one has run.
    h.Frame();
    EXPECT_TRUE(h.Draws().items.empty());
    h.SetRendering(true);
    h.Frame();
    EXPECT_FALSE(h.Draws().items.empty());
}

TEST_F(GameHarnessTest, RenderingCanStartSwitchedOff) {
    GameHarness h({.render = false});
    ASSERT_NE(OpenTestFormWithPad(h), nullptr);
    h.Frame();
    EXPECT_TRUE(h.Draws().items.empty());
}

TEST_F(GameHarnessTest, OneResetPutsBackSingletonsSlotsSerialIdsAndLayers) {
    {
        // The inner scope ends the harness before the checks, so its destructor has to do the
        // resetting. What is changed in here would otherwise reach the next suite in the process.
        GameHarness h;
        QV::Main::PartyStateQuery::Install([] {
            QV::Main::PartyStateView v;
            v.NowGameProcess = QV::Main::PartyProcess::MiniMatch;
            return v;
        });
        // Serial ids count down from -1, so getting -1 again later proves the counter was put
        // back.
        EXPECT_EQ(QV::EntityExtensionBase::GenerateSerialId(), -1);
        EXPECT_EQ(QV::EntityExtensionBase::GenerateSerialId(), -2);
        QV::Main::SeatRoster::SetAutoplay(true);
        ASSERT_TRUE(QV::UIExtension::OpenUIForm(h.UI(), QV::UIExtension::Id::GameEndForm));
        // No frame runs after the open, so the form is still loading and can be caught in that
        // state.
        EXPECT_TRUE(h.UI().IsLoadingUIForm(
            "Assets/GameMain/NResources/UI/GameChessParty/Prefabs/QVPartyGameEndForm.prefab"))
            << "the game's party query is installed";
    }
    EXPECT_EQ(QV::GameEntryBase::UI(), nullptr);
    EXPECT_EQ(QV::GameEntryBase::UICamera(), nullptr);
    EXPECT_EQ(engine::Layers::NameToLayer("IceBall"), -1);
    EXPECT_FALSE(QV::Main::PartyStateQuery::InParty());
    EXPECT_FALSE(QV::Main::SeatRoster::Autoplay()) << "computer play of every seat ends";
    EXPECT_EQ(QV::EntityExtensionBase::GenerateSerialId(), -1);
    // Run with no harness alive, straight after an id was taken; the new harness then starts at -1
    // again.
    GameHarness::ResetProcessState();

    GameHarness next;
    EXPECT_EQ(QV::EntityExtensionBase::GenerateSerialId(), -1);
    // Two groups, not four, so the first harness's groups haven't carried over.
    EXPECT_EQ(next.UI().UIGroupCount(), 2);
    EXPECT_TRUE(next.OpenForms().empty());
}

}  // namespace
