// Text and byte forms of a SoundInfo row.
#include "game/core/data/QVSoundInfo.h"

#include "game/core/data/RowFields.h"

namespace QV::Main {

// Fills a SoundInfo row from text or bytes through one shared Read, whose call order must match
// both file forms: in text, AssetName is column 3, Volume column 4 and Loop column 7.
template <class Reader>
bool QVSoundInfo::Read(Reader& r) {
    r.Text(AssetName).Float(Volume).Int(Type).Int(Priority).Bool(Loop);
    return r.Done(m_Id);
}

bool QVSoundInfo::ParseDataRow(std::string_view line, const std::any&) {
    RowFields r(TableName, line, 3);
    return Read(r);
}

bool QVSoundInfo::ParseDataRow(const std::uint8_t* bytes, std::size_t start, std::size_t length,
                               const std::any&) {
    RowFields r(TableName, bytes, start, length);
    return Read(r);
}

}  // namespace QV::Main
