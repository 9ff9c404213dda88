// The frame's forms opened through the real opener and drawn off-screen as PNG, with the children their code
// binds present.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "appfw/datatable/DataTableComponent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVGuideInfo.h"
#include "framework/core/UIFormId.h"
#include "framework/ui/UIExtension.h"
#include "game/core/frame/GameRegistry.h"
#include "tests/game/core/frame/testgame/TapDuelGame_Russian.h"
#include "game/core/frame/forms/GameGuide_Russian.h"
#include "game/core/frame/forms/QVChooseAIDifficult_Russian.h"
#include "game/core/frame/forms/QVPartyGameEndForm_Russian.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/ProfileRecords.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

// The capture starts after the fixture has booted, so errors of the boot itself are not counted.
// One fixture serves all four forms, which is why each is closed before the next one opens.
TEST(FrameFormsRenderTest, EachFrameFormOpensWithItsChildrenAndIsDrawn) {
    GameFrameFixture f;
    testsupport::LogCapture log;
    // The any keeps the exact type it is given: 2 goes in as an int, Player3 as a PlayerId, and {}
    // as no value. Changing the type of an argument here changes what the form's cast finds.
    struct Shot {
        UIFormId id;
        std::any arg;
        float wait;
        const char* name;
    };
    const Shot shots[] = {
        {UIFormId::CountDown, CountdownOption::WaitBannerFinish, 0.3f, "Frame_CountDown"},
        {UIFormId::ChooseAIDifficult, {}, 0.5f, "Frame_ChooseAIDifficult"},
        {UIFormId::GameEndForm, PlayerId::Player3, 3.0f, "Frame_EndForm"},
        {UIFormId::PartyGameEndForm, 2, 3.0f, "Frame_PartyResultForm"},
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(UIExtension::OpenUIForm(f.UI(), static_cast<int>(s.id), s.arg).has_value());
        // A successful request does not mean that the form is there yet, so up to five frames are
        // stepped until it is.
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(static_cast<int>(s.id)); }, 5));
        // Game time to pass before the picture, in seconds. SavePng then steps one frame more to
        // draw.
        f.H().Seconds(s.wait);
        f.SavePng(s.name);
        UIExtension::CloseUIForm(f.UI(), static_cast<int>(s.id));
        // Two frames for the close to go through before the next form opens.
        f.Step(2);
    }
    for (const std::string& e : log.errors) ADD_FAILURE() << e;
}

// The how-to-play form with a guide of three pictures and two lines, drawn; its button starts the game.
TEST(FrameFormsRenderTest, TheGuideFormShowsItsPicturesAndTextsAndItsButtonStartsTheGame) {
    GameFrameFixture f;
    testsupport::LogCapture log;
    appfw::DataTableComponent* tables = GameEntryBase::DataTable();
    // Any guide table already there goes first, so the row parsed below is the one guide the form
    // can find.
    tables->DestroyDataTable<QVGuideInfo>();
    std::string error;
    // Tabs part the fields and bars part the entries within one: three pictures, but two captions,
    // so the third picture has no text. The two literals join, which makes the second caption
    // "Three in a row".
    ASSERT_TRUE(tables->CreateDataTable<QVGuideInfo>()->ParseData(
        "\t1\ttest guide\t1005\tTictactoe\t0\tguide_tap|guide_hand|guide_arrow\tTap a square|Three in a "
        "row\n",
        {}, error))
        << error;
    const QVGameInfo* row = GameRuningTimeData_Russian::Instance().GameInfoDic.at(1005);
    const int guide = static_cast<int>(UIFormId::GameGuideForm);
    // The last value is the map id, 0 here; the next test passes each row's MapID in the same
    // place.
    ASSERT_TRUE(UIExtension::OpenUIForm(f.UI(), guide, GameData{row, QVPlayerType::PLAYER, 0}).has_value());
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(guide); }, 5));
    f.H().Seconds(1.0f);
    auto* form = f.FormLogic<GameGuide_Russian>(guide);
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->GuideInfo(), nullptr);
    engine::Transform* holder = form->transform().Find("GuideImgHolder");
    ASSERT_NE(holder, nullptr);
    int shown = 0;
    // Counts direct children that have an Image and are themselves switched on. A leftover slot
    // that stayed on would make this 4.
    for (std::size_t i = 0; i < holder->ChildCount(); ++i) {
        engine::GameObject& picture = holder->GetChild(i)->gameObject();
        if (picture.GetComponent<engine::Image>() != nullptr && picture.ActiveSelf()) ++shown;
    }
    EXPECT_EQ(shown, 3);
    // Three of the four slots sit centred on the form, on the slots' spacing.
    float left = 0.0f, middle = 0.0f, right = 0.0f;
    // A slot without a RectTransform leaves its 0. For either outer slot the checks below then
    // fail.
    if (auto* r = holder->GetChild(0)->gameObject().GetComponent<engine::RectTransform>())
        left = r->AnchoredPosition().x;
    if (auto* r = holder->GetChild(1)->gameObject().GetComponent<engine::RectTransform>())
        middle = r->AnchoredPosition().x;
    if (auto* r = holder->GetChild(2)->gameObject().GetComponent<engine::RectTransform>())
        right = r->AnchoredPosition().x;
    // With a spacing of s the three belong at -s, 0 and s. Had the row stayed centred for four
    // slots, the second would sit at -s/2 and fail here.
    EXPECT_FLOAT_EQ(middle, 0.0f);
    EXPECT_FLOAT_EQ(left, -right);
    EXPECT_GT(right, 200.0f);
    engine::Text* first = holder->GetChild(0)->gameObject().GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetText(), "Tap a square");
    // The caption, not the step number, takes the line.
    EXPECT_EQ(first->gameObject().Name(), "Caption");
    f.SavePng("Frame_GuideForm");
    // Cleared before the tap, so a "StartGame" found below was pushed after it and not while the
    // form opened.
    f.ClearNotices();
    ASSERT_TRUE(f.TapChild(guide, "GuideClose"));
    f.H().Seconds(1.0f);
    EXPECT_FALSE(f.IsOpen(guide));
    const auto messages = f.Messages(Constant::Notification::EID_PRO_GAME);
    EXPECT_NE(std::find(messages.begin(), messages.end(), "StartGame"), messages.end());
    for (const std::string& e : log.errors) ADD_FAILURE() << e;
}

