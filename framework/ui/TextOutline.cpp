// Our meshes are quads (corners lower-left, lower-right, upper-right, upper-left); each quad is processed as
// its first triangle gives: for an axis-aligned glyph both triangles of the pair span the same box, edges and
// texture rectangle, so all four corners move exactly as the triangle pair would move them.
#include "framework/ui/TextOutline.h"

#include <charconv>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefab/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace QV {
namespace {

// Edges no longer than this count as having no direction; both helpers below then return zero
// instead of dividing by a length near zero.
constexpr float kTinyLength = 0.00001f;

// |x| of the unit vector along v (0 for a degenerate v).
float AbsUnitX(engine::Vector2 v) {
    // For v = (3, 4) the length is 5 and the result 0.6. The closer to 1, the more horizontal the
    // edge, whichever way it points.
    const float length = v.Magnitude();
    return length <= kTinyLength ? 0.0f : engine::Mathf::Abs(v.x) / length;
}

// Texture change per unit along an edge; a degenerate edge (a zero-width glyph) changes nothing.
engine::Vector2 PerUnit(engine::Vector2 uvEdge, engine::Vector2 edge) {
    // An edge 20 units long over which u grows by 0.2 gives 0.01 per unit. ProcessVertices
    // multiplies this by the outline width to move the texture coordinates.
    const float length = edge.Magnitude();
    return length <= kTinyLength ? engine::Vector2() : uvEdge / length;
}

// Equal colour text and equal width give the same key, which is what lets texts share a material.
// An int needs at most 11 characters, sign included, so the buffer cannot overflow.
std::string Key(engine::Color colour, int width) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, width).ptr;
    return engine::Color::ToHtmlStringRGBA(colour) + "|" + std::string(digits, end);
}

}  // namespace

// Shared scratch space: ModifyMesh fills it, ProcessVertices edits it in place, and ModifyMesh
// empties it again. Two mesh passes must therefore not overlap.
std::vector<engine::UIVertex> TextOutline::m_VetexList;
std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> TextOutline::m_outlineMatDic;

float TextOutline::Min(float a, float b, float c) { return engine::Mathf::Min(a, engine::Mathf::Min(b, c)); }
float TextOutline::Max(float a, float b, float c) { return engine::Mathf::Max(a, engine::Mathf::Max(b, c)); }
engine::Vector2 TextOutline::Min(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c) {
    return {Min(a.x, b.x, c.x), Min(a.y, b.y, c.y)};
}
engine::Vector2 TextOutline::Max(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c) {
    return {Max(a.x, b.x, c.x), Max(a.y, b.y, c.y)};
}

void TextOutline::OnEnable() {
    SetShaderChannels();
    SetParams();
}

// Only the graphic lets go of the material. mOutlineMat and the shared map keep theirs, so
// enabling again during play can find the same material through SetParams.
void TextOutline::OnDisable() {
    if (auto* graphic = GetComponent<engine::Graphic>()) graphic->SetMaterial(nullptr);
}

void TextOutline::SetShaderChannels() {
    if (auto* text = GetComponent<engine::Text>()) text->SetGlyphMesh(true);
}

void TextOutline::SetParams() {
    auto* graphic = GetComponent<engine::Graphic>();
    if (!graphic) return;
    if (OutlineWidth == 0 || !IsActiveAndEnabled()) {
        graphic->SetMaterial(nullptr);
        return;
    }
    // Only the name and shader are taken from OutlineMat, so other properties set on it do not
    // carry over. It dereferences OutlineMat, so both callers test that pointer first.
    auto make = [this] {
        auto material = std::make_shared<engine::Material>(OutlineMat->Name(), OutlineMat->Shader());
        material->SetColor("_OutlineColor", OutlineColor);
        material->SetFloat("_OutlineWidth", static_cast<float>(OutlineWidth));
        return material;
    };
    std::shared_ptr<engine::Material> material;
    const engine::Application* app = engine::Application::Current();
    if (app && app->IsPlaying()) {
        const std::string key = Key(OutlineColor, OutlineWidth);
        if (auto it = m_outlineMatDic.find(key); it != m_outlineMatDic.end()) material = it->second;
        // A material already in the map is used even if this text has no OutlineMat of its own;
        // that pointer matters only when a new one has to be made.
        if (!material && OutlineMat) {
            material = make();
            m_outlineMatDic[key] = material;
        }
    } else if (OutlineMat) {
        // Outside play each call builds a separate material and leaves the shared map alone, so
        // trying out colours does not fill it.
        material = make();
    }
    // With nothing found or made, the graphic keeps the material it already had.
    if (material) {
        mOutlineMat = material;
        graphic->SetMaterial(material);
    }
}

void TextOutline::ChangeColor(engine::Color colour) {
    OutlineColor = colour;
    SetShaderChannels();
    SetParams();
}

