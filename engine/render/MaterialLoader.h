// Material assets: a JSON file {"shader", "floats", "colors", "textures"} read into a Material.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Material.h"

namespace engine {

class MaterialLoader {
public:
    // Parses the JSON text; the material takes `name`. Texture paths are read relative to `folder` (no
    // absolute paths, no ".."); a texture that can not be read is logged and left unset. Null, with the
    // reason in error, when the text is not a material.
    static std::shared_ptr<Material> FromJson(std::string_view text, std::string name, const std::string& folder,
                                              std::string& error);
    // Reads a ".mat" file; the material is named after the file without its extension.
    static std::shared_ptr<Material> LoadFile(const std::string& path, std::string& error);
};

}  // namespace engine
