// Text and byte forms of a UI-form row.
#include "framework/ui/QVUIFormInfo.h"

#include "framework/core/DataRowColumns.h"

namespace QV::Main {

// Fills a form row from either a line of text columns or a packed byte record. Both overloads read
// into locals first and assign the members only once the checks have passed, so a rejected row
// leaves the object as it was.
bool QVUIFormInfo::ParseDataRow(std::string_view dataRowString, const std::any&) {
    const DataRowColumns c("UIFormInfo", dataRowString);
    if (!c.Require(9)) return false;
    const auto id = c.Int(1);
    const auto multi = c.Bool(7);
    const auto pause = c.Bool(8);
    if (!id || !multi || !pause) return false;
    m_Id = *id;
    RootName = *c.Text(3);
    ModuleName = *c.Text(4);
    AssetName = *c.Text(5);
    UIGroupName = *c.Text(6);
    AllowMultiInstance = *multi;
    PauseCoveredUIForm = *pause;
    return true;
}

// The record has no field names, so the reads must keep exactly this order: id, four strings, two
// flags. Finish is asked after the last read and before any member changes.
bool QVUIFormInfo::ParseDataRow(const std::uint8_t* bytes, std::size_t start, std::size_t length, const std::any&) {
    DataRowBytes row("UIFormInfo", bytes, start, length);
    auto& r = row.Reader();
    const int id = r.Read7BitEncodedInt();
    std::string root = r.ReadString();
    std::string module = r.ReadString();
    std::string asset = r.ReadString();
    std::string group = r.ReadString();
    const bool multi = r.ReadBoolean();
    const bool pause = r.ReadBoolean();
    if (!row.Finish()) return false;
    m_Id = id;
    RootName = std::move(root);
    ModuleName = std::move(module);
    AssetName = std::move(asset);
    UIGroupName = std::move(group);
    AllowMultiInstance = multi;
    PauseCoveredUIForm = pause;
    return true;
}

}  // namespace QV::Main
