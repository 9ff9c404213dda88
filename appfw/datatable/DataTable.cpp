// Splitting of whole table files into rows, and the table's naming.
#include "appfw/datatable/DataTable.h"

#include "appfw/datatable/BinaryReader.h"
#include "engine/core/Log.h"

#include <cxxabi.h>

#include <cstdlib>

namespace appfw {
namespace {

// Cuts a whole table file into row ranges and passes the list to the typed table's AddBatch, so no
// row is parsed until the entire file has been split. The text form cuts at line ends and the byte
// form follows length prefixes; both stop at the first malformed row and put the reason in error.
// The ranges refer to the caller's buffer, which must stay alive for the whole call.
std::string DemangledName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled != nullptr) ? demangled : type.name();
    // The demangler allocates its result with malloc, so it is released with free once copied;
    // freeing null does nothing.
    std::free(demangled);
    return name;
}

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

}  // namespace

DataTableBase::DataTableBase(const std::type_info& rowType, std::string name)
    : rowType_(rowType), rowTypeName_(DemangledName(rowType)), name_(std::move(name)) {}

std::string DataTableBase::FullName() const { return name_.empty() ? rowTypeName_ : rowTypeName_ + "_" + name_; }

bool DataTableBase::ParseData(std::string_view text, const std::any& userData, std::string& error) {
    // Spreadsheet exports often start with a byte-order mark; it is not part of the first row.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<TextRow> rows;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        // Without another newline end is npos and substr takes the rest, so a last line with no
        // line end still counts.
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // IsBlank must run first, since front() needs a non-empty line. A '#' after leading spaces
        // does not make a comment; that line is kept as a row.
        if (IsBlank(line) || line.front() == '#') continue;
        if (!BinaryReader::IsValidUtf8(line)) {
            error = "Invalid UTF-8 in the data row at line " + std::to_string(lineNumber);
            return false;
        }
        rows.push_back({line, lineNumber});
    }
    return AddBatch(rows, userData, error);
}

bool DataTableBase::ParseData(const std::uint8_t* bytes, std::size_t size, const std::any& userData,
                              std::string& error) {
    BinaryReader reader(bytes, size);
    std::vector<ByteRow> rows;
    while (!reader.AtEnd()) {
        const std::int32_t length = reader.Read7BitEncodedInt();
        if (reader.Failed()) {
            error = "Malformed row length of row " + std::to_string(rows.size()) + ": " + reader.Error();
            return false;
        }
        if (length < 0 || static_cast<std::size_t>(length) > reader.Remaining()) {
            error = "Row " + std::to_string(rows.size()) + " length " + std::to_string(length) +
                    " runs past the end of the data at byte " + std::to_string(reader.Position());
            return false;
        }
        // The position is now past the length prefix, at the row's first byte. A zero length still
        // yields a row, with an empty range.
        rows.push_back({reader.Position(), static_cast<std::size_t>(length)});
        reader.Skip(static_cast<std::size_t>(length));
    }
    return AddBatch(bytes, rows, userData, error);
}

void LogRejectedDataRow(const DataTableBase& table, const std::string& what) {
    engine::Log::Error(what + " in data table '" + table.FullName() + "'.");
}

}  // namespace appfw
