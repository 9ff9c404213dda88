// Back end with no SDL: keeps the last frame's draw list for tests.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class HeadlessBackend final : public RenderBackend {
public:
    std::string_view Name() const override { return "headless"; }
    void Present(const DrawList& list) override {
        last_ = list;
        ++presented_;
    }
    const DrawList& LastDrawList() const { return last_; }
    int PresentedFrames() const { return presented_; }

private:
    DrawList last_;
    int presented_ = 0;
};

}  // namespace engine
