// Relative object paths for widget links.
#include "engine/ui/widgets/WidgetRef.h"

#include <vector>

#include "engine/core/Log.h"

namespace engine::WidgetPaths {

// Turns the way between two objects into a slash-separated path and walks such a path back to an
// object, which lets WidgetRef keep a link as text. Relative climbs from the target to the nearest
// shared ancestor; Resolve then takes one segment at a time from whichever object it is given.
std::optional<std::string> Relative(const GameObject& from, const GameObject& to) {
    std::vector<const GameObject*> up;  // from, its parent, ... root
    for (const GameObject* g = &from; g; g = g->Parent()) up.push_back(g);
    std::vector<const GameObject*> down;  // to, its parent, ... until a common ancestor
    for (const GameObject* g = &to; g; g = g->Parent()) {
        for (size_t steps = 0; steps < up.size(); ++steps) {
            if (up[steps] != g) continue;
            std::string path;
            // For from = A/B and to = A/C/D, the match is A at steps = 1 and down holds D, C; one
            // ".." and the reversed names give "../C/D".
            for (size_t i = 0; i < steps; ++i) path += path.empty() ? ".." : "/..";
            for (auto it = down.rbegin(); it != down.rend(); ++it) {
                if (!path.empty()) path += '/';
                path += (*it)->Name();
            }
            return path;
        }
        down.push_back(g);
    }
    return std::nullopt;
}

GameObject* Resolve(GameObject& from, std::string_view path) {
    GameObject* current = &from;
    while (current && !path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Skipping empty segments makes "A//B" and "A/B/" resolve like "A/B".
        if (segment.empty() || segment == ".") continue;
        if (segment == "..") {
            // Climbing past the root makes current null, which ends the loop and is returned.
            current = current->Parent();
            continue;
        }
        Transform* child = current->transform().Find(segment);
        current = child ? &child->gameObject() : nullptr;
    }
    return current;
}

void ReportMissing(const GameObject& owner, std::string_view path) {
    Log::Error("UI widget on \"" + owner.transform().Path() + "\": no matching part at \"" +
               std::string(path) + "\"");
}

}  // namespace engine::WidgetPaths
