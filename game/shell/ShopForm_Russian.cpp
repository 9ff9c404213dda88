// Shop screen, its item-type tabs and its seat buttons.
#include "game/shell/ShopForm_Russian.h"

#include <algorithm>
#include <array>

#include "appfw/entity/EntityComponent.h"
#include "appfw/localization/LocalizationComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVNotification.h"
#include "framework/core/QVZintraExtension.h"
#include "framework/platform/AnalyticsBase.h"
#include "framework/ui/UIUtils.h"
#include "game/core/award/AwardData_Russian.h"
#include "game/core/award/AwardFlyAniManager_Russian.h"
#include "game/core/data/QVShopInfo.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/pieces/controls/AniHandle_Russian.h"
#include "game/core/platform/AnalyticsExtension.h"
#include "game/core/platform/PlatformComponent.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/ShopManager_Russian.h"
#include "game/shell/GoodsItem_Russian.h"
#include "game/shell/ShellOpen.h"

namespace QV::Main {

namespace {
// Drives the shop from one shared ShopManager_Russian, which holds the current item type, the
// current seat, the item states and the listener lists. A tab or seat click writes the choice to
// that service, then the goods grid is rebuilt and the preview model updated. Tabs and seat
// buttons also subscribe to the service, so a change made elsewhere restyles them without the
// screen calling them. OnInit binds widgets and the model camera once, OnOpen refreshes what is
// shown, and OnClose releases the coin counter and turns the camera off.
ShopManager_Russian& Shop() {
    return ShopManager_Russian::Instance();
}

// Values 2 to 4 are the blade, piece and club entries of kTabs.
bool IsTwoPlayerType(ItemType type) {
    const int t = static_cast<int>(type);
    return t >= 2 && t <= 4;
}

// Seats 3 and 4 have no goods of the two-player types.
bool SeatHasNoSuchGoods() {
    // This reads CurrentPlayer, while the seat buttons highlight by CurrentPlayerCount, so code
    // that changes the seat has to set both, as InitListAndShowModel does.
    const int seat = static_cast<int>(Shop().CurrentPlayer);
    return (seat == 3 || seat == 4) && IsTwoPlayerType(Shop().CurrentItem());
}

void ShowPreview(const QVShopInfo* row) {
    // A skin already on show is skipped, so repeated clicks neither rebuild the model nor announce
    // a change that did not happen.
    if (row == nullptr || Shop().IsSameSkin(row->Id())) return;
    Shop().ShowShopModel(row);
    Shop().OnShopChange(row->Id());
}

struct TabLook {
    std::string_view label;
    std::string_view icon;
};
// The array index is the numeric ItemType, so the order must follow the enum: type 3 takes the
// "SHOP.Piece" entry.
constexpr std::array<TabLook, 7> kTabs{{{"SHOP.Car", "Shop/ui_icon_shop_car_1"},
                                        {"SHOP.Tank", "Shop/ui_icon_shop_tanks_1"},
                                        {"SHOP.Blade", "Shop/ui_icon_shop_knife_1"},
                                        {"SHOP.Piece", "Shop/ui_icon_shop_chess_111"},
                                        {"SHOP.Club", "Shop/ui_icon_shop_club_1"},
                                        {"SHOP.Hat", "Shop/ui_icon_shop_hat_1"},
                                        {"SHOP.AIRSHIP", "Common/ui_icon_shop_ship_1"}}};

constexpr engine::Color32 kLabelOff{97, 21, 168, 255};
constexpr engine::Color32 kSeatOff{90, 53, 144, 255};
constexpr engine::Color32 kSeat3On{143, 216, 66, 255};
constexpr engine::Color32 kSeat4On{255, 207, 62, 255};
}  // namespace

// ---- tab ----

void GoodsTypeItem_Russian::BindingComponent() {
    // OnItemRender runs again whenever the list redraws the cell. Without this guard each redraw
    // would subscribe the tab once more, and one change would then call it several times.
    if (haveBinding) return;
    engine::Transform& root = transform();
    BgImage = FindChild<engine::Image>(root, "Background");
    ItemTypeName = FindChild<engine::Text>(root, "Background/Label");
    ItemTypeIcon = FindChild<engine::Image>(root, "Background/ItemTypeIcon");
    toggleOn = FindChild<engine::Image>(root, "Background/ToggleOn");
    toggleDisable = FindChild<engine::Image>(root, "Background/ToggleDisable");
    Base = FindChild<engine::Button>(root, "Background");
    if (Base != nullptr) {
        // A tab copied from a drawn one carries that tab's click: only this tab's own may stay.
        Base->onClick.Clear();
        Base->onClick.Add([this] { OnBaseClick(); });
    }
    ShopManager_Russian& shop = Shop();
    // Each token is stored beside the list that issued it, so OnDestroy can unsubscribe from all
    // five lists in one loop.
    tokens_ = {
        {&shop.OnCurrentItemChange, shop.OnCurrentItemChange.Add([this] { ChangeBgAndTextColor(); })},
        {&shop.Hide2PlayerGoodsType, shop.Hide2PlayerGoodsType.Add([this] { Hide2PlayerGoodsType(); })},
        {&shop.ShowAllPlayerGoodsType, shop.ShowAllPlayerGoodsType.Add([this] { ShowAllPlayerGoodsType(); })},
        {&shop.HideMorePlayerGoodsType,
         shop.HideMorePlayerGoodsType.Add([this] { HideMorePlayerGoodsType(); })},
        {&shop.ShowMorePlayerGoodsType,
         shop.ShowMorePlayerGoodsType.Add([this] { ShowMorePlayerGoodsType(); })},
    };
    haveBinding = true;
}

// The callbacks capture this, so they must leave the service's lists before the tab is gone;
// otherwise the next notification would call into a destroyed object.
void GoodsTypeItem_Russian::OnDestroy() {
    for (auto& [listeners, token] : tokens_) listeners->Remove(token);
    tokens_.clear();
}

// The order matters: IsMorePlayerType is set before the tab subscribes, because the show and hide
// handlers read it, and the widgets are bound before the two Change calls that draw on them. The
// type and screen are stored on every render, so a reused cell takes on its new tab.
void GoodsTypeItem_Russian::OnItemRender(ItemType type, ShopForm_Russian* screen) {
    CachedItemType = type;
    shopForm = screen;
    IsMorePlayerType = !IsTwoPlayerType(type);
    BindingComponent();
    ChangeRender();
    ChangeBgAndTextColor();
}

void GoodsTypeItem_Russian::ChangeRender() {
    const int t = static_cast<int>(CachedItemType);
    // A type without an entry in kTabs leaves the icon and label as they were.
    if (t < 0 || t >= static_cast<int>(kTabs.size())) return;
    const TabLook& look = kTabs[static_cast<std::size_t>(t)];
    if (ItemTypeIcon != nullptr) UIUtils::ReplaceImageAtlasInModules(ItemTypeIcon, look.icon, true);
    if (ItemTypeName != nullptr) {
        appfw::LocalizationComponent* l = GameEntryBase::Localization();
        // With no localization component, or no entry for the key, the key itself is shown, for
        // example "SHOP.Hat".
        ItemTypeName->SetText(l != nullptr && l->HasRawString(look.label) ? l->GetString(look.label)
                                                                          : std::string(look.label));
    }
}

bool GoodsTypeItem_Russian::Interactable() const {
    return Base != nullptr && Base->Interactable();
}

void GoodsTypeItem_Russian::ChangeBgAndTextColor() {
    // A disabled tab keeps its last look, even when the current item type changes.
    if (!Interactable()) return;
    const bool chosen = CachedItemType == Shop().CurrentItem();
    if (toggleOn != nullptr) QVZintraExtension::TrySetActive(&toggleOn->gameObject(), chosen);
    if (ItemTypeName != nullptr)
        ItemTypeName->SetColor(chosen ? engine::Color::white() : engine::Color(kLabelOff));
}

void GoodsTypeItem_Russian::SetInteractable(bool value) {
    if (Base != nullptr) Base->SetInteractable(value);
}

// For type 3 IsMorePlayerType is false, so the tab is locked and its disabled overlay shown; for
// type 0 it stays clickable with the overlay hidden.
void GoodsTypeItem_Russian::Hide2PlayerGoodsType() {
    SetInteractable(IsMorePlayerType);
    if (toggleDisable != nullptr)
        QVZintraExtension::TrySetActive(&toggleDisable->gameObject(), !IsMorePlayerType);
}

void GoodsTypeItem_Russian::ShowAllPlayerGoodsType() {
    SetInteractable(true);
    if (toggleDisable != nullptr) QVZintraExtension::TrySetActive(&toggleDisable->gameObject(), false);
}

// This handler and the next change only clickability and leave the disabled overlay as it is,
// unlike the two above.
void GoodsTypeItem_Russian::HideMorePlayerGoodsType() {
    SetInteractable(!IsMorePlayerType);
}

void GoodsTypeItem_Russian::ShowMorePlayerGoodsType() {
    SetInteractable(IsMorePlayerType);
}

void GoodsTypeItem_Russian::OnBaseClick() {
    // The choice must be stored first, because the seat check on the next line reads the service's
    // current item and not CachedItemType. If seat 3 picks type 2, the type is still recorded, but
    // the grid and preview stay unchanged.
    Shop().SetCurrentItem(CachedItemType);
    if (SeatHasNoSuchGoods()) return;
    ShowGoodsModel();
    if (shopForm != nullptr) shopForm->OnInitScrollList();
}

void GoodsTypeItem_Russian::ShowGoodsModel() {
    if (SeatHasNoSuchGoods()) return;
    // The row the service reports as current comes first. If it has none, the first catalogue row
    // of this tab's type is previewed, and if that is missing too, ShowPreview ignores the null.
    const QVShopInfo* row = Shop().GetCurShopInfo();
    if (row == nullptr) {
        const auto& all = Shop().shopInfoData;
        const auto it = std::find_if(all.begin(), all.end(), [this](const QVShopInfo* r) {
            return r->ItemType == static_cast<int>(CachedItemType);
        });
        if (it != all.end()) row = *it;
    }
    ShowPreview(row);
}

// ---- seat button ----

void ShopPlayerBtnItem_Russian::BindingComponent() {
    // Binding runs once per button, so its three subscriptions are not doubled.
    if (haveBinding) return;
    curBtn = gameObject().GetComponent<engine::Button>();
    normal = gameObject().GetComponent<engine::Image>();
    selected = FindChild<engine::Image>(transform(), "Selected");
    // The marker starts hidden and is shown when OnCurrentPlayerChange finds that this button's
    // seat is the current one.
    if (selected != nullptr) selected->SetEnabled(false);
    ShopManager_Russian& shop = Shop();
    tokens_ = {
        {&shop.OnCurrentPlayerChange, shop.OnCurrentPlayerChange.Add([this] { OnCurrentPlayerChange(); })},
        {&shop.HideMorePlayerBtn, shop.HideMorePlayerBtn.Add([this] { HideMorePlayerBtn(); })},
        {&shop.ShowMorePlayerBtn, shop.ShowMorePlayerBtn.Add([this] { ShowMorePlayerBtn(); })},
    };
    haveBinding = true;
}

// The same duty as in the tab: the stored callbacks point at this button and must be removed
// before it goes.
void ShopPlayerBtnItem_Russian::OnDestroy() {
    for (auto& [listeners, token] : tokens_) listeners->Remove(token);
    tokens_.clear();
}

void ShopPlayerBtnItem_Russian::OnCurrentPlayerChange() {
    // With the count at 2, the button whose proxy is 2 shows its marker and scales to 0.9, while
    // the others drop to 0.8.
    const bool mine = proxy == Shop().CurrentPlayerCount();
    if (selected != nullptr) selected->SetEnabled(mine);
    const float scale = mine ? 0.9f : 0.8f;
    transform().SetLocalScale(engine::Vector3(scale, scale, scale));
}

void ShopPlayerBtnItem_Russian::HideMorePlayerBtn() {
    // Seats 1 and 2 ignore this pair of notifications, so they stay clickable for every item type.
    if (proxy != 3 && proxy != 4) return;
    if (curBtn != nullptr) curBtn->SetInteractable(false);
    if (normal != nullptr) normal->SetColor(kSeatOff);
}

void ShopPlayerBtnItem_Russian::ShowMorePlayerBtn() {
    if (proxy != 3 && proxy != 4) return;
    if (curBtn != nullptr) curBtn->SetInteractable(true);
    if (normal != nullptr) normal->SetColor(proxy == 3 ? kSeat3On : kSeat4On);
}

// ---- screen ----

void ShopForm_Russian::OnInit(const std::any& userData) {
    KRXUGuiForm_Russian::OnInit(userData);
    GameRuningTimeData_Russian::Instance().ClearPlayGameCount();
    m_BtnBack = AddButtonListener("Top/Btn_Back", [this] { OnBackBtnClicked(); });
    engine::Transform& root = transform();
    m_ScorllList = FindChild<ScrollList>(root, "Center/Scroll View");
    m_ScorllList1 = FindChild<ScrollList>(root, "Center/Scroll View1");
    m_CoinBtn = AddButtonListener("Top/CoinContent/Bg", [this] { OnCoinBtnClick(); });
    // The seat buttons are bound before seat 1 is selected below, so their listeners are already
    // in place when the service's count is set.
    InitPlayerBtn();
    ShopManager_Russian& shop = Shop();
    shop.CurrentPlayer = PlayerId::Player1;
    shop.SetCurrentPlayerCount(1);
    shop.SetCurrentItem(ItemType::StarShips);
    Halo = FindChild<engine::Image>(root, "ModelBg/Halo");
    shopItemRender = FindChild<engine::RawImage>(root, "ModelBg/Image");
    // The camera must exist before SetRenderTexture, which returns without doing anything when
    // either the camera or the image is missing.
    shopCam = FindOrCreateModelCamera();
    SetRenderTexture();
}

void ShopForm_Russian::InitPlayerBtn() {
    playerBtns.clear();
    engine::Transform* holder = transform().Find("ModelBg/Btns");
    if (holder == nullptr) {
        QVDebug::LogError("ShopForm: no seat buttons at \"ModelBg/Btns\"");
        return;
    }
    for (std::size_t i = 0; i < holder->ChildCount(); ++i) {
        engine::GameObject& child = holder->GetChild(i)->gameObject();
        auto* button = child.GetComponent<engine::Button>();
        if (button == nullptr) continue;
        // Seats are numbered by the buttons found, not by child index: children of button, plain
        // image, button become seats 1 and 2.
        const int seat = static_cast<int>(playerBtns.size()) + 1;
        playerBtns.push_back(button);
        button->onClick.Add([this, seat] { InitListAndShowModel(seat); });
        auto* item = child.GetComponent<ShopPlayerBtnItem_Russian>();
        if (item == nullptr) item = child.AddComponent<ShopPlayerBtnItem_Russian>();
        // The seat number is set before binding, since the listeners compare against proxy as soon
        // as they are called.
        item->proxy = seat;
        item->BindingComponent();
    }
}

engine::Camera* ShopForm_Russian::FindOrCreateModelCamera() {
    if (engine::GameObject* found = engine::GameObject::Find(kModelCameraName)) {
        // A named object without a camera does not count as found, and a separate object is then
        // created with one.
        if (auto* camera = found->GetComponent<engine::Camera>()) return camera;
    }
    engine::GameObject* object = engine::GameObject::Create(std::string(kModelCameraName));
    // The camera stands 8 units along negative z from the point where the service places its
    // models.
    object->transform().SetPosition(ShopManager_Russian::tmpShopModelPos +
                                    engine::Vector3(0.0f, 0.0f, -8.0f));
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1.6f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    // The zero alpha keeps the area around the model transparent in the texture, so the shop
    // background shows through the preview image.
    camera->SetBackgroundColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    // The mask is every layer except UI, so the shop's own widgets are not filmed into the
    // preview.
    camera->SetCullingMask(~(1 << engine::Layers::NameToLayer("UI")));
    camera->SetDepth(-10.0f);
    return camera;
}

void ShopForm_Russian::SetRenderTexture() {
    if (shopItemRender == nullptr || shopCam == nullptr) return;
    const engine::Vector2 size = shopItemRender->GetRectTransform()->SizeDelta();
    // The texture takes its size from the image's SizeDelta, truncated to whole pixels. The member
    // shares ownership with the camera's target, which keeps the colour texture given to the image
    // alive.
    renderTexture =
        std::make_shared<engine::RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y), 24);
    shopCam->SetTargetTexture(renderTexture);
    shopItemRender->SetTexture(renderTexture->ColorTexture());
}

