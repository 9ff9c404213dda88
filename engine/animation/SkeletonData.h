// Skeleton data asset: the named animations (with durations) and skins a skeleton player can show.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Skeleton asset format (JSON object):
// { "name": "chest",
//   "animations": [ { "name": "Standby", "duration": 1.0 }, { "name": "open", "duration": 0.5 } ],
//   "skins": ["default", "gold"],          // the first is the default skin; "default" when none listed
//   "defaultSkin": "default" }
struct SkeletonAnimationInfo {
    std::string name;
    float duration = 0.0f;
};

class SkeletonData {
public:
    SkeletonData() = default;
    // Parses skeleton JSON; malformed text is logged and yields null, bad rows are logged and skipped.
    static std::shared_ptr<SkeletonData> FromJson(std::string_view text,
                                                  std::string_view source = "skeleton");
    static std::shared_ptr<SkeletonData> LoadFile(const std::filesystem::path& file);
    // By asset path under Paths::AssetRoot(), cached; failures are logged and not cached.
    static std::shared_ptr<SkeletonData> Load(std::string_view assetPath);

    const std::string& Name() const { return name_; }
    const std::vector<SkeletonAnimationInfo>& Animations() const { return animations_; }
    const SkeletonAnimationInfo* FindAnimation(std::string_view name) const;
    const std::vector<std::string>& Skins() const { return skins_; }
    bool HasSkin(std::string_view name) const;
    const std::string& DefaultSkin() const { return defaultSkin_; }

    // Building by code (tests); a repeated name replaces the duration.
    void AddAnimation(std::string name, float duration);
    void AddSkin(std::string name);

private:
    std::string name_;
    std::vector<SkeletonAnimationInfo> animations_;
    std::vector<std::string> skins_{"default"};
    std::string defaultSkin_ = "default";
};

}  // namespace engine
