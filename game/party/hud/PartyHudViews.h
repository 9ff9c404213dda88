// What the party's forms share to show seats and cards: the card widgets record, its look from the card
// table, seat hats and localized texts.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/party/party/PartyTypes.h"

namespace QV::Main {

// A card's widgets, on the prize-cup HUD and in the card shop.
struct ItemCard {
    engine::Handle<engine::Transform> Trans;
    engine::Handle<engine::Button> Btn;
    engine::Handle<engine::Image> ItemImg;
    engine::Handle<engine::Image> CardImg;
    engine::Handle<engine::Text> StarsTxt;
    engine::Handle<engine::Text> NameTxt;
};

class PartyHudViews {
public:
    static constexpr const char* Atlas = "ChessPartyGame";

    // The text of a key in the current language, or the key itself.
    static std::string Localized(std::string_view key);
    // An image of the party atlas by sprite name.
    static void SetPartyImage(engine::Image* image, std::string_view sprite);
    // The seat's avatar (atlas "Common_InGame").
    static void SetAvatar(engine::Image* image, int seat);
    // The seat's hat from the shop, or the image hidden when it wears none.
    static void ChangeHat(engine::Image* image, int seat);
    // The card's face, picture and localized name from its table row.
    static void ReplaceCardView(ItemCard& card, ItemCardType type);
    static std::string CardName(ItemCardType type);
    static std::string CardInstructions(ItemCardType type);
};

}  // namespace QV::Main
