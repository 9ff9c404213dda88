// Text and byte forms of a scene row.
#include "framework/core/QVSceneInfo.h"

#include "framework/core/DataRowColumns.h"

namespace QV::Main {

// Fills a scene row from text columns or from bytes holding id, asset name and music id in that
// order. Both forms read the numbers into locals and assign members only once the checks have
// passed, so a failed parse returns false and keeps the row's earlier values.
bool QVSceneInfo::ParseDataRow(std::string_view dataRowString, const std::any&) {
    const DataRowColumns c("SceneInfo", dataRowString);
    if (!c.Require(5)) return false;
    const auto id = c.Int(1);
    const auto music = c.Int(4);
    if (!id || !music) return false;
    m_Id = *id;
    AssetName = *c.Text(3);
    BackgroundMusicId = *music;
    return true;
}

bool QVSceneInfo::ParseDataRow(const std::uint8_t* bytes, std::size_t start, std::size_t length, const std::any&) {
    DataRowBytes row("SceneInfo", bytes, start, length);
    auto& r = row.Reader();
    const int id = r.Read7BitEncodedInt();
    std::string asset = r.ReadString();
    const int music = r.Read7BitEncodedInt();
    if (!row.Finish()) return false;
    m_Id = id;
    AssetName = std::move(asset);
    BackgroundMusicId = music;
    return true;
}

}  // namespace QV::Main
