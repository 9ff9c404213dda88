// Text and byte forms of a guide row.
#include "framework/core/QVGuideInfo.h"

#include "framework/core/DataRowColumns.h"

namespace QV::Main {

// Fills a guide row from either text columns or a binary record. Both forms read everything into
// locals first and assign the fields only once the row has passed, so a refused row leaves the
// object as it was.
bool QVGuideInfo::ParseDataRow(std::string_view dataRowString, const std::any&) {
    const DataRowColumns c("GuideInfo", dataRowString);
    // Eight columns cover indexes 0 to 7, which the text reads below rely on.
    if (!c.Require(8)) return false;
    const auto id = c.Int(1);
    const auto game = c.Int(3);
    const auto map = c.Int(5);
    if (!id || !game || !map) return false;
    m_Id = *id;
    GameID = *game;
    ModuleName = *c.Text(4);
    MapID = *map;
    ImageName = *c.Text(6);
    GuideText = *c.Text(7);
    return true;
}

bool QVGuideInfo::ParseDataRow(const std::uint8_t* bytes, std::size_t start, std::size_t length, const std::any&) {
    DataRowBytes row("GuideInfo", bytes, start, length);
    // The fields carry no names, so this read order is the record layout and must match the
    // writer.
    auto& r = row.Reader();
    const int id = r.Read7BitEncodedInt();
    const int game = r.Read7BitEncodedInt();
    std::string module = r.ReadString();
    const int map = r.Read7BitEncodedInt();
    std::string images = r.ReadString();
    std::string text = r.ReadString();
    if (!row.Finish()) return false;
    m_Id = id;
    GameID = game;
    ModuleName = std::move(module);
    MapID = map;
    ImageName = std::move(images);
    GuideText = std::move(text);
    return true;
}

}  // namespace QV::Main