// Every shipped guide of a built game finds its pictures in the GameGuide atlas; one is drawn.
TEST(FrameFormsRenderTest, TheGuidesOfTheBuiltGamesFindTheirPictures) {
    GameFrameFixture f;
    testsupport::LogCapture log;
    // The shipped guide rows, as the game loads them.
    appfw::DataTableComponent* tables = GameEntryBase::DataTable();
    tables->DestroyDataTable<QVGuideInfo>();
    std::ifstream in(std::string(QV_TEST_ASSET_DIR) + "/DataTables/Txt/GuideInfo.txt");
    // Without this check a missing file would read as empty text and the trouble would show up
    // later, far from its cause.
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto* table = tables->CreateDataTable<QVGuideInfo>();
    ASSERT_TRUE(table->ParseData(text.str(), {}, error)) << error;
    const int guide = static_cast<int>(UIFormId::GameGuideForm);
    auto& state = GameRuningTimeData_Russian::Instance();
    int opened = 0;
    bool drawn = false;
    for (const QVGuideInfo* row : table->GetAllDataRows()) {
        // The shipped games; the fixture's own test game borrows a row of one not built yet.
        if (row->GameID == static_cast<int>(testgame::kTapDuelType) ||
            !GameRegistry::IsBuilt(static_cast<QVGameType>(row->GameID)))
            continue;
        SCOPED_TRACE(row->ImageName);
        // A guide whose game has no catalogue row makes at() throw, which fails the test.
        const QVGameInfo* game = state.GameInfoDic.at(row->GameID);
        ASSERT_TRUE(UIExtension::OpenUIForm(f.UI(), guide, GameData{game, QVPlayerType::PLAYER, row->MapID})
                        .has_value());
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(guide); }, 5));
        f.H().Seconds(0.5f);
        auto* form = f.FormLogic<GameGuide_Russian>(guide);
        ASSERT_NE(form, nullptr);
        // Compares pointers: the form must have picked this very row, by game and map, not another
        // guide of the same game. The table therefore has to stay in place during the loop.
        EXPECT_EQ(form->GuideInfo(), row);
        if (row->GameID == 1005 && !drawn) {
            f.SavePng("Frame_GuideForm_Tictactoe");
            drawn = true;
        }
        ++opened;
        // Each pass uses the same form id, so the form must be gone before the next guide opens.
        UIExtension::CloseUIForm(f.UI(), guide);
        f.Step(2);
    }
    // Keeps the test from passing with nothing checked, should the filter above skip every row.
    EXPECT_GE(opened, 7);
    // The loop does not look at the pictures itself; errors logged while the guides were open are
    // what fail the test.
    for (const std::string& e : log.errors) ADD_FAILURE() << e;
}

}  // namespace
}  // namespace QV::Main::testing
