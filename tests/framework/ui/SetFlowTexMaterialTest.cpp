// Flow light on a UI image: the material and sprite rates made at creation, the clamped properties, the timed
// run after showing, restarts, and the default material around it.
#include "framework/ui/SetFlowTexMaterial.h"

#include <gtest/gtest.h>

#include "engine/prefab/PrefabLoader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/Headless.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::GameObject;
using QV::SetFlowTexMaterial;

// Makes an image with a flow light on it and tells whether the light's material is in use.
// Headless time drives the runs, so tests step through seconds without waiting.
class SetFlowTexMaterialTest : public ::testing::Test {
protected:
    // Built inactive so the fields are set before creation runs, then shown.
    SetFlowTexMaterial* Make(float moveTime, std::shared_ptr<engine::Sprite> sprite = nullptr) {
        // Each call replaces go and image, so Lit() speaks of the object made last.
        go = GameObject::Create("Shine");
        go->SetActive(false);
        engine::RectTransform::Of(*go);
        image = go->AddComponent<engine::Image>();
        image->SetSprite(std::move(sprite));
        auto* light = go->AddComponent<SetFlowTexMaterial>();
        light->shader = engine::Material::kFlowLight;
        light->moveTime = moveTime;
        // Activation creates the material and, with a moveTime above zero, also starts the timed
        // run at once.
        go->SetActive(true);
        return light;
    }
    // Any material other than the shared default counts as lit, so this tells that the image was
    // changed, not by whom.
    bool Lit() const { return image->GetMaterial() != engine::Graphic::DefaultUIMaterial(); }

    testsupport::Headless h;
    GameObject* go = nullptr;
    engine::Image* image = nullptr;
};

TEST_F(SetFlowTexMaterialTest, WithoutMoveTimeTheImageKeepsItsDefaultMaterial) {
    SetFlowTexMaterial* light = Make(0.0f);
    h.Seconds(1.0f);
    EXPECT_FALSE(Lit());
    // The material is made even though no run starts; it is just not put on the image.
    ASSERT_TRUE(light->imageMat);
    EXPECT_EQ(light->imageMat->Shader(), engine::Material::kFlowLight);
    EXPECT_EQ(light->image.Get(), image);
    EXPECT_EQ(light->maskableGraphic.Get(), image);
    // The first start wrote the properties anyway.
    EXPECT_FLOAT_EQ(light->imageMat->GetFloat("_Power"), 0.55f);
}

TEST_F(SetFlowTexMaterialTest, SetShaderClampsLengthAndSkewAndWritesEveryProperty) {
    struct Case {
        float length, skew, writtenLength, writtenSkew;
    };
    // Length is held to 0..0.5 and skew to 0..1: 0.8 becomes 0.5 and -1 becomes 0, while the last
    // case is in range and passes unchanged.
    const Case cases[] = {{0.8f, -1.0f, 0.5f, 0.0f}, {-0.2f, 1.5f, 0.0f, 1.0f}, {0.3f, 0.4f, 0.3f, 0.4f}};
    SetFlowTexMaterial* light = Make(0.0f);
    for (const Case& c : cases) {
        light->length = c.length;
        light->skewRadio = c.skew;
        light->SetShader();
        // The clamped values go back into the component's fields as well as into the material, so
        // the two agree.
        EXPECT_FLOAT_EQ(light->length, c.writtenLength);
        EXPECT_FLOAT_EQ(light->skewRadio, c.writtenSkew);
        EXPECT_FLOAT_EQ(light->imageMat->GetFloat("_Lengthlitandlar"), c.writtenLength);
        EXPECT_FLOAT_EQ(light->imageMat->GetFloat("_SkewRadio"), c.writtenSkew);
    }
    // From here on the values are the component's defaults, which the cases above did not touch.
    // _MoveTime is 0 because no run has started.
    const engine::Material& m = *light->imageMat;
    EXPECT_EQ(m.GetColor("_FlowlightColor"), engine::Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f));
    EXPECT_FLOAT_EQ(m.GetFloat("_MoveSpeed"), 5.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_LargeWidth"), 0.003f);
    EXPECT_FLOAT_EQ(m.GetFloat("_LittleWidth"), 0.0003f);
    EXPECT_FLOAT_EQ(m.GetFloat("_MoveTime"), 0.0f);
    // Only the presence of the rates is checked here; their values depend on the sprite and have
    // their own test.
    for (const char* rate : {"_WidthRate", "_HeightRate", "_XOffset", "_YOffset"})
        EXPECT_TRUE(m.HasProperty(rate));
}

