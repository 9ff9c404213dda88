// The class name → logic factory table.
#include "engine/prefab/LogicRegistry.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Keeps one map from class name to factory, created on first use so that static initialisers can
// register in any order. Create looks up the name, runs the factory and gives the caller ownership
// of the new object.
std::map<std::string, LogicRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, LogicRegistry::Factory, std::less<>> table;
    return table;
}

}  // namespace

void LogicRegistry::Register(std::string className, Factory factory) {
    // An empty std::function is refused here because calling it in Create would throw.
    if (className.empty() || !factory) {
        Log::Error("LogicRegistry: a logic class needs a name and a factory.");
        return;
    }
    Factories()[std::move(className)] = std::move(factory);
}

bool LogicRegistry::Has(std::string_view className) {
    return Factories().contains(className);
}

std::unique_ptr<Behaviour> LogicRegistry::Create(std::string_view className) {
    auto& table = Factories();
    auto it = table.find(className);
    if (it == table.end()) {
        Log::Error("LogicRegistry: no logic class named \"" + std::string(className) + "\".");
        return nullptr;
    }
    std::unique_ptr<Behaviour> logic = it->second();
    // A factory that returns null is logged, and the null still goes to the caller.
    if (!logic) Log::Error("LogicRegistry: the factory of \"" + std::string(className) + "\" made nothing.");
    return logic;
}

}  // namespace engine
