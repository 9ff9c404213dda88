// Every shell form opens from its prefab with all the child paths its logic binds, and is drawn off-screen
// to a PNG next to the test binary.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shell/ConfirmBuyForm_Russian.h"
#include "game/core/award/GivenData.h"
#include "game/shell/GameSelectForm_Russian.h"
#include "game/shell/HomeForm_Russian.h"
#include "game/shell/SelectPlayer_Russian.h"
#include "game/shell/SettingForm_Russian.h"
#include "tests/framework/core/LogCapture.h"
#include "tests/game/shell/ShellTestSupport.h"

namespace QV::Main {
namespace {

// One row of the form table: the form to open, the name its results go by, and the children that
// must exist under it. An empty path list, as for the banner, still has the form opened, drawn and
// checked for logged errors.
struct FormCase {
    UIFormId id;
    // Serves as trace label, scope name, picture name and test name. GoogleTest accepts only
    // letters, digits and underscores in a test name and needs each to be unique, so keep to that
    // here.
    const char* png;
    // Looked up from the form's root transform, so each must match the prefab's spelling exactly,
    // odd spellings included.
    std::vector<std::string> paths;
};

// The wheel's paths are built rather than listed because its award cells repeat: 6 fixed paths
// plus 2 for each of 8 cells makes 22.
std::vector<std::string> WheelPaths() {
    std::vector<std::string> paths = {
        "Center/WhellBase/BackBtn",         "Center/WhellBase/StartBtn", "Center/WhellBase/StartBtn/img_free",
        "Center/WhellBase/StartBtn/img_rv", "Top/ImgCoin/TxtCoin",       "Center/WhellBase/WhellBody"};
    // Cells count from 0, so the paths run from AwardItem0/Num to AwardItem7/Icon.
    for (int i = 0; i < 8; ++i) {
        const std::string item = "Center/WhellBase/WhellBody/AwardContent/AwardItem" + std::to_string(i);
        paths.push_back(item + "/Num");
        paths.push_back(item + "/Icon");
    }
    return paths;
}

// GoogleTest calls this while registering tests, before a test body runs, so rows can hold plain
// data only. An argument or set-up that needs a live shell is chosen by id in the test body; a new
// form that needs one has to be added there as well.
std::vector<FormCase> Cases() {
    return {
        {UIFormId::HomeForm,
         "Shell_Home",
         {"BgImage/bg_right/Center/logo", "BgImage/Left/Image", "BgImage/bg_right/Center/btns_A",
          "BgImage/bg_right/Center/btns_A/BtnGames", "BgImage/bg_right/Center/btns_A/BtnTournament",
          "BgImage/bg_right/Center/btns_A/BtnPartyChess", "BgImage/bg_right/Btns/BtnSign",
          "BgImage/bg_right/Btns/BtnShop", "BgImage/bg_right/Btns/BtnWheel",
          "BgImage/bg_right/Btns/BtnSuggest", "BgImage/bg_right/Btns/BtnDiscord", "BgImage/Left/BtnSetting",
          "BgImage/bg_right/Center/AdBG"}},
        {UIFormId::GameSelectForm,
         "Shell_GameList",
         {"Center/Scroll View", "BgImage/BtnBack", "BgImage/BtnShop", "GuideNode", "GuideNode/GuideClose",
          "GuideNode/GuideImage2"}},
        {UIFormId::SelectPlayerForm,
         "Shell_PlayerMode",
         {"BtnBack", "Left/GameIcon/img_icon", "Left/GameIcon/txt_gameName", "Left/GameIcon/btn_change",
          "Right/Top/NewStarShips", "Right/Center/Select", "Right/Center/Select/BtnRobot",
          "Right/Center/Select/BtnPlayer", "Right/Center/Select/BtnPlayer3", "Right/Center/Select/BtnPlayer4",
          "Right/Center/Select/BtnTwoVS", "Right/AdBG"}},
        {UIFormId::BannerForm, "Shell_Banner", {}},
        {UIFormId::SettingForm,
         "Shell_Settings",
         {"Center/BgImage/BtnBack", "Center/Volume/Slider", "Center/Music/Slider", "Center/LanHolder/BtnR",
          "Center/LanHolder/BtnL", "Center/LanHolder/txt", "Center/LanHolder/Image",
          "Center/BgImage/AddGold"}},
        {UIFormId::ShopForm,
         "Shell_ShopForm",
         {"Top/Btn_Back", "Top/CoinContent/Bg", "Center/Scroll View", "Center/Scroll View1", "ModelBg/Image",
          "ModelBg/Halo", "ModelBg/Btns", "ModelBg/Btns/BtnP1/Selected", "ModelBg/Btns/BtnP4/Selected",
          // the tab and goods cells bind their own children when drawn (a missing one is a logged error)
          "Center/Scroll View1/Viewport/Content", "Center/Scroll View/Viewport/Content"}},
        {UIFormId::ConfirmBuyForm,
         "Shell_ConfirmBuyForm",
         {"Center/Bottom/ConfirmBtn", "Top/BackBtn", "Center/Bottom/Award", "Center/Bottom/Count"}},
        {UIFormId::MsgDialog, "Shell_Message", {"Image/MessageTxt", "Image/BtnOk", "Mask"}},
        {UIFormId::SuggestForm,
         "Shell_Feedback",
         {"Center/ItemBg/SugsHolder/Suggest0/Toggle", "Center/ItemBg/SugsHolder/Suggest0/Txt",
          "Center/ItemBg/SugsHolder/Suggest1/Toggle", "Center/ItemBg/SugsHolder/Suggest1/Txt",
          "Center/ItemBg/SugsHolder/Suggest2/Toggle", "Center/ItemBg/SugsHolder/Suggest2/Txt",
          "Center/ItemBg/SugsHolder/Suggest3/Toggle", "Center/ItemBg/SugsHolder/Suggest3/Txt",
          "Center/ItemBg/BtnSend", "Center/ItemBg/BtnEsc", "Center/ItemBg/InputField"}},
        {UIFormId::RateForm,
         "Shell_Rating",
         {"Content/StarHolder", "Content/Btn_Back", "Content/ThanksTxt", "Content/StarHolder/BtnStar1/Star",
          "Content/StarHolder/BtnStar5/Star"}},
        {UIFormId::JoinDCForm, "Shell_Invitation", {"Center/ItemBg/BtnGo", "Center/ItemBg/BtnEsc"}},
        {UIFormId::AdsToReceiveForm,
         "Shell_CoinOffers",
         {"Top/Btn_Back", "Center/ItemHolder/Item0/ItemImg", "Center/ItemHolder/Item0/ItemIcon",
          "Center/ItemHolder/Item0/AdImg", "Center/ItemHolder/Item0/DisCount/Txt",
          "Center/ItemHolder/Item0/ItemCount", "Center/ItemHolder/Item0/ItemORGCount",
          "Center/ItemHolder/Item0/BuyButton/ItemPrice", "Center/ItemHolder/Item4/BuyButton"}},
        {UIFormId::Sign,
         "Shell_SignIn",
         {"Center/ItemBg/BtnCollect", "Center/ItemBg/AdCollect", "Center/ItemBg/Btn_Back",
          "Center/ItemBg/Scroll View", "Center/ItemBg/Scroll View/Viewport/Content"}},
        {UIFormId::WheelSurfForm, "Shell_Wheel", WheelPaths()},
        {UIFormId::GetGold,
         "Shell_CoinGift",
         {"Center/GoldNum", "Center/Gold", "Center/BtnNode/BtnCollect", "Center/BtnNode/AdCollect"}},
    };
}

// One test per form, so each runs (and is timed) on its own.
class ShellForms : public ::testing::TestWithParam<FormCase> {};

TEST_P(ShellForms, LoadsWithItsBoundChildPathsAndIsDrawn) {
    {
        const FormCase& c = GetParam();
        SCOPED_TRACE(c.png);
        testing::ShellScope scope(c.png);
        // Declared after the scope and so destroyed before it. The set-up, the opening and the
        // frames that follow all count towards the error check below.
        qvtest::LogCapture logs;
        // Stays empty for forms that take no argument.
        std::any arg;
        if (c.id == UIFormId::SelectPlayerForm) arg = scope.Game(1012);  // Ludo: four players, no two-vs-two
        if (c.id == UIFormId::ShopForm || c.id == UIFormId::ConfirmBuyForm) scope.SetUpShop(1200);
        if (c.id == UIFormId::ConfirmBuyForm) arg = ConfirmBuyData_Russian(AwardType::Coin, 800, {});
        // Wrapped in std::string on purpose: std::any keeps the exact type it is given, so a bare
        // literal would be held as const char* and a cast to std::string would fail.
        if (c.id == UIFormId::MsgDialog)
            arg = std::string("The video is not ready yet.\nPlease try again later.");
        if (c.id == UIFormId::GetGold) arg = GivenData{EnterForm::WheelForm, 500};
        // The coin screens talk to the award overlay, which the menu keeps open.
        if (c.id == UIFormId::AdsToReceiveForm || c.id == UIFormId::GetGold || c.id == UIFormId::Sign ||
            c.id == UIFormId::WheelSurfForm)
            scope.OpenOverlay();
        ASSERT_TRUE(UIExtension::OpenUIForm(*scope.ui, static_cast<int>(c.id), arg).has_value());
        scope.h.Frames(3);
        // Fetched after the frames, so a form that closed itself during them fails here.
        UGuiForm* form = UIExtension::GetUIForm(*scope.ui, static_cast<int>(c.id));
        ASSERT_NE(form, nullptr);
        // A missing child does not stop the loop, so one run reports them all. Only existence is
        // checked, not visibility: BtnTwoVS must be found even for a game that does not offer that
        // mode.
        for (const std::string& path : c.paths) {
            EXPECT_NE(form->transform().Find(path), nullptr) << path;
        }
        // The banner closes itself within about a second, so it is drawn early: 3 frames (0.05 s)
        // plus 0.15 s, about 0.2 s after opening. The others get 1.2 s for their opening
        // animations to settle.
        scope.h.Seconds(c.id == UIFormId::BannerForm ? 0.15f : 1.2f);
        std::string errors;
        for (const auto& line : logs.lines) {
            // Warnings and plain messages pass; error texts are joined so that a failure prints
            // them together.
            if (line.type == engine::LogType::Error) errors += line.text + "\n";
        }
        // Does not end the test, so the picture is still saved for a form that logged errors.
        EXPECT_TRUE(errors.empty()) << errors;
        std::printf("%s drawn to %s\n", c.png, scope.SavePng(c.png).c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryForm, ShellForms, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<FormCase>& info) {
                             // Names each test after its picture, as in
                             // EveryForm/ShellForms.LoadsWithItsBoundChildPathsAndIsDrawn/Shell_Home.
                             // The default would be the row's index, which changes when rows are
                             // moved.
                             return std::string(info.param.png);
                         });

}  // namespace
}  // namespace QV::Main
