// The entity logic table, ordered by name so nothing depends on hash order.
#include "appfw/entity/EntityLogicRegistry.h"

#include <map>

#include "appfw/utility/FrameworkLog.h"
#include "engine/scene/GameObject.h"

namespace appfw {
namespace {

// Keeps one table from type name to a class's type index, factory and finder. Register fills it,
// Create and Find look a name up and call the stored function, and FindName goes the other way by
// scanning for a type.
struct LogicClass {
    std::type_index type = typeid(void);
    EntityLogicRegistry::Factory factory;
    EntityLogicRegistry::Finder finder;
};

std::map<std::string, LogicClass, std::less<>>& Classes() {
    // Built on the first call, so a registration run from another file's static initializer still
    // finds a constructed table.
    static std::map<std::string, LogicClass, std::less<>> table;
    return table;
}

}  // namespace

void EntityLogicRegistry::Register(std::string typeName, std::type_index type, Factory factory,
                                   Finder finder) {
    if (typeName.empty()) {
        FrameworkLog::Error("Entity logic type name is invalid.");
        return;
    }
    Classes()[std::move(typeName)] = LogicClass{type, std::move(factory), std::move(finder)};
}

bool EntityLogicRegistry::Has(std::string_view typeName) {
    return Classes().contains(typeName);
}

std::unique_ptr<EntityLogic> EntityLogicRegistry::Create(std::string_view typeName) {
    auto it = Classes().find(typeName);
    if (it == Classes().end()) {
        FrameworkLog::Error("Can not find entity logic type '" + std::string(typeName) + "'.");
        return nullptr;
    }
    return it->second.factory();
}

EntityLogic* EntityLogicRegistry::Find(std::string_view typeName, const engine::GameObject& object) {
    auto it = Classes().find(typeName);
    // An unknown name gives null without a log entry, unlike Create.
    return it == Classes().end() ? nullptr : it->second.finder(object);
}

void EntityLogicRegistry::Unregister(std::string_view typeName) {
    auto it = Classes().find(typeName);
    if (it != Classes().end()) Classes().erase(it);
}

std::string EntityLogicRegistry::FindName(std::type_index type) {
    // Scans in name order: a type registered as both "A" and "B" yields "A". Register refuses
    // empty names, so an empty result can only mean the type is not registered.
    for (const auto& [name, logicClass] : Classes()) {
        if (logicClass.type == type) return name;
    }
    return {};
}

}  // namespace appfw
