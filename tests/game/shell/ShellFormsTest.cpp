// Every shell form opens from its prefab with all the child paths its logic binds, and is drawn off-screen
// to a PNG next to the test binary.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shell/ConfirmBuyForm_Russian.h"
#include "game/shell/GameSelectForm_Russian.h"
#include "game/shell/HomeForm_Russian.h"
#include "game/shell/SelectPlayer_Russian.h"
#include "game/shell/SettingForm_Russian.h"
#include "tests/framework/core/LogCapture.h"
#include "tests/game/shell/ShellTestSupport.h"

namespace QV::Main {
namespace {

struct FormCase {
    UIFormId id;
    const char* png;
    std::vector<std::string> paths;
};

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
    };
}

TEST(ShellForms, EveryFormLoadsWithItsBoundChildPathsAndIsDrawn) {
    for (const FormCase& c : Cases()) {
        SCOPED_TRACE(c.png);
        testing::ShellScope scope(c.png);
        qvtest::LogCapture logs;
        std::any arg;
        if (c.id == UIFormId::SelectPlayerForm) arg = scope.Game(1012);  // Ludo: four players, no two-vs-two
        if (c.id == UIFormId::ShopForm || c.id == UIFormId::ConfirmBuyForm) scope.SetUpShop(1200);
        if (c.id == UIFormId::ConfirmBuyForm) arg = ConfirmBuyData_Russian(AwardType::Coin, 800, {});
        ASSERT_TRUE(UIExtension::OpenUIForm(*scope.ui, static_cast<int>(c.id), arg).has_value());
        scope.h.Frames(3);
        UGuiForm* form = UIExtension::GetUIForm(*scope.ui, static_cast<int>(c.id));
        ASSERT_NE(form, nullptr);
        for (const std::string& path : c.paths) {
            EXPECT_NE(form->transform().Find(path), nullptr) << path;
        }
        scope.h.Seconds(c.id == UIFormId::BannerForm ? 0.15f : 1.2f);
        std::string errors;
        for (const auto& line : logs.lines) {
            if (line.type == engine::LogType::Error) errors += line.text + "\n";
        }
        EXPECT_TRUE(errors.empty()) << errors;
        std::printf("%s drawn to %s\n", c.png, scope.SavePng(c.png).c_str());
    }
}

}  // namespace
}  // namespace QV::Main
