// A UI text with inline sprites written as quad tags and clickable links written as anchor tags:
//   <quad name=coin size=24 width=1 />   <a href=shop>the shop</a>
#pragma once

#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace QV {

class LinkImageText final : public engine::Text, public engine::IPointerClickHandler {
    ENGINE_COMPONENT(LinkImageText)
public:
    // One link: its first and last vertex in the laid-out mesh (four per character), its target and the
    // clickable boxes in the text's local space, one per line it spans.
    struct HrefInfo {
        int startIndex = 0;
        int endIndex = 0;
        std::string name;
        std::vector<engine::Rect> boxes;
    };
    using HrefClickEvent = engine::Action<const std::string&>;

    LinkImageText();
    LinkImageText(const LinkImageText& other);

    // Raised with the link's target when a link is clicked.
    HrefClickEvent& onHrefClick() { return m_OnHrefClick; }
    // The text laid out: the text as set with every anchor tag replaced by its link text.
    const std::string& OutputText() const { return m_OutputText; }
    const std::vector<HrefInfo>& HrefInfos() const { return m_HrefInfos; }
    const std::vector<engine::Handle<engine::Image>>& ImagesPool() const { return m_ImagesPool; }
    // Rebuilds the output text and the inline images (runs by itself when the text changes or it enables).
    void SetVerticesDirty();
    float preferredHeight() const { return PreferredHeight(); }

    void OnEnable() override;
    void PopulateMesh(engine::VertexHelper& mesh) const override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // The output text of a text, filling the links (positions in code points times four).
    std::string GetOutputText(const std::string& text);

    // Sprite by name for the inline images; unset, a name "atlas/path.json/sprite" is read from the engine's
    // atlas library and any other name gives a placeholder sprite of that name.
    static std::function<std::shared_ptr<engine::Sprite>(const std::string&)> funLoadSprite;

protected:
    const std::string& LayoutText() const override { return m_OutputText; }
    void OnTextChanged() override;

private:
    void UpdateQuadImage();
    static std::shared_ptr<engine::Sprite> LoadSprite(const std::string& name);

    std::string m_OutputText;
    std::vector<engine::Handle<engine::Image>> m_ImagesPool;
    std::vector<int> m_ImagesVertexIndex;
    std::vector<float> m_ImagesSize;
    mutable std::vector<HrefInfo> m_HrefInfos;  // boxes are refreshed with the mesh
    HrefClickEvent m_OnHrefClick;

    static std::string s_TextBuilder;
    static const std::regex s_ImageRegex;
    static const std::regex s_HrefRegex;
};

// Registers the prefab name "LinkImageText" (the text properties of "Text"); needs the UI prefab types.
void RegisterLinkImageTextPrefabTypes();

}  // namespace QV
