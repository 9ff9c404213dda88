// Whole byte-form table files: length-prefixed rows through the checked byte reader.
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
    appfw::DataTable<fuzzing::FuzzRow> table;
    std::string error;
    table.ParseData(data, size, {}, error);
    // One row straight from the buffer as well, as a row class sees it.
    fuzzing::FuzzRow row;
    row.ParseDataRow(data, 0, size, {});
    return 0;
}
