// The game's 15 data tables: binding their row classes to their names, loading them, and reading one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "appfw/datatable/DataTableComponent.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVLoadType.h"

namespace QV::Main {

class GameDataTables {
public:
    // Binds every table's row class ("GameInfo" -> QVGameInfo); already bound ones are left as they are.
    static void RegisterRowClasses(appfw::DataTableComponent& component);
    // Starts the load of every table of QVDataTableNameList in its file form; the framework's load events
    // report each outcome.
    static void LoadAll(appfw::DataTableComponent& component, QVLoadType type, std::any userData = {});

    // The registered component's table of TRow, or null (no component, or not loaded).
    template <class TRow>
    static const appfw::DataTable<TRow>* Table() {
        appfw::DataTableComponent* component = GameEntryBase::DataTable();
        return component != nullptr ? component->GetDataTable<TRow>() : nullptr;
    }
    // Every row in table order; empty when the table is absent.
    template <class TRow>
    static std::vector<const TRow*> Rows() {
        const auto* table = Table<TRow>();
        return table != nullptr ? table->GetAllDataRows() : std::vector<const TRow*>{};
    }
    template <class TRow>
    static const TRow* Row(int id) {
        const auto* table = Table<TRow>();
        return table != nullptr ? table->GetDataRow(id) : nullptr;
    }
};

}  // namespace QV::Main