void ShopForm_Russian::OnOpen(const std::any& userData) {
    KRXUGuiForm_Russian::OnOpen(userData);
    // The origin is cleared on each opening; otherwise a shop once opened from the game list would
    // keep returning there.
    m_FromFormId = UIFormId::Undefined;
    int argument = 0;
    bool given = false;
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, so the
    // argument may be a form id, an item type, a plain int or nothing at all.
    if (const auto* form = std::any_cast<UIFormId>(&userData)) {
        argument = static_cast<int>(*form);
        given = true;
    } else if (const auto* type = std::any_cast<ItemType>(&userData)) {
        argument = static_cast<int>(*type);
        given = true;
    } else if (const auto* value = std::any_cast<int>(&userData)) {
        argument = *value;
        given = true;
    }
    if (given) {
        // From here only the number counts, so a plain int works like the enum value it equals.
        // Other values are ignored and the current item type stays.
        if (argument == static_cast<int>(UIFormId::GameSelectForm)) {
            m_FromFormId = UIFormId::GameSelectForm;
        } else if (argument == static_cast<int>(ItemType::StarShips)) {
            Shop().SetCurrentItem(ItemType::StarShips);
        }
    }
    if (shopCam != nullptr) shopCam->SetEnabled(true);
    OnInitGoodsTypeScrollList();
    // The grid is filled before ShowGoodsModel, which falls back to the first entry of
    // currentShopInfoList when the service has no current row.
    OnInitScrollList();
    // A fade still running is stopped first, so that two tweens never drive the same canvas group
    // and a pending back fade cannot close the reopened screen.
    if (fade_) fade_.Kill();
    if (engine::CanvasGroup* group = m_CanvasGroup.Get())
        fade_ = AniHandle_Russian::Fade(group, 0.0f, 1.2f, 0.2f, 1.0f, 1.0f, {});
    ShowGoodsModel();
    AwardFlyAniManager_Russian::HoldCoinCounter(this, true, true);
    if (PlatformComponent* platform = GameEntry::Platform())
        platform->ShowADs(AdsType::AT_NativeBanner, "na_010", {}, 0, 0);
}

