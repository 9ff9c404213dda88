// Prefab JSON → template objects: nodes, then their transform, components, logic and children, in file order.
#include "engine/prefab/PrefabLoader.h"

#include "engine/scene/Layers.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Invariant.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/prefab/PrefabLibrary.h"
#include "engine/prefab/ComponentRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "engine/prefab/PropertyReader.h"

namespace engine {
namespace {

using nlohmann::json;

// Turns prefab JSON into a tree of GameObjects under Prefab::Holder(). Load parses the text, then
// TreeBuilder walks it recursively, one object per node; a node with a placed prefab or a style is
// first flattened by Expand and Merge into plain JSON. Problems are collected while the walk goes
// on where it can, and Load compares the error count before and after to keep the tree or destroy
// it. The prefab source, the styles and the layer lookup are statics shared by all loads, so they
// must be set before a load that relies on them.
constexpr int kMaxDepth = 128;  // a deeper tree is a broken file, and would blow the stack
constexpr std::string_view kRectKey = "rect";
// A component of this type is handled by ApplyComponent itself and never reaches
// ComponentRegistry; its "class" goes to LogicRegistry.
constexpr std::string_view kLogicType = "Logic";

std::function<int(std::string_view)>& LayerLookup() {
    // Empty until SetLayerLookup fills it; ApplyLayer tests for that and falls back to
    // Layers::NameToLayer.
    static std::function<int(std::string_view)> lookup;
    return lookup;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

constexpr std::string_view kPrefabKey = "prefab";
constexpr std::string_view kStyleKey = "style";
constexpr int kMaxPlacements = 16;  // prefabs placed inside placed prefabs, deeper is a broken set of files

using PrefabSource = std::function<std::optional<std::string>(std::string_view)>;

PrefabSource& Source() {
    static PrefabSource source;
    return source;
}

std::map<std::string, json, std::less<>>& Styles() {
    // The std::less<> comparator lets HasStyle search with a string_view without building a
    // string.
    static std::map<std::string, json, std::less<>> styles;
    return styles;
}

std::optional<std::string> ReadPlaced(std::string_view assetPath) {
    // A source that has been set receives the path exactly as the prefab wrote it; the normalising
    // below applies to file reads only.
    if (Source()) return Source()(assetPath);
    const std::string relative = PrefabLibrary::NormalizePath(assetPath);
    // Absolute paths and paths with ".." end here, and Expand reports them like a missing prefab.
    if (relative.empty()) return std::nullopt;
    // NormalizePath adds ".json" to a path without it; placed prefabs are named with their own extension.
    const std::string& asked = assetPath.find('.') != std::string_view::npos ? std::string(assetPath) : relative;
    return Files::ReadAllText(std::filesystem::path(Paths::AssetRoot()) / asked);
}

// `over` on top of `base`: objects merge key by key, other values replace; components merge by type,
// children by name.
void Merge(json& base, const json& over) {
    // Both sides must be objects here; the callers and the recursive calls check that first.
    for (auto it = over.begin(); it != over.end(); ++it) {
        const std::string& key = it.key();
        // Expand has already resolved these two keys. Leaving them out keeps the result free of
        // them, so Node does not expand the same node again.
        if (key == kPrefabKey || key == kStyleKey) continue;
        if ((key == "components" || key == "children") && it->is_array() && base.contains(key) &&
            base[key].is_array()) {
            json& list = base[key];
            const char* id = key == "components" ? "type" : "name";
            // One flag per entry of list, so that each base entry takes at most one override. With
            // base types [A, B] and overrides [B, B], the first B merges into index 1 and the
            // second is appended.
            std::vector<bool> merged(list.size(), false);
            for (const json& item : *it) {
                size_t match = list.size();
                // An item without the id key keeps match at list.size() and is appended as a new
                // entry.
                if (item.is_object() && item.contains(id)) {
                    for (size_t i = 0; i < list.size(); ++i) {
                        if (!merged[i] && list[i].is_object() && list[i].contains(id) && list[i][id] == item[id]) {
                            match = i;
                            break;
                        }
                    }
                }
                if (match < list.size() && item.is_object()) {
                    Merge(list[match], item);
                    merged[match] = true;
                } else {
                    list.push_back(item);
                    // Keeps the flags as long as the list, and marks the new entry as taken so
                    // that a later item of the same type or name does not merge into it.
                    merged.push_back(true);
                }
            }
            continue;
        }
        // An object (a transform, a nested property block) merges key by key; anything else replaces.
        if (it->is_object() && base.contains(key) && base[key].is_object()) {
            Merge(base[key], *it);
            continue;
        }
        // Arrays, numbers, strings and null replace the old value whole, and a key the base lacks
        // is created.
        base[key] = *it;
    }
}

// Names an array element in messages, such as "children[2]"; the index counts from 0.
std::string Indexed(std::string_view key, size_t index) {
    return std::string(key) + "[" + FormatInt(static_cast<std::int64_t>(index)) + "]";
}

// Declared early because TreeBuilder::Expand parses the text of placed prefabs.
bool Parse(std::string_view text, json& out, std::vector<std::string>& problems);

// Builds the objects of one load. An error does not stop the walk as long as an object can still
// be made, so one load reports as many problems as it can; the caller must look at the error list
// to know whether the tree is usable.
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
        // The root has depth 0 and each level of children adds 1, so depth 128 is still built and
        // 129 is refused.
        if (depth > kMaxDepth) {
            Error(parentPath, slot + ": objects nested too deeply");
            return nullptr;
        }
        if (node.contains(kPrefabKey) || node.contains(kStyleKey)) {
            // The prefabs this node places stay on the stack while its subtree builds, so a child placing
            // one of them again is caught as a cycle.
            const size_t outer = placing_.size();
            json expanded;
            GameObject* go = nullptr;
            // The expanded node takes the place of this one, so parent, slot and depth stay the
            // same. It has no "prefab" or "style" at its top, so this branch is not entered twice
            // for one node.
            if (Expand(node, parentPath, slot, expanded)) go = Node(expanded, parent, parentPath, slot, depth);
            // Cuts the stack back after a failed Expand too, which can return with entries still
            // pushed.
            placing_.resize(outer);
            return go;
        }
        // A node without a usable name still gets an object under this name, with its slot in the
        // path, so that the problems below it are reported in the same load.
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

        // The loop only remembers the transform; it is applied afterwards, ahead of components and
        // children.
        const json* transformValue = nullptr;
        std::string transformKey;
        for (auto it = node.begin(); it != node.end(); ++it) {
            const std::string& key = it.key();
            const json& value = it.value();
            // The name has been used above, and the other three are handled after the loop in a
            // fixed order.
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
                // Two transform keys on one object are an error, whichever kinds they name. "rect"
                // is let in here even when nothing is registered under it, so that ApplyTransform
                // can give the more exact message.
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
        // Comes before the components so that they are added to an object that already has its
        // final kind of transform.
        if (transformValue) ApplyTransform(*go, transformKey, *transformValue, path);

        if (auto it = node.find("components"); it != node.end()) {
            if (it->is_array()) {
                for (size_t i = 0; i < it->size(); ++i) ApplyComponent(*go, (*it)[i], path, i);
            } else {
                Error(path, "components: expected an array");
            }
        }
        // This short form and a "Logic" component both end in AddLogic. The class given here is
        // added after everything in "components".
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
                    // The transform is asked for here, after ApplyTransform, so children attach to
                    // the one the object has now. A child that could not be made returns null, and
                    // its error is enough to fail the load.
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

    // The node with its placed prefab and style applied under its own keys (no "prefab" or "style" left at
    // its top). Each prefab placed is pushed on placing_ (the caller pops), to catch one that places itself.
    bool Expand(const json& node, const std::string& parentPath, const std::string& slot, json& out) {
        auto nameIt = node.find("name");
        // The name is needed for messages before the node is merged, so an unnamed node goes by
        // its slot, even if the placed prefab brings a name.
        const std::string name = nameIt != node.end() && nameIt->is_string() ? nameIt->get<std::string>() : slot;
        const std::string where = parentPath.empty() ? name : parentPath + "/" + name;
        out = json::object();
        if (auto it = node.find(kPrefabKey); it != node.end()) {
            if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
                Error(where, "prefab: expected an asset path");
                return false;
            }
            const std::string& asset = it->get_ref<const std::string&>();
            // The stack holds the prefabs that enclose this one, so A placing B placing A stops at
            // the second A. The loaded file itself is not on it, so a file that places itself is
            // caught one level in. The limit ends long chains without a repeat as well: with 16 on
            // the stack the next one is refused with this same message.
            if (std::find(placing_.begin(), placing_.end(), asset) != placing_.end() ||
                placing_.size() >= kMaxPlacements) {
                Error(where, "prefab: " + Quoted(asset) + " places itself");
                return false;
            }
            const std::optional<std::string> text = ReadPlaced(asset);
            if (!text) {
                Error(where, "prefab: no prefab at " + Quoted(asset));
                return false;
            }
            json placed;
            std::vector<std::string> problems;
            // Text that parses without problems can still be an array or a plain value; problems
            // is empty then, and the message about the root is given instead.
            if (!Parse(*text, placed, problems) || !placed.is_object()) {
                for (std::string& p : problems) Error(where, asset + ": " + p);
                if (problems.empty()) Error(where, asset + ": the root must be an object");
                return false;
            }
            // Pushed before the placed text is expanded, because that text may place further
            // prefabs and has to see this one on the stack.
            placing_.push_back(asset);
            if (placed.contains(kPrefabKey) || placed.contains(kStyleKey)) {
                json inner;
                // A placed prefab may itself start from another prefab or style. It is flattened
                // first, so what is merged below lies on top of a finished node.
                if (!Expand(placed, parentPath, slot, inner)) return false;
                placed = std::move(inner);
            }
            out = std::move(placed);
        }
        if (auto it = node.find(kStyleKey); it != node.end()) {
            if (!it->is_string()) {
                Error(where, "style: expected a style name");
                return false;
            }
            auto style = Styles().find(it->get_ref<const std::string&>());
            if (style == Styles().end()) {
                Error(where, "style: unknown style " + Quoted(it->get_ref<const std::string&>()));
                return false;
            }
            // Goes on top of the placed prefab and below the node's own keys: if the three give
            // "tag" as A, B and C, the object gets C, and without the node's own tag it gets B.
            Merge(out, style->second);
        }
        // The node's "name" is merged like other keys, so it renames the placed root; without one
        // the prefab's name stays.
        Merge(out, node);
        return true;
    }

    void ApplyLayer(GameObject& go, const json& value, const std::string& path) {
        // Stays -1 for an index out of range or a value of another type, and both end in the
        // general message below. A number written as 3.0 is not an integer to the JSON library and
        // is refused too.
        int layer = -1;
        if (value.is_number_integer()) {
            const std::int64_t i = value.get<std::int64_t>();
            if (i >= 0 && i <= 31) layer = static_cast<int>(i);
        } else if (value.is_string()) {
            const std::string& name = value.get_ref<const std::string&>();
            const auto& lookup = LayerLookup();
            layer = lookup ? lookup(name) : Layers::NameToLayer(name);
            // Checks what the lookup returned, since a lookup that was set from outside can give
            // any int. Returning here keeps the second message from being added.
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
        // Reached for "rect" when no transform is registered under that key.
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
        // Has to follow the read function, which marks the keys it asks for; what is left over is
        // an unknown property.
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
        // The type serves as the label, so messages read like "SpriteRenderer.colour: unknown
        // property".
        PropertyReader reader(value, errors_, file_, path, type);
        // Asked for only to mark it as read; otherwise ReportUnread would call "type" an unknown
        // property.
        reader.Raw("type");
        if (type == kLogicType) {
            const std::string className = reader.String("class");
            // Covers a missing "class" and an empty one. For a value that is not a string the
            // reader has reported the type already, and this adds a second message.
            if (className.empty()) {
                Error(path, type + ".class: expected a class name");
            } else {
                AddLogic(go, className, path, type + ".class");
            }
        } else {
            const ComponentRegistry::Entry* entry = ComponentRegistry::Find(type);
            // Transforms are refused in this list: they are given by their own key on the node,
            // which is how Node limits an object to one.
            if (!entry || entry->isTransform) {
                Error(path, slot + ": unknown component type " + Quoted(type));
                // Leaves before ReportUnread, because without a known type each property would be
                // reported as unknown as well.
                return;
            }
            engine::Component* component = entry->add(go);
            if (!component) {
                Error(path, type + ": could not be added");
                return;
            }
            // An entry without a read function takes no properties, so ReportUnread then reports
            // each key except "type".
            if (entry->read) entry->read(*component, reader);
        }
        reader.ReportUnread();
    }

    void AddLogic(GameObject& go, const std::string& className, const std::string& path,
                  const std::string& where) {
        // Asked before Create so that an unknown class and a factory that returns null get
        // different messages.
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

    // Not owned: the list given to the constructor must outlive the builder.
    PrefabErrors& errors_;
    std::string file_;
    std::vector<std::string> placing_;  // prefabs being placed, outermost first
};

// Parses, reporting duplicate keys (the library would keep only the last one silently).
bool Parse(std::string_view text, json& out, std::vector<std::string>& problems) {
    // One set of keys for each object that is open at the moment, innermost last. {"a": 1, "b":
    // {"a": 2}} is fine, because the inner "a" goes into a set of its own.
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
                // The parser hands over the key itself in parsed at this event, and a failed
                // insert means the key was already seen in this object.
                if (!keys.empty() && !keys.back().insert(parsed.get<std::string>()).second) {
                    problems.push_back("duplicate key " + Quoted(parsed.get<std::string>()));
                }
                break;
            default:
                break;
        }
        // True keeps the value in the result; the callback only watches and filters nothing.
        return true;
    };
    try {
        out = json::parse(text.begin(), text.end(), callback);
    } catch (const json::exception& e) {
        problems.push_back(std::string("bad JSON: ") + e.what());
        return false;
    }
    // Duplicate keys make the parse fail even though out is filled. The caller must pass an empty
    // problems list, since an older entry would count as a failure here.
    return problems.empty();
}

}  // namespace

void PrefabLoader::SetPrefabSource(std::function<std::optional<std::string>(std::string_view)> source) {
    Source() = std::move(source);
}

bool PrefabLoader::AddStyles(std::string_view jsonText, std::string_view fileLabel) {
    json document;
    std::vector<std::string> problems;
    // Text that is valid but not an object arrives here with no problems, and then only the
    // general message is logged.
    if (!Parse(jsonText, document, problems) || !document.is_object()) {
        std::string message = "Styles " + Quoted(fileLabel) + ": expected an object of named presets";
        for (const std::string& p : problems) message += "; " + p;
        Log::Error(message);
        return false;
    }
    // The whole document is checked before the first preset is stored, so one bad preset leaves
    // the existing styles as they were.
    for (auto it = document.begin(); it != document.end(); ++it) {
        if (!it->is_object() || it->contains(kPrefabKey) || it->contains(kStyleKey)) {
            Log::Error("Styles " + Quoted(fileLabel) + ": preset " + Quoted(it.key()) +
                       " must be an object of node keys without \"prefab\" or \"style\"");
            return false;
        }
    }
    // Other presets stay in place, so several style files can be added one after another.
    for (auto it = document.begin(); it != document.end(); ++it) Styles()[it.key()] = *it;
    return true;
}

bool PrefabLoader::HasStyle(std::string_view name) { return Styles().find(name) != Styles().end(); }

void PrefabLoader::ClearStyles() { Styles().clear(); }

void PrefabLoader::SetLayerLookup(std::function<int(std::string_view)> lookup) {
    LayerLookup() = std::move(lookup);
}

std::unique_ptr<Prefab> PrefabLoader::Load(std::string_view jsonText, std::string_view fileLabel,
                                           PrefabErrors* errors) {
    PrefabErrors local;
    PrefabErrors& sink = errors ? *errors : local;
    // The caller's list may already hold errors from earlier loads, so only growth counts as
    // failure: with 3 entries before, a good load ends at 3.
    const size_t before = sink.Count();
    const std::string file(fileLabel);
    // Checked before Prefab::Holder() is used and before an object is created.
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
    // The path is empty at the top, so messages start with the root's own name, or with "root" if
    // it has none.
    GameObject* root = builder.Node(document, Prefab::Holder().transform(), {}, "root", 0);
    if (sink.Count() != before) {
        // A single error discards the whole tree, including the parts that were built well. The
        // root is null when the top node itself could not be made.
        if (root) GameObject::Destroy(root);
        return nullptr;
    }
    // Node adds an error in each case where it returns null, so the root is a real object here.
    return std::unique_ptr<Prefab>(new Prefab(root, file));
}

}  // namespace engine
