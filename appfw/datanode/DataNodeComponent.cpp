// Path walking over the data node tree.
#include "appfw/datanode/DataNodeComponent.h"

#include <algorithm>
#include <utility>

namespace appfw {

// Resolves string paths against a tree of nodes that hangs off one root. Lookup, creation and
// removal share the same splitting, which drops empty segments, so "a..b/" gives "a" and "b" and
// reaches the same node as "a.b". Lookup stops at the first missing child, while the creating walk
// adds it.
std::vector<std::string_view> DataNodeComponent::SplitPath(std::string_view path) {
    std::vector<std::string_view> segments;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find_first_of("./\\", start), path.size());
        if (end > start) segments.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return segments;
}

const DataNode* DataNodeComponent::GetNode(std::string_view path) const {
    const DataNode* node = &root_;
    for (std::string_view segment : SplitPath(path)) {
        node = node->GetChild(segment);
        if (node == nullptr) return nullptr;
    }
    return node;
}

DataNode* DataNodeComponent::GetNode(std::string_view path) {
    return const_cast<DataNode*>(std::as_const(*this).GetNode(path));
}

DataNode* DataNodeComponent::GetOrAddNode(std::string_view path) {
    DataNode* node = &root_;
    for (std::string_view segment : SplitPath(path)) node = node->GetOrAddChild(segment);
    return node;
}

bool DataNodeComponent::RemoveNode(std::string_view path) {
    const auto segments = SplitPath(path);
    // Guards the Parent() call below: a path without segments, such as "" or "./", resolves to the
    // root, whose parent is null.
    if (segments.empty()) return false;
    DataNode* node = GetNode(path);
    if (node == nullptr) return false;
    return node->Parent()->RemoveChild(node->Name());
}

}  // namespace appfw
