// Party set-up screen: three pages in turn, then the party starts.
#include "game/party/party/QVPartyGameSelectForm_Russian.h"

#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVEnums.h"
#include "framework/ui/UIExtension.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/pieces/controls/AniHandle_Russian.h"
#include "game/party/party/ChessPartyGameMgr_Russian.h"
#include "game/party/party/PartyStage_Russian.h"

namespace QV::Main {

void QVPartyGameSelectForm_Russian::OnInit(const std::any& userData) {
    KRXUGuiForm_Russian::OnInit(userData);
    canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    m_SelectMap = FindChildObject(transform(), "BgImage/SelectMap");
    for (int i = 0; i < 2; ++i) {
        // MapBtn0 stands for EndPoint and MapBtn1 for PrizeCup. The mode is a constant local to
        // each pass and is captured by value, so each button keeps its own.
        const ChassGameMode mode = i == 0 ? ChassGameMode::EndPoint : ChassGameMode::PrizeCup;
        m_MapBtns[static_cast<std::size_t>(i)] = AddButtonListener(
            "BgImage/SelectMap/MapHolder/MapBtn" + std::to_string(i), [this, mode] { SetMapMode(mode); });
    }
    m_BackBtn = AddButtonListener("BtnBack", [this] { OnBackBtnClick(); });
    m_SelectBot = FindChildObject(transform(), "BgImage/SelectBot");
    m_SelectBotYes =
        AddButtonListener("BgImage/SelectBot/Center/Select/BtnYes", [this] { PlayWithBot(true); });
    m_SelectBotNo =
        AddButtonListener("BgImage/SelectBot/Center/Select/BtnNo", [this] { PlayWithBot(false); });
    m_SelectPlayer = FindChildObject(transform(), "BgImage/SelectPlayer");
    // Button names count from 1 and the array from 0: BtnPlayer3 is stored in slot 2 and calls
    // SelectPlaterNum(3).
    for (int n = 1; n <= 4; ++n) {
        m_PlayerBtns[static_cast<std::size_t>(n - 1)] =
            AddButtonListener("BgImage/SelectPlayer/Center/Select/BtnPlayer" + std::to_string(n),
                              [this, n] { SelectPlaterNum(n); });
    }
}

void QVPartyGameSelectForm_Russian::OnOpen(const std::any& userData) {
    KRXUGuiForm_Russian::OnOpen(userData);
    if (canvasGroup) fade_ = AniHandle_Russian::Fade(canvasGroup.Get(), 0.0f, 1.2f, 0.2f, 1.0f, 1.0f, {});
    // Each opening starts again at the mode page. The earlier mode, head count and bot answer stay
    // in their fields until the player answers anew.
    m_CurSelectPage = SelectPage::MapType;
    OpenPage(m_SelectMap.Get());
}

// Hides all three pages before showing the wanted one, so at most one is active whichever was open
// before. A null page leaves them all hidden. It does not touch m_CurSelectPage, which callers
// must set themselves for Back to work.
void QVPartyGameSelectForm_Russian::OpenPage(engine::GameObject* page) {
    for (engine::GameObject* p : {m_SelectMap.Get(), m_SelectPlayer.Get(), m_SelectBot.Get()}) {
        if (p != nullptr) p->SetActive(false);
    }
    if (page != nullptr) page->SetActive(true);
}

// Shrinks the button to nothing, then scales it to full size over a random 0.3 to 0.5 s, so
// buttons of one page do not all finish together. The link ties the tween to the button's own
// object.
void QVPartyGameSelectForm_Russian::GrowIn(engine::Button* button) {
    if (button == nullptr) return;
    engine::Transform* t = &button->transform();
    t->SetLocalScale({0.0f, 0.0f, 0.0f});
    // Cosmetic timing; the party's rules draw from their own stream.
    AniHandle_Russian::Scaling(t, engine::Random::Cosmetic().Range(0.3f, 0.5f), engine::Vector3{1.0f, 1.0f, 1.0f}, false)
        .SetLink(&button->gameObject());
}

// Sends the event with the chosen mode as a number, so m_GameMode has to be set before the call;
// SetMapMode stores it first for that reason.
void QVPartyGameSelectForm_Russian::ChessStatistic(const std::string& eventName) {
    ChessPartyGameMgr_Russian::Instance().Host().Analytics(
        eventName, {{"qv_name", std::to_string(static_cast<int>(m_GameMode))}}, false);
}

void QVPartyGameSelectForm_Russian::SetMapMode(ChassGameMode mode) {
    m_GameMode = mode;
    m_CurSelectPage = SelectPage::Player;
    OpenPage(m_SelectPlayer.Get());
    for (auto& b : m_PlayerBtns) GrowIn(b.Get());
    ChessStatistic("Adventure_change_show");
}

void QVPartyGameSelectForm_Russian::SelectPlaterNum(int n) {
    PlayerNum = n;
    ChessStatistic("Adventure_click_" + std::to_string(n));
    // Only two or three people leave a real choice. One person always gets computer seats, and
    // four fill the party, so n == 1 passes true and n == 4 passes false straight to PlayWithBot.
    if (n == 2 || n == 3) {
        m_CurSelectPage = SelectPage::Bot;
        OpenPage(m_SelectBot.Get());
        GrowIn(m_SelectBotYes.Get());
        GrowIn(m_SelectBotNo.Get());
        ChessStatistic("Adventure_ai_show");
    } else {
        PlayWithBot(n == 1);
    }
}

// Final step of the set-up. The stage is ensured before the manager is used, and InitChessGame
// receives the seats before either start call. The answers are read from this form's fields after
// Close(true), so the function relies on the object outliving its own close.
void QVPartyGameSelectForm_Russian::PlayWithBot(bool bots) {
    Bot = bots;
    appfw::UIComponent* ui = GameEntryBase::UI();
    if (ui != nullptr) UIExtension::CloseUIForm(*ui, static_cast<int>(UIFormId::HomeForm));
    Close(true);
    PartyStage_Russian::Ensure();
    ChessPartyGameMgr_Russian& mgr = ChessPartyGameMgr_Russian::Instance();
    mgr.InitChessGame(PlayerNum, Bot);
    if (m_GameMode == ChassGameMode::PrizeCup) {
        mgr.StartPrizeCupGame();
    } else {
        mgr.StartEndPointGame();
    }
    // One and four people never saw the bot question, so no answer is reported for them.
    if (PlayerNum == 2 || PlayerNum == 3)
        ChessStatistic(bots ? "Adventure_ai_click_yes" : "Adventure_ai_click_no");
}

// Goes back one page per press, and from the first page to the home screen. The buttons are not
// grown in again on the way back, and the stored answers remain until they are overwritten.
void QVPartyGameSelectForm_Russian::OnBackBtnClick() {
    switch (m_CurSelectPage) {
        case SelectPage::Bot:
            m_CurSelectPage = SelectPage::Player;
            OpenPage(m_SelectPlayer.Get());
            return;
        case SelectPage::Player:
            m_CurSelectPage = SelectPage::MapType;
            OpenPage(m_SelectMap.Get());
            return;
        case SelectPage::MapType:
            Close(true);
            if (appfw::UIComponent* ui = GameEntryBase::UI())
                UIExtension::OpenUIForm(*ui, UIFormId::HomeForm);
            return;
    }
}

}  // namespace QV::Main
