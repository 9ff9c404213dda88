// Shared pieces of the routine tests: a journal of "frame:event" lines, a hook-logging behaviour, a frame
// guard.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace routinetest {

struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& what) {
        lines.push_back(std::to_string(engine::Time::FrameCount()) + ":" + what);
    }
};

// Records its frame hooks when asked and runs optional callbacks from them.
class Host : public engine::Behaviour {
    ENGINE_COMPONENT(Host)
public:
    Journal* journal = nullptr;
    bool logHooks = false;
    std::function<void(Host&)> onFixed;
    std::function<void(Host&)> onUpdate;
    void FixedUpdate() override {
        if (logHooks) journal->Add("Fixed");
        if (onFixed) onFixed(*this);
    }
    void Update() override {
        if (logHooks) journal->Add("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override {
        if (logHooks) journal->Add("Late");
    }
};

// Counts its destruction: a routine frame holding one proves the frame went exactly once.
struct FrameGuard {
    explicit FrameGuard(int* count) : count_(count) {}
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;
    ~FrameGuard() { ++*count_; }

private:
    int* count_;
};

}  // namespace routinetest
