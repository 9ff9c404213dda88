// Sign-in calendar.
#include "game/shell/SignForm_Russian.h"

#include "framework/core/Constant.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVNotification.h"
#include "framework/core/QVZintraExtension.h"
#include "framework/ui/UIUtils.h"
#include "game/core/award/AwardFlyAniManager_Russian.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/pieces/controls/AniHandle_Russian.h"
#include "game/core/services/SignManager_Russian.h"
#include "game/shell/MetaRules.h"
#include "game/shell/ShellOpen.h"

namespace QV::Main {

namespace {
// Draws a five-day reward calendar and runs the claim of today's coins, plain or tripled. The
// scroll list hands cell indices to OnSelectItemRender, which turns them into 1-based days, and a
// day cell then draws itself from SignManager_Russian, the shared source of rows and claim state.
// Both claim buttons end in GetGold, which starts the coin flight and records the claim;
// FinishClaim closes the form once both have reported done. The opening_ counter changes on open
// and on close, so a late video or flight callback from an earlier opening is ignored.
constexpr std::string_view kRefreshSign = "RefreshSign";

void Show(engine::Image* image, bool on) {
    if (image != nullptr) QVZintraExtension::TrySetActive(&image->gameObject(), on);
}
}  // namespace

// --- day cell ---

void SignItem_Russian::RenderSelf(int day) {
    // Days count from 1 while rows count from 0, so day 3 reads rows[2]. A day outside the table
    // leaves signInfo null and rewardType 0.
    const auto& rows = SignManager_Russian::Instance().signInfo;
    mDay = day;
    signInfo =
        day >= 1 && day <= static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(day - 1)] : nullptr;
    rewardType = signInfo != nullptr ? signInfo->RewardType : 0;
    BindingComponent();
    ChangeRender();
}

// Looks up the child widgets and joins the ClickSignBtn listeners once per cell. RenderSelf calls
// this on every draw, and without the haveBinding check each redraw would add another listener. A
// cloned cell starts unbound, because the copy constructor passes on only the base and the
// pointers and token keep their defaults.
void SignItem_Russian::BindingComponent() {
    if (haveBinding) return;
    engine::Transform& root = transform();
    mainBg = FindChild<engine::Image>(root, "Bg");
    itemImg = FindChild<engine::Image>(root, "Bg/RewardItem");
    signed_ = FindChild<engine::Image>(root, "Bg/Signed");
    kuang = FindChild<engine::Image>(root, "Bg/Kuang");
    star = FindChild<engine::Image>(root, "Bg/Star");
    halo = FindChild<engine::Image>(root, "Bg/Halo");
    dayNum = FindChild<engine::Text>(root, "Bg/Day");
    rewardNum = FindChild<engine::Text>(root, "Bg/RewardNum");
    // The listener holds a handle instead of a bare pointer and does nothing when the handle no
    // longer yields the cell.
    engine::Handle<SignItem_Russian> self(this);
    token_ = SignManager_Russian::Instance().ClickSignBtn.Add([self] {
        if (SignItem_Russian* cell = self.Get()) cell->ClickSignBtn();
    });
    haveBinding = true;
}

void SignItem_Russian::OnDestroy() {
    // token_ is meaningful only after binding, so a cell that was never rendered removes nothing.
    if (haveBinding) SignManager_Russian::Instance().ClickSignBtn.Remove(token_);
    haveBinding = false;
}

void SignItem_Russian::ChangeRender() {
    // Without a row the method stops here and the widgets keep what they showed before.
    if (signInfo == nullptr) return;
    // A day of either type shows what its claim pays.
    if (rewardType == 1 || rewardType == 2) rewardNumber = signInfo->RewardNum;
    // For a reward type other than 1 or 2, rewardNumber keeps its former value, which is 0 in a
    // new cell.
    if (rewardNum != nullptr) rewardNum->SetText(std::to_string(rewardNumber));
    const std::string day = std::to_string(signInfo->Id());
    // The localisation key is built from the row id: id 2 asks for "HOME.Day2" and passes "Day 2"
    // as the other text.
    Shell::KeyTextOr(dayNum, "HOME.Day" + day, "Day " + day);
    // Pictures are looked up for ids 1 to 5 only; for another id the images and the halo stay as
    // they are.
    if (signInfo->Id() >= 1 && signInfo->Id() <= 5) {
        const MetaRules::DayPictures pictures = MetaRules::SignDayPictures(signInfo->Id());
        if (mainBg != nullptr) UIUtils::ReplaceImageAtlasInModules(mainBg, pictures.background, true);
        if (star != nullptr) UIUtils::ReplaceImageAtlasInModules(star, pictures.star, true);
        if (itemImg != nullptr) UIUtils::ReplaceImageAtlasInModules(itemImg, pictures.reward, true);
        Show(halo, pictures.halo);
    }
    const SignManager_Russian& sign = SignManager_Russian::Instance();
    const bool claimed = sign.GetIsSign(mDay);
    Show(signed_, claimed);
    // The frame marks the one day that can be claimed next: it must be the current sign day and
    // not yet claimed.
    Show(kuang, !claimed && mDay == sign.CurrentSignDay());
}

