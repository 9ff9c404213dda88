// Base of every data-table row: an id and the two parsers of the table's text and byte forms.
#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace appfw {

class DataRowBase {
public:
    virtual ~DataRowBase() = default;

    // The row's key in its table; unique per table.
    virtual std::int32_t Id() const = 0;
    // Reads one text line (comments and blank lines never arrive here); true when the row was read.
    virtual bool ParseDataRow(std::string_view dataRowString, const std::any& userData) = 0;
    // Reads the row from bytes[start, start + length); the range always lies inside the buffer.
    virtual bool ParseDataRow(const std::uint8_t* dataRowBytes, std::size_t startIndex, std::size_t length,
                              const std::any& userData) = 0;
};

}  // namespace appfw
