// A named set of sprites loaded from a JSON atlas asset.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// Atlas asset format:
//   {"name": "demo", "pixelsPerUnit": 100, "image": "demo.png" (optional, shared by sprites with a "rect"),
//    "sprites": [{"name": "ball", "size": [64, 64], "shape": "circle" | "rect" | "roundrect" | "triangle",
//                 "color": "#FF8800", "label": "", "pivot": [0.5, 0.5], "border": [l, b, r, t],
//                 "image": "ball.png" (optional), "rect": [x, y, w, h] (pixels of the image, top-left origin)}]}
class SpriteAtlas {
public:
    // Parses an atlas; images are read relative to imageDir. Bad entries are logged and skipped;
    // text that is not an atlas gives null.
    static std::shared_ptr<SpriteAtlas> FromJson(std::string_view text, const std::string& imageDir = {});

    const std::string& Name() const { return name_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // The sprite of that name, or null.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    int SpriteCount() const { return static_cast<int>(sprites_.size()); }
    // Names in asset order.
    std::vector<std::string> SpriteNames() const;
    const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return sprites_; }
    // Adds a sprite; a name already present is refused.
    bool Add(std::shared_ptr<Sprite> sprite);

private:
    std::string name_;
    float pixelsPerUnit_ = 100.0f;
    std::vector<std::shared_ptr<Sprite>> sprites_;
    std::map<std::string, size_t, std::less<>> index_;
};

}  // namespace engine