void ShopForm_Russian::OnInitGoodsTypeScrollList() {
    if (m_ScorllList1 == nullptr) return;
    m_ScorllList1->onCellForRowAtIndexPath = [this](int i, engine::Transform* cell, UICell* uiCell) {
        OnSelectGoodsTypeItemRender(i, cell, uiCell);
    };
    // The number of tabs comes from ShopItemTypeDic, but each tab's type comes from
    // ShopIDSortOrder, so the second map needs a key for every index from 0 up to the first map's
    // size.
    m_ScorllList1->SetChildCount(static_cast<int>(Shop().ShopItemTypeDic.size()), true);
    m_ScorllList1->RefreshViewItem();
}

void ShopForm_Russian::InitCurrentShopInfoList() {
    currentShopInfoList.clear();
    datas = Shop().shopInfoData;
    for (const QVShopInfo* row : datas) {
        // Rows keep their catalogue order, and a row pointer that appears twice is listed once.
        if (row->ItemType == static_cast<int>(Shop().CurrentItem()) &&
            std::find(currentShopInfoList.begin(), currentShopInfoList.end(), row) ==
                currentShopInfoList.end())
            currentShopInfoList.push_back(row);
    }
}

void ShopForm_Russian::OnInitScrollList() {
    InitCurrentShopInfoList();
    // With no goods of the current type the grid is not touched. OnSelectItemRender checks its
    // index against the now empty list, so a late redraw of an old cell does nothing.
    if (currentShopInfoList.empty() || m_ScorllList == nullptr) return;
    m_ScorllList->onCellForRowAtIndexPath = [this](int i, engine::Transform* cell, UICell* uiCell) {
        OnSelectItemRender(i, cell, uiCell);
    };
    m_ScorllList->SetChildCount(static_cast<int>(currentShopInfoList.size()), true);
    m_ScorllList->RefreshViewItem();
}

