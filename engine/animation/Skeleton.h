// The shown skeleton's pose-independent state: which skin it wears.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SkeletonData;

class Skeleton {
public:
    // Resets the skin to the data's default.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* Data() const { return data_.get(); }
    // Switches skin by name; an unknown name is logged and the current skin kept.
    bool SetSkin(std::string_view name);
    const std::string& Skin() const { return skin_; }

private:
    std::shared_ptr<const SkeletonData> data_;
    std::string skin_;
};

}  // namespace engine
