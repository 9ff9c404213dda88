// Sound ids: each is the id of a sound-table row (values are not contiguous).
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <utility>

#include "framework/core/EnumNames.h"

// clang-format off
#define QV_SOUND_TYPES(X) \
    X(Custom_Background, 1) X(Custom_Button, 2) X(Custom_Countdown, 3) \
    X(Custom_Whistle, 4) X(Game_Sumo_Red, 5) X(Game_Sumo_Blue, 6) \
    X(Game_Clap_BeHit1, 7) X(Game_Clap_BeHit2, 8) X(Game_Clap_BeHit3, 9) \
    X(Game_Clap_BeHit4, 10) X(Game_Clap_Avoid, 11) X(Game_TableTennis_Crash1, 12) \
    X(Game_TableTennis_Crash2, 13) X(Game_TableTennis_Crash3, 14) X(Game_TableTennis_CrashTable, 15) \
    X(Game_TableTennis_InHole, 16) X(Game_RaceCar_SpeedUp, 17) X(Game_RaceCar_Overheating, 18) \
    X(Game_RaceCar_Countdown, 19) X(Game_Football_Move, 20) X(Game_Football_Shot, 21) \
    X(Game_Pingpong_Crash, 22) X(Game_Pingpong_CrashBat, 23) X(Game_Football_Cheer, 24) \
    X(Game_Football_Background, 25) X(Game_IceBall_HitWall1, 26) X(Game_IceBall_HitWall2, 27) \
    X(Game_IceBall_HitMe1, 28) X(Game_IceBall_HitMe2, 29) X(Game_Tank_Engine, 30) \
    X(Game_Tank_Fire, 31) X(Game_Tank_Ting, 32) X(Game_Tank_HitRock, 33) \
    X(Game_Card_CardsOut, 34) X(Game_Card_Flip, 35) X(Game_Card_Mix, 36) \
    X(Game_Tictactoe_XDown, 37) X(Game_Tictactoe_ODown, 38) X(Game_MoneyGrabber_MoneyShow, 39) \
    X(Game_MoneyGrabber_CashTear, 40) X(Game_MoneyGrabber_MoneyGet, 41) X(Game_HappyHippo_EatBall, 42) \
    X(Game_HappyHippo_Ripple, 43) X(Game_TRAFFICJAM_ZhuangChe, 44) X(Game_TRAFFICJAM_YinQing, 45) \
    X(Game_TRAFFICJAM_ZhuangNPC, 46) X(Game_TRAFFICJAM_LuoShui, 47) X(Game_PinBall_ZhuangQiang, 48) \
    X(Game_PinBall_TuiGan, 49) X(Game_PinBall_ZhangAi, 50) X(Game_KnifeThrower_SwitchDisk, 51) \
    X(Game_KnifeThrower_ScoreAHit, 52) X(Game_KnifeThrower_Flick, 53) X(Game_KnifeThrower_Xiu, 54) \
    X(Game_GunslingerDuel_Background, 55) X(Game_GunslingerDuel_FootSount, 56) X(Game_GunslingerDuel_Fire1, 57) \
    X(Game_GunslingerDuel_Fire2, 58) X(Game_GunslingerDuel_Fire3, 59) X(Game_PlunderOil_Collect, 60) \
    X(Game_PlunderOil_Create1, 61) X(Game_PlunderOil_Create2, 62) X(Game_PlunderOil_BG, 63) \
    X(Game_GunslingerDuel_Reload, 64) X(Game_GuardAndThief_LeafShake1, 65) X(Game_GuardAndThief_LeafShake2, 66) \
    X(Game_GuardAndThief_CatchMoney, 67) X(Game_GuardAndThief_BeFound, 68) X(Game_GuardAndThief_BeGrasp, 69) \
    X(Game_CutFruit_Ting, 70) X(Game_CutFruit_OK, 71) X(Game_CutFruit_Cut, 72) \
    X(PartyGame_Win, 74) X(PartyGame_Win_Once, 75) X(PartyGame_Walk, 79) \
    X(Custom_Tournament_Win, 80) X(Game_HighWay_Jump, 81) X(Game_HighWay_Train, 82) \
    X(Game_HighWay_Car, 83) X(Game_HighWay_Pressure, 84) X(Game_FreeFall_BGM, 85) \
    X(Game_FreeFall_Dead, 86) X(Game_Carrom_Start, 87) X(Game_Carrom_Change, 88) \
    X(Game_ExDog_DiDi, 89) X(Game_ExDog_Pass, 90) X(Game_Duck_DuckCrow, 91) \
    X(Game_Platform_Fall, 92) X(Game_Platform_BGM, 93) X(Game_NonStop_SpeedUp, 94) \
    X(Game_NonStop_Fall, 95) X(Game_NonStop_Jump, 96) X(Common_ReceiveAward, 97) \
    X(Common_AwardFly, 98) X(Common_Coin_Boom, 99) X(Common_Coin_Fly, 100) \
    X(Game_CutFruit_NanGua, 101) X(Game_CutFruit_ZhaDan, 102) X(Game_NonStop_BGM, 103) \
    X(Game_Boxing_Hit, 104) X(Game_Boxing_Oof, 105) X(Game_Boxing_Start, 106) \
    X(Game_Scream, 107) X(Purchase, 108) X(Roll_Wheel, 109) \
    X(Victory, 110) X(Game_Skate_skate, 111) X(Game_Football_Kick, 112) \
    X(Game_Dynamite_Fire, 113) X(Game_Dynamite_Urgent, 114) X(Game_CatchBall_MissBall, 116) \
    X(Game_CatchBall_PlayerDie, 117) X(Game_Chicken_Chatch, 118) X(Game_Chicken_InCage, 119) \
    X(PartyGame_DiceRoll, 120) X(PartyGame_DiceNum, 121) X(SpaceWar_Blast, 130) \
    X(SpaceWar_Shoot, 131) X(SpaceWar_Laser, 132) X(SpaceWar_DeathLaser, 133) \
    X(SpaceWar_AT, 134) X(SpaceWar_CoopLaser, 135) X(SpaceWar_ReHP, 136) \
    X(ZephraFighters_Attack, 137) X(ZephraFighters_Break1, 138) X(ZephraFighters_Break2, 139) \
    X(ZephraFighters_Hurt1, 140) X(ZephraFighters_Hurt2, 141) X(ZephraFighters_Collect, 142) \
    X(Chass_Shop, 143) X(Chass_Shield_Open, 144) X(Chass_Shield_Close, 145) \
    X(Chass_Shield_Rocket, 146) X(Chass_Shield_Hurricane, 147) X(Game_Tictactoe_Win, 381) \
    X(Game_Billiards_CueHit, 161) \
    X(Game_Fruitrob_Drop_2, 1151) X(Game_Fruitrob_Drop_3, 1152) X(Game_Fruitrob_Drop_4, 1153) \
    X(Game_Fruitrob_Drop_5, 1154) X(InGame_FightBGM, 10001) X(InGame_NervousBGM, 10002) \
    X(InGame_HappyBGM, 10003)
