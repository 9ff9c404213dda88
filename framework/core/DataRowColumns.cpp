// Row column access over the framework's invariant parsers.
#include "framework/core/DataRowColumns.h"

#include "appfw/datatable/DataTableParse.h"
#include "engine/core/Log.h"
#include "framework/core/DataTableExtension.h"

namespace QV::Main {

DataRowColumns::DataRowColumns(std::string_view table, std::string_view line) : table_(table), line_(line) {
    std::string_view rest = line_;
    while (true) {
        const std::size_t tab = rest.find(DataTableExtension::DataSplitSeparators);
        std::string_view column = rest.substr(0, tab);
        while (!column.empty() && column.front() == DataTableExtension::DataTrimSeparators) column.remove_prefix(1);
        while (!column.empty() && column.back() == DataTableExtension::DataTrimSeparators) column.remove_suffix(1);
        columns_.push_back(column);
        if (tab == std::string_view::npos) break;
        rest.remove_prefix(tab + 1);
    }
}

bool DataRowColumns::Require(std::size_t count) const {
    if (columns_.size() >= count) return true;
    engine::Log::Error("Data table '" + table_ + "': a row has " + std::to_string(columns_.size()) +
                       " columns, it needs " + std::to_string(count));
    return false;
}

void DataRowColumns::Fail(std::size_t column, std::string_view problem) const {
    engine::Log::Error("Data table '" + table_ + "': column " + std::to_string(column) + " " + std::string(problem));
}

std::string_view DataRowColumns::Raw(std::size_t column) const {
    return column < columns_.size() ? columns_[column] : std::string_view();
}

std::optional<std::int32_t> DataRowColumns::Int(std::size_t column) const {
    if (column >= columns_.size()) return Fail(column, "is missing"), std::nullopt;
    auto value = appfw::ParseInt32(columns_[column]);
    if (!value) Fail(column, "is not an integer");
    return value;
}

std::optional<float> DataRowColumns::Float(std::size_t column) const {
    if (column >= columns_.size()) return Fail(column, "is missing"), std::nullopt;
    auto value = appfw::ParseFloat(columns_[column]);
    if (!value) Fail(column, "is not a number");
    return value;
}

std::optional<bool> DataRowColumns::Bool(std::size_t column) const {
    if (column >= columns_.size()) return Fail(column, "is missing"), std::nullopt;
    auto value = appfw::ParseBool(columns_[column]);
    if (!value) Fail(column, "is not True or False");
    return value;
}

std::optional<std::string> DataRowColumns::Text(std::size_t column) const {
    if (column >= columns_.size()) return Fail(column, "is missing"), std::nullopt;
    return std::string(columns_[column]);
}

template <class T, class Parse>
std::optional<T> DataRowColumns::Composite(std::size_t column, Parse parse, const char* kind) const {
    if (column >= columns_.size()) return Fail(column, "is missing"), std::nullopt;
    std::optional<T> value = parse(columns_[column]);
    if (!value) Fail(column, std::string("is not a ") + kind);
    return value;
}

std::optional<engine::Vector2> DataRowColumns::Vector2(std::size_t c) const {
    return Composite<engine::Vector2>(c, DataTableExtension::ParseVector2, "vector x,y");
}
std::optional<engine::Vector3> DataRowColumns::Vector3(std::size_t c) const {
    return Composite<engine::Vector3>(c, DataTableExtension::ParseVector3, "vector x,y,z");
}
std::optional<engine::Vector4> DataRowColumns::Vector4(std::size_t c) const {
    return Composite<engine::Vector4>(c, DataTableExtension::ParseVector4, "vector x,y,z,w");
}
std::optional<engine::Quaternion> DataRowColumns::Quaternion(std::size_t c) const {
    return Composite<engine::Quaternion>(c, DataTableExtension::ParseQuaternion, "quaternion x,y,z,w");
}
std::optional<engine::Rect> DataRowColumns::Rect(std::size_t c) const {
    return Composite<engine::Rect>(c, DataTableExtension::ParseRect, "rectangle x,y,width,height");
}
std::optional<engine::Color> DataRowColumns::Color(std::size_t c) const {
    return Composite<engine::Color>(c, DataTableExtension::ParseColor, "colour r,g,b,a");
}
std::optional<engine::Color32> DataRowColumns::Color32(std::size_t c) const {
    return Composite<engine::Color32>(c, DataTableExtension::ParseColor32, "colour of four bytes");
}

DataRowBytes::DataRowBytes(std::string_view table, const std::uint8_t* bytes, std::size_t start, std::size_t length)
    : table_(table), reader_(bytes + start, length) {}

bool DataRowBytes::Finish() const {
    if (!reader_.Ok()) {
        engine::Log::Error("Data table '" + table_ + "': a byte row is cut short: " + reader_.Error());
        return false;
    }
    if (!reader_.AtEnd()) {
        engine::Log::Error("Data table '" + table_ + "': a byte row holds " + std::to_string(reader_.Remaining()) +
                           " bytes past its fields");
        return false;
    }
    return true;
}

}  // namespace QV::Main
