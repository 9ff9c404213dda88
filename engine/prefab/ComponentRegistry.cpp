// The name → component-type table; the plain transform is registered on first use.
#include "engine/prefab/ComponentRegistry.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Table = std::map<std::string, ComponentRegistry::Entry, std::less<>>;

// Maps each name to one function that puts the component on an object and one that reads its
// properties. The table is created inside the first call that needs it, so registration from
// static initialisers works in any order. Find returns pointers into the map, and these stay valid
// as other names are added because std::map does not move its entries.
Table& Entries() {
    static Table table = [] {
        Table t;
        t["transform"] = {[](GameObject& go) -> Component* { return &go.transform(); },
                          [](Component& c, const PropertyReader& p) {
                              ComponentRegistry::ReadPose(static_cast<Transform&>(c), p);
                          },
                          true};
        return t;
    }();
    return table;
}

}  // namespace

void ComponentRegistry::Add(std::string name, Entry entry) {
    if (name.empty()) {
        Log::Error("ComponentRegistry: a component type needs a name.");
        return;
    }
    Entries()[std::move(name)] = std::move(entry);
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
    const Table& table = Entries();
    auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
}

void ComponentRegistry::ReadPose(Transform& t, const PropertyReader& p) {
    t.SetLocalPosition(p.Vector3("position", t.LocalPosition()));
    // Skipped when absent, so an untouched rotation is not converted to Euler angles and back.
    if (p.Has("rotation")) t.SetLocalEulerAngles(p.Vector3("rotation", t.LocalEulerAngles()));
    t.SetLocalScale(p.Vector3("scale", t.LocalScale()));
}

}  // namespace engine
