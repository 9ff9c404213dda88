// One node of the data node tree: a name, an optional typed value and ordered children.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace appfw {

// Value kinds a node holds: int, bool, float, string, and object pointers (read back with the stored type).
template <class T>
inline constexpr bool kIsDataNodeType = std::is_same_v<T, int> || std::is_same_v<T, bool> ||
                                        std::is_same_v<T, float> || std::is_same_v<T, std::string> ||
                                        (std::is_pointer_v<T> &&
                                         !std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, char>);

// Pointers to a node stay valid until the node or one of its ancestors is removed or cleared.
class DataNode {
  public:
    DataNode(std::string name, DataNode* parent) : name_(std::move(name)), parent_(parent) {}
    DataNode(const DataNode&) = delete;
    DataNode& operator=(const DataNode&) = delete;

    const std::string& Name() const { return name_; }
    // Dotted path from the root ("play.needOffLine"); the root's own name is not part of it.
    std::string FullName() const;
    DataNode* Parent() const { return parent_; }

    bool HasData() const { return data_.has_value(); }
    template <class T>
    void SetData(T value) {
        static_assert(kIsDataNodeType<T>, "node values are int, bool, float, std::string or a pointer");
        data_ = std::move(value);
    }
    void SetData(const char* value) { data_ = std::string(value ? value : ""); }
    // The value, or fallback when there is none; a value of another type is logged and yields fallback.
    template <class T>
    T GetData(T fallback = T{}) const {
        static_assert(kIsDataNodeType<T>, "node values are int, bool, float, std::string or a pointer");
        if (!data_.has_value()) return fallback;
        if (const T* value = std::any_cast<T>(&data_)) return *value;
        LogWrongType(typeid(T).name());
        return fallback;
    }
    void ClearData() { data_.reset(); }

    int ChildCount() const { return static_cast<int>(children_.size()); }
    // Children in the order they were added.
    DataNode* GetChild(int index) const;
    DataNode* GetChild(std::string_view name) const;
    // Refuses (logged, null) a name that is empty or holds a path separator.
    DataNode* GetOrAddChild(std::string_view name);
    std::vector<DataNode*> GetAllChildren() const;
    bool RemoveChild(std::string_view name);
    // Drops the value and every child.
    void Clear();

    static bool IsValidName(std::string_view name);

  private:
    void LogWrongType(std::string_view requested) const;

    std::string name_;
    DataNode* parent_;
    std::any data_;
    std::vector<std::unique_ptr<DataNode>> children_;
};

}  // namespace appfw
