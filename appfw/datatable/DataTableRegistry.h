// Row types by class name, so tables can be created from a table name found in data.
#pragma once

#include "appfw/datatable/DataTable.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace appfw {

class DataTableRegistry {
public:
    using Factory = std::function<std::unique_ptr<DataTableBase>(const std::string& tableName)>;

    // Binds rowClassName (e.g. "QV.Main.QVEntityInfo") to TRow; false when the name is empty or taken.
    template <class TRow>
    bool Register(const std::string& rowClassName) {
        return Add(rowClassName, [](const std::string& tableName) -> std::unique_ptr<DataTableBase> {
            return std::make_unique<DataTable<TRow>>(tableName);
        });
    }
    bool IsRegistered(std::string_view rowClassName) const;
    // A new empty table of the bound row type, or null when nothing is bound to rowClassName.
    std::unique_ptr<DataTableBase> Make(std::string_view rowClassName, const std::string& tableName) const;

private:
    bool Add(const std::string& rowClassName, Factory factory);

    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace appfw
