// Module registry and shutdown.
#include "appfw/base/GameFramework.h"

#include <algorithm>

#include "appfw/base/FrameworkComponent.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace appfw {
namespace {
// Keeps the framework's modules in two lists of unowned pointers: one in registration order, which
// shutdown walks backwards, and one sorted for the per-frame update. Register and Unregister
// change both together, so they hold the same modules.
ShutdownType g_lastShutdown = ShutdownType::None;
}

std::vector<FrameworkComponent*>& GameFramework::MutableModules() {
    // Built on the first call, so registration does not depend on the initialization order of
    // globals.
    static std::vector<FrameworkComponent*> modules;
    return modules;
}

std::vector<FrameworkComponent*>& GameFramework::MutableUpdateList() {
    static std::vector<FrameworkComponent*> list;
    return list;
}

const std::vector<FrameworkComponent*>& GameFramework::Modules() { return MutableModules(); }
const std::vector<FrameworkComponent*>& GameFramework::UpdateList() { return MutableUpdateList(); }

void GameFramework::Register(FrameworkComponent* component) {
    auto& modules = MutableModules();
    if (std::find(modules.begin(), modules.end(), component) != modules.end()) return;
    for (FrameworkComponent* existing : modules) {
        // Compares exact runtime types, so a derived module may register beside its base. A
        // refused component gets neither updates nor shutdown from here.
        if (typeid(*existing) == typeid(*component)) {
            engine::Log::Error("Game framework component type is already exist.");
            return;
        }
    }
    modules.push_back(component);
    auto& list = MutableUpdateList();
    const int order = component->FrameworkUpdateOrder();
    // Finds the place after equal orders, which keeps registration order among them: adding 20 to
    // 10, 20, 30 inserts it at index 2.
    auto pos = std::upper_bound(list.begin(), list.end(), order,
                                [](int o, const FrameworkComponent* c) { return o < c->FrameworkUpdateOrder(); });
    list.insert(pos, component);
}

void GameFramework::Unregister(FrameworkComponent* component) {
    std::erase(MutableModules(), component);
    std::erase(MutableUpdateList(), component);
}

void GameFramework::Shutdown(ShutdownType type) {
    g_lastShutdown = type;
    engine::Log::Info("Shutdown Game Framework...");
    // Walks a copy, so a module that unregisters during its shutdown does not invalidate the
    // iterators. The registry itself is not emptied here.
    std::vector<FrameworkComponent*> modules = Modules();
    for (auto it = modules.rbegin(); it != modules.rend(); ++it) (*it)->FrameworkShutdown();
    if (type == ShutdownType::Quit) {
        if (engine::Application* app = engine::Application::Current()) app->Quit();
    }
}

ShutdownType GameFramework::LastShutdown() { return g_lastShutdown; }

}  // namespace appfw
