// Inline sprites: a quad tag stays in the laid-out text as one inline box whose first character is the
// placeholder (as wide as the sprite, its quad collapsed so it draws nothing) and whose other characters take
// no width. Links: the anchor tags are replaced by their text before layout. Every character of the laid-out
// text has four vertices, so positions in code points times four are vertex indices.
// GCC 12 reports a false "may be used uninitialized" inside std::regex's compiler at -O1.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "framework/ui/LinkImageText.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/prefab/ComponentRegistry.h"
#include "engine/render/SpriteAtlasLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace QV {
namespace {

// '.' matching a line feed too: [\s\S].
constexpr const char* kImagePattern = R"(<quad name=([\s\S]+?) size=(\d*\.?\d+%?) width=(\d*\.?\d+%?) />)";
constexpr const char* kHrefPattern = R"(<a href=([^>\n\s]+)>([\s\S]*?)(</a>))";

float ParseSize(const std::string& text) {
    float value = 0.0f;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() ? value : 0.0f;
}

// The part of a sprite name after its atlas path.
std::string_view SpriteTail(std::string_view name) {
    const size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

}  // namespace

std::string LinkImageText::s_TextBuilder;
const std::regex LinkImageText::s_ImageRegex(kImagePattern);
const std::regex LinkImageText::s_HrefRegex(kHrefPattern);
std::function<std::shared_ptr<engine::Sprite>(const std::string&)> LinkImageText::funLoadSprite;

LinkImageText::LinkImageText() {
    SetGlyphMesh(true);
}

// Copies take the settings, not the pool: a copy's images are its own children, found on its first update.
LinkImageText::LinkImageText(const LinkImageText& other) : engine::Text(other), m_OutputText(other.m_OutputText) {}

std::string LinkImageText::GetOutputText(const std::string& text) {
    s_TextBuilder.clear();
    m_HrefInfos.clear();
    size_t last = 0;
    size_t builderCodepoints = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), s_HrefRegex); it != std::sregex_iterator();
         ++it) {
        const std::smatch& match = *it;
        const std::string before = text.substr(last, static_cast<size_t>(match.position()) - last);
        s_TextBuilder += before;
        builderCodepoints += CodepointCount(before);
        const std::string linkText = match.str(2);
        HrefInfo info;
        info.name = match.str(1);
        info.startIndex = static_cast<int>(builderCodepoints * 4);
        info.endIndex = static_cast<int>((builderCodepoints + CodepointCount(linkText)) * 4) - 1;
        m_HrefInfos.push_back(std::move(info));
        s_TextBuilder += linkText;
        builderCodepoints += CodepointCount(linkText);
        last = static_cast<size_t>(match.position() + match.length());
    }
    s_TextBuilder += text.substr(last);
    return s_TextBuilder;
}

void LinkImageText::OnTextChanged() {
    SetVerticesDirty();
}

void LinkImageText::OnEnable() {
    engine::Text::OnEnable();
    SetVerticesDirty();
}

void LinkImageText::SetVerticesDirty() {
    UpdateQuadImage();
}

std::shared_ptr<engine::Sprite> LinkImageText::LoadSprite(const std::string& name) {
    if (funLoadSprite) return funLoadSprite(name);
    const size_t slash = name.rfind('/');
    if (slash == std::string::npos) return engine::Sprite::CreatePlaceholder(name);
    return engine::SpriteAtlasLibrary::Current().GetSpriteOrPlaceholder(name.substr(0, slash),
                                                                         name.substr(slash + 1));
}

