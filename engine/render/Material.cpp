// Material property storage (ordered maps: iteration order is part of what tests may print).
#include "engine/render/Material.h"

namespace engine {

// Keeps a material's shader name and its properties, one map per value type, and stamps the
// material anew at each shader or property set. The stamps come from one counter shared by all
// materials. ItemProps compares the current stamp with the one its cache was filled under, so its
// lookups run again only after a set.
Material::Material(std::string name, std::string shader) : name_(std::move(name)), shader_(std::move(shader)) {}

// Numbering starts at 1, so the cache stamp of 0 in a new material matches no version and the
// first ItemProps call fills the cache.
uint64_t Material::NextVersion() {
    static uint64_t next = 0;
    return ++next;
}

void Material::SetShader(std::string shader) {
    shader_ = std::move(shader);
    version_ = NextVersion();
}

const std::shared_ptr<Material>& Material::DefaultSprite() {
    static const std::shared_ptr<Material> material = std::make_shared<Material>("Sprites-Default", kSpriteDefault);
    return material;
}

// The reference leads into the material's own cache, so its values change when ItemProps is called
// again after a set.
const Material::ItemProperties& Material::ItemProps() const {
    if (propsVersion_ == version_) return props_;
    props_.mainTextureOffset = MainTextureOffset();
    props_.flowLight = shader_ == kFlowLight;
    props_.outline = shader_ == kOutline;
    props_.outlineWidth = props_.outline ? GetFloat("_OutlineWidth") : 0.0f;
    props_.outlineColor = props_.outline ? GetColor("_OutlineColor") : Color::white();
    propsVersion_ = version_;
    return props_;
}

bool Material::HasProperty(std::string_view name) const {
    // A texture set to null still counts, because the key is in the map.
    return floats_.count(name) || colors_.count(name) || textures_.count(name) || offsets_.count(name);
}

float Material::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view name, float value) {
    // Setting an equal value still takes a new stamp, as old and new are not compared.
    floats_[std::string(name)] = value;
    version_ = NextVersion();
}

Color Material::GetColor(std::string_view name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? Color::white() : it->second;
}

void Material::SetColor(std::string_view name, Color value) {
    colors_[std::string(name)] = value;
    version_ = NextVersion();
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
    textures_[std::string(name)] = std::move(texture);
    version_ = NextVersion();
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    auto it = offsets_.find(name);
    return it == offsets_.end() ? Vector2{} : it->second;
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    offsets_[std::string(name)] = offset;
    version_ = NextVersion();
}

}  // namespace engine
