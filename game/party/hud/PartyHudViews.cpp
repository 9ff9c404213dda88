// Card looks, hats, avatars and texts of the party's forms.
#include "game/party/hud/PartyHudViews.h"

#include "appfw/localization/LocalizationComponent.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVZintraExtension.h"
#include "framework/ui/UIUtils.h"
#include "game/core/services/ShopManager_Russian.h"
#include "game/party/party/ChessPartyGameMgr_Russian.h"

namespace QV::Main {

// Fills the widgets of the party's forms from the localization, shop and card tables. The
// functions keep no state: each call looks up the current language, shop or card row and writes to
// the widget it is given. Missing widgets, rows or texts are tolerated, by leaving things as they
// are or by falling back to the key.
std::string PartyHudViews::Localized(std::string_view key) {
    appfw::LocalizationComponent* localization = GameEntryBase::Localization();
    if (localization != nullptr && localization->HasRawString(key)) return localization->GetString(key);
    return std::string(key);
}

void PartyHudViews::SetPartyImage(engine::Image* image, std::string_view sprite) {
    // An empty name leaves the current picture in place.
    if (image == nullptr || sprite.empty()) return;
    UIUtils::ReplaceImageInAtlas(image, std::string(Atlas) + "/" + std::string(sprite), false);
}

void PartyHudViews::SetAvatar(engine::Image* image, int seat) {
    // Guards the path table, which is read for seats 0 to 3 only.
    if (image == nullptr || seat < 0 || seat > 3) return;
    UIUtils::ReplaceImageInAtlas(
        image, std::string("Common_InGame/") + ChessPartyGameMgr_Russian::m_PlayerImgPath[seat], false);
}

void PartyHudViews::ChangeHat(engine::Image* image, int seat) {
    if (image == nullptr) return;
    const int people = ChessPartyGameMgr_Russian::Instance().HumanPlayerNum;
    const std::string icon = ShopManager_Russian::Instance().GetHatIconPath(seat, people);
    // An empty path means no hat. The whole object is hidden, which is why the other path must
    // switch it on again.
    if (icon.empty()) {
        QVZintraExtension::TrySetActive(&image->gameObject(), false);
        return;
    }
    QVZintraExtension::TrySetActive(&image->gameObject(), true);
    UIUtils::ReplaceImageInAtlas(image, "ShopItem/" + icon, false);
}

void PartyHudViews::ReplaceCardView(ItemCard& card, ItemCardType type) {
    const PartyCardRow* row = ChessPartyGameMgr_Russian::Instance().GetItemCardInfo(static_cast<int>(type));
    // An unknown card keeps the look it had before.
    if (row == nullptr) return;
    SetPartyImage(card.CardImg.Get(), row->CardImgPath);
    SetPartyImage(card.ItemImg.Get(), row->ItemImgPath);
    // The row holds a text key, so the name follows the language at the time of the call.
    if (card.NameTxt) card.NameTxt->SetText(Localized(row->Name));
}

std::string PartyHudViews::CardName(ItemCardType type) {
    const PartyCardRow* row = ChessPartyGameMgr_Russian::Instance().GetItemCardInfo(static_cast<int>(type));
    // An unknown card gives an empty string rather than a key.
    return row != nullptr ? Localized(row->Name) : std::string();
}

std::string PartyHudViews::CardInstructions(ItemCardType type) {
    const PartyCardRow* row = ChessPartyGameMgr_Russian::Instance().GetItemCardInfo(static_cast<int>(type));
    return row != nullptr ? Localized(row->Instructions) : std::string();
}

}  // namespace QV::Main
