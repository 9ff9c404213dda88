// Material JSON reading. Unknown keys are ignored so files can carry editor notes; wrongly typed values of
// known keys make the whole file invalid rather than half-applied.
#include "engine/render/MaterialLoader.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

using nlohmann::json;

// [r, g, b] or [r, g, b, a], components 0..1.
bool ReadColor(const json& j, Color& out) {
    // Alpha is optional and stays 1 when left out: [1, 0.5, 0] becomes {1, 0.5, 0, 1}.
    if (!j.is_array() || j.size() < 3 || j.size() > 4) return false;
    float c[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        c[i] = j[i].get<float>();
    }
    // Written only after each component has passed, so a failed read leaves the caller's colour as
    // it was.
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

// The contains test must come first, since the const operator[] of the JSON library may not be
// used with a missing key.
bool IsObjectOrMissing(const json& root, const char* key) { return !root.contains(key) || root[key].is_object(); }

}  // namespace

// Checks the outer shape first, then fills a new material group by group. An early return drops
// the partly filled material, which no caller has seen yet.
std::shared_ptr<Material> MaterialLoader::FromJson(std::string_view text, std::string name, const std::string& folder,
                                                   std::string& error) {
    // The last argument turns parse exceptions off, so broken text comes back as a discarded value
    // and is handled by the test below.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "the material is not a JSON object";
        return nullptr;
    }
    if (!root.contains("shader") || !root["shader"].is_string()) {
        error = "the material has no \"shader\" text";
        return nullptr;
    }
    // Tested before the groups are read because items() also walks arrays, where the positions
    // would turn into property names.
    for (const char* key : {"floats", "colors", "textures"}) {
        if (!IsObjectOrMissing(root, key)) {
            error = std::string("\"") + key + "\" is not an object";
            return nullptr;
        }
    }
    auto material = std::make_shared<Material>(std::move(name), root["shader"].get<std::string>());
    if (root.contains("floats")) {
        for (const auto& [key, value] : root["floats"].items()) {
            if (!value.is_number()) {
                error = "float \"" + key + "\" is not a number";
                return nullptr;
            }
            material->SetFloat(key, value.get<float>());
        }
    }
    if (root.contains("colors")) {
        for (const auto& [key, value] : root["colors"].items()) {
            Color color;
            if (!ReadColor(value, color)) {
                error = "colour \"" + key + "\" is not [r, g, b] or [r, g, b, a]";
                return nullptr;
            }
            material->SetColor(key, color);
        }
    }
    if (root.contains("textures")) {
        for (const auto& [key, value] : root["textures"].items()) {
            if (!value.is_string()) {
                error = "texture \"" + key + "\" is not a path";
                return nullptr;
            }
            const auto file = Paths::ResolveUnder(folder, value.get<std::string>());
            auto texture = std::make_shared<Texture2D>();
            // The path is tested before it is dereferenced; a refused path and a failed load end
            // in the same log line.
            if (!file || !texture->LoadFile(*file)) {
                Log::Error("Material '" + material->Name() + "': texture \"" + key + "\" can not be read from '" +
                           value.get<std::string>() + "'.");
                // Unlike a wrongly typed value, an unreadable texture costs only its own property,
                // and the rest of the material still loads.
                continue;
            }
            // The texture goes by its bare file name: "art/stone.png" is named "stone".
            texture->SetName(std::filesystem::path(*file).stem().string());
            material->SetTexture(key, std::move(texture));
        }
    }
    return material;
}

std::shared_ptr<Material> MaterialLoader::LoadFile(const std::string& path, std::string& error) {
    const auto text = Files::ReadAllText(path);
    if (!text) {
        error = "can not read '" + path + "'";
        return nullptr;
    }
    const std::filesystem::path file(path);
    // For "materials/rock.mat" the name is "rock" and the folder "materials", so textures are
    // found relative to the material's own directory.
    auto material = FromJson(*text, file.stem().string(), file.parent_path().generic_string(), error);
    // Puts the file in front of the reason from FromJson, which knows only the text.
    if (!material) error = "'" + path + "': " + error;
    return material;
}

}  // namespace engine
