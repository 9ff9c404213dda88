// Reads a table row's own fields in their declared order from either file form: text columns from a first
// column on (the id in column 1), or a byte row (the id first). Any failure is logged and refuses the row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/DataRowColumns.h"

namespace QV::Main {

class RowFields {
public:
    RowFields(std::string_view table, std::string_view line, std::size_t firstColumn);
    RowFields(std::string_view table, const std::uint8_t* bytes, std::size_t start, std::size_t length);

    RowFields& Int(int& out);
    RowFields& Float(float& out);
    RowFields& Bool(bool& out);
    RowFields& Text(std::string& out);
    // Text columns only: skips one column (the byte form has none to skip).
    RowFields& SkipColumn();

    // True when the id and every field read; stores the id.
    bool Done(std::int32_t& id);

private:
    std::optional<DataRowColumns> columns_;
    std::optional<DataRowBytes> bytes_;
    std::size_t column_ = 0;
    std::int32_t byteId_ = 0;
    bool ok_ = true;
};

}  // namespace QV::Main
