// Table-name rules and composite parsers (the framework's invariant ones: the device culture never decides
// a decimal separator in table data).
#include "framework/core/DataTableExtension.h"

#include "appfw/datatable/DataTableParse.h"
#include "engine/core/Log.h"
#include "framework/core/QVStringExt.h"

namespace QV::Main {

// Turns a table name into a row class and an optional table name, then has the data table
// component create the table and read its asset. Each check comes before the creation, so a
// rejected name or an unbound row class leaves the component without a new table. The row class
// must therefore have been bound, for instance through RegisterRowClass, before LoadDataTable
// runs. The parsers hand their text to the appfw functions of the same names.
void DataTableExtension::LoadDataTable(appfw::DataTableComponent& component, std::string_view dataTableName,
                                       const std::string& dataTableAssetName, std::any userData) {
    if (dataTableName.empty()) {
        engine::Log::Warning("Data table name is invalid.");
        return;
    }
    const auto parts = QVStringExt::Split(dataTableName, '_');
    // One or two non-empty parts pass: "SoundInfo" and "SoundInfo_Extra" are accepted, while
    // "A_B_C" is refused for having three.
    if (parts.size() >= 3 || parts[0].empty() || (parts.size() == 2 && parts[1].empty())) {
        engine::Log::Warning("Data table name is invalid.");
        return;
    }
    // This must build the same key as RegisterRowClass: "SoundInfo" becomes "QV.Main.QVSoundInfo".
    const std::string rowClassName = std::string(DataRowClassPrefixName) + std::string(parts[0]);
    if (!component.Registry().IsRegistered(rowClassName)) {
        engine::Log::Warning("Can not get data row type with class name '" + rowClassName + "'.");
        return;
    }
    // Without a second part the table name is empty, so "SoundInfo" asks for the unnamed table of
    // its row class.
    const std::string tableName = parts.size() == 2 ? std::string(parts[1]) : std::string();
    appfw::DataTableBase* table = component.CreateDataTable(rowClassName, tableName);
    if (table == nullptr) return;  // the component logged why (an existing table)
    component.ReadData(*table, dataTableAssetName, 100, std::move(userData));
}

std::optional<engine::Color32> DataTableExtension::ParseColor32(std::string_view v) { return appfw::ParseColor32(v); }
std::optional<engine::Color> DataTableExtension::ParseColor(std::string_view v) { return appfw::ParseColor(v); }
std::optional<engine::Quaternion> DataTableExtension::ParseQuaternion(std::string_view v) {
    return appfw::ParseQuaternion(v);
}
std::optional<engine::Rect> DataTableExtension::ParseRect(std::string_view v) { return appfw::ParseRect(v); }
std::optional<engine::Vector2> DataTableExtension::ParseVector2(std::string_view v) { return appfw::ParseVector2(v); }
std::optional<engine::Vector3> DataTableExtension::ParseVector3(std::string_view v) { return appfw::ParseVector3(v); }
std::optional<engine::Vector4> DataTableExtension::ParseVector4(std::string_view v) { return appfw::ParseVector4(v); }

}  // namespace QV::Main
