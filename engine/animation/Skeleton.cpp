// Skin selection by name.
#include "engine/animation/Skeleton.h"

#include "engine/animation/SkeletonData.h"
#include "engine/core/Log.h"

namespace engine {

// Keeps the worn skin in step with the shared skeleton data: assigning data puts on its default
// skin, or an empty name for null data, and a later switch succeeds only if the current data lists
// that name.
void Skeleton::SetData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    skin_ = data_ ? data_->DefaultSkin() : std::string();
}

bool Skeleton::SetSkin(std::string_view name) {
    if (!data_ || !data_->HasSkin(name)) {
        std::string message = "Skeleton: no skin '";
        message += name;
        message += "' in '";
        message += data_ ? data_->Name() : std::string("<no skeleton data>");
        message += "'";
        Log::Error(message);
        return false;
    }
    skin_ = std::string(name);
    return true;
}

}  // namespace engine