void ShopForm_Russian::OnSelectItemRender(int index, engine::Transform* cell, UICell* /*uiCell*/) {
    if (cell == nullptr || index < 0 || index >= static_cast<int>(currentShopInfoList.size())) return;
    auto* goods = cell->gameObject().GetComponent<GoodsItem_Russian>();
    // Cells gain their goods component on first use and keep it, so later redraws reuse the same
    // one.
    if (goods == nullptr) goods = cell->gameObject().AddComponent<GoodsItem_Russian>();
    const engine::Vector3 coin = m_CoinBtn != nullptr ? m_CoinBtn->transform().Position() : engine::Vector3{};
    // Each goods cell receives the row, a callback into SameTypeItemToggle and the coin button's
    // position, which is the zero vector if that button was not found.
    goods->OnItemRender(
        currentShopInfoList[static_cast<std::size_t>(index)],
        [this](const QVShopInfo* row) { SameTypeItemToggle(row); }, index, coin);
}

void ShopForm_Russian::OnSelectGoodsTypeItemRender(int index, engine::Transform* cell, UICell* /*uiCell*/) {
    if (cell == nullptr) return;
    const auto it = Shop().ShopIDSortOrder.find(index);
    if (it == Shop().ShopIDSortOrder.end()) {
        QVDebug::LogError("ShopForm: no item type at tab " + std::to_string(index));
        return;
    }
    auto* tab = cell->gameObject().GetComponent<GoodsTypeItem_Russian>();
    if (tab == nullptr) tab = cell->gameObject().AddComponent<GoodsTypeItem_Russian>();
    tab->SetIdx(index);
    tab->OnItemRender(static_cast<ItemType>(it->second), this);
}

