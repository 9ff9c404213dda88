// The loading layer's tips and bar, and the confirm dialog's one answer.
#include <gtest/gtest.h>

#include "engine/prefab/PrefabLibrary.h"
#include "game/core/forms/ConfirmForm_Russian.h"
#include "game/core/forms/LoadingLayer.h"
#include "game/core/procedure/StartupTexts.h"
#include "game/core/procedure/UpdateResourceEventArgs.h"
#include "tests/game/core/StartupTestSupport.h"

namespace QV::Main::testing {
namespace {

class StartupFormsTest : public StartupFixture {
protected:
    // Finds the layer by its full scene path and gives null when the object or its component is
    // missing.
    LoadingLayer* Layer() const {
        engine::GameObject* layer = engine::GameObject::Find("Builtin/UI/UI Form Instances/LoadingLayer");
        return layer != nullptr ? layer->GetComponent<LoadingLayer>() : nullptr;
    }
    // The frame after the event gives the layer its turn to react before the caller checks it.
    void Fire(UpdateResourceEventType type) {
        FireUpdateResourceEvent(this, type);
        Frames(1);
    }
};

TEST_F(StartupFormsTest, LoadingLayerShowsATipPerStepFillsTheBarAndCloses) {
    const fs::path assets = CopyAssets();
    // The preload waits on a broken dictionary, so the bar runs on its own.
    WriteText(assets / "Localization/English/Dictionaries/Default.json", "[");
    // The copied assets hold an unclosed JSON array as the English dictionary, which can't be
    // parsed.
    ASSERT_NE(Boot({}, assets.string()), nullptr);
    Frames(1);
    LoadingLayer* layer = Layer();
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->BarShown());
    EXPECT_EQ(layer->Fill(), 0.0f);
    // An open dialog shows that the startup has stopped at the broken dictionary, so the events
    // fired from here on set the tips.
    ASSERT_TRUE(RunUntil([] { return !StartupDialog::OpenDialogs().empty(); }));
    EXPECT_TRUE(layer->BarShown());  // the preload's LoadResource
    Fire(UpdateResourceEventType::UpdateBuildInfo);
    EXPECT_EQ(layer->Tip(), StartupTexts::Get(StartupText::TipBuildInfo));
    // Copied so that the event types without a tip can be shown to leave the earlier text
    // standing.
    const std::string tip = layer->Tip();
    for (const auto type : {UpdateResourceEventType::CloseForm, UpdateResourceEventType::ShowVideo,
                            UpdateResourceEventType::BackLogin}) {
        Fire(type);
        EXPECT_EQ(layer->Tip(), tip);
    }
    Fire(UpdateResourceEventType::LoadResource);
    EXPECT_EQ(layer->Tip(), StartupTexts::Get(StartupText::TipLoadResource));
    // 360 frames are 6 seconds at 60 a second, a little more than the climb needs.
    Frames(6 * 60);  // about 5 s from empty to 0.9
    EXPECT_NEAR(layer->Fill(), 0.9f, 0.02f);
    Frames(120);
    EXPECT_NEAR(layer->Fill(), 0.9f, 0.02f);  // stays until the end
    bool finished = false;
    // Fired directly because this event carries a callback. It captures a local by reference, so
    // the frames that run it must pass within this test.
    FireUpdateResourceEvent(this, UpdateResourceEventType::LoadResourceFinish,
                            std::function<void()>([&] { finished = true; }));
    Frames(30);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(layer->BarShown());
    Fire(UpdateResourceEventType::CloseLoading);
    // The layer is switched off, not destroyed, so the pointer can still be read.
    EXPECT_FALSE(layer->gameObject().ActiveSelf());
}

TEST_F(StartupFormsTest, ConfirmDialogAnswersOnceWithItsButtonAndGoes) {
    ASSERT_NE(Boot(), nullptr);
    Frames(1);
    std::vector<bool> answers;
    // The fourth argument decides the cancel button: false gives one, while true leaves it out
    // below even though a cancel text is passed.
    ConfirmForm_Russian* two =
        StartupDialog::Show(StartupText::LargeUpdate, StartupText::Update, StartupText::Quit, false,
                            [&](bool confirm) { answers.push_back(confirm); });
    ASSERT_NE(two, nullptr);
    EXPECT_TRUE(two->HasCancelButton());
    // Taken while the dialog lives. After the next frame the handle reads null, where the plain
    // pointer would dangle.
    engine::Handle<ConfirmForm_Russian> handle(two);
    two->OnClick(false);
    // The dialog still exists within this frame, so a second press reaches it and must not add a
    // second answer.
    two->OnClick(true);
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    Frames(1);
    EXPECT_EQ(handle.Get(), nullptr);

    ConfirmForm_Russian* one =
        StartupDialog::Show(StartupText::PoorNetwork, StartupText::Retry, StartupText::Cancel, true, {});
    ASSERT_NE(one, nullptr);
    EXPECT_FALSE(one->HasCancelButton());
    EXPECT_EQ(one->Message(), StartupTexts::Get(StartupText::PoorNetwork));
    // The count is 1 because the answered dialog has already left the list.
    EXPECT_EQ(StartupDialog::OpenDialogs().size(), 1u);
}

}  // namespace
}  // namespace QV::Main::testing
