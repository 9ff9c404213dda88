// Atlas JSON parsing: every field is checked, a bad sprite entry is skipped with an error naming it.
#include "engine/render/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

using nlohmann::json;

// Turns atlas JSON into sprites and keeps them in asset order beside a name index. An entry with a
// usable image becomes a texture rectangle; otherwise it needs a size and becomes a shape or
// placeholder. Images are shared between the entries of one parse through a local cache. Bad
// optional fields are logged and replaced by defaults, while an entry without a name, or with
// neither image nor size, is dropped. The array reader may have stored some numbers before it
// fails, so callers reset their values afterwards.
bool ReadFloats(const json& j, size_t count, float* out) {
    if (!j.is_array() || j.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

// Matches exact lower-case names and leaves out untouched for any other, so the caller chooses the
// fallback.
bool ShapeFromName(std::string_view name, SpriteShape& out) {
    if (name == "rect") out = SpriteShape::Rect;
    else if (name == "circle") out = SpriteShape::Circle;
    else if (name == "roundrect") out = SpriteShape::RoundRect;
    else if (name == "triangle") out = SpriteShape::Triangle;
    else return false;
    return true;
}

// An image path inside the atlas folder: relative, without parent steps.
bool SafeRelative(const std::string& path) {
    if (path.empty()) return false;
    const std::filesystem::path p(path);
    if (p.is_absolute() || p.has_root_name()) return false;
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}

std::shared_ptr<Texture2D> LoadImage(const std::string& dir, const std::string& file,
                                     std::map<std::string, std::shared_ptr<Texture2D>>& cache) {
    // A null result is cached as well, so an image that was refused or failed to load is not tried
    // again for later entries.
    if (auto it = cache.find(file); it != cache.end()) return it->second;
    std::shared_ptr<Texture2D> tex;
    if (!SafeRelative(file)) {
        Log::Error("SpriteAtlas: image path refused: " + file);
    } else {
        tex = std::make_shared<Texture2D>();
        const std::string full = dir.empty() ? file : (std::filesystem::path(dir) / file).string();
        // Pages decode when first drawn: start-up and headless runs read only their sizes.
        if (!tex->LoadFileDeferred(full)) tex.reset();
    }
    cache[file] = tex;
    return tex;
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromJson(std::string_view text, const std::string& imageDir) {
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // tested next.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("SpriteAtlas: the asset is not a JSON object.");
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    if (doc.contains("name") && doc["name"].is_string()) atlas->name_ = doc["name"].get<std::string>();
    if (doc.contains("pixelsPerUnit")) {
        if (doc["pixelsPerUnit"].is_number() && doc["pixelsPerUnit"].get<float>() > 0.0f) {
            atlas->pixelsPerUnit_ = doc["pixelsPerUnit"].get<float>();
        } else {
            Log::Error("SpriteAtlas " + atlas->name_ + ": pixelsPerUnit must be a positive number; using 100.");
        }
    }
    const json* sprites = doc.contains("sprites") ? &doc["sprites"] : nullptr;
    // Unlike a bad entry, a missing or mistyped list fails the whole atlas.
    if (!sprites || !sprites->is_array()) {
        Log::Error("SpriteAtlas " + atlas->name_ + ": \"sprites\" must be an array.");
        return nullptr;
    }
    std::map<std::string, std::shared_ptr<Texture2D>> images;
    const std::string sharedImage = doc.contains("image") && doc["image"].is_string() ? doc["image"].get<std::string>() : "";

    for (size_t i = 0; i < sprites->size(); ++i) {
        const json& e = (*sprites)[i];
        const std::string where = "SpriteAtlas " + atlas->name_ + ": sprite " + std::to_string(i);
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || e["name"].get<std::string>().empty()) {
            Log::Error(where + " has no name; skipped.");
            continue;
        }
        const std::string name = e["name"].get<std::string>();
        float pivot[2] = {0.5f, 0.5f};
        if (e.contains("pivot") && !ReadFloats(e["pivot"], 2, pivot)) {
            Log::Error(where + " (" + name + "): pivot must be [x, y]; using the centre.");
            // For [0.2, "x"] the reader has already written 0.2 to the first slot, so both are set
            // back.
            pivot[0] = pivot[1] = 0.5f;
        }
        float border[4] = {0, 0, 0, 0};
        if (e.contains("border") && !ReadFloats(e["border"], 4, border)) {
            Log::Error(where + " (" + name + "): border must be [l, b, r, t]; using none.");
            border[0] = border[1] = border[2] = border[3] = 0.0f;
        }
        const Vector4 border4{border[0], border[1], border[2], border[3]};
        // The entry's own image wins, with or without a rect. The shared image serves just those
        // entries that have a rect, so one with neither is drawn as a shape even when the atlas
        // names an image.
        const std::string imageFile =
            e.contains("image") && e["image"].is_string() ? e["image"].get<std::string>() : (e.contains("rect") ? sharedImage : "");

        std::shared_ptr<Sprite> sprite;
        if (!imageFile.empty()) {
            // If the image can't be loaded, sprite stays null and the entry falls through to the
            // shape branch, where a valid size can still save it.
            if (auto tex = LoadImage(imageDir, imageFile, images)) {
                // Starts as the whole image, which is what an entry without a rect gets.
                float r[4] = {0, 0, static_cast<float>(tex->Width()), static_cast<float>(tex->Height())};
                if (e.contains("rect") && !ReadFloats(e["rect"], 4, r)) {
                    Log::Error(where + " (" + name + "): rect must be [x, y, w, h]; using the whole image.");
                    r[0] = r[1] = 0;
                    r[2] = static_cast<float>(tex->Width());
                    r[3] = static_cast<float>(tex->Height());
                }
                sprite = Sprite::Create(tex, Rect(r[0], r[1], r[2], r[3]), {pivot[0], pivot[1]}, atlas->pixelsPerUnit_, border4);
                // Create names the sprite after its texture. The entry's name must replace that
                // before Add, which indexes by the sprite's current name.
                sprite->SetName(name);
            }
        }
        if (!sprite) {
            float size[2] = {0, 0};
            // Shapes have no texture to take dimensions from, so here size is required and both
            // sides must be above zero.
            if (!e.contains("size") || !ReadFloats(e["size"], 2, size) || size[0] <= 0 || size[1] <= 0) {
                Log::Error(where + " (" + name + "): size must be [w, h] in positive pixels; skipped.");
                continue;
            }
            SpriteShape shape = SpriteShape::Rect;
            if (e.contains("shape")) {
                if (!e["shape"].is_string() || !ShapeFromName(e["shape"].get<std::string>(), shape)) {
                    Log::Error(where + " (" + name + "): unknown shape; drawn as a placeholder.");
                    shape = SpriteShape::Placeholder;
                }
            }
            Color color = Sprite::PlaceholderColor(name);
            if (e.contains("color")) {
                if (!e["color"].is_string() || !Color::TryParseHtmlString(e["color"].get<std::string>(), color)) {
                    Log::Error(where + " (" + name + "): bad colour; using the placeholder colour.");
                    // Set again so the result does not depend on what a failed parse left in
                    // color.
                    color = Sprite::PlaceholderColor(name);
                }
            }
            std::string label = e.contains("label") && e["label"].is_string() ? e["label"].get<std::string>() : "";
            // A placeholder takes its colour and label from the name, so the entry's own colour,
            // label, pivot and border are not used here.
            if (shape == SpriteShape::Placeholder) {
                sprite = Sprite::CreatePlaceholder(name, {size[0], size[1]}, atlas->pixelsPerUnit_);
            } else {
                sprite = Sprite::CreateShape(name, {size[0], size[1]}, shape, color, std::move(label), {pivot[0], pivot[1]},
                                             atlas->pixelsPerUnit_, border4);
            }
        }
        // The sprite is non-null by now, so a refusal can only mean a duplicate name; the first
        // entry with that name stays.
        if (!atlas->Add(sprite)) Log::Error(where + ": the name " + name + " is already used; skipped.");
    }
    return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    // The value found is a position in sprites_.
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : sprites_[it->second];
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
    std::vector<std::string> names;
    names.reserve(sprites_.size());
    for (const auto& s : sprites_) names.push_back(s->Name());
    return names;
}

bool SpriteAtlas::Add(std::shared_ptr<Sprite> sprite) {
    if (!sprite || index_.count(sprite->Name())) return false;
    // The size before the push is the new sprite's position, so the index entry must be made
    // first. The key is a copy of the name: renaming a sprite after it was added does not move it
    // in the index.
    index_.emplace(sprite->Name(), sprites_.size());
    sprites_.push_back(std::move(sprite));
    return true;
}

}  // namespace engine
