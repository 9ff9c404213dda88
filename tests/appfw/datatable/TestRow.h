// A small row type for the data-table tests: id, asset name and a weight, in both file forms.
#pragma once

#include "appfw/datatable/BinaryReader.h"
#include "appfw/datatable/DataRowBase.h"
#include "appfw/datatable/DataTableParse.h"

#include <bit>
#include <initializer_list>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace testrows {

inline std::vector<std::string_view> SplitColumns(std::string_view line) {
    std::vector<std::string_view> columns;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        std::string_view column = line.substr(start, tab == std::string_view::npos ? line.npos : tab - start);
        while (!column.empty() && column.front() == '"') column.remove_prefix(1);
        while (!column.empty() && column.back() == '"') column.remove_suffix(1);
        columns.push_back(column);
        if (tab == std::string_view::npos) return columns;
        start = tab + 1;
    }
}

// Columns: marker, id, comment, asset name, weight. Bytes: id, asset name, weight (float).
class TestRow : public appfw::DataRowBase {
public:
    std::int32_t Id() const override { return id_; }
    const std::string& AssetName() const { return assetName_; }
    float Weight() const { return weight_; }

    bool ParseDataRow(std::string_view line, const std::any&) override {
        const auto columns = SplitColumns(line);
        if (columns.size() < 5) return false;
        const auto id = appfw::ParseInt32(columns[1]);
        const auto weight = appfw::ParseFloat(columns[4]);
        if (!id || !weight) return false;
        id_ = *id;
        assetName_ = std::string(columns[3]);
        weight_ = *weight;
        return true;
    }
    bool ParseDataRow(const std::uint8_t* bytes, std::size_t start, std::size_t length, const std::any&) override {
        appfw::BinaryReader reader(bytes + start, length);
        id_ = reader.Read7BitEncodedInt();
        assetName_ = reader.ReadString();
        weight_ = reader.ReadSingle();
        return reader.Ok() && reader.AtEnd();  // a row longer than its fields is malformed too
    }

private:
    std::int32_t id_ = 0;
    std::string assetName_;
    float weight_ = 0.0f;
};

// A second row type, to tell tables apart by type.
class OtherRow : public TestRow {};

// Builds byte-form data the way the table tool writes it.
class ByteWriter {
public:
    ByteWriter& Varint(std::uint32_t v) {
        while (v >= 0x80) {
            bytes.push_back(static_cast<std::uint8_t>(v | 0x80));
            v >>= 7;
        }
        bytes.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    ByteWriter& String(std::string_view s) {
        Varint(static_cast<std::uint32_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    ByteWriter& Float(float f) {
        const auto u = std::bit_cast<std::uint32_t>(f);
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
        return *this;
    }
    ByteWriter& Raw(std::initializer_list<std::uint8_t> raw) {
        bytes.insert(bytes.end(), raw.begin(), raw.end());
        return *this;
    }
    // Appends another writer's bytes as one row, preceded by its length.
    ByteWriter& Row(const ByteWriter& row) {
        Varint(static_cast<std::uint32_t>(row.bytes.size()));
        bytes.insert(bytes.end(), row.bytes.begin(), row.bytes.end());
        return *this;
    }
    std::string Text() const { return std::string(bytes.begin(), bytes.end()); }

    std::vector<std::uint8_t> bytes;
};

}  // namespace testrows
