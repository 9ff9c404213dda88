// Game list: grid of tiles in the fixed order, the idle hint, back and shop.
#include "game/shell/GameSelectForm_Russian.h"

#include "appfw/localization/LocalizationComponent.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/core/ColorUtils.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVZintraExtension.h"
#include "framework/ui/UIUtils.h"
#include "game/core/data/QVGameInfo.h"
#include "game/core/frame/GameRegistry.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/shell/ShellOpen.h"
#include "game/shell/ShellRules.h"

namespace QV::Main {

namespace {
// Draws the game list as a scrolling grid and sends the player on to the mode screen, the shop or
// home. OnOpen gives the ScrollList a render callback and a tile count; for each tile the list
// asks for, OnItemRender looks up the row and hands it to that tile's SelectGameItem_Russian,
// which binds its children once and redraws itself. A tap on a built game closes the list and
// opens the mode screen with the row. Beside this runs an idle timer, m_NextTime, which OnOpen and
// OnUpdate set and which brings up the pointing hand.
std::string TitleText(const QVGameInfo& row) {
    std::string text = row.GameTitle;
    if (appfw::LocalizationComponent* l = GameEntryBase::Localization()) {
        // Titles without an entry in the language table are shown as they stand.
        if (l->HasRawString(text)) text = l->GetString(text);
    }
    for (char& c : text) {
        // A slash in the title marks a line break: "Tic/Tac" is drawn on two lines.
        if (c == '/') c = '\n';
    }
    return text;
}
}  // namespace

void SelectGameItem_Russian::Bind() {
    // OnRenderItem calls this on every redraw, but the child lookups are needed only the first
    // time.
    if (haveBinding) return;
    engine::Transform& root = transform();
    m_BtnStartGame = FindChild<engine::Button>(root, "BtnStartGame");
    m_BtnImage = FindChild<engine::Image>(root, "BtnStartGame");
    m_GameNameTxt = FindChild<engine::Text>(root, "BtnStartGame/GameNameTxt");
    m_NotBuiltTag = FindChildObject(root, "BtnStartGame/NotBuiltTag");
    m_NotBuiltTxt = FindChild<engine::Text>(root, "BtnStartGame/NotBuiltTag/Txt");
    haveBinding = true;
}

void SelectGameItem_Russian::ShowTitle() {
    if (m_GameNameTxt != nullptr && m_GameInfo != nullptr) m_GameNameTxt->SetText(TitleText(*m_GameInfo));
    // A tile without a row counts as built, so the tag stays hidden and the registry is never
    // asked about a missing id.
    const bool built = m_GameInfo == nullptr || GameRegistry::IsBuilt(static_cast<QVGameType>(m_GameInfo->Id()));
    if (m_NotBuiltTag != nullptr) QVZintraExtension::TrySetActive(m_NotBuiltTag, !built);
    if (m_NotBuiltTxt != nullptr && !built) m_NotBuiltTxt->SetText(GameRegistry::NotBuiltTag());
}

void SelectGameItem_Russian::OnEnable() {
    // The tile can be enabled before its first render, when no children are bound yet. On later
    // enables the title is looked up again, so it follows the current language table.
    if (haveBinding) ShowTitle();
}

void SelectGameItem_Russian::OnRenderItem(const QVGameInfo* row) {
    Bind();
    m_GameInfo = row;
    if (row == nullptr) {
        QVZintraExtension::TrySetActive(&gameObject(), false);
        return;
    }
    if (m_BtnImage != nullptr) UIUtils::ReplaceImageInAtlas(m_BtnImage, row->IconSprite, false);
    ShowTitle();
    if (m_BtnStartGame != nullptr) {
        // The list reuses tiles for other rows. Without the clear, each redraw would add one more
        // handler and a single tap would run OnClickStart several times.
        m_BtnStartGame->onClick.Clear();
        m_BtnStartGame->onClick.Add([this] { OnClickStart(); });
    }
    if (transform().ChildCount() > 0) {
        engine::Transform* first = transform().GetChild(0);
        // A reused tile may still be growing from its last render; that tween would fight the new
        // one over the same scale.
        engine::Tweens::Kill(first);
        first->SetLocalScale(engine::Vector3::zero());
        // A random length between 0.2 and 0.4 s per tile, so the grid doesn't pop in as one block.
        BtnAniInterval = engine::Random::Cosmetic().Range(0.2f, 0.4f);
        engine::Tweens::DoScale(first, 1.0f, BtnAniInterval).SetEase(engine::Ease::OutBack);
    }
}

void SelectGameItem_Russian::OnClickStart() {
    if (m_GameInfo == nullptr) return;
    // Copied to a local before the list closes, so the calls after CloseById don't read this
    // tile's fields.
    const QVGameInfo* row = m_GameInfo;
    // A game not built yet says so over the list, which stays.
    if (!GameRegistry::IsBuilt(static_cast<QVGameType>(row->Id()))) {
        Shell::Open(UIFormId::MsgDialog, GameRegistry::NotBuiltMessage());
        return;
    }
    Shell::CloseById(UIFormId::GameSelectForm);
    Shell::Open(UIFormId::SelectPlayerForm, row);
    Shell::SendGameEvent(Constant::Statistics::MainOpenClick(static_cast<QVGameType>(row->Id())));
}

void GameSelectForm_Russian::OnInit(const std::any& userData) {
    KRXUGuiForm_Russian::OnInit(userData);
    engine::Transform& root = transform();
    GuideNode = FindChildObject(root, "GuideNode");
    if (GuideNode != nullptr) QVZintraExtension::TrySetActive(GuideNode, false);
    m_ScorllList = FindChild<ScrollList>(root, "Center/Scroll View");
    m_BtnBack = AddButtonListener("BgImage/BtnBack", [this] { OnBtnBackClick(); });
    m_BtnShop = AddButtonListener("BgImage/BtnShop", [this] { OnBtnShopClick(); });
    m_CloseGuide = AddButtonListener("GuideNode/GuideClose", [this] { HideGuide(); });
    finger = FindChild<engine::RectTransform>(root, "GuideNode/GuideImage2");
    // The column count is worked out once, from the screen size at init; a later size change
    // doesn't reach it here.
    if (m_ScorllList != nullptr)
        m_ScorllList->SetMaxPerLine(
            ShellRules::TilesPerRow(engine::Screen::Width(), engine::Screen::Height()));
}

void GameSelectForm_Russian::OnOpen(const std::any& userData) {
    KRXUGuiForm_Russian::OnOpen(userData);
    Shell::FunnelStep(Constant::Statistics::Main_Open_game_show);
    // The stored flag makes the first visit show the hand at once; later visits wait for the idle
    // timer.
    if (Shell::PrefInt("GameSelectGuideShowed") == 0) {
        ShowGuide();
        Shell::SetPrefInt("GameSelectGuideShowed", 1);
    }
    if (m_ScorllList != nullptr) {
        // Set before the count, so that tiles drawn while the count is applied already go through
        // OnItemRender.
        m_ScorllList->onItemRender = [this](int i, engine::Transform* item) { OnItemRender(i, item); };
        m_ScorllList->SetChildCount(static_cast<int>(GameRuningTimeData_Russian::Instance().GameInfos.size()),
                                    true);
    }
    Shell::ShowAdvert(AdsType::AT_NativeBanner, "na_003");
    // Opening at 100 s on the engine clock puts the idle hint at 120 s. This is set even when the
    // first-visit hand is already up; the timer then just restarts its movement.
    m_NextTime = engine::Time::TimeSinceStart() + static_cast<float>(m_GuideWaitTime);
    if (engine::Camera* camera = GameEntryBase::MainCamera()) {
        camera->SetBackgroundColor(ColorUtils::TryParseHtmlString("#991FF7"));
    }
}

void GameSelectForm_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    KRXUGuiForm_Russian::OnUpdate(elapseSeconds, realElapseSeconds);
    const float now = engine::Time::TimeSinceStart();
    // Input pushes the deadline back to a full wait: a press at 110 s moves it from 120 s to 130
    // s. It also takes the hand away if it is showing.
    if (engine::Input::Current().AnyKeyDown()) {
        if (GuideShown()) HideGuide();
        m_NextTime = now + static_cast<float>(m_GuideWaitTime);
    }
    if (now > m_NextTime) {
        ShowGuide();
        // With the deadline at the largest float the hint fires once instead of restarting the
        // hand every frame; the next input sets a real deadline again.
        m_NextTime = std::numeric_limits<float>::max();
    }
}

