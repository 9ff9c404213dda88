// The name table of the screen ids.
#include "framework/core/UIFormId.h"

namespace QV {

std::span<const std::pair<Main::UIFormId, std::string_view>> EnumNames<Main::UIFormId>::Table() {
#define QV_ENTRY(n, v) std::pair{Main::UIFormId::n, std::string_view(#n)},
    static constexpr std::array kTable{QV_UI_FORM_IDS(QV_ENTRY)};
#undef QV_ENTRY
    return kTable;
}

}  // namespace QV
