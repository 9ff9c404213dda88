// An award as the award forms describe it: its kind, amount, picture and where it flies to.
#pragma once

#include <functional>
#include <string>

#include "engine/math/Vector2.h"
#include "framework/core/QVEnums.h"

namespace engine {
class GameObject;
}

namespace QV::Main {

struct AwardData_Russian {
    AwardType Type = AwardType::Coin;
    std::string assetPath;
    float assetScale = 1.0f;
    int Count = 0;
    engine::GameObject* item = nullptr;
    engine::Vector2 FlyTargetPos{};
    std::function<void()> Callback;

    // Coins and tickets have their own pictures; an item shows its own.
    std::string AssetPath() const {
        switch (Type) {
            case AwardType::Coin:
                return "Common/ui_bg_jinbi";
            case AwardType::Ticket:
                return "Common/ui_bg_tili(da)";
            default:
                return assetPath;
        }
    }
    void SetAssetPath(std::string path) { assetPath = std::move(path); }
    float AssetScale() const {
        switch (Type) {
            case AwardType::Coin:
                return 1.0f;
            case AwardType::Ticket:
                return 0.8f;
            default:
                return assetScale;
        }
    }
    void SetAssetScale(float scale) { assetScale = scale; }
};

}  // namespace QV::Main
