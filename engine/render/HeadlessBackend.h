// Back end with no SDL: shows the last frame's draw list to tests. The render system keeps its list until it
// builds the next one, which it presents at once, so the list is read in place rather than copied.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class HeadlessBackend final : public RenderBackend {
public:
    std::string_view Name() const override { return "headless"; }
    void Present(const DrawList& list) override {
        last_ = &list;
        ++presented_;
    }
    const DrawList& LastDrawList() const {
        static const DrawList none;
        return last_ ? *last_ : none;
    }
    int PresentedFrames() const { return presented_; }

private:
    const DrawList* last_ = nullptr;
    int presented_ = 0;
};

}  // namespace engine
