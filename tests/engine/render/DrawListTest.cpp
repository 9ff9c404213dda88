// Draw items take their shader fields from the drawing material: the band only for the flow-light shader.
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"

namespace {

using namespace engine;

Material FlowLight() {
    Material m("Shine", Material::kFlowLight);
    m.SetColor("_FlowlightColor", Color(1, 0.5f, 0, 1));
    m.SetFloat("_Power", 0.55f);
    m.SetFloat("_LargeWidth", 0.003f);
    m.SetFloat("_LittleWidth", 0.0003f);
    m.SetFloat("_SkewRadio", 0.2f);
    m.SetFloat("_Lengthlitandlar", 0.1f);
    m.SetFloat("_MoveTime", 0.75f);
    m.SetFloat("_MoveSpeed", 5.0f);
    m.SetMainTextureOffset({0.25f, 0.5f});
    return m;
}

TEST(DrawItemTest, FlowLightMaterialFillsTheBand) {
    DrawItem item;
    item.TakeMaterial(FlowLight());
    EXPECT_EQ(item.shader, Material::kFlowLight);
    EXPECT_EQ(item.textureOffset, Vector2(0.25f, 0.5f));
    ASSERT_TRUE(item.flowLight.has_value());
    const FlowLightBand& band = *item.flowLight;
    EXPECT_EQ(band.color, Color(1, 0.5f, 0, 1));
    EXPECT_FLOAT_EQ(band.power, 0.55f);
    EXPECT_FLOAT_EQ(band.largeWidth, 0.003f);
    EXPECT_FLOAT_EQ(band.littleWidth, 0.0003f);
    EXPECT_FLOAT_EQ(band.skew, 0.2f);
    EXPECT_FLOAT_EQ(band.length, 0.1f);
    EXPECT_FLOAT_EQ(band.moveTime, 0.75f);
    EXPECT_FLOAT_EQ(band.moveSpeed, 5.0f);
}

TEST(DrawItemTest, OtherShadersCarryNoBand) {
    // The same properties under another shader, and an item reused after a flow-light one.
    for (const char* shader : {Material::kUIDefault, Material::kTextureScroll, Material::kGray}) {
        SCOPED_TRACE(shader);
        Material m = FlowLight();
        m.SetShader(shader);
        DrawItem item;
        item.TakeMaterial(FlowLight());
        item.TakeMaterial(m);
        EXPECT_EQ(item.shader, shader);
        EXPECT_EQ(item.textureOffset, Vector2(0.25f, 0.5f));
        EXPECT_FALSE(item.flowLight.has_value());
    }
}

}  // namespace
