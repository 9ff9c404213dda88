// Screen ids: each is the id of a UI-form table row; Undefined (0) stands for no form.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <utility>

#include "framework/core/EnumNames.h"

// clang-format off
#define QV_UI_FORM_IDS(X) \
    X(Undefined, 0) X(LoginForm, 10000) X(HomeForm, 10001) \
    X(MsgDialog, 10003) X(SettingForm, 10004) X(SelectPlayerForm, 10006) \
    X(SumoGameForm, 10007) X(PingPongForm, 10008) X(ClapGameForm, 10009) \
    X(CountDown, 10010) X(GameEndForm, 10011) X(GameFootBallForm, 10012) \
    X(TableTennisGameForm, 10013) X(GameRaceForm, 10014) X(PauseForm, 10015) \
    X(GameIceBall, 10016) X(BannerForm, 10017) X(PremiumGameForm, 10018) \
    X(GameTank, 10019) X(FlipCards, 10020) X(MoneyGrabber, 10021) \
    X(HappyHippos, 10022) X(Tictactoe, 10023) X(TrafficJam, 10024) \
    X(PinBall, 10025) X(ChooseAIDifficult, 10026) X(GunslingerDuel, 10027) \
    X(KnifeThrower, 10028) X(PlunderOil, 10029) X(GuardAndThief, 10030) \
    X(CutFruit, 10031) X(TournamentForm, 10032) X(Ludo, 10033) \
    X(CrossRoad, 10034) X(FreeFall, 10035) X(Carrom, 10036) \
    X(EXTREMEDODGE, 10037) X(DucksToWater, 10038) X(BrokenPlatforms, 10039) \
    X(NonStop, 10040) X(LanguageForm, 10041) X(TaskForm, 10042) \
    X(ReceiveAwardForm, 10043) X(AdsToReceiveForm, 10044) X(AwardFlyingForm, 10045) \
    X(ShopForm, 10046) X(WheelSurfForm, 10047) X(ConfirmBuyForm, 10048) \
    X(GameSelectForm, 10049) X(GameGuideForm, 10050) X(Billiards, 10051) \
    X(BOXING, 10052) X(Boxing, 10053) X(TrySkin, 10054) \
    X(Sign, 10055) X(GetGold, 10056) X(SkateboardContests, 10057) \
    X(FreeFootball, 10058) X(PushAll, 10059) X(RocketEscape, 10060) \
    X(Dynamite, 10061) X(Chickens, 10062) X(CatchBall, 10063) \
    X(Fruitrob, 10064) X(SpeaceWarForm, 10065) X(QVBumperShipForm, 10066) \
    X(ZephraFighters, 10067) X(RotateHammer, 10068) X(RacingCars, 10069) \
    X(RateForm, 30001) X(SuggestForm, 30002) X(JoinDCForm, 30003) \
    X(PartyGameEndForm, 90002) X(QVChessPartyOverForm, 90003) X(QVPartyGamePauseForm, 90004) \
    X(QVPartyGameSelectForm, 90005) X(QVItemCradShopForm, 90006) X(ChessPartyGameForm, 90011) \
    X(PrizeCupChessForm, 90012)
// clang-format on

namespace QV::Main {

// Builds the enum from the list macro that also feeds the name table in UIFormId.cpp, so one new
// X(name, id) entry updates both and they cannot drift apart. The ids have gaps: 10002 and 10005
// are absent, and the list jumps from 10069 to 30001 and later to 90002. Code must therefore not
// count through the range or use an id as an array index. BOXING (10052) and Boxing (10053) are
// separate entries that differ only in case, so a name lookup that ignores case could not tell
// them apart.
enum class UIFormId : int { QV_UI_FORM_IDS(QV_ENUM_VALUE) };

}  // namespace QV::Main

namespace QV {

template <>
struct EnumNames<Main::UIFormId> {
    // Pairs each id with its spelling in the list, in list order, for example LoginForm with
    // "LoginForm". The span views a static constexpr array, so it stays valid for the whole run
    // and callers need not copy it.
    static std::span<const std::pair<Main::UIFormId, std::string_view>> Table();
};

}  // namespace QV
