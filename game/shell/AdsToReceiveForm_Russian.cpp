// Coin offers.
#include "game/shell/AdsToReceiveForm_Russian.h"

#include <sstream>

#include "framework/core/QVDebug.h"
#include "framework/core/QVDictionaryData.h"
#include "framework/core/QVZintraExtension.h"
#include "framework/ui/UIUtils.h"
#include "game/core/award/AwardFlyAniManager_Russian.h"
#include "game/core/data/GameDataTables.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/pieces/controls/AniHandle_Russian.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/PlayerData.h"
#include "game/shell/MetaRules.h"
#include "game/shell/ShellOpen.h"

namespace QV::Main {

namespace {
// Offers coin packs for watched adverts. The form pairs its cells with the rows above id 100 by
// index in OnInit and fills them in OnOpen; a click on a cell plays an advert, and Grant counts
// the watch and flies the coins once enough are reached. Counts live in the profile or in the
// key-value store, depending on whether ProfileCounterOf knows the row. Callbacks that may outlive
// a cell hold a handle and test it first.
constexpr int kAdvertPackKind = 3;

void Show(engine::Component* c, bool on) {
    if (c != nullptr) QVZintraExtension::TrySetActive(&c->gameObject(), on);
}

// A stream drops trailing zeros, so 2.5 reads "2.5", where std::to_string would give "2.500000".
std::string Decimal(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
}  // namespace

// Saved counts are found by this exact text, such as "AdPackWatches_106". Changing the prefix
// would make existing counts read as 0.
std::string AdsToReceiveForm_Russian::ExtraCounterKey(int packId) {
    return "AdPackWatches_" + std::to_string(packId);
}

// --- cell ---

void ShopItem_Russian::Bind() {
    engine::Transform& root = transform();
    ItemImg = FindChild<engine::Image>(root, "ItemImg");
    ItemIcon = FindChild<engine::Image>(root, "ItemIcon");
    adImg = FindChild<engine::Image>(root, "AdImg");
    disCount = FindChild<engine::Image>(root, "DisCount");
    ItemCount = FindChild<engine::Text>(root, "ItemCount");
    ItemORGCount = FindChild<engine::Text>(root, "ItemORGCount");
    BuyButton = FindChild<engine::Button>(root, "BuyButton");
    ItemPrice = FindChild<engine::Text>(root, "BuyButton/ItemPrice");
}

void ShopItem_Russian::InitComponent(const QVBuyInfo* row) {
    // OnOpen calls this at each opening, so hasInit keeps the listener and texts from being set
    // again. A null row returns before the flag is set, so a later call can still fill the cell.
    if (hasInit || row == nullptr) return;
    hasInit = true;
    buyInfo = row;
    Bind();
    // -1 marks a row without a discount, which hides both the old amount and the badge. A value of
    // 20 shows as "20%".
    const bool discounted = row->Discount != -1;
    Show(ItemORGCount, discounted);
    Show(disCount, discounted);
    if (discounted) {
        if (ItemORGCount != nullptr) ItemORGCount->SetText(Decimal(row->ORGNum));
        if (disCount != nullptr) {
            if (engine::Transform* t = disCount->transform().Find("Txt"))
                if (auto* text = t->gameObject().GetComponent<engine::Text>())
                    text->SetText(std::to_string(row->Discount) + "%");
        }
    }
    Show(adImg, row->Id() > 100);
    // Old listeners go first, so one click leads to one OnBuyClick. Rows of another item type get
    // no listener at all.
    if (BuyButton != nullptr) BuyButton->onClick.Clear();
    if (row->ItemType == kAdvertPackKind) {
        Show(ItemIcon, true);
        Show(ItemCount, true);
        if (ItemCount != nullptr) ItemCount->SetText(std::to_string(row->Num));
        if (row->Id() > 100) ShowProgress();
        if (BuyButton != nullptr) BuyButton->onClick.Add([this] { OnBuyClick(); });
    }
    if (ItemImg != nullptr) UIUtils::ReplaceImageAtlasInModules(ItemImg, row->ItemImg, true);
}

// A negative counter means the profile has no slot for this row, and the key-value store is read
// instead. A missing profile or store counts as 0 watches.
int ShopItem_Russian::Watched() const {
    if (buyInfo == nullptr) return 0;
    const int counter = MetaRules::ProfileCounterOf(buyInfo->Id());
    if (counter >= 0) {
        const PlayerData* profile = GameRuningTimeData_Russian::Instance().PlayerData.get();
        return profile != nullptr ? profile->GetAddADTime(counter) : 0;
    }
    QVDictionaryData* store = QVDictionaryData::Instance();
    return store != nullptr ? store->GetInt(AdsToReceiveForm_Russian::ExtraCounterKey(buyInfo->Id()), 0) : 0;
}

// Needs buyInfo to be set, which OnBuyClick has checked before Grant can run.
void ShopItem_Russian::SetWatched(int count) {
    const int counter = MetaRules::ProfileCounterOf(buyInfo->Id());
    if (counter >= 0) {
        PlayerData* profile = GameRuningTimeData_Russian::Instance().PlayerData.get();
        if (profile == nullptr) return;
        // The profile is reset to zero or stepped up one call at a time: going from 1 to 2 takes
        // one step if each adds one. A nonzero count below the stored one changes nothing, and the
        // loop ends only because AddADTimes raises the value it reads.
        if (count == 0) {
            profile->SetADTimes0(counter);
        } else {
            while (profile->GetAddADTime(counter) < count) profile->AddADTimes(counter);
        }
        return;
    }
    if (QVDictionaryData* store = QVDictionaryData::Instance())
        store->SetValue(AdsToReceiveForm_Russian::ExtraCounterKey(buyInfo->Id()), count);
}

void ShopItem_Russian::ShowProgress() {
    if (ItemPrice != nullptr && buyInfo != nullptr)
        ItemPrice->SetText(MetaRules::OfferProgressText(Watched(), buyInfo->AdTimes));
}

// The button's interactable flag doubles as the lock against a second advert. It is taken after
// the offline check, so an offline click leaves the button usable.
void ShopItem_Russian::OnBuyClick() {
    if (buyInfo == nullptr || (BuyButton != nullptr && !BuyButton->Interactable())) return;
    if (Shell::OfflineWithNotice()) return;
    if (BuyButton != nullptr) BuyButton->SetInteractable(false);
    // The advert may finish after the cell is gone, so the callback holds a handle rather than
    // this.
    engine::Handle<ShopItem_Russian> self(this);
    Shell::ShowRewardVideo([self](CallBackStatus status) {
        ShopItem_Russian* cell = self.Get();
        if (cell == nullptr) return;
        if (status == CallBackStatus::CALL_SUCCESS) {
            cell->Grant();
            return;
        }
        // Every status but success lands here: no watch is counted and the button is released.
        Shell::ShowAdNotReady();
        if (cell->BuyButton != nullptr) cell->BuyButton->SetInteractable(true);
    });
}

void ShopItem_Russian::Grant() {
    Shell::SendGameEvent("Main_Open_COINREWARD_show");
    const MetaRules::OfferWatch watch = MetaRules::CountWatch(Watched(), buyInfo->AdTimes);
    // The new count is saved before ShowProgress, which reads it back through Watched. Packs that
    // need fewer than two adverts store no count.
    if (buyInfo->AdTimes >= 2) SetWatched(watch.counter);
    if (buyInfo->Id() > 100) ShowProgress();
    // A watch that does not complete the pack frees the button at once. After a paying one it
    // stays locked until CoinFly runs its callback.
    if (!watch.pays) {
        if (BuyButton != nullptr) BuyButton->SetInteractable(true);
        return;
    }
    const engine::Vector3 from = transform().Position();
    engine::Handle<ShopItem_Russian> self(this);
    AwardFlyAniManager_Russian::CoinFly(
        {from.x, from.y}, buyInfo->Num,
        [self] {
            ShopItem_Russian* cell = self.Get();
            if (cell != nullptr && cell->BuyButton != nullptr) cell->BuyButton->SetInteractable(true);
        },
        false);
}

// --- screen ---

void AdsToReceiveForm_Russian::OnInit(const std::any& userData) {
    KRXUGuiForm_Russian::OnInit(userData);
    AddButtonListener("Top/Btn_Back", [this] { OnBackClick(); });
    // Both lists are rebuilt from empty, so a repeated init does not double their entries.
    buyInfoList.clear();
    for (const QVBuyInfo* row : GameDataTables::Rows<QVBuyInfo>()) {
        if (row->Id() > 100) buyInfoList.push_back(row);
    }
    AllItemList.clear();
    if (engine::Transform* holder = FindChildTransform(transform(), "Center/ItemHolder")) {
        for (std::size_t i = 0; i < holder->ChildCount(); ++i) {
            if (auto* cell = holder->GetChild(i)->gameObject().GetComponent<ShopItem_Russian>())
                AllItemList.push_back(cell);
        }
    }
    // OnOpen reads both lists with the same index, so cells must not outnumber rows. With 6 cells
    // and 5 rows the last cell is hidden and dropped; with more rows than cells the last rows are
    // not shown.
    if (AllItemList.size() > buyInfoList.size()) {
        QVDebug::LogError("AdsToReceiveForm: " + std::to_string(AllItemList.size()) + " cells for " +
                          std::to_string(buyInfoList.size()) + " advert packs; the extra cells are hidden");
        for (std::size_t i = buyInfoList.size(); i < AllItemList.size(); ++i)
            QVZintraExtension::TrySetActive(&AllItemList[i]->gameObject(), false);
        AllItemList.resize(buyInfoList.size());
    }
}

void AdsToReceiveForm_Russian::OnOpen(const std::any& userData) {
    KRXUGuiForm_Russian::OnOpen(userData);
    // The pointer form of any_cast gives null for another type instead of throwing, and awardData
    // then keeps its former value.
    if (const auto* award = std::any_cast<AwardData_Russian>(&userData)) awardData = *award;
    // Kills a fade still running from OnBackClick, then restores alpha and scale; otherwise a
    // reopened form could keep the look of its closing fade or be closed by the old callback.
    if (fade_) fade_.Kill();
    if (engine::CanvasGroup* group = m_CanvasGroup.Get()) {
        group->SetAlpha(1.0f);
        group->transform().SetLocalScale(engine::Vector3::one());
    }
    for (std::size_t i = 0; i < AllItemList.size(); ++i) AllItemList[i]->InitComponent(buyInfoList[i]);
    AwardFlyAniManager_Russian::HoldCoinCounter(this, true);
    AwardFlyAniManager_Russian::ActiveAddBtn(false);
}

// Undoes the coin counter hold and the hidden add button set in OnOpen. The fade is killed first,
// so its end cannot call Close on a form already closed.
void AdsToReceiveForm_Russian::OnClose(bool isShutdown, const std::any& userData) {
    if (fade_) fade_.Kill();
    KRXUGuiForm_Russian::OnClose(isShutdown, userData);
    AwardFlyAniManager_Russian::HoldCoinCounter(this, false);
    AwardFlyAniManager_Russian::ActiveAddBtn(true);
}

void AdsToReceiveForm_Russian::OnBackClick() {
    engine::CanvasGroup* group = m_CanvasGroup.Get();
    // Without a canvas group there is nothing to fade, so the form closes directly.
    if (group == nullptr) {
        Close(true);
        return;
    }
    // A second press replaces the running fade and starts from the current alpha and scale, so the
    // picture does not jump and the first fade's Close is dropped.
    if (fade_) fade_.Kill();
    fade_ = AniHandle_Russian::Fade(group, group->Alpha(), group->transform().LocalScale().x, 0.2f, 0.0f,
                                    1.4f, [this] { Close(true); });
}

}  // namespace QV::Main
