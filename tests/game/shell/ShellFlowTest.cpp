// The shell screens driven through their buttons: home to list to mode screen, the home's calendar and its
// buttons to the coin screens and dialogs, one start per opening of the mode screen, the guide once per game,
// the banner closing itself, the home intro keeping its layout, the home background alternation, and the
// settings ring storing and saving the language.
#include <cstdio>

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "appfw/event/EventComponent.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Constant.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVNotification.h"
#include "game/shell/GameSelectForm_Russian.h"
#include "game/shell/HomeForm_Russian.h"
#include "game/core/frame/GameRegistry.h"
#include "game/shell/SelectPlayer_Russian.h"
#include "game/shell/ShellDialogs.h"
#include "game/shell/SettingForm_Russian.h"
#include "game/shell/SignForm_Russian.h"
#include "tests/game/shell/ShellTestSupport.h"

namespace QV::Main {
namespace {

using testing::ShellScope;

// Counts the "StartGame" pushes of one channel.
struct StartCounter {
    explicit StartCounter(int channel) : channel_(channel) {
        QVNotification::AddNotification(channel_, Handler());
    }
    ~StartCounter() { QVNotification::RemoveNotification(channel_, Handler()); }
    appfw::EventHandler Handler() { return appfw::EventHandler::Member<&StartCounter::On>(this); }
    void On(const void*, appfw::GameEventArgs& e) {
        const QVEventArgs* args = QVEventArgs::From(e);
        if (args != nullptr && args->EventType == Constant::Notification::STARTGAME) {
            ++count;
            last = args->UserData;
        }
    }
    int channel_;
    int count = 0;
    std::any last;
};

TEST(ShellFlow, HomeToListToModeScreen) {
    ShellScope scope("road");
    testing::BuiltGames built{1029};
    ASSERT_TRUE(UIExtension::OpenUIForm(*scope.ui, UIFormId::HomeForm).has_value());
    scope.h.Frames(3);
    auto* home = scope.Form<HomeForm_Russian>(UIFormId::HomeForm);
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(GameRuningTimeData_Russian::Instance().HaveOpenHomeForm);
    home->OnBtnGamesClick();
    scope.h.Frames(3);
    EXPECT_FALSE(scope.IsOpen(UIFormId::HomeForm));
    EXPECT_FALSE(GameRuningTimeData_Russian::Instance().HaveOpenHomeForm);
    auto* list = scope.Form<GameSelectForm_Russian>(UIFormId::GameSelectForm);
    ASSERT_NE(list, nullptr);
    // The first tile shows the first game of the fixed order; its button opens the mode screen for it.
    engine::Transform* content = list->transform().Find("Center/Scroll View/Viewport/Content");
    ASSERT_NE(content, nullptr);
    ASSERT_GT(content->ChildCount(), 0u);
    auto* tile = content->GetChild(0)->gameObject().GetComponent<SelectGameItem_Russian>();
    ASSERT_NE(tile, nullptr);
    ASSERT_NE(tile->m_GameInfo, nullptr);
    EXPECT_EQ(tile->m_GameInfo->Id(), 1029);
    EXPECT_NE(tile->m_GameNameTxt, nullptr);
    tile->OnClickStart();
    scope.h.Frames(3);
    EXPECT_FALSE(scope.IsOpen(UIFormId::GameSelectForm));
    auto* mode = scope.Form<SelectPlayer_Russian>(UIFormId::SelectPlayerForm);
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(static_cast<int>(GameRuningTimeData_Russian::Instance().CurrentGame()), 1029);
    // Back returns to the list.
    mode->OnBtnBackClick();
    scope.h.Frames(3);
    EXPECT_TRUE(scope.IsOpen(UIFormId::GameSelectForm));
}

// A game's Exit opens the game list, then the menu reopens home: the list stays on top of home, so no list is
// left open behind home for the party board to show later. Back on the list uncovers home and leaves no list.
TEST(ShellFlow, HomeReopenedUnderAnOpenGameListKeepsTheListOnTop) {
    ShellScope scope("list-over-home");
    ASSERT_TRUE(UIExtension::OpenUIForm(*scope.ui, UIFormId::GameSelectForm).has_value());
    scope.h.Frames(3);
    ASSERT_TRUE(UIExtension::OpenUIForm(*scope.ui, UIFormId::HomeForm).has_value());
    scope.h.Frames(3);
    auto* list = scope.Form<GameSelectForm_Russian>(UIFormId::GameSelectForm);
    auto* home = scope.Form<HomeForm_Russian>(UIFormId::HomeForm);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(home, nullptr);
    EXPECT_GT(list->Depth(), home->Depth());
    list->OnBtnBackClick();
    scope.h.Frames(3);
    EXPECT_FALSE(scope.IsOpen(UIFormId::GameSelectForm));
    EXPECT_TRUE(scope.IsOpen(UIFormId::HomeForm));
}

// A game not built yet: its tile says so, choosing it from the list or the mode screen says so over that
// screen and starts nothing, and quick play draws only built games.
TEST(ShellFlow, AGameNotBuiltSaysSoOverTheScreenItWasChosenOnAndQuickPlaySkipsIt) {
    ShellScope scope("not-built");
    testing::BuiltGames built{1005};
    StartCounter menu(Constant::Notification::EID_PRO_MENU);
    ASSERT_TRUE(UIExtension::OpenUIForm(*scope.ui, UIFormId::GameSelectForm).has_value());
    scope.h.Frames(3);
    auto* list = scope.Form<GameSelectForm_Russian>(UIFormId::GameSelectForm);
    ASSERT_NE(list, nullptr);
    engine::Transform* content = list->transform().Find("Center/Scroll View/Viewport/Content");
    ASSERT_NE(content, nullptr);
    SelectGameItem_Russian* unbuilt = nullptr;
    for (std::size_t i = 0; i < content->ChildCount(); ++i) {
        auto* tile = content->GetChild(i)->gameObject().GetComponent<SelectGameItem_Russian>();
        if (tile == nullptr || tile->m_GameInfo == nullptr) continue;
        SCOPED_TRACE(tile->m_GameInfo->Id());
        const bool isBuilt = tile->m_GameInfo->Id() == 1005;
        ASSERT_NE(tile->m_NotBuiltTag, nullptr);
        EXPECT_EQ(tile->m_NotBuiltTag->ActiveSelf(), !isBuilt);
        if (!isBuilt) {
            EXPECT_EQ(tile->m_NotBuiltTxt->GetText(), "Not built yet");
            if (unbuilt == nullptr) unbuilt = tile;
        }
    }
    ASSERT_NE(unbuilt, nullptr);
    list->HideGuide();
    scope.h.Seconds(1.0f);  // the tiles have popped in
    std::printf("game list with games not built: %s\n", scope.SavePng("Shell_GameList_NotBuilt").c_str());
    unbuilt->OnClickStart();
    scope.h.Seconds(1.0f);
    auto* msg = scope.Form<MsgDialogForm_Russian>(UIFormId::MsgDialog);
    ASSERT_NE(msg, nullptr);
    EXPECT_EQ(msg->mMessageTxt->GetText(), GameRegistry::NotBuiltMessage());
    EXPECT_EQ(menu.count, 0);
    UIExtension::CloseUIForm(*scope.ui, static_cast<int>(UIFormId::MsgDialog));
    scope.h.Seconds(1.0f);
    // Back on the list it came from, with no guide and no mode screen.
    EXPECT_TRUE(scope.IsOpen(UIFormId::GameSelectForm));
    EXPECT_FALSE(scope.IsOpen(UIFormId::SelectPlayerForm));
    EXPECT_FALSE(scope.IsOpen(UIFormId::GameGuideForm));

    // The mode screen of a game not built stays open under the message.
    ASSERT_TRUE(UIExtension::OpenUIForm(*scope.ui, UIFormId::SelectPlayerForm, unbuilt->m_GameInfo).has_value());
    scope.h.Frames(3);
    auto* mode = scope.Form<SelectPlayer_Russian>(UIFormId::SelectPlayerForm);
    ASSERT_NE(mode, nullptr);
    mode->OnModeClick(QVPlayerType::PLAYER);
    scope.h.Seconds(1.0f);
    EXPECT_EQ(menu.count, 0);
    EXPECT_TRUE(scope.IsOpen(UIFormId::MsgDialog));
    EXPECT_TRUE(scope.IsOpen(UIFormId::SelectPlayerForm));
    EXPECT_FALSE(scope.IsOpen(UIFormId::GameGuideForm));
    UIExtension::CloseUIForm(*scope.ui, static_cast<int>(UIFormId::MsgDialog));
    UIExtension::CloseUIForm(*scope.ui, static_cast<int>(UIFormId::SelectPlayerForm));
    UIExtension::CloseUIForm(*scope.ui, static_cast<int>(UIFormId::GameSelectForm));
    scope.h.Frames(2);

    // Quick play from home: the only built game, every time.
    ASSERT_TRUE(UIExtension::OpenUIForm(*scope.ui, UIFormId::HomeForm).has_value());
    scope.h.Frames(3);
    for (int draw = 0; draw < 3; ++draw) {
        auto* home = scope.Form<HomeForm_Russian>(UIFormId::HomeForm);
        ASSERT_NE(home, nullptr);
        home->OnBtnQuickGameClick();
        scope.h.Frames(3);
        auto* quick = scope.Form<SelectPlayer_Russian>(UIFormId::SelectPlayerForm);
        ASSERT_NE(quick, nullptr);
        ASSERT_NE(quick->m_curGameInfo, nullptr);
        EXPECT_EQ(quick->m_curGameInfo->Id(), 1005);
        UIExtension::CloseUIForm(*scope.ui, static_cast<int>(UIFormId::SelectPlayerForm));
        if (!scope.IsOpen(UIFormId::HomeForm)) {
            ASSERT_TRUE(UIExtension::OpenUIForm(*scope.ui, UIFormId::HomeForm).has_value());
        }
        scope.h.Frames(3);
    }
}

TEST(ShellFlow, HomeOpensTheDaysCalendarOnceAndItsButtonsOpenTheCoinScreensAndDialogs) {
    ShellScope scope("home-buttons");
    scope.OpenOverlay();
    ASSERT_TRUE(UIExtension::OpenUIForm(*scope.ui, UIFormId::HomeForm).has_value());
    scope.h.Frames(3);
    auto* home = scope.Form<HomeForm_Russian>(UIFormId::HomeForm);
    ASSERT_NE(home, nullptr);
    // A claim is possible today: the calendar opens by itself, and the sign button shows.
    auto* sign = scope.Form<SignForm_Russian>(UIFormId::Sign);
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(home->m_BtnSign->gameObject().ActiveSelf());
    sign->OnBtnCollectClick();
    scope.h.Seconds(3.5f);
    EXPECT_FALSE(scope.IsOpen(UIFormId::Sign));
    EXPECT_FALSE(home->m_BtnSign->gameObject().ActiveSelf());  // "RefreshSign": no claim left today

    struct Case {
        void (HomeForm_Russian::*press)();
        UIFormId opens;
        const char* pref;
    };
    const Case cases[] = {{&HomeForm_Russian::OnBtnSignClick, UIFormId::Sign, "HaveClickSignBtn"},
                          {&HomeForm_Russian::OnBtnWheelClick, UIFormId::WheelSurfForm, "HaveClickWheelBtn"},
                          {&HomeForm_Russian::OnBtnSuggestClick, UIFormId::SuggestForm, nullptr},
                          {&HomeForm_Russian::OnBtnDiscordClick, UIFormId::JoinDCForm, nullptr},
                          {&HomeForm_Russian::OnBtnSettingClick, UIFormId::SettingForm, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.opens));
        (home->*c.press)();
        scope.h.Frames(3);
        EXPECT_TRUE(scope.IsOpen(c.opens));
        if (c.pref != nullptr) {
            EXPECT_EQ(scope.prefs->GetInt(c.pref), 1);
        }
        UIExtension::CloseUIForm(*scope.ui, static_cast<int>(c.opens));
        scope.h.Frames(2);
    }
}

// A child's rect on the screen: left, bottom, right, top in pixels.
std::array<float, 4> ScreenRect(ShellScope& scope, engine::Transform& form, const std::string& path) {
    auto* rect = dynamic_cast<engine::RectTransform*>(form.Find(path));
    if (rect == nullptr) return {0, 0, 0, 0};
    const auto corners = rect->GetWorldCorners();
    const engine::Vector2 a = engine::RectTransformUtility::WorldToScreenPoint(scope.uiCamera, corners[0]);
    const engine::Vector2 b = engine::RectTransformUtility::WorldToScreenPoint(scope.uiCamera, corners[2]);
    return {a.x, a.y, b.x, b.y};
}

bool Overlap(const std::array<float, 4>& a, const std::array<float, 4>& b) {
    return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

TEST(ShellFlow, ModeButtonsFollowTheGameRow) {
    ShellScope scope("modes");
    // Ludo (four modes), tic-tac-toe (two), the space shooter (its ship shop) and the gunslinger (all five).
    for (int game : {1012, 1005, 1025, 1017}) {
        SCOPED_TRACE(game);
        const QVGameInfo* row = scope.Game(game);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(UIExtension::OpenUIForm(*scope.ui, UIFormId::SelectPlayerForm, row).has_value());
        scope.h.Frames(3);
        auto* mode = scope.Form<SelectPlayer_Russian>(UIFormId::SelectPlayerForm);
        ASSERT_NE(mode, nullptr);
        EXPECT_TRUE(mode->m_BtnPlayer1->gameObject().ActiveSelf());
        EXPECT_TRUE(mode->m_BtnPlayer2->gameObject().ActiveSelf());
        EXPECT_EQ(mode->m_BtnPlayer3->gameObject().ActiveSelf(), row->MorePlayer);
        EXPECT_EQ(mode->m_BtnPlayer4->gameObject().ActiveSelf(), row->MorePlayer);
        EXPECT_EQ(mode->m_BtnTwoVS->gameObject().ActiveSelf(), row->HaveTwoVS);
        EXPECT_EQ(mode->m_BtnToStarShips->gameObject().ActiveSelf(), game == 1025);
        // Every shown button lies whole on the screen and clear of the others, and the game card leaves the
        // back button free.
        engine::Transform& root = mode->transform();
        std::vector<std::array<float, 4>> shown;
        for (const char* path : {"Right/Top/NewStarShips", "Right/Center/Select/BtnRobot", "Right/Center/Select/BtnPlayer",
                                 "Right/Center/Select/BtnPlayer3", "Right/Center/Select/BtnPlayer4",
                                 "Right/Center/Select/BtnTwoVS", "Right/Top/Title"}) {
            engine::Transform* t = root.Find(path);
            if (t == nullptr || !t->gameObject().ActiveInHierarchy()) continue;
            SCOPED_TRACE(path);
            const std::array<float, 4> r = ScreenRect(scope, root, path);
            EXPECT_GE(r[0], 0.0f);
            EXPECT_GE(r[1], 0.0f);
            EXPECT_LE(r[2], 1280.0f);
            EXPECT_LE(r[3], 720.0f);
            for (const auto& other : shown) EXPECT_FALSE(Overlap(r, other));
            shown.push_back(r);
        }
        EXPECT_FALSE(Overlap(ScreenRect(scope, root, "Left/GameIcon"), ScreenRect(scope, root, "BtnBack")));
        if (game == 1017) {
            scope.h.Seconds(1.0f);
            scope.SavePng("Shell_PlayerMode_FiveModes");
        }
        UIExtension::CloseUIForm(*scope.ui, static_cast<int>(UIFormId::SelectPlayerForm));
        scope.h.Frames(2);
    }
}

TEST(ShellFlow, ADoubleTapStartsTheGameOnceAndTheGuideShowsOncePerGame) {
    ShellScope scope("start");
    StartCounter menu(Constant::Notification::EID_PRO_MENU);
    StartCounter game(Constant::Notification::EID_PRO_GAME);
    // A game without a guide flag and without maps goes straight to the start.
    const QVGameInfo* row = nullptr;
    for (const QVGameInfo* r : GameRuningTimeData_Russian::Instance().GameInfos) {
        if (!r->ShowGuide && !r->SelectMap) row = r;
    }
    const QVGameInfo* guided = nullptr;
    for (const QVGameInfo* r : GameRuningTimeData_Russian::Instance().GameInfos) {
        if (r->ShowGuide && !r->SelectMap) guided = r;
    }
    ASSERT_NE(guided, nullptr);
    testing::BuiltGames built{row != nullptr ? row->Id() : guided->Id(), guided->Id()};
    for (const QVGameInfo* r : {row, guided, guided}) {
        if (r == nullptr) continue;
        SCOPED_TRACE(r->GameName);
        menu.count = game.count = 0;
        ASSERT_TRUE(UIExtension::OpenUIForm(*scope.ui, UIFormId::SelectPlayerForm, r).has_value());
        scope.h.Frames(3);
        auto* mode = scope.Form<SelectPlayer_Russian>(UIFormId::SelectPlayerForm);
        ASSERT_NE(mode, nullptr);
        mode->OnModeClick(QVPlayerType::PLAYER);
        scope.h.Frames(6);                       // 0.1 s
        mode->OnModeClick(QVPlayerType::ROBOT);  // second tap within 0.5 s
        scope.h.Seconds(0.6f);
        EXPECT_EQ(menu.count, 1);
        EXPECT_EQ(GameRuningTimeData_Russian::Instance().CurrentPlayerType, QVPlayerType::PLAYER);
        EXPECT_FALSE(scope.IsOpen(UIFormId::SelectPlayerForm));
        const bool firstGuided = r == guided && scope.IsOpen(UIFormId::GameGuideForm);
        if (r == guided && firstGuided) {
            EXPECT_EQ(game.count, 0);
            EXPECT_EQ(scope.prefs->GetInt(guided->GameName + "_ShowedGuide"), 1);
            UIExtension::CloseUIForm(*scope.ui, static_cast<int>(UIFormId::GameGuideForm));
            scope.h.Frames(2);
        } else {
            EXPECT_EQ(game.count, 1);
            ASSERT_NE(std::any_cast<int>(&game.last), nullptr);
            EXPECT_EQ(std::any_cast<int>(game.last), 2);
        }
    }
    // The guided game showed its guide the first time only.
    EXPECT_EQ(scope.prefs->GetInt(guided->GameName + "_ShowedGuide"), 1);
}

TEST(ShellFlow, BannerClosesItselfOnUnscaledTime) {
    ShellScope scope("banner");
    ASSERT_TRUE(UIExtension::OpenUIForm(*scope.ui, UIFormId::BannerForm).has_value());
    scope.h.Frames(2);
    EXPECT_TRUE(scope.IsOpen(UIFormId::BannerForm));
    scope.h.Seconds(1.0f);
    EXPECT_FALSE(scope.IsOpen(UIFormId::BannerForm));
}

TEST(ShellFlow, HomeBackgroundsAlternateAndAnInterruptedIntroKeepsTheLayout) {
    ShellScope scope("intro");
    HomeForm_Russian::idx = 0;
    ASSERT_TRUE(UIExtension::OpenUIForm(*scope.ui, UIFormId::HomeForm).has_value());
    scope.h.Seconds(1.0f);
    auto* home = scope.Form<HomeForm_Russian>(UIFormId::HomeForm);
    ASSERT_NE(home, nullptr);
    const engine::Vector3 games = home->m_BtnGames->transform().LocalPosition();
    const engine::Vector3 logo = home->m_ImgLogo->transform().LocalPosition();
    for (int i = 0; i < 2; ++i) {
        UIExtension::CloseUIForm(*scope.ui, static_cast<int>(UIFormId::HomeForm));
        scope.h.Frames(2);
        ASSERT_TRUE(UIExtension::OpenUIForm(*scope.ui, UIFormId::HomeForm).has_value());
        scope.h.Frames(3);  // closed again well within the intro
    }
    UIExtension::CloseUIForm(*scope.ui, static_cast<int>(UIFormId::HomeForm));
    scope.h.Frames(2);
    ASSERT_TRUE(UIExtension::OpenUIForm(*scope.ui, UIFormId::HomeForm).has_value());
    scope.h.Seconds(1.0f);
    home = scope.Form<HomeForm_Russian>(UIFormId::HomeForm);
    ASSERT_NE(home, nullptr);
    EXPECT_NEAR(home->m_BtnGames->transform().LocalPosition().x, games.x, 0.5f);
    EXPECT_NEAR(home->m_ImgLogo->transform().LocalPosition().y, logo.y, 0.5f);
    EXPECT_EQ(HomeForm_Russian::idx, 4);  // four openings: backgrounds 2, 3, 2, 3
}

TEST(ShellFlow, SettingsRingWrapsStoresAndSavesTheLanguage) {
    ShellScope scope("settings");
    ASSERT_TRUE(UIExtension::OpenUIForm(*scope.ui, UIFormId::SettingForm).has_value());
    scope.h.Frames(3);
    auto* settings = scope.Form<SettingForm_Russian>(UIFormId::SettingForm);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->nowLanIdx, 0);
    settings->OnPreviousLanguage();
    EXPECT_EQ(settings->nowLanIdx, 17);
    EXPECT_EQ(settings->m_LanTxt->GetText(), "مصر");
    // Stored and saved: a fresh store over the same file reads it.
    appfw::SettingComponent reread(scope.setting->FilePath());
    EXPECT_EQ(reread.GetInt("Setting.LanguageNew", -1), static_cast<int>(appfw::Language::Arabic));
    settings->OnNextLanguage();
    EXPECT_EQ(settings->nowLanIdx, 0);
    settings->OnMusicChanged(0.25f);
    EXPECT_FLOAT_EQ(scope.setting->GetFloat("Setting.MusicVolume", 1.0f), 0.25f);
    EXPECT_FLOAT_EQ(scope.setting->GetFloat("Setting.SoundVolume", 1.0f), 1.0f);
#ifndef NDEBUG
    EXPECT_TRUE(settings->addGold->gameObject().ActiveSelf());
#else
    EXPECT_EQ(settings->addGold->gameObject().ActiveSelf(), SettingForm_Russian::DeveloperCoinsSwitch);
#endif
}

}  // namespace
}  // namespace QV::Main