void ShopForm_Russian::ShowGoodsModel() {
    const QVShopInfo* row = Shop().GetCurShopInfo();
    // The first listed row stands in when the service has no current row; with an empty list the
    // null passes on to ShowPreview, which ignores it.
    if (row == nullptr && !currentShopInfoList.empty()) row = currentShopInfoList.front();
    ShowPreview(row);
}

// The seat is written in both forms before anything is redrawn, because the list and the preview
// read it back from the service.
void ShopForm_Russian::InitListAndShowModel(int seat) {
    Shop().SetCurrentPlayerCount(seat);
    Shop().CurrentPlayer = static_cast<PlayerId>(seat);
    OnInitScrollList();
    ShowGoodsModel();
}

// Keeps at most one item of a type equipped per seat. Other rows of the same type that this seat
// has equipped fall back to owned, while the state of the given row is left alone. The search
// covers datas, the whole catalogue, and not just the grid.
void ShopForm_Russian::SameTypeItemToggle(const QVShopInfo* row) {
    if (row == nullptr) return;
    // Seat 2 uses slot 1. A seat value of 0 gives -1, which becomes a huge unsigned number, so the
    // single upper-bound check below rejects it too.
    const std::size_t seat = static_cast<std::size_t>(static_cast<int>(Shop().CurrentPlayer) - 1);
    if (seat >= static_cast<std::size_t>(ShopManager_Russian::SeatCount)) return;
    bool changed = false;
    for (const QVShopInfo* other : datas) {
        if (other == row || other->ItemType != row->ItemType) continue;
        const auto it = Shop().ShopItemStates.find(std::to_string(other->Id()));
        if (it != Shop().ShopItemStates.end() && it->second[seat] == ItemState::Equipped) {
            it->second[seat] = ItemState::HaveButNotEquipped;
            changed = true;
        }
    }
    // Saving is skipped when nothing was unequipped, but the grid is redrawn either way so the
    // cells show the current states.
    if (changed) Shop().SaveData();
    if (m_ScorllList != nullptr) m_ScorllList->RefreshViewItem();
}

