// Portrait/landscape and left/right-hand layouts of one piece of UI: placeholder trees say where each live
// element goes, and applying a layout copies their placement onto the live elements.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace QV {

class UIOrientation final : public engine::Behaviour {
    ENGINE_COMPONENT(UIOrientation)
public:
    static constexpr std::string_view PORTRAIT = "PORTRAIT";
    static constexpr std::string_view LANDSCAPE = "LANDSCAPE";
    static constexpr std::string_view LEFT = "LEFT";
    static constexpr std::string_view RIGHT = "RIGHT";

    enum class Orientation { LANDSCAPE = 1, PORTRAIT = 2 };
    enum class LeftRightHand { Left = 1, Right = 2 };

    using Map = std::map<std::string, engine::Handle<engine::Transform>>;

    UIOrientation() = default;
    // Copies keep the settings; their own trees are gathered when they wake.
    UIOrientation(const UIOrientation& other);

    // Apply the orientation's placeholders (position, scale, rotation, size), then the callback.
    void DoPortrait();
    void DoLandscape();
    // Routines that wait for the next fixed step first.
    engine::Routine OnPortrait();
    engine::Routine OnLandscape();
    // Measures the screen (landscape only when wider than high) without applying anything.
    void CheckOrientation();
    Orientation GetOrientation() const { return mOrientation; }

    // Move live elements to the current orientation's hand placeholders (positions only).
    void DoLeft();
    void DoRight();
    void CheckLeftRight();
    LeftRightHand GetLeftRightHand() const { return mLeftRightHand; }

    void SetCallBreak(std::function<void()> callbreak) { mCallbreak = std::move(callbreak); }
    void DoCallBreak();

    // Gathered trees, by placeholder key ("A/B", "LEFT/C").
    const Map& PortraitDic() const { return mPortraitDic; }
    const Map& LandscapeDic() const { return mLandscapeDic; }
    const Map& ContentsDic() const { return mContentsDic; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void Gather();
    void ApplyLayout(const Map& placeholders);
    void ApplyHand(std::string_view word);

    Map mPortraitDic;
    Map mLandscapeDic;
    Map mContentsDic;
    Orientation mOrientation = Orientation::PORTRAIT;
    LeftRightHand mLeftRightHand = LeftRightHand::Right;
    std::function<void()> mCallbreak;
};

// Registers the prefab name "UIOrientation" (no properties); safe to call more than once.
void RegisterUIOrientationPrefabTypes();

}  // namespace QV
