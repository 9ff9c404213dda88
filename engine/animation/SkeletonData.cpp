// Skeleton data parsing and lookup.
#include "engine/animation/SkeletonData.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationAssetCache.h"

namespace engine {

namespace {

// Turns skeleton JSON into a list of timed animations and a list of skin names, and answers
// lookups by name with linear scans. Parsing is lenient: only text that is not a JSON object
// yields null, while unusable parts are dropped and the rest is kept. Parsing adds rows through
// the same methods that code can call, so names stay unique in both lists. Loading by path goes
// through the shared asset cache.
constexpr std::string_view kKind = "Skeleton data";

void Fail(std::string_view source, std::string_view detail) {
    LogAnimationAssetError(kKind, source, detail);
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::FromJson(std::string_view text, std::string_view source) {
    using nlohmann::json;
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // that the next check catches.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Fail(source, root.is_discarded() ? "malformed JSON" : "the asset is not a JSON object");
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    if (auto n = root.find("name"); n != root.end() && n->is_string()) data->name_ = n->get<std::string>();
    if (auto list = root.find("animations"); list != root.end() && list->is_array()) {
        for (size_t i = 0; i < list->size(); ++i) {
            const json& a = (*list)[i];
            // A row that is not an object gets end() for both iterators; the condition below tests
            // for that first, so neither iterator is dereferenced.
            auto name = a.is_object() ? a.find("name") : a.end();
            auto duration = a.is_object() ? a.find("duration") : a.end();
            if (!a.is_object() || name == a.end() || !name->is_string() || name->get<std::string>().empty() ||
                duration == a.end() || !duration->is_number() || !std::isfinite(duration->get<double>()) ||
                duration->get<double>() < 0.0) {
                Fail(source, "animation " + std::to_string(i) + " needs a name and a duration >= 0; skipped");
                continue;
            }
            // A repeated name keeps its first position but takes the later duration: "open" at 0.5
            // and then at 0.8 leaves one entry at 0.8.
            data->AddAnimation(name->get<std::string>(), static_cast<float>(duration->get<double>()));
        }
    }
    if (auto skins = root.find("skins"); skins != root.end() && skins->is_array()) {
        std::vector<std::string> names;
        for (const json& s : *skins) {
            if (s.is_string() && !s.get<std::string>().empty()) names.push_back(s.get<std::string>());
        }
        // The built-in "default" skin is dropped only when at least one usable name was read, so
        // the skin list is not left empty and front() is valid.
        if (!names.empty()) {
            data->skins_.clear();
            for (auto& n : names) data->AddSkin(std::move(n));
            data->defaultSkin_ = data->skins_.front();
        }
    }
    // Has to follow the skins step, since the name is checked against the final list. With skins
    // "red" and "gold", a default of "blue" is logged and "red" stays the default.
    if (auto d = root.find("defaultSkin"); d != root.end() && d->is_string()) {
        if (data->HasSkin(d->get<std::string>())) {
            data->defaultSkin_ = d->get<std::string>();
        } else {
            Fail(source, "default skin '" + d->get<std::string>() + "' is not listed");
        }
    }
    return data;
}

std::shared_ptr<SkeletonData> SkeletonData::LoadFile(const std::filesystem::path& file) {
    return LoadAnimationAssetFile(file, kKind, &SkeletonData::name_);
}

std::shared_ptr<SkeletonData> SkeletonData::Load(std::string_view assetPath) {
    return AnimationAssetCache<SkeletonData>::Get(assetPath, kKind);
}

const SkeletonAnimationInfo* SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& a : animations_) {
        // The result points into the vector, so adding another animation can invalidate it.
        if (a.name == name) return &a;
    }
    return nullptr;
}

bool SkeletonData::HasSkin(std::string_view name) const {
    return std::find(skins_.begin(), skins_.end(), name) != skins_.end();
}

void SkeletonData::AddAnimation(std::string name, float duration) {
    duration = duration < 0.0f ? 0.0f : duration;
    for (auto& a : animations_) {
        if (a.name == name) {
            a.duration = duration;
            return;
        }
    }
    animations_.push_back({std::move(name), duration});
}

void SkeletonData::AddSkin(std::string name) {
    if (!HasSkin(name)) skins_.push_back(std::move(name));
}

}  // namespace engine
