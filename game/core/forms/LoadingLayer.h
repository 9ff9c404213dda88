// The start-up loading screen: a tip per start-up step, a bar that fills while the preload runs, hidden when
// the home form opens. It covers every form until then.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace appfw {
class GameEventArgs;
}

namespace QV::Main {

class LoadingLayer : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(LoadingLayer)
public:
    static constexpr int kSortingOrder = 31000;
    static constexpr std::string_view kPrefabPath = "UI/Builtin/LoadingLayer.prefab";

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ShowTip(std::string_view text);
    void OnEventHandle(const void* sender, appfw::GameEventArgs& e);

    float Fill() const;
    std::string Tip() const;
    bool BarShown() const;

    engine::Handle<engine::Text> TipText;
    engine::Handle<engine::GameObject> LoadNode;
    engine::Handle<engine::Image> LoadSlider;

private:
    engine::Routine FillRoutine();
    engine::Routine FinishRoutine(std::function<void()> action);
    void SetFill(float fill);
    void Subscribe(bool on);

    engine::RoutineHandle fill_;
    bool subscribed_ = false;
};

}  // namespace QV::Main
