// Name tables of the game's small enums.
#include "framework/core/QVEnums.h"

// Turns the enum lists of the header into lookup tables: the row macro keeps the enumerator and
// its name, and each table line defines Table() for one enum. The number is dropped here because
// the enumerator already carries it.
#define QV_ENUM_ROW(E, name, value) QV_ENUM_TABLE_ENTRY(E, name)

namespace QV {

// The array is static because the returned span only points at it.
#define QV_TABLE(Enum, LIST)                                                                   \
    std::span<const std::pair<Main::Enum, std::string_view>> EnumNames<Main::Enum>::Table() {  \
        static constexpr std::array kTable{LIST(Enum, QV_ENUM_ROW)};                           \
        return kTable;                                                                         \
    }

// An enum named with QV_ENUM_NAMES in the header needs its line here too.
QV_TABLE(QVGameType, QV_GAME_TYPES)
QV_TABLE(QVPlayerType, QV_PLAYER_TYPES)
QV_TABLE(PlayerId, QV_PLAYER_IDS)
QV_TABLE(ItemType, QV_ITEM_TYPES)
QV_TABLE(ItemState, QV_ITEM_STATES)
QV_TABLE(AwardType, QV_AWARD_TYPES)
QV_TABLE(ItemCardType, QV_ITEM_CARD_TYPES)
QV_TABLE(QVAILevel, QV_AI_LEVELS)
QV_TABLE(EndGameState, QV_END_GAME_STATES)
QV_TABLE(CountdownOption, QV_COUNTDOWN_OPTIONS)
QV_TABLE(EnterForm, QV_ENTER_FORMS)
QV_TABLE(LoginEventType, QV_LOGIN_EVENT_TYPES)
QV_TABLE(UpdateResourceEventType, QV_UPDATE_RESOURCE_EVENT_TYPES)

#undef QV_TABLE

}  // namespace QV
