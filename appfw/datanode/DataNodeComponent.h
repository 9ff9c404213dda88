// Typed values under string paths ("play.needOffLine"); '.', '/' and '\' all separate path segments.
#pragma once

#include "appfw/base/FrameworkComponent.h"
#include "appfw/datanode/DataNode.h"

#include <string_view>
#include <vector>

namespace appfw {

class DataNodeComponent : public FrameworkComponent {
    ENGINE_COMPONENT_NOCOPY(DataNodeComponent)
  public:
    DataNodeComponent() : root_("<Root>", nullptr) {}

    DataNode& Root() { return root_; }

    // The value at path, or fallback when the node or its value is missing.
    template <class T>
    T GetData(std::string_view path, T fallback = T{}) const {
        const DataNode* node = GetNode(path);
        return node ? node->GetData<T>(fallback) : fallback;
    }
    // Creates the nodes along path as needed.
    template <class T>
    void SetData(std::string_view path, T value) {
        if (DataNode* node = GetOrAddNode(path)) node->SetData(std::move(value));
    }
    void SetData(std::string_view path, const char* value) {
        if (DataNode* node = GetOrAddNode(path)) node->SetData(value);
    }

    // An empty path names the root.
    const DataNode* GetNode(std::string_view path) const;
    DataNode* GetNode(std::string_view path);
    DataNode* GetOrAddNode(std::string_view path);
    // Removes the node and its subtree; the root cannot be removed (use Clear).
    bool RemoveNode(std::string_view path);
    // Empties the whole tree.
    void Clear() { root_.Clear(); }

    static std::vector<std::string_view> SplitPath(std::string_view path);

  private:
    DataNode root_;
};

}  // namespace appfw