// clang-format on

namespace QV::Main {

// The enumerators come from the same QV_SOUND_TYPES list that SoundType.cpp expands into the name
// table, so adding or renaming an entry there changes both together. The values have gaps (73, 76
// to 78, 115, 122 to 129 and more), so counting from the first id to the last meets numbers
// without an enumerator. There is no entry for 0, so a value-initialised SoundType{} names no
// sound. The fixed int base lets any int, such as a table id, be cast to the type without
// undefined behaviour, but the cast does not check that the id is listed.
enum class SoundType : int { QV_SOUND_TYPES(QV_ENUM_VALUE) };

}  // namespace QV::Main

namespace QV {

// This specialisation must be visible before any code uses EnumNames<Main::SoundType>, because a
// use that instantiates the primary template first makes the program ill-formed. Including this
// header wherever the enum is used takes care of that, as both are declared here.
template <>
struct EnumNames<Main::SoundType> {
    // Yields one pair per list entry, in list order and not by value: Game_Tictactoe_Win (381)
    // stands before Game_Billiards_CueHit (161), so a binary search by id would miss entries. Each
    // name is the enumerator's own spelling, made by the preprocessor, so renaming an entry also
    // changes the text that lookups by name must match. The span refers to a static constexpr
    // array and its names to string literals, so both stay valid for the whole run and callers
    // need not copy them.
    static std::span<const std::pair<Main::SoundType, std::string_view>> Table();
};

}  // namespace QV
