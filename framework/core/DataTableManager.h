// A cache of the data tables' text forms as text assets, loaded through the resource component and
// watched by a 0.1 s repeating timer until every one has arrived.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/timer/Timer.h"
#include "framework/core/QVInstance.h"

namespace QV::Main {

class DataTableManager : public QVInstance<DataTableManager> {
public:
    void InitData() override;
    // Names joined by "|"; clears the flags, starts the timer and loads each table's text.
    void InitDataTable(std::string_view names);
    // Loads one table's text form; a failure is logged and leaves its flag false.
    void GetDataTableData(const std::string& name);
    // Cancels the timer once every flag is set.
    void Update();

    // The table's text, or null while it has not arrived.
    const std::string* GetDataTable(const std::string& name) const;
    bool IsLoaded(const std::string& name) const;
    bool IsPolling() const { return !timer.IsDone(); }

    std::map<std::string, std::shared_ptr<const std::string>> m_DataTables;
    std::map<std::string, bool> m_LoadedFlag;
    engine::Timer timer;

private:
    friend class QVInstance<DataTableManager>;
    DataTableManager() = default;
};

}  // namespace QV::Main