void ShopForm_Russian::OnCoinBtnClick() {
    AwardData_Russian award;
    award.Type = AwardType::Coin;
    award.Count = 500;
    if (m_CoinBtn != nullptr) {
        const engine::Vector3 at = m_CoinBtn->transform().Position();
        award.FlyTargetPos = engine::Vector2(at.x, at.y);
    }
    // The award travels as the form's user data: 500 coins that fly to the coin button's x and y,
    // with z dropped.
    Shell::Open(UIFormId::AdsToReceiveForm, award);
}

void ShopForm_Russian::OnBackBtnClicked() {
    AwardFlyAniManager_Russian::HoldCoinCounter(this, false);
    // The game list is opened before this screen starts to fade, so it is already requested when
    // the shop goes away.
    if (m_FromFormId == UIFormId::GameSelectForm) Shell::Open(UIFormId::GameSelectForm);
    engine::CanvasGroup* group = m_CanvasGroup.Get();
    if (fade_) fade_.Kill();
    if (group != nullptr) {
        // Close runs from the tween's end callback, so killing this fade early also cancels the
        // close. It starts from the present alpha and scale, which avoids a jump if the opening
        // fade was still running.
        fade_ = AniHandle_Russian::Fade(group, group->Alpha(), group->transform().LocalScale().x, 0.2f, 0.0f,
                                        1.2f, [this] { Close(true); });
    } else {
        Close(true);
    }
    // The model is hidden at once and does not wait for the fade. The last seat and skin are then
    // reset, so the next visit does not start from this one's selection.
    Shop().HideShopModel();
    Shop().lastSelectPlayerID = PlayerId::Player0;
    Shop().lastSelectShopID = -1;
}