// Reached through the ClickSignBtn listeners, which FinishClaim invokes after a claim, and not by
// a press on the cell. Every bound cell redraws, so the claimed mark and the frame change
// together.
void SignItem_Russian::ClickSignBtn() {
    ChangeRender();
}

// --- calendar ---

void SignForm_Russian::OnInit(const std::any& userData) {
    KRXUGuiForm_Russian::OnInit(userData);
    btnCollect = AddButtonListener("Center/ItemBg/BtnCollect", [this] { OnBtnCollectClick(); });
    btn3XCollect = AddButtonListener("Center/ItemBg/AdCollect", [this] { OnBtn3XCollectClick(); });
    btnClose = AddButtonListener("Center/ItemBg/Btn_Back", [this] { OnBtnCloseClick(); });
    m_ScorllList = FindChild<ScrollList>(transform(), "Center/ItemBg/Scroll View");
}

void SignForm_Russian::OnOpen(const std::any& userData) {
    KRXUGuiForm_Russian::OnOpen(userData);
    // A new number makes callbacks that captured an earlier one fail their comparison. The claim
    // flags are cleared with it, since those callbacks will no longer clear them.
    ++opening_;
    claiming_ = flightDone_ = signDone_ = false;
    OnInitScrollList();
    CheckShowSignBtn();
    // A claim turns input off and hides the close button, so each opening has to restore both.
    SetInputOpen(true);
    if (btnClose != nullptr) QVZintraExtension::TrySetActive(&btnClose->gameObject(), true);
    // A fade left from the previous opening would go on driving the same canvas group, so it is
    // stopped before the new one starts.
    if (fade_) fade_.Kill();
    if (engine::CanvasGroup* group = m_CanvasGroup.Get())
        fade_ = AniHandle_Russian::Fade(group, 0.0f, 1.4f, 0.2f, 1.0f, 1.0f, {});
}

void SignForm_Russian::OnClose(bool isShutdown, const std::any& userData) {
    if (fade_) fade_.Kill();
    // Counting here as well makes callbacks stale from the moment of closing, not just from the
    // next opening.
    ++opening_;
    KRXUGuiForm_Russian::OnClose(isShutdown, userData);
}

void SignForm_Russian::OnInitScrollList() {
    if (m_ScorllList == nullptr) return;
    // The render handler is in place before the count is set and the view refreshed, so cells
    // drawn by either step already reach OnSelectItemRender.
    m_ScorllList->onItemRender = [this](int index, engine::Transform* cell) {
        OnSelectItemRender(index, cell);
    };
    m_ScorllList->SetChildCount(static_cast<int>(SignManager_Russian::Instance().signInfo.size()), true);
    m_ScorllList->RefreshViewItem();
}

void SignForm_Russian::OnSelectItemRender(int index, engine::Transform* cell) {
    if (cell == nullptr) return;
    // The list's cells need not carry the component beforehand: it is added on first render and
    // found again when the same cell is rendered later.
    auto* item = cell->gameObject().GetComponent<SignItem_Russian>();
    if (item == nullptr) item = cell->gameObject().AddComponent<SignItem_Russian>();
    item->RenderSelf(index + 1);
}

// Only the plain button is greyed out here; the tripled one relies on the CanDoSign check in its
// own click handler.
void SignForm_Russian::CheckShowSignBtn() {
    if (btnCollect != nullptr) btnCollect->SetInteractable(SignManager_Russian::Instance().CanDoSign());
}

void SignForm_Russian::SetInputOpen(bool open) {
    if (engine::CanvasGroup* group = m_CanvasGroup.Get()) group->SetInteractable(open);
}

// Reports the claimed day, in the first cycle only. It has to run before DoSign, while
// CurrentSignDay still names the day being claimed. An empty event name means nothing is sent.
void SignForm_Russian::SendSignEvent() {
    const SignManager_Russian& sign = SignManager_Russian::Instance();
    if (sign.SignCycleNum() != 1) return;
    const std::string_view name = MetaRules::SignEventName(sign.CurrentSignDay());
    if (!name.empty()) Shell::SendGameEvent(name);
}

