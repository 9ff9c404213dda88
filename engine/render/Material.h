// Material: a shader name plus float, colour, texture and texture-offset properties looked up by name.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture2D;

class Material {
public:
    // Shaders the back ends know; any other name draws like the sprite default.
    static constexpr const char* kSpriteDefault = "Sprites/Default";
    static constexpr const char* kUIDefault = "UI/Default";
    static constexpr const char* kTextureScroll = "Custom/TextureScroll";
    static constexpr const char* kGray = "Custom/Gray";
    static constexpr const char* kOutline = "Custom/Outline";
    static constexpr const char* kFlowLight = "Custom/FlowLight";
    static constexpr const char* kMainTex = "_MainTex";
    static constexpr const char* kColor = "_Color";

    explicit Material(std::string name = "Material", std::string shader = kSpriteDefault);

    // The shared default every renderer starts with.
    static const std::shared_ptr<Material>& DefaultSprite();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Shader() const { return shader_; }
    void SetShader(std::string shader);
    // Changes with every property or shader set (values are never reused, so a stamp names one state).
    uint64_t Version() const { return version_; }

    // Missing properties read as 0, white, null and (0,0).
    bool HasProperty(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);

    // "_MainTex" and "_Color" shortcuts.
    std::shared_ptr<Texture2D> MainTexture() const { return GetTexture(kMainTex); }
    void SetMainTexture(std::shared_ptr<Texture2D> t) { SetTexture(kMainTex, std::move(t)); }
    Vector2 MainTextureOffset() const { return GetTextureOffset(kMainTex); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(kMainTex, offset); }
    Color GetColor() const { return GetColor(kColor); }
    void SetColor(Color c) { SetColor(kColor, c); }

    // What draw items read from the material every frame, looked up once per version.
    struct ItemProperties {
        Vector2 mainTextureOffset;
        bool flowLight = false;  // the flow-light shader (its band is read per item)
        bool outline = false;    // the outline shader, with its width and colour
        float outlineWidth = 0.0f;
        Color outlineColor = Color::white();
    };
    const ItemProperties& ItemProps() const;

private:
    static uint64_t NextVersion();

    std::string name_;
    std::string shader_;
    uint64_t version_ = NextVersion();
    mutable ItemProperties props_;
    mutable uint64_t propsVersion_ = 0;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures_;
    std::map<std::string, Vector2, std::less<>> offsets_;
};

}  // namespace engine
