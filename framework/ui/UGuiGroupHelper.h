// The UI-group helper: the group's own canvas sorts at depth x 10000, below its forms.
#pragma once

#include "appfw/ui/IUIGroupHelper.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"

namespace QV {

class UGuiGroupHelper : public appfw::IUIGroupHelper {
public:
    static constexpr int DepthFactor = 10000;

    // For UIComponent::AddUIGroup.
    static appfw::UIGroupHelperFactory Factory();

    void OnCreated(engine::GameObject& groupObject) override;
    void OnFirstFrame() override;
    void SetDepth(int depth) override;

    int m_Depth = 0;
    engine::Handle<engine::Canvas> m_CachedCanvas;
};

}  // namespace QV