TEST_F(SetFlowTexMaterialTest, RatesComeFromTheSpritesRectangleInItsTexture) {
    auto texture = std::make_shared<engine::Texture2D>(200, 100);
    // Atlas rectangles have a top-left origin: this one's bottom edge is 40 px above the texture's.
    SetFlowTexMaterial* light = Make(0.0f, engine::Sprite::Create(texture, {50, 20, 100, 40}, {0.5f, 0.5f}));
    h.Frame();
    EXPECT_FLOAT_EQ(light->widthRate, 0.5f);
    EXPECT_FLOAT_EQ(light->heightRate, 0.4f);
    EXPECT_FLOAT_EQ(light->xOffsetRate, 0.25f);
    // The sprite ends at 20 + 40 = 60 from the top of a 100 px texture, so 40 px lie below it, a
    // rate of 0.4. Taking the top offset as it stands would give 0.2. The other rates are plain
    // ratios: 100/200, 40/100 and 50/200.
    EXPECT_FLOAT_EQ(light->yOffsetRate, 0.4f);
    EXPECT_FLOAT_EQ(light->imageMat->GetFloat("_WidthRate"), 0.5f);
    EXPECT_FLOAT_EQ(light->imageMat->GetFloat("_YOffset"), 0.4f);

    // A described sprite has no texture: the light spans the whole image.
    SetFlowTexMaterial* shape = Make(
        0.0f,
        engine::Sprite::CreateShape("star", {64, 64}, engine::SpriteShape::Circle, engine::Color::white()));
    EXPECT_FLOAT_EQ(shape->widthRate, 1.0f);
    EXPECT_FLOAT_EQ(shape->heightRate, 1.0f);
    EXPECT_FLOAT_EQ(shape->xOffsetRate, 0.0f);
    EXPECT_FLOAT_EQ(shape->yOffsetRate, 0.0f);
}

TEST_F(SetFlowTexMaterialTest, ShowingRunsTheLightForMoveTimeThenRestoresTheDefault) {
    SetFlowTexMaterial* light = Make(1.0f);
    // Lit right after showing, before any frame has run.
    EXPECT_TRUE(Lit());
    EXPECT_EQ(image->GetMaterial(), light->imageMat);
    h.Seconds(0.5f);
    EXPECT_TRUE(Lit());
    // The clock moves in whole frames, hence the wide tolerance. The next check is tight because
    // the material must carry the same value as nowTime.
    EXPECT_NEAR(light->nowTime, 0.5f, 0.05f);
    EXPECT_NEAR(light->imageMat->GetFloat("_MoveTime"), light->nowTime, 1e-6f);
    // 1.1 seconds in all, past the end at 1.0.
    h.Seconds(0.6f);
    EXPECT_FALSE(Lit());
    // The clock is not set back when the run ends; it keeps the value that ended it, and the next
    // start resets it.
    EXPECT_GE(light->nowTime, 1.0f);
}

TEST_F(SetFlowTexMaterialTest, OnWaitAnimWhileRunningRestartsFromZeroForItsSeconds) {
    SetFlowTexMaterial* light = Make(1.0f);
    h.Seconds(0.5f);
    light->OnWaitAnim(2.0f);
    EXPECT_FLOAT_EQ(light->nowTime, 0.0f);
    // The argument replaces the end taken from moveTime for this run.
    EXPECT_FLOAT_EQ(light->endMoveTime, 2.0f);
    // Well past the first run's end at 1.0. If that run were still going, it would have switched
    // the light off or pushed the clock beyond 1.9.
    h.Seconds(1.9f);
    EXPECT_TRUE(Lit());
    EXPECT_NEAR(light->nowTime, 1.9f, 0.05f);
    h.Seconds(0.2f);
    EXPECT_FALSE(Lit());
    EXPECT_GE(light->nowTime, 2.0f);
    // Asked again once finished, it runs again.
    light->OnWaitAnim(0.5f);
    EXPECT_TRUE(Lit());
    h.Seconds(0.6f);
    EXPECT_FALSE(Lit());
}

