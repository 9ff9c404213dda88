// Whole text-form table files: every line through the row reader, the file through the table's all-or-nothing
// parse.
#include <cstddef>
#include <cstdint>
#include <string>

#include "appfw/datatable/DataTable.h"
#include "engine/core/Log.h"
#include "fuzz/FuzzRow.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetEchoLevel(engine::LogType::Exception);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    appfw::DataTable<fuzzing::FuzzRow> table;
    std::string error;
    table.ParseData(text, {}, error);
    for (const auto* row : table.GetAllDataRows()) (void)row->name.size();
    return 0;
}