void SignForm_Russian::OnBtnCollectClick() {
    // Both claims share one guard: nothing while a claim runs or once today is claimed.
    if (claiming_ || !SignManager_Russian::Instance().CanDoSign()) return;
    if (Shell::OfflineWithNotice()) {
        Close(true);
        return;
    }
    SendSignEvent();
    // claiming_ is deliberately not set on this path: GetGold sets it and returns at once if it
    // finds it already true.
    SetInputOpen(false);
    if (btnClose != nullptr) QVZintraExtension::TrySetActive(&btnClose->gameObject(), false);
    const QVSignInfo* row = SignManager_Russian::Instance().GetCurrentSignInfo();
    // A missing row pays 0 coins, but the claim still goes through GetGold and is recorded.
    GetGold(row != nullptr ? row->RewardNum : 0);
}

void SignForm_Russian::OnBtn3XCollectClick() {
    if (claiming_ || !SignManager_Russian::Instance().CanDoSign()) return;
    if (Shell::OfflineWithNotice()) {
        Close(true);
        return;
    }
    SendSignEvent();
    SetInputOpen(false);
    // Set before the video starts, so that neither button can begin a second claim while the video
    // is pending.
    claiming_ = true;
    const QVSignInfo* row = SignManager_Russian::Instance().GetCurrentSignInfo();
    // The amount is read now and carried into the callback, so the payment follows the row shown
    // when the button was pressed.
    const int coins = row != nullptr ? row->RewardNum : 0;
    Shell::SendGameEvent("Main_Open_COINBUY_sign_show");
    const int opening = opening_;
    engine::Handle<SignForm_Russian> self(this);
    Shell::ShowRewardVideo([self, opening, coins](CallBackStatus status) {
        SignForm_Russian* form = self.Get();
        // The form may be gone, or closed and opened again, by the time the video reports. In
        // either case nothing is paid and no state is touched.
        if (form == nullptr || opening != form->opening_) return;
        // CanDoSign is asked again because the claim state can change while the video runs.
        if (status == CallBackStatus::CALL_SUCCESS && SignManager_Russian::Instance().CanDoSign()) {
            if (form->btnClose != nullptr)
                QVZintraExtension::TrySetActive(&form->btnClose->gameObject(), false);
            Shell::SendGameEvent("Main_Open_COINREWARD_sign_show");
            // GetGold refuses to run while claiming_ is true, so the flag is released just before
            // the call. With a RewardNum of 100 the call passes 300.
            form->claiming_ = false;
            form->GetGold(3 * coins);
            return;
        }
        // The notice belongs to a failed video only. A video that succeeded after the day was
        // already claimed skips it, yet still gives input back below.
        if (status != CallBackStatus::CALL_SUCCESS) Shell::ShowAdNotReady();
        form->claiming_ = false;
        form->SetInputOpen(true);
        form->CheckShowSignBtn();
    });
}

// Starts the flight and records the claim, then waits for both. Callers must leave claiming_
// false; a call during a running claim does nothing.
void SignForm_Russian::GetGold(int coins) {
    if (claiming_) return;
    claiming_ = true;
    flightDone_ = signDone_ = false;
    if (btnClose != nullptr) QVZintraExtension::TrySetActive(&btnClose->gameObject(), false);
    QVNotification::Push(this, Constant::Notification::EID_PRO_MAIN, kRefreshSign);
    SignManager_Russian& sign = SignManager_Russian::Instance();
    // The coins start at the first child of today's cell. If the list, its content or the cell is
    // missing, they start at the zero position.
    engine::Vector3 start{};
    if (m_ScorllList != nullptr && m_ScorllList->ScrollRect() != nullptr) {
        engine::RectTransform* content = m_ScorllList->ScrollRect()->Content();
        engine::Transform* cell = content != nullptr
                                      ? content->GetChild(static_cast<std::size_t>(sign.CurrentSignDay() - 1))
                                      : nullptr;
        if (cell != nullptr && cell->ChildCount() > 0) start = cell->GetChild(0)->Position();
    }
    // CurrentSignDay was read for the start position before DoSign below, which records the claim.
    const int opening = opening_;
    AwardFlyAniManager_Russian::CoinFly(
        {start.x, start.y}, coins,
        [this, opening] {
            if (opening != opening_) return;
            flightDone_ = true;
            if (signDone_) FinishClaim();
        },
        true);
    // The flight callback may run inside CoinFly or later. If it runs inside, signDone_ is still
    // false and it only sets flightDone_, so the check after DoSign finishes the claim. If it runs
    // later, the callback finishes it. FinishClaim thus runs once and never before DoSign has
    // returned.
    sign.DoSign();
    signDone_ = true;
    if (flightDone_) FinishClaim();
}

// Redraws the cells first, then releases the guard and closes, so the claimed mark is set while
// the form is still open.
void SignForm_Russian::FinishClaim() {
    SignManager_Russian::Instance().ClickSignBtn.Invoke();
    claiming_ = false;
    Close(true);
}

void SignForm_Russian::OnBtnCloseClick() {
    Close(true);
}

}  // namespace QV::Main
