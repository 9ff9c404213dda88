// Single-pass text outline: grows every glyph quad by the outline width, keeps the glyph's own texture
// rectangle in the second and third uv channels, and gives the text an outline material shared per colour and
// width.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

namespace QV {

class TextOutline final : public engine::BaseMeshEffect {
    ENGINE_COMPONENT(TextOutline)
public:
    TextOutline() = default;
    TextOutline(const TextOutline& other) = default;

    engine::Color OutlineColor = engine::Color::white();
    int OutlineWidth = 0;                          // UI units; 0 switches the outline material off
    std::shared_ptr<engine::Material> OutlineMat;  // its shader draws the outline
    std::shared_ptr<engine::Material> mOutlineMat;  // the instance in use

    // One vertex list for every outline's mesh pass, and the outline materials by "colour|width".
    static std::vector<engine::UIVertex> m_VetexList;
    static std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> m_outlineMatDic;

    void OnEnable() override;
    void OnDisable() override;
    // Our vertices always carry the extra uv channels; what the outline needs is one quad per glyph.
    void SetShaderChannels();
    // Picks (or makes) the outline material and gives it to the graphic.
    void SetParams();
    void ChangeColor(engine::Color colour);
    // Html colour text ("#RRGGBB", a name...); text that does not parse is logged and changes nothing.
    void ChangeColor(std::string_view html);
    void ModifyMesh(engine::VertexHelper& mesh) override;
    // The mesh pass reads only the width (the colour reaches the text through its material).
    bool MeshStamp(uint64_t& stamp) const override {
        stamp = static_cast<uint32_t>(OutlineWidth);
        return true;
    }

    static float Min(float a, float b, float c);
    static float Max(float a, float b, float c);
    static engine::Vector2 Min(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c);
    static engine::Vector2 Max(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c);

private:
    void ProcessVertices();
};

// Registers the prefab name "TextOutline" ({"outlineColor", "outlineWidth", "outlineMat": shader name}).
void RegisterTextOutlinePrefabTypes();

}  // namespace QV
