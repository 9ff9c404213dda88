// The columns of one text row of a data table, and a checked reader of one byte row; every failure is
// logged with the table's name and the row is refused, never read past its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "appfw/datatable/BinaryReader.h"

namespace QV::Main {

class DataRowColumns {
public:
    // Splits at tabs and trims '"' from both ends of every column.
    DataRowColumns(std::string_view table, std::string_view line);

    std::size_t Count() const { return columns_.size(); }
    const std::string& Table() const { return table_; }
    // False (logged) when the row has fewer columns than count.
    bool Require(std::size_t count) const;
    // Nothing (logged, naming the column) when the column is missing or not of the kind.
    std::optional<std::int32_t> Int(std::size_t column) const;
    std::optional<float> Float(std::size_t column) const;
    std::optional<bool> Bool(std::size_t column) const;
    std::optional<std::string> Text(std::size_t column) const;
    // Comma-separated composites (DataTableExtension's parsers), logged like the scalars.
    std::optional<engine::Vector2> Vector2(std::size_t column) const;
    std::optional<engine::Vector3> Vector3(std::size_t column) const;
    std::optional<engine::Vector4> Vector4(std::size_t column) const;
    std::optional<engine::Quaternion> Quaternion(std::size_t column) const;
    std::optional<engine::Rect> Rect(std::size_t column) const;
    std::optional<engine::Color> Color(std::size_t column) const;
    std::optional<engine::Color32> Color32(std::size_t column) const;
    std::string_view Raw(std::size_t column) const;

private:
    void Fail(std::size_t column, std::string_view problem) const;
    template <class T, class Parse>
    std::optional<T> Composite(std::size_t column, Parse parse, const char* kind) const;

    std::string table_;
    std::string line_;
    std::vector<std::string_view> columns_;
};

class DataRowBytes {
public:
    DataRowBytes(std::string_view table, const std::uint8_t* bytes, std::size_t start, std::size_t length);

    appfw::BinaryReader& Reader() { return reader_; }
    // True when the reads stayed inside the row and used all of it; otherwise logs what ran past its end or
    // what was left over.
    bool Finish() const;

private:
    std::string table_;
    appfw::BinaryReader reader_;
};

}  // namespace QV::Main
