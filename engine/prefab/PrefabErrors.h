// Problems found while loading a prefab, each with its file and its place in the object tree.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PrefabError {
    std::string file;  // the label the prefab was loaded under
    std::string path;  // object path in the tree ("HomeForm/Center/BtnPause"); empty for file-level problems
    std::string message;  // "SpriteRenderer.colour: unknown property"
    // "file: path: message" (the path part is left out when empty).
    std::string Text() const;
};

class PrefabErrors {
public:
    // Records the problem and logs it with Log::Error.
    void Add(std::string file, std::string path, std::string message);
    bool Empty() const { return items_.empty(); }
    size_t Count() const { return items_.size(); }
    const std::vector<PrefabError>& Items() const { return items_; }
    // True when some error's full text contains the fragment.
    bool Contains(std::string_view fragment) const;
    // Every error's text, one per line.
    std::string Text() const;
    void Clear() { items_.clear(); }

private:
    std::vector<PrefabError> items_;
};

}  // namespace engine
