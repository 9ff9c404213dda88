// Data node children and names.
#include "appfw/datanode/DataNode.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace appfw {

// Implements a tree in which each node owns its children and points back to its parent without
// owning it. Lookups scan the children in order, and GetOrAddChild keeps sibling names unique by
// returning an existing match. FullName climbs to the root, which contributes an empty string, so
// its direct children get no leading dot.
std::string DataNode::FullName() const {
    if (parent_ == nullptr) return {};
    std::string parentName = parent_->FullName();
    return parentName.empty() ? name_ : parentName + "." + name_;
}

DataNode* DataNode::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

DataNode* DataNode::GetChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
    }
    return nullptr;
}

DataNode* DataNode::GetOrAddChild(std::string_view name) {
    if (DataNode* existing = GetChild(name)) return existing;
    if (!IsValidName(name)) {
        engine::Log::Error("Data node name '" + std::string(name) + "' is invalid.");
        return nullptr;
    }
    // Each node is allocated separately, so pointers to siblings survive when the vector grows.
    children_.push_back(std::make_unique<DataNode>(std::string(name), this));
    return children_.back().get();
}

std::vector<DataNode*> DataNode::GetAllChildren() const {
    std::vector<DataNode*> all;
    all.reserve(children_.size());
    for (const auto& child : children_) all.push_back(child.get());
    return all;
}

bool DataNode::RemoveChild(std::string_view name) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c->name_ == name; });
    if (it == children_.end()) return false;
    // Destroys the child's whole subtree and shifts later siblings down: removing b from a, b, c
    // moves c to index 1.
    children_.erase(it);
    return true;
}

void DataNode::Clear() {
    data_.reset();
    children_.clear();
}

bool DataNode::IsValidName(std::string_view name) {
    // A dot would make FullName ambiguous: a node "a.b" would read like b under a.
    return !name.empty() && name.find_first_of("./\\") == std::string_view::npos;
}

void DataNode::LogWrongType(std::string_view requested) const {
    engine::Log::Error("Data node '" + FullName() + "' does not hold a value of type '" +
                       std::string(requested) + "'.");
}

}  // namespace appfw
