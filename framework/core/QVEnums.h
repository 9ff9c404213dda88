// The game's small enums: game types, player modes, seats, goods, awards, item cards, difficulty, end
// states, countdown options, login and resource-update events. All are 32-bit signed, with name tables.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <utility>

#include "framework/core/EnumNames.h"

// Lists of X(Enum, Name, Value); the entry macros take the enum first so one list serves both forms.
// clang-format off
#define QV_GAME_TYPES(E, X) \
    X(E, BILLIARDS, 1001) X(E, SINGLERACE, 1002) X(E, ICEBALL, 1003) X(E, TANK, 1004) X(E, TICTACTOE, 1005) \
    X(E, TRAFFICJAM, 1006) X(E, BOXING, 1007) X(E, HIGHWAY, 1008) X(E, EXTREMEDODGE, 1009) \
    X(E, DUCKSTOWATER, 1010) X(E, PINGPONG, 1011) X(E, LUDO, 1012) X(E, FRUITDUEL, 1013) \
    X(E, BROKENPLATFORMS, 1014) X(E, NONSTOP, 1015) X(E, SKATEBOARDCONTESTS, 1016) X(E, GUNSLINGERDUEL, 1017) \
    X(E, FREEFOOTBALL, 1018) X(E, PUSHALL, 1019) X(E, ROCKETESCAPE, 1020) X(E, DYNAMITE, 1021) \
    X(E, CHICKENS, 1022) X(E, CATCHBALL, 1023) X(E, ROBMONEY, 1024) X(E, SPEACEWAR, 1025) \
    X(E, BUMPERSHIP, 1026) X(E, ZEPHRAFIGHTERS, 1027) X(E, ROTATEHAMMER, 1028) X(E, RACINGCARS, 1029) \
    X(E, TABLETENNIS, -10100)
#define QV_PLAYER_TYPES(E, X) X(E, ROBOT, 1) X(E, PLAYER, 2) X(E, PLAYERTHREE, 3) X(E, PLAYERFOUR, 4) X(E, TWOPLAYERVS, 20)
#define QV_PLAYER_IDS(E, X) X(E, Player0, 0) X(E, Player1, 1) X(E, Player2, 2) X(E, Player3, 3) X(E, Player4, 4)
#define QV_ITEM_TYPES(E, X) \
    X(E, Car, 0) X(E, Tank, 1) X(E, Knife, 2) X(E, Piece, 3) X(E, Ballarm, 4) X(E, Hat, 5) X(E, StarShips, 6) \
    X(E, People, 7) X(E, Ball, 8) X(E, Tail, 9) X(E, Bullet, 10)
#define QV_ITEM_STATES(E, X) X(E, None, 0) X(E, NotHave, 1) X(E, HaveButNotEquipped, 2) X(E, Equipped, 3)
#define QV_AWARD_TYPES(E, X) X(E, Coin, 0) X(E, Ticket, 1) X(E, Item, 2)
#define QV_ITEM_CARD_TYPES(E, X) \
    X(E, None, -1) X(E, GetStars, 0) X(E, StealStars, 1) X(E, SwitchALLStars, 2) X(E, Shield, 3) X(E, Turtle, 4) \
    X(E, Hook, 5) X(E, Missile, 6) X(E, Hurricane, 7)
#define QV_AI_LEVELS(E, X) X(E, Easy, 0) X(E, Normal, 1) X(E, Hard, 2)
#define QV_END_GAME_STATES(E, X) X(E, None, 0) X(E, FinishGame, 1) X(E, MidQuit, 2)
#define QV_COUNTDOWN_OPTIONS(E, X) X(E, JustCountdown, 0) X(E, WithInitEvent, 1) X(E, WaitBannerFinish, 2)
#define QV_ENTER_FORMS(E, X) X(E, WheelForm, 1) X(E, SignForm, 2)
#define QV_LOGIN_EVENT_TYPES(E, X) \
    X(E, InitResourceEnd, 0) X(E, LoginIn, 1) X(E, LoginOut, 2) X(E, InitGameEnd, 3) X(E, ReLogin, 4) \
    X(E, ChooseArea, 5) X(E, EntryGameEnd, 6) X(E, HideLoading, 7) X(E, ThirdPartyLogin, 8) X(E, LoginSuc, 9) \
    X(E, LoginGetAllData, 10) X(E, Reconnected, 11) X(E, ChangeAccount, 12) X(E, ChangeAccountSuccess, 13) \
    X(E, ShowHome, 14)
#define QV_UPDATE_RESOURCE_EVENT_TYPES(E, X) \
    X(E, UpdateBuildInfo, 0) X(E, UpdateResourceFile, 1) X(E, CheckResourceFile, 2) X(E, UpdateResource, 3) \
    X(E, LoadResource, 4) X(E, CloseForm, 5) X(E, ShowVideo, 6) X(E, BackLogin, 7) X(E, LoadResourceFinish, 8) \
    X(E, CloseLoading, 9)
// clang-format on

#define QV_ENUM_MEMBER(E, name, value) name = value,

namespace QV::Main {

// Every mini-game; 1001 to 1029 are registered, TABLETENNIS is a name only.
enum class QVGameType : int { QV_GAME_TYPES(QVGameType, QV_ENUM_MEMBER) };
// 1 to 4 are also the number of human seats; TWOPLAYERVS makes every seat human.
enum class QVPlayerType : int { QV_PLAYER_TYPES(QVPlayerType, QV_ENUM_MEMBER) };
// One above the zero-based seat where the end form receives a winner.
enum class PlayerId : int { QV_PLAYER_IDS(PlayerId, QV_ENUM_MEMBER) };
enum class ItemType : int { QV_ITEM_TYPES(ItemType, QV_ENUM_MEMBER) };
enum class ItemState : int { QV_ITEM_STATES(ItemState, QV_ENUM_MEMBER) };
enum class AwardType : int { QV_AWARD_TYPES(AwardType, QV_ENUM_MEMBER) };
enum class ItemCardType : int { QV_ITEM_CARD_TYPES(ItemCardType, QV_ENUM_MEMBER) };
enum class QVAILevel : int { QV_AI_LEVELS(QVAILevel, QV_ENUM_MEMBER) };
enum class EndGameState : int { QV_END_GAME_STATES(EndGameState, QV_ENUM_MEMBER) };
enum class CountdownOption : int { QV_COUNTDOWN_OPTIONS(CountdownOption, QV_ENUM_MEMBER) };
// Which screen opened the coin pop-up.
enum class EnterForm : int { QV_ENTER_FORMS(EnterForm, QV_ENUM_MEMBER) };
enum class LoginEventType : int { QV_LOGIN_EVENT_TYPES(LoginEventType, QV_ENUM_MEMBER) };
enum class UpdateResourceEventType : int { QV_UPDATE_RESOURCE_EVENT_TYPES(UpdateResourceEventType, QV_ENUM_MEMBER) };

}  // namespace QV::Main

namespace QV {

QV_ENUM_NAMES(QVGameType)
QV_ENUM_NAMES(QVPlayerType)
QV_ENUM_NAMES(PlayerId)
QV_ENUM_NAMES(ItemType)
QV_ENUM_NAMES(ItemState)
QV_ENUM_NAMES(AwardType)
QV_ENUM_NAMES(ItemCardType)
QV_ENUM_NAMES(QVAILevel)
QV_ENUM_NAMES(EndGameState)
QV_ENUM_NAMES(CountdownOption)
QV_ENUM_NAMES(EnterForm)
QV_ENUM_NAMES(LoginEventType)
QV_ENUM_NAMES(UpdateResourceEventType)

}  // namespace QV
