// Prefab JSON → template objects: nodes, then their transform, components, logic and children, in file order.
#include "engine/prefab/PrefabLoader.h"

#include "engine/scene/Layers.h"

#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Invariant.h"
#include "engine/prefab/ComponentRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "engine/prefab/PropertyReader.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr int kMaxDepth = 128;  // a deeper tree is a broken file, and would blow the stack
constexpr std::string_view kRectKey = "rect";
constexpr std::string_view kLogicType = "Logic";

std::function<int(std::string_view)>& LayerLookup() {
    static std::function<int(std::string_view)> lookup;
    return lookup;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string Indexed(std::string_view key, size_t index) {
    return std::string(key) + "[" + FormatInt(static_cast<std::int64_t>(index)) + "]";
}

class TreeBuilder {
public:
    TreeBuilder(PrefabErrors& errors, std::string file) : errors_(errors), file_(std::move(file)) {}

    // Builds one node under parent; returns the object (also when it had errors) or null when none was made.
    GameObject* Node(const json& node, Transform& parent, const std::string& parentPath,
                     const std::string& slot, int depth) {
        if (!node.is_object()) {
            Error(parentPath, slot + ": expected an object");
            return nullptr;
        }
        if (depth > kMaxDepth) {
            Error(parentPath, slot + ": objects nested too deeply");
            return nullptr;
        }
        std::string name = "GameObject";
        std::string path;
        auto nameIt = node.find("name");
        if (nameIt != node.end() && nameIt->is_string() && !nameIt->get_ref<const std::string&>().empty()) {
            name = nameIt->get<std::string>();
            path = parentPath.empty() ? name : parentPath + "/" + name;
        } else {
            path = parentPath.empty() ? slot : parentPath + "/" + slot;
            Error(path, nameIt == node.end() ? "missing name" : "name: expected a non-empty string");
        }
        GameObject* go = GameObject::Create(name, &parent);

        const json* transformValue = nullptr;
        std::string transformKey;
        for (auto it = node.begin(); it != node.end(); ++it) {
            const std::string& key = it.key();
            const json& value = it.value();
            if (key == "name" || key == "components" || key == "children" || key == "logic") continue;
            if (key == "active") {
                if (value.is_boolean()) {
                    go->SetActive(value.get<bool>());
                } else {
                    Error(path, "active: expected true or false");
                }
            } else if (key == "tag") {
                if (value.is_string()) {
                    go->SetTag(value.get<std::string>());
                } else {
                    Error(path, "tag: expected a string");
                }
            } else if (key == "layer") {
                ApplyLayer(*go, value, path);
            } else if (const ComponentRegistry::Entry* entry = ComponentRegistry::Find(key);
                       (entry && entry->isTransform) || key == kRectKey) {
                if (transformValue) {
                    Error(path,
                          key + ": an object has one transform (already given by " + transformKey + ")");
                } else {
                    transformValue = &value;
                    transformKey = key;
                }
            } else {
                Error(path, key + ": unknown key");
            }
        }
        if (transformValue) ApplyTransform(*go, transformKey, *transformValue, path);

        if (auto it = node.find("components"); it != node.end()) {
            if (it->is_array()) {
                for (size_t i = 0; i < it->size(); ++i) ApplyComponent(*go, (*it)[i], path, i);
            } else {
                Error(path, "components: expected an array");
            }
        }
        if (auto it = node.find("logic"); it != node.end()) {
            if (it->is_string()) {
                AddLogic(*go, it->get<std::string>(), path, "logic");
            } else {
                Error(path, "logic: expected a class name");
            }
        }
        if (auto it = node.find("children"); it != node.end()) {
            if (it->is_array()) {
                for (size_t i = 0; i < it->size(); ++i) {
                    Node((*it)[i], go->transform(), path, Indexed("children", i), depth + 1);
                }
            } else {
                Error(path, "children: expected an array");
            }
        }
        return go;
    }

private:
    void Error(const std::string& path, std::string message) { errors_.Add(file_, path, std::move(message)); }

    void ApplyLayer(GameObject& go, const json& value, const std::string& path) {
        int layer = -1;
        if (value.is_number_integer()) {
            const std::int64_t i = value.get<std::int64_t>();
            if (i >= 0 && i <= 31) layer = static_cast<int>(i);
        } else if (value.is_string()) {
            const std::string& name = value.get_ref<const std::string&>();
            const auto& lookup = LayerLookup();
            layer = lookup ? lookup(name) : Layers::NameToLayer(name);
            if (layer < 0 || layer > 31) {
                Error(path, "layer: unknown layer name " + Quoted(name));
                return;
            }
        }
        if (layer < 0) {
            Error(path, "layer: expected a layer index 0..31 or a layer name");
            return;
        }
        go.SetLayer(layer);
    }

    void ApplyTransform(GameObject& go, const std::string& key, const json& value, const std::string& path) {
        const ComponentRegistry::Entry* entry = ComponentRegistry::Find(key);
        if (!entry || !entry->isTransform) {
            Error(path, key + ": no transform kind is registered under this key");
            return;
        }
        if (!value.is_object()) {
            Error(path, key + ": expected an object");
            return;
        }
        engine::Component* transform = entry->add(go);
        PropertyReader reader(value, errors_, file_, path, key);
        if (entry->read) entry->read(*transform, reader);
        reader.ReportUnread();
    }

    void ApplyComponent(GameObject& go, const json& value, const std::string& path, size_t index) {
        const std::string slot = Indexed("components", index);
        if (!value.is_object()) {
            Error(path, slot + ": expected an object");
            return;
        }
        auto typeIt = value.find("type");
        if (typeIt == value.end() || !typeIt->is_string()) {
            Error(path, slot + ": expected a \"type\" string");
            return;
        }
        const std::string& type = typeIt->get_ref<const std::string&>();
        PropertyReader reader(value, errors_, file_, path, type);
        reader.Raw("type");
        if (type == kLogicType) {
            const std::string className = reader.String("class");
            if (className.empty()) {
                Error(path, type + ".class: expected a class name");
            } else {
                AddLogic(go, className, path, type + ".class");
            }
        } else {
            const ComponentRegistry::Entry* entry = ComponentRegistry::Find(type);
            if (!entry || entry->isTransform) {
                Error(path, slot + ": unknown component type " + Quoted(type));
                return;
            }
            engine::Component* component = entry->add(go);
            if (!component) {
                Error(path, type + ": could not be added");
                return;
            }
            if (entry->read) entry->read(*component, reader);
        }
        reader.ReportUnread();
    }

    void AddLogic(GameObject& go, const std::string& className, const std::string& path,
                  const std::string& where) {
        if (!LogicRegistry::Has(className)) {
            Error(path, where + ": unknown logic class " + Quoted(className));
            return;
        }
        if (std::unique_ptr<Behaviour> logic = LogicRegistry::Create(className)) {
            go.AddComponentInstance(std::move(logic));
        } else {
            Error(path, where + ": the factory of " + Quoted(className) + " made nothing");
        }
    }

    PrefabErrors& errors_;
    std::string file_;
};

// Parses, reporting duplicate keys (the library would keep only the last one silently).
bool Parse(std::string_view text, json& out, std::vector<std::string>& problems) {
    std::vector<std::set<std::string>> keys;
    auto callback = [&](int, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
                keys.emplace_back();
                break;
            case json::parse_event_t::object_end:
                if (!keys.empty()) keys.pop_back();
                break;
            case json::parse_event_t::key:
                if (!keys.empty() && !keys.back().insert(parsed.get<std::string>()).second) {
                    problems.push_back("duplicate key " + Quoted(parsed.get<std::string>()));
                }
                break;
            default:
                break;
        }
        return true;
    };
    try {
        out = json::parse(text.begin(), text.end(), callback);
    } catch (const json::exception& e) {
        problems.push_back(std::string("bad JSON: ") + e.what());
        return false;
    }
    return problems.empty();
}

}  // namespace

void PrefabLoader::SetLayerLookup(std::function<int(std::string_view)> lookup) {
    LayerLookup() = std::move(lookup);
}

std::unique_ptr<Prefab> PrefabLoader::Load(std::string_view jsonText, std::string_view fileLabel,
                                           PrefabErrors* errors) {
    PrefabErrors local;
    PrefabErrors& sink = errors ? *errors : local;
    const size_t before = sink.Count();
    const std::string file(fileLabel);
    if (!Application::Current()) {
        sink.Add(file, {}, "loading a prefab needs a running application");
        return nullptr;
    }
    json document;
    std::vector<std::string> problems;
    if (!Parse(jsonText, document, problems)) {
        for (std::string& p : problems) sink.Add(file, {}, std::move(p));
        return nullptr;
    }
    if (!document.is_object()) {
        sink.Add(file, {}, "the root must be an object");
        return nullptr;
    }
    TreeBuilder builder(sink, file);
    GameObject* root = builder.Node(document, Prefab::Holder().transform(), {}, "root", 0);
    if (sink.Count() != before) {
        if (root) GameObject::Destroy(root);
        return nullptr;
    }
    return std::unique_ptr<Prefab>(new Prefab(root, file));
}

}  // namespace engine