void GameSelectForm_Russian::OnClose(bool isShutdown, const std::any& userData) {
    HideGuide();
    KRXUGuiForm_Russian::OnClose(isShutdown, userData);
    Shell::CloseAdvert(AdsType::AT_NativeBanner, "na_003");
}

void GameSelectForm_Russian::OnItemRender(int index, engine::Transform* item) {
    if (item == nullptr) return;
    const auto& state = GameRuningTimeData_Russian::Instance();
    const QVGameInfo* row = ShellRules::TileRow(index, state.GameInfos, state.GameInfoDic);
    // Only logged: the null row still goes to the cell below, which hides its tile.
    if (row == nullptr) QVDebug::LogError("GameSelectForm: no game row for tile " + std::to_string(index));
    auto* cell = item->gameObject().GetComponent<SelectGameItem_Russian>();
    // The component is added the first time a tile is drawn and found again on later renders, so
    // its bindings are kept.
    if (cell == nullptr) cell = item->gameObject().AddComponent<SelectGameItem_Russian>();
    cell->SetIdx(index);
    cell->OnRenderItem(row);
}

bool GameSelectForm_Russian::GuideShown() const {
    return GuideNode != nullptr && GuideNode->ActiveSelf();
}

void GameSelectForm_Russian::ShowGuide() {
    if (GuideNode == nullptr) return;
    QVZintraExtension::TrySetActive(GuideNode, true);
    if (guideAni) guideAni.Kill();
    if (finger != nullptr) {
        // A killed tween leaves the finger wherever it had got to, so each showing puts it back at
        // the start before moving it.
        finger->SetAnchoredPosition(engine::Vector2(-50.0f, -80.0f));
        guideAni = engine::Tweens::DoLocalMoveY(finger, 60.0f, 1.0f).SetLoops(-1);
    }
}

// Works whether or not the hand is up, so the key press, the close button and OnClose can all call
// it without checking.
void GameSelectForm_Russian::HideGuide() {
    if (GuideNode != nullptr) QVZintraExtension::TrySetActive(GuideNode, false);
    if (guideAni) guideAni.Kill();
}

void GameSelectForm_Russian::OnBtnBackClick() {
    Close(true);
    Shell::Open(UIFormId::HomeForm);
}

void GameSelectForm_Russian::OnBtnShopClick() {
    Shell::Open(UIFormId::ShopForm, UIFormId::GameSelectForm);
    Close(true);
}

}  // namespace QV::Main
