// A data table: rows of one row type, keyed by id, kept in file order.
#pragma once

#include "appfw/datatable/BinaryReader.h"
#include "appfw/datatable/DataRowBase.h"

#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace appfw {

// Type-erased part of a table: identity and the splitting of whole files into rows.
class DataTableBase {
public:
    DataTableBase(const std::type_info& rowType, std::string name);
    virtual ~DataTableBase() = default;
    DataTableBase(const DataTableBase&) = delete;
    DataTableBase& operator=(const DataTableBase&) = delete;

    // "" for the unnamed table of a row type.
    const std::string& Name() const { return name_; }
    // The row type's C++ name, e.g. "QV::Main::QVSoundInfo".
    const std::string& RowTypeName() const { return rowTypeName_; }
    std::type_index RowType() const { return rowType_; }
    // RowTypeName, or RowTypeName + "_" + Name for a named table.
    std::string FullName() const;

    virtual std::size_t Count() const = 0;
    virtual bool HasDataRow(std::int32_t id) const = 0;

    // Reads a whole text file: lines split at LF or CRLF; blank lines and lines starting with '#' skipped.
    // All or nothing: a row that fails to parse or repeats an id rejects the file and leaves the table as
    // it was, with the reason in error.
    bool ParseData(std::string_view text, const std::any& userData, std::string& error);
    // Reads a whole byte file: rows each preceded by their byte length as a 7-bit encoded int. All or nothing.
    bool ParseData(const std::uint8_t* bytes, std::size_t size, const std::any& userData, std::string& error);

protected:
    struct TextRow {
        std::string_view line;
        std::size_t lineNumber;
    };
    struct ByteRow {
        std::size_t start;
        std::size_t length;
    };
    // Parses every row into a batch and commits it only when all rows parsed and all ids are new.
    virtual bool AddBatch(const std::vector<TextRow>& rows, const std::any& userData, std::string& error) = 0;
    virtual bool AddBatch(const std::uint8_t* bytes, const std::vector<ByteRow>& rows, const std::any& userData,
                          std::string& error) = 0;

private:
    std::type_index rowType_;
    std::string rowTypeName_;
    std::string name_;
};

template <class TRow>
class DataTable final : public DataTableBase {
    static_assert(std::is_base_of_v<DataRowBase, TRow>, "rows derive DataRowBase");
    static_assert(std::is_default_constructible_v<TRow>, "rows are created empty, then parsed");

public:
    explicit DataTable(std::string name = {}) : DataTableBase(typeid(TRow), std::move(name)) {}

    // The row with this id, or null.
    const TRow* GetDataRow(std::int32_t id) const {
        const auto it = index_.find(id);
        return it == index_.end() ? nullptr : rows_[it->second].get();
    }
    bool HasDataRow(std::int32_t id) const override { return index_.find(id) != index_.end(); }
    // Every row in the order the files listed them.
    std::vector<const TRow*> GetAllDataRows() const {
        std::vector<const TRow*> all;
        all.reserve(rows_.size());
        for (const auto& row : rows_) all.push_back(row.get());
        return all;
    }
    std::size_t Count() const override { return rows_.size(); }

    // Parses one text line into a new row; false (logged) when it does not parse or its id is taken.
    bool AddDataRow(std::string_view dataRowString, const std::any& userData) {
        if (!BinaryReader::IsValidUtf8(dataRowString)) return Reject("Invalid UTF-8 in a data row");
        auto row = std::make_unique<TRow>();
        if (!row->ParseDataRow(dataRowString, userData)) return Reject("Can not parse data row");
        return Commit(std::move(row));
    }
    // Parses one row from bytes[start, start + length); the range is checked against size.
    bool AddDataRow(const std::uint8_t* bytes, std::size_t size, std::size_t start, std::size_t length,
                    const std::any& userData) {
        if (bytes == nullptr || start > size || length > size - start) {
            return Reject("Data row range lies outside the data");
        }
        auto row = std::make_unique<TRow>();
        if (!row->ParseDataRow(bytes, start, length, userData)) return Reject("Can not parse data row");
        return Commit(std::move(row));
    }

protected:
    bool AddBatch(const std::vector<TextRow>& rows, const std::any& userData, std::string& error) override {
        std::vector<std::unique_ptr<TRow>> batch;
        batch.reserve(rows.size());
        for (const TextRow& source : rows) {
            auto row = std::make_unique<TRow>();
            if (!row->ParseDataRow(source.line, userData)) {
                error = "Can not parse data row at line " + std::to_string(source.lineNumber);
                return false;
            }
            batch.push_back(std::move(row));
        }
        return CommitBatch(std::move(batch), error);
    }
    bool AddBatch(const std::uint8_t* bytes, const std::vector<ByteRow>& rows, const std::any& userData,
                  std::string& error) override {
        std::vector<std::unique_ptr<TRow>> batch;
        batch.reserve(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            auto row = std::make_unique<TRow>();
            if (!row->ParseDataRow(bytes, rows[i].start, rows[i].length, userData)) {
                error = "Can not parse data row " + std::to_string(i) + " at byte " + std::to_string(rows[i].start);
                return false;
            }
            batch.push_back(std::move(row));
        }
        return CommitBatch(std::move(batch), error);
    }

private:
    bool Reject(const std::string& what);
    bool Commit(std::unique_ptr<TRow> row) {
        const std::int32_t id = row->Id();
        if (HasDataRow(id)) return Reject("Duplicate data row id " + std::to_string(id));
        index_.emplace(id, rows_.size());
        rows_.push_back(std::move(row));
        return true;
    }
    bool CommitBatch(std::vector<std::unique_ptr<TRow>> batch, std::string& error) {
        std::unordered_set<std::int32_t> seen;
        for (const auto& row : batch) {
            const std::int32_t id = row->Id();
            if (HasDataRow(id) || !seen.insert(id).second) {
                error = "Duplicate data row id " + std::to_string(id);
                return false;
            }
        }
        for (auto& row : batch) {
            index_.emplace(row->Id(), rows_.size());
            rows_.push_back(std::move(row));
        }
        return true;
    }

    std::vector<std::unique_ptr<TRow>> rows_;
    std::unordered_map<std::int32_t, std::size_t> index_;  // lookups only; order comes from rows_
};

// Logs a refused single row; kept out of the template so the message format lives in one place.
void LogRejectedDataRow(const DataTableBase& table, const std::string& what);

template <class TRow>
bool DataTable<TRow>::Reject(const std::string& what) {
    LogRejectedDataRow(*this, what);
    return false;
}

}  // namespace appfw
