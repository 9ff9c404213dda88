// Name builders, shared tags, placement ids and the enum name tables.
#include "framework/core/Constant.h"

#include <gtest/gtest.h>

#include <set>

#include "framework/core/SoundType.h"
#include "framework/core/UIFormId.h"

namespace {

using namespace QV::Main;

// Pins down the exact texts and numbers that other code and data refer to: event names, tags,
// placement ids and enum values. Event names are assembled from a fixed prefix, an enum name or a
// number, and sometimes a suffix. The enum part comes from name tables that also work in reverse,
// from text to value. A failure here therefore means that a published name or id has changed, even
// if the code still compiles.
TEST(ConstantTest, EventNameBuilders) {
    // A value with no name in the table is written as its number, so game type 0 gives
    // "play_0_end" rather than an empty part.
    const std::pair<std::string, const char*> cases[] = {
        {Constant::Statistics::MainOpenClick(QVGameType::PINGPONG), "main_open_PINGPONG_click"},
        {Constant::Statistics::MainOpenShow(QVGameType::LUDO), "main_open_LUDO_show"},
        {Constant::Statistics::PlayerNumInGame(QVGameType::FRUITDUEL, 2), "play_FRUITDUEL_2"},
        {Constant::Statistics::PlayerNum(3), "play_open_3"},
        {Constant::Statistics::PlayAgain(QVGameType::TANK), "play_again_TANK_click"},
        {Constant::Statistics::PlayNext(QVGameType::TANK), "play_random_TANK_click"},
        {Constant::Statistics::PlayGameRunTime(QVGameType::BOXING), "play_open_BOXING_run"},
        {Constant::Statistics::PlayEnd(static_cast<QVGameType>(0)), "play_0_end"},
        {Constant::Statistics::GameEndTF(30), "game_end_30_tf"},
        {Constant::Statistics::GameEnd(45), "game_end_45"},
        {Constant::Statistics::AdventureClickPlayerNum(4), "Adventure_click_4"},
        {Constant::Statistics::AdventureMiniGameQuit(QVGameType::RACINGCARS), "Adventure_gamerun_RACINGCARS"},
        {Constant::TimeStamp::StartGameTimeStamp(QVGameType::ZEPHRAFIGHTERS, 4), "start_ZEPHRAFIGHTERS_4"},
    };
    for (const auto& [got, expected] : cases) EXPECT_EQ(got, expected);
}

TEST(ConstantTest, SharedTagsPlacementsAndExactTexts) {
    // Two constants may hold the same tag text, so a comparison by tag cannot tell a Chicken from
    // a Ball.
    EXPECT_EQ(Constant::Tag::Chicken, Constant::Tag::Ball);
    EXPECT_EQ(Constant::Tag::Hammer, "Door");
    EXPECT_EQ(Constant::Layer::Tank, "blade1");
    EXPECT_EQ(Constant::ADConstant::GetGold, "sp_001");
    EXPECT_EQ(Constant::ADConstant::PartyMiniGameOver, "cp_009");
    EXPECT_EQ(Constant::Statistics::LeveAppInsertAd, "leve_int_show  ");  // the trailing blanks belong to it
    EXPECT_EQ(Constant::Statistics::MainOpenCOINBUYsignshow, Constant::Statistics::MainOpenCOINBUYSignShow);
    EXPECT_EQ(Constant::Notification::EID_PRO_GAME, 10002);
    EXPECT_EQ(Constant::Notification::ChessPartyMiniGameOver, "ChessPartyMiniGameOver");
    EXPECT_EQ(Constant::DftCamPos.z, -8.0f);
    EXPECT_EQ(Constant::Player::handsPaths[3], "hand_y");
    // The link is process-wide state that starts empty. This check holds only if no earlier test
    // has left a value behind.
    EXPECT_EQ(Constant::DCLink(), "");
    Constant::SetDCLink("https://chat.example/invite");
    EXPECT_EQ(Constant::DCLink(), "https://chat.example/invite");
    // Puts the link back to empty, so that a repeated run or another test finds it as it was at
    // the start.
    Constant::SetDCLink({});
}

// The numeric values are explicit and sparse, some of them negative, so inserting or reordering
// enumerators must not shift them.
TEST(ConstantTest, EnumNameTables) {
    EXPECT_EQ(QV::EnumText(QVGameType::TABLETENNIS), "TABLETENNIS");
    EXPECT_EQ(static_cast<int>(QVGameType::TABLETENNIS), -10100);
    // 1030 is no named game type, so its text is just the digits; the conversion neither fails nor
    // returns an empty string.
    EXPECT_EQ(QV::EnumText(static_cast<QVGameType>(1030)), "1030");
    EXPECT_EQ(QV::EnumParse<QVGameType>("ROBMONEY"), QVGameType::ROBMONEY);
    // Parsing is case-sensitive and reports an unknown name as an empty optional, so the caller
    // has to check before using the value.
    EXPECT_FALSE(QV::EnumParse<QVGameType>("robmoney").has_value());
    EXPECT_EQ(QV::EnumText(ItemCardType::None), "None");
    EXPECT_EQ(static_cast<int>(ItemCardType::None), -1);
    EXPECT_EQ(static_cast<int>(QVPlayerType::TWOPLAYERVS), 20);
    EXPECT_EQ(static_cast<int>(UpdateResourceEventType::CloseLoading), 9);

    // The exact size catches a sound that was added or dropped by accident. Adding one on purpose
    // means raising this number and the one in the duplicate check below.
    EXPECT_EQ(QV::EnumNames<SoundType>::Table().size(), 143u);
    EXPECT_EQ(static_cast<int>(SoundType::Game_Tictactoe_Win), 381);
    EXPECT_EQ(static_cast<int>(SoundType::Game_Fruitrob_Drop_5), 1154);
    EXPECT_EQ(QV::EnumText(static_cast<SoundType>(73)), "73");  // a gap in the sound ids
    EXPECT_EQ(QV::EnumNames<UIFormId>::Table().size(), 79u);
    EXPECT_EQ(static_cast<int>(UIFormId::PartyGameEndForm), 90002);
    EXPECT_EQ(QV::EnumParse<UIFormId>("GameGuideForm"), UIFormId::GameGuideForm);

    std::set<int> sounds;
    // A set keeps equal ids once, so two names sharing an id would leave 142 entries instead of
    // 143.
    for (const auto& [value, name] : QV::EnumNames<SoundType>::Table()) sounds.insert(static_cast<int>(value));
    EXPECT_EQ(sounds.size(), 143u);  // no id is given twice
}

}  // namespace
