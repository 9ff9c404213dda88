// Class-name lookup of data-table row factories.
#include "appfw/datatable/DataTableRegistry.h"

#include "engine/core/Log.h"

namespace appfw {

// Keeps one table factory for each row class name, bound through Add and run by Make, with lookups
// by string_view that need no temporary string because the map's comparison is transparent.
bool DataTableRegistry::Add(const std::string& rowClassName, Factory factory) {
    if (rowClassName.empty()) {
        engine::Log::Error("Data row class name is invalid.");
        return false;
    }
    // emplace leaves an existing entry alone, so the first binding of a name stays in force and
    // the later one is refused.
    if (!factories_.emplace(rowClassName, std::move(factory)).second) {
        engine::Log::Error("Data row class '" + rowClassName + "' is already registered.");
        return false;
    }
    return true;
}

bool DataTableRegistry::IsRegistered(std::string_view rowClassName) const {
    return factories_.find(rowClassName) != factories_.end();
}

std::unique_ptr<DataTableBase> DataTableRegistry::Make(std::string_view rowClassName,
                                                       const std::string& tableName) const {
    const auto it = factories_.find(rowClassName);
    if (it == factories_.end()) return nullptr;
    return it->second(tableName);
}

}  // namespace appfw
