// Error wording shared by the animation asset loaders.
#include "engine/animation/AnimationAssetCache.h"

namespace engine {

void LogAnimationAssetError(std::string_view kind, std::string_view source, std::string_view detail) {
    std::string s(kind);
    s += " '";
    s += source;
    s += "': ";
    s += detail;
    Log::Error(s);
}

}  // namespace engine