void TextOutline::ChangeColor(std::string_view html) {
    engine::Color colour;
    if (!engine::Color::TryParseHtmlString(html, colour)) {
        engine::Log::Error("TextOutline.ChangeColor: not a colour: \"" + std::string(html) + "\"");
        return;
    }
    ChangeColor(colour);
}

void TextOutline::ModifyMesh(engine::VertexHelper& mesh) {
    if (!IsActiveAndEnabled()) return;
    m_VetexList.assign(mesh.vertices.begin(), mesh.vertices.end());
    ProcessVertices();
    mesh.vertices.assign(m_VetexList.begin(), m_VetexList.end());
    m_VetexList.clear();
}

// GCC packs the two-lane edge divisions into four-lane ones whose unused lanes hold stale stack bytes, and
// those run slowly (about 30 % of a moving screen of outlined texts): keep this loop's arithmetic scalar.
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((optimize("no-tree-slp-vectorize")))
#endif
void TextOutline::ProcessVertices() {
    using engine::Vector2;
    const float width = static_cast<float>(OutlineWidth);
    // Adding 3 to i, rather than subtracting from the unsigned size, keeps the test correct for an
    // empty list. With 10 vertices the quads at 0 and 4 are processed and the last two vertices
    // stay unchanged.
    for (size_t i = 0; i + 3 < m_VetexList.size(); i += 4) {
        engine::UIVertex* quad = &m_VetexList[i];
        const Vector2 p1(quad[0].position.x, quad[0].position.y);
        const Vector2 p2(quad[1].position.x, quad[1].position.y);
        const Vector2 p3(quad[2].position.x, quad[2].position.y);
        // Three corners are enough, since the first and third are diagonal opposites and already
        // span the whole box.
        const Vector2 lo = Min(p1, p2, p3), hi = Max(p1, p2, p3);
        const Vector2 centre = (lo + hi) * 0.5f;
        // A quad may start with its vertical edge. Whichever edge is more horizontal becomes
        // xEdge, and uvX and uvY follow the same choice, so each texture step stays paired with
        // its own screen direction.
        const bool firstIsX = AbsUnitX(p2 - p1) > AbsUnitX(p3 - p2);
        const Vector2 xEdge = firstIsX ? p2 - p1 : p3 - p2;
        const Vector2 yEdge = firstIsX ? p3 - p2 : p2 - p1;
        const Vector2 uvX = firstIsX ? quad[1].uv0 - quad[0].uv0 : quad[2].uv0 - quad[1].uv0;
        const Vector2 uvY = firstIsX ? quad[2].uv0 - quad[1].uv0 : quad[1].uv0 - quad[0].uv0;
        // Taken before the corner loop, which moves uv0; read later, the rectangle would include
        // the added margin.
        const Vector2 uvMin = Min(quad[0].uv0, quad[1].uv0, quad[2].uv0);
        const Vector2 uvMax = Max(quad[0].uv0, quad[1].uv0, quad[2].uv0);
        // perX and perY are measured along the edge as stored. If that edge runs left or down, the
        // sign flips the step so that growing right or up still moves the texture the proper way.
        const float s1 = xEdge.x > 0.0f ? 1.0f : -1.0f;
        const float s2 = yEdge.y > 0.0f ? 1.0f : -1.0f;
        const Vector2 perX = PerUnit(uvX, xEdge), perY = PerUnit(uvY, yEdge);
        for (int k = 0; k < 4; ++k) {
            engine::UIVertex& v = quad[k];
            // With width 2 and a quad from x 10 to 30, the centre is 20 and the sides move to 8
            // and 32. If u ran from 0.2 to 0.4, perX is 0.01 and u now runs from 0.18 to 0.42, so
            // the glyph keeps its size on screen inside the larger quad.
            const float ox = v.position.x > centre.x ? width : -width;
            const float oy = v.position.y > centre.y ? width : -width;
            v.position.x += ox;
            v.position.y += oy;
            v.uv0 = v.uv0 + perX * (ox * s1) + perY * (oy * s2);
            v.uv1 = uvMin;
            v.uv2 = uvMax;
        }
    }
}

void RegisterTextOutlinePrefabTypes() {
    engine::ComponentRegistry::Register<TextOutline>(
        "TextOutline", [](TextOutline& o, const engine::PropertyReader& p) {
            o.OutlineColor = p.Color("outlineColor", o.OutlineColor);
            o.OutlineWidth = p.Int("outlineWidth", o.OutlineWidth);
            if (p.Has("outlineMat")) {
                const std::string shader = p.String("outlineMat", engine::Material::kOutline);
                o.OutlineMat = std::make_shared<engine::Material>(shader, shader);
            }
            // An active component takes the new values at once; an inactive one gets them when
            // OnEnable calls SetParams.
            if (o.IsActiveAndEnabled()) o.SetParams();
        });
}

}  // namespace QV
