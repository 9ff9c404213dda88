// Registry of the framework's modules by type, and framework-wide shutdown.
#pragma once

#include <vector>

namespace appfw {

class FrameworkComponent;

enum class ShutdownType { None = 0, Restart = 1, Quit = 2 };

class GameFramework {
public:
    template <class T>
    static T* Get() {
        for (FrameworkComponent* c : Modules()) {
            if (auto* t = dynamic_cast<T*>(c)) return t;
        }
        return nullptr;
    }
    static void Register(FrameworkComponent* component);
    static void Unregister(FrameworkComponent* component);
    // Registered modules in registration order.
    static const std::vector<FrameworkComponent*>& Modules();
    // The same modules in update order (stable by registration).
    static const std::vector<FrameworkComponent*>& UpdateList();

    // Shuts every module down (newest first); Quit also asks the application to quit.
    static void Shutdown(ShutdownType type);
    static ShutdownType LastShutdown();

private:
    static std::vector<FrameworkComponent*>& MutableModules();
    static std::vector<FrameworkComponent*>& MutableUpdateList();
};

}  // namespace appfw
