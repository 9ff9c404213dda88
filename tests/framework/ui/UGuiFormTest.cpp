// A project test form opened through the booted framework and drawn off-screen: the frame is saved as PNG next
// to the test binary and the draw list is checked for the buttons' images and texts.
#include "framework/ui/UGuiForm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "appfw/datatable/DataTableComponent.h"
#include "appfw/event/EventComponent.h"
#include "appfw/localization/LocalizationComponent.h"
#include "appfw/resource/ResourceComponent.h"
#include "appfw/ui/UIComponent.h"
#include "engine/prefab/LogicRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlasLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPrefabTypes.h"
#include "engine/ui/widgets/Button.h"
#include "framework/core/GameEntryBase.h"
#include "framework/ui/QVUIFormInfo.h"
#include "framework/ui/UGuiGroupHelper.h"
#include "framework/ui/UIExtension.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/GameHarness.h"

namespace {

using QV::UIExtension;

class RenderForm final : public QV::UGuiForm {
    ENGINE_COMPONENT(RenderForm)
};

// Where the frame is written: beside the test binary (the build folder), else the temp folder.
std::filesystem::path OutputFolder() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::temp_directory_path() : exe.parent_path();
}

// A button on the child at path: the atlas's button art, a centred label, bound through the form.
engine::Button* DressButton(QV::UGuiFormBase& form, std::string_view path, engine::Vector2 anchor,
                            engine::Vector2 position, const std::string& label, int* clicks) {
    // The template's plain transform becomes a rect transform here, so hold the object, not the transform.
    engine::GameObject& child = form.transform().Find(path)->gameObject();
    engine::RectTransform& rect = engine::RectTransform::Of(child);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({240, 90});
    rect.SetAnchoredPosition(position);
    auto* image = child.GetOrAddComponent<engine::Image>();
    image->SetSprite(engine::SpriteAtlasLibrary::Current().GetSpriteOrPlaceholder("ui/DemoAtlas.json", "button"));
    image->SetType(engine::Image::Type::Sliced);
    engine::RectTransform* textRect =
        uitest::MakeRect("Text", &child.transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* text = textRect->gameObject().AddComponent<engine::Text>();
    text->SetText(label);
    text->SetFontSize(36);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor(engine::Color::black());
    text->SetRaycastTarget(false);
    return form.AddButtonListener(path, [clicks] { ++*clicks; }, true);
}

class UGuiFormRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::LogicRegistry::Register<RenderForm>("qv.test.TestForm");
        auto backend = std::make_unique<engine::OffscreenBackend>();
        offscreen = backend.get();
        engine::RenderSystem::Current().SetBackend(std::move(backend));
        ASSERT_NE(h.Root(), nullptr);
        QV::GameEntryBase::Localization()->AddRawString("Test.Title", "Party Games");
    }

    testsupport::GameHarness h;
    engine::OffscreenBackend* offscreen = nullptr;
};

TEST_F(UGuiFormRenderTest, TestFormDrawsItsButtonsAndTextsAndSavesAPng) {
    const auto serial = UIExtension::OpenUIForm(h.UI(), 10001);
    ASSERT_TRUE(serial);
    h.Frames(3);
    appfw::UIForm* opened = h.UI().GetUIForm(*serial);
    ASSERT_NE(opened, nullptr);
    auto* form = dynamic_cast<RenderForm*>(opened->Logic());
    ASSERT_NE(form, nullptr);

    ASSERT_TRUE(form->transform().Find("Top/Btn_Back"));
    engine::GameObject& top = form->transform().Find("Top")->gameObject();
    engine::RectTransform& topRect = engine::RectTransform::Of(top);
    topRect.SetAnchorMin({0, 0});
    topRect.SetAnchorMax({1, 1});
    topRect.SetSizeDelta({0, 0});
    engine::GameObject* play = engine::GameObject::Create("Btn_Play", &top.transform());
    play->SetLayer(engine::Camera::kUILayer);
    int backClicks = 0, playClicks = 0;
    ASSERT_NE(DressButton(*form, "Top/Btn_Back", {0, 1}, {160, -80}, "Back", &backClicks), nullptr);
    ASSERT_NE(DressButton(*form, "Top/Btn_Play", {0.5f, 0.5f}, {0, -80}, "Play", &playClicks), nullptr);
    // The template's title: the localized text, given room and a light colour to show on the dark frame.
    engine::GameObject& label = form->transform().Find("Label")->gameObject();
    EXPECT_EQ(label.GetComponent<engine::Text>()->GetText(), "Party Games");
    engine::RectTransform& labelRect = engine::RectTransform::Of(label);
    labelRect.SetAnchorMin({0.5f, 0.5f});
    labelRect.SetAnchorMax({0.5f, 0.5f});
    labelRect.SetSizeDelta({600, 120});
    labelRect.SetAnchoredPosition({0, 120});
    label.GetComponent<engine::Text>()->SetFontSize(64);
    label.GetComponent<engine::Text>()->SetAlignment(engine::TextAnchor::MiddleCenter);
    label.GetComponent<engine::Text>()->SetColor(engine::Color::white());
    h.Frames(2);

    const engine::DrawList& list = h.Draws();
    int buttonImages = 0;
    bool backText = false, playText = false, title = false;
    for (const engine::DrawItem& item : list.items) {
        if (item.sprite == "button") ++buttonImages;
        backText |= item.text == "Back";
        playText |= item.text == "Play";
        title |= item.text == "Party Games";
    }
    EXPECT_GE(buttonImages, 2);
    EXPECT_TRUE(backText);
    EXPECT_TRUE(playText);
    EXPECT_TRUE(title);  // the localized label from the form's template

    const std::filesystem::path png = OutputFolder() / "UGuiFormRender_TestForm.png";
    std::error_code ec;
    std::filesystem::remove(png, ec);
    ASSERT_TRUE(offscreen->SavePNG(png.string()));
    EXPECT_TRUE(std::filesystem::exists(png));
    std::printf("form frame written to %s\n", png.string().c_str());

    // Laid out where drawn: a tap on each button's centre clicks that one only.
    h.Tap({640, 280});
    EXPECT_EQ(playClicks, 1);
    EXPECT_EQ(backClicks, 0);
    h.Tap({160, 640});
    EXPECT_EQ(backClicks, 1);
}

}  // namespace