TEST_F(SetFlowTexMaterialTest, HidingStopsTheLightAtOnceAndShowingAgainRestartsIt) {
    SetFlowTexMaterial* light = Make(1.0f);
    h.Seconds(0.5f);
    go->SetActive(false);
    // Read right after hiding, so any later step of the clock would show as a difference.
    const float stoppedAt = light->nowTime;
    EXPECT_TRUE(Lit());  // keeps the material it had
    h.Seconds(1.0f);
    EXPECT_FLOAT_EQ(light->nowTime, stoppedAt);
    go->SetActive(true);
    // Showing is enough to restart: the clock is at zero before a frame runs.
    EXPECT_FLOAT_EQ(light->nowTime, 0.0f);
    // With the 0.5 seconds from before hiding this would be 1.4, so the light is still on only
    // because the run began again from zero.
    h.Seconds(0.9f);
    EXPECT_TRUE(Lit());
    h.Seconds(0.2f);
    EXPECT_FALSE(Lit());
    // Disabling the component alone stops it too.
    light->OnWaitAnim(1.0f);
    h.Seconds(0.2f);
    // The object stays active here, so this checks the component's own switch and not the
    // object's.
    light->SetEnabled(false);
    const float disabledAt = light->nowTime;
    h.Seconds(0.5f);
    EXPECT_FLOAT_EQ(light->nowTime, disabledAt);
}

TEST_F(SetFlowTexMaterialTest, WithoutAnImageOrAShaderNothingIsPrepared) {
    GameObject* label = GameObject::Create("Label");
    label->SetActive(false);
    engine::RectTransform::Of(*label);
    // A text is a maskable graphic but not an image: the graphic is found, the image stays null,
    // and no material is made even though a shader is set.
    auto* text = label->AddComponent<engine::Text>();
    auto* onText = label->AddComponent<SetFlowTexMaterial>();
    onText->shader = engine::Material::kFlowLight;
    onText->moveTime = 1.0f;
    label->SetActive(true);
    h.Seconds(0.2f);
    EXPECT_EQ(onText->maskableGraphic.Get(), text);
    EXPECT_TRUE(onText->image.IsNull());
    EXPECT_FALSE(onText->imageMat);
    EXPECT_EQ(text->GetMaterial(), engine::Graphic::DefaultUIMaterial());

    // The capture starts here, so it counts only what the second object logs.
    testsupport::LogCapture log;
    // The fixture's own members are reused so that Lit() looks at this image.
    go = GameObject::Create("Bare");
    go->SetActive(false);
    engine::RectTransform::Of(*go);
    image = go->AddComponent<engine::Image>();
    auto* unshaded = go->AddComponent<SetFlowTexMaterial>();
    unshaded->moveTime = 1.0f;
    go->SetActive(true);
    h.Seconds(0.2f);
    EXPECT_FALSE(unshaded->imageMat);
    EXPECT_FALSE(Lit());
    // One error in total, although several frames ran: the failure is not logged again each frame.
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(SetFlowTexMaterialTest, PrefabSetsTheEditorFields) {
    QV::RegisterSetFlowTexMaterialPrefabTypes();
    engine::PrefabErrors errors;
    auto prefab = engine::PrefabLoader::Load(
        R"({"name": "Shine", "components": [{"type": "SetFlowTexMaterial", "shader": "Custom/FlowLight",
            "color": [0, 1, 0, 1], "power": 0.7, "speed": 3, "largeWidth": 0.01, "littleWidth": 0.001,
            "length": 0.2, "skewRadio": 0.5, "moveTime": 1.5}]})",
        "Shine.json", &errors);
    ASSERT_TRUE(prefab) << errors.Text();
    // Read from the prefab's own root without making a copy, so the values are exactly those the
    // loader set.
    const auto* light = prefab->Root()->GetComponent<SetFlowTexMaterial>();
    ASSERT_TRUE(light);
    EXPECT_EQ(light->shader, "Custom/FlowLight");
    EXPECT_EQ(light->color, engine::Color::green());
    // This and the next three numbers differ from the defaults (0.55, 5, 0.003, 0.0003), so a
    // field the loader skipped would fail.
    EXPECT_FLOAT_EQ(light->power, 0.7f);
    EXPECT_FLOAT_EQ(light->speed, 3.0f);
    EXPECT_FLOAT_EQ(light->largeWidth, 0.01f);
    EXPECT_FLOAT_EQ(light->littleWidth, 0.001f);
    EXPECT_FLOAT_EQ(light->length, 0.2f);
    EXPECT_FLOAT_EQ(light->skewRadio, 0.5f);
    EXPECT_FLOAT_EQ(light->moveTime, 1.5f);
}

}  // namespace
