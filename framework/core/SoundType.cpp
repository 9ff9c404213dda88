// The name table of the sound ids.
#include "framework/core/SoundType.h"

namespace QV {

std::span<const std::pair<Main::SoundType, std::string_view>> EnumNames<Main::SoundType>::Table() {
#define QV_ENTRY(n, v) std::pair{Main::SoundType::n, std::string_view(#n)},
    static constexpr std::array kTable{QV_SOUND_TYPES(QV_ENTRY)};
#undef QV_ENTRY
    return kTable;
}

}  // namespace QV