void LinkImageText::UpdateQuadImage() {
    m_OutputText = GetOutputText(GetText());
    m_ImagesVertexIndex.clear();
    m_ImagesSize.clear();
    std::vector<InlineBox> boxes;
    // Images are children of a live text only (a prefab template's children arrive after its properties).
    const bool live = IsActiveAndEnabled();
    size_t lastByte = 0, codepoints = 0;
    for (auto it = std::sregex_iterator(m_OutputText.begin(), m_OutputText.end(), s_ImageRegex);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& match = *it;
        const size_t byte = static_cast<size_t>(match.position());
        codepoints += CodepointCount(std::string_view(m_OutputText).substr(lastByte, byte - lastByte));
        lastByte = byte;
        const float size = ParseSize(match.str(2));
        m_ImagesVertexIndex.push_back(static_cast<int>(codepoints * 4 + 3));
        m_ImagesSize.push_back(size);
        boxes.push_back({codepoints, CodepointCount(match.str(0)), size});
        if (!live) continue;

        std::erase_if(m_ImagesPool, [](const engine::Handle<engine::Image>& image) {
            return !image || image->gameObject().IsDestroyPending();
        });
        if (m_ImagesPool.empty()) {
            for (engine::Image* image : gameObject().GetComponentsInChildren<engine::Image>(true)) {
                m_ImagesPool.emplace_back(image);
            }
        }
        if (m_ImagesVertexIndex.size() > m_ImagesPool.size()) {
            engine::GameObject* go = engine::GameObject::Create("QuadImage", &transform());
            go->SetLayer(gameObject().Layer());
            engine::RectTransform& rect = engine::RectTransform::Of(*go);
            rect.SetLocalPosition(engine::Vector3());
            rect.SetLocalRotation(engine::Quaternion::Identity());
            rect.SetLocalScale(engine::Vector3(1, 1, 1));
            m_ImagesPool.emplace_back(go->AddComponent<engine::Image>());
        }
        engine::Image* image = m_ImagesPool[m_ImagesVertexIndex.size() - 1].Get();
        const std::string name = match.str(1);
        if (!image->GetSprite() || image->GetSprite()->Name() != SpriteTail(name)) {
            std::shared_ptr<engine::Sprite> sprite = LoadSprite(name);
            if (!sprite) engine::Log::Error("LinkImageText: no sprite named \"" + name + "\"");
            image->SetSprite(std::move(sprite));
        }
        if (auto* rect = image->GetRectTransform()) rect->SetSizeDelta({size, size});
        image->SetEnabled(true);
    }
    if (live) {
        for (size_t i = m_ImagesVertexIndex.size(); i < m_ImagesPool.size(); ++i) {
            if (engine::Image* image = m_ImagesPool[i].Get()) image->SetEnabled(false);
        }
    }
    SetInlineBoxes(std::move(boxes));
}

void LinkImageText::PopulateMesh(engine::VertexHelper& mesh) const {
    engine::Text::PopulateMesh(mesh);
    auto& v = mesh.vertices;
    const engine::RectTransform* self = GetRectTransform();
    for (size_t i = 0; i < m_ImagesVertexIndex.size(); ++i) {
        const size_t last = static_cast<size_t>(m_ImagesVertexIndex[i]);
        if (last >= v.size()) continue;
        const size_t first = last - 3;
        // Our quads start at the lower-left corner: the image stands on the line from there. Its anchors sit
        // at the text's pivot, so its anchored position is in the mesh's space.
        if (i < m_ImagesPool.size() && self) {
            if (engine::Image* image = m_ImagesPool[i].Get()) {
                if (auto* rect = image->GetRectTransform()) {
                    const float half = m_ImagesSize[i] * 0.5f;
                    const engine::Vector2 at(v[first].position.x + half, v[first].position.y + half);
                    if (rect->AnchorMin() != self->Pivot()) rect->SetAnchorMin(self->Pivot());
                    if (rect->AnchorMax() != self->Pivot()) rect->SetAnchorMax(self->Pivot());
                    if (rect->AnchoredPosition() != at) rect->SetAnchoredPosition(at);
                }
            }
        }
        for (size_t k = first + 1; k <= last; ++k) v[k].position = v[first].position;
    }
    for (HrefInfo& info : m_HrefInfos) {
        info.boxes.clear();
        if (info.startIndex < 0 || static_cast<size_t>(info.startIndex) >= v.size()) continue;
        const size_t start = static_cast<size_t>(info.startIndex);
        const size_t end = std::min(v.size(), static_cast<size_t>(std::max(info.endIndex, info.startIndex)));
        engine::Vector2 lo(v[start].position.x, v[start].position.y), hi = lo;
        for (size_t k = start; k < end; ++k) {
            const engine::Vector2 p(v[k].position.x, v[k].position.y);
            if (p.x < lo.x) {
                info.boxes.push_back(engine::Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y));
                lo = hi = p;
            } else {
                lo = engine::Vector2::Min(lo, p);
                hi = engine::Vector2::Max(hi, p);
            }
        }
        info.boxes.push_back(engine::Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y));
    }
}

void LinkImageText::OnPointerClick(engine::PointerEventData& eventData) {
    const engine::RectTransform* rect = GetRectTransform();
    if (!rect) return;
    // The boxes follow the current layout even when nothing has drawn the text since it changed.
    engine::VertexHelper mesh;
    PopulateMesh(mesh);
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, eventData.pressPosition,
                                                                          eventData.pressEventCamera(), local)) {
        return;
    }
    for (const HrefInfo& info : m_HrefInfos) {
        for (const engine::Rect& box : info.boxes) {
            if (box.Contains(local)) {
                const std::string target = info.name;  // listeners may change the text
                m_OnHrefClick.Invoke(target);
                return;
            }
        }
    }
}

void RegisterLinkImageTextPrefabTypes() {
    engine::ComponentRegistry::Register<LinkImageText>(
        "LinkImageText", [](LinkImageText& t, const engine::PropertyReader& p) {
            const engine::ComponentRegistry::Entry* text = engine::ComponentRegistry::Find("Text");
            if (!text) {
                engine::Log::Error("LinkImageText: the UI prefab types are not registered");
                return;
            }
            text->read(t, p);
        });
}

}  // namespace QV