void ShopForm_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    KRXUGuiForm_Russian::OnUpdate(elapseSeconds, realElapseSeconds);
    // The halo turns by a fixed step on each update, so its speed follows the frame rate and not
    // the elapsed time.
    if (Halo != nullptr) Halo->transform().Rotate(engine::Vector3(0.0f, 0.0f, -1.0f));
}

void ShopForm_Russian::OnClose(bool isShutdown, const std::any& userData) {
    if (fade_) fade_.Kill();
    // The hold is released here as well as in OnBackBtnClicked, because the form can be closed
    // without the back button.
    AwardFlyAniManager_Russian::HoldCoinCounter(this, false);
    KRXUGuiForm_Russian::OnClose(isShutdown, userData);
    // The camera stops rendering while the shop is closed; OnOpen enables it again.
    if (shopCam != nullptr) shopCam->SetEnabled(false);
    if (AnalyticsBase* analytics = GameEntry::Analytics())
        AnalyticsExtension::OneStepNew(*analytics, "Exit_Shop");
    QVNotification::Push(this, Constant::Notification::EID_PRO_MAIN, Constant::Notification::AD_TRYNATIVE);
    QVNotification::Push(this, UGuiFormBase::EID_UI_BASE, Constant::Notification::AD_TRYNATIVE);
}

}  // namespace QV::Main
