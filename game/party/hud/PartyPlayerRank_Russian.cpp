// Rank panels of the party HUDs.
#include "game/party/hud/PartyPlayerRank_Russian.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/core/QVZintraExtension.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/party/hud/PartyHudViews.h"
#include "game/party/party/ChessPartyGameMgr_Russian.h"

namespace QV::Main {

// Fills and shows a seat's result panel. Bind has to run first, since it finds the widgets by
// child name and the setters skip those not found. The prize-cup panel adds a card image whose
// endless pulse is started by SetItem and ended by SetItemOff.
void PartyPlayerRank_Russian::Bind() {
    AddTxt = FindChild<engine::Text>(transform(), "AddTxt");
    PlayerNameTxt = FindChild<engine::Text>(transform(), "PlayerNameTxt");
    Img = FindChild<engine::Image>(transform(), "Img");
    Hat = FindChild<engine::Image>(transform(), "Avatar/Hat");
}

void PartyPlayerRank_Russian::SetRank(int add, int rank) {
    if (AddTxt) AddTxt->SetText("+" + std::to_string(add));
    // A rank outside 0 to 3 keeps the previous image, but the panel is still shown.
    if (rank >= 0 && rank < 4)
        PartyHudViews::SetPartyImage(Img.Get(), ChessPartyGameMgr_Russian::ranksImgPath[rank]);
    gameObject().SetActive(true);
}

void PartyPlayerRank_Russian::SetName(const std::string& name) {
    if (PlayerNameTxt) PlayerNameTxt->SetText(name);
}

void PartyPlayerRank_Russian::SetOff() {
    gameObject().SetActive(false);
}

void PartyPCPlayerRank_Russian::Bind() {
    // The base call finds the shared widgets; without it the inherited setters would have nothing
    // to write to.
    PartyPlayerRank_Russian::Bind();
    FirstItem = FindChild<engine::Image>(transform(), "FirstItem");
}

void PartyPCPlayerRank_Russian::SetItem(std::string_view path) {
    if (!FirstItem) return;
    PartyHudViews::SetPartyImage(FirstItem.Get(), path);
    QVZintraExtension::TrySetActive(&FirstItem->gameObject(), true);
    // The old pulse must end before the scale is reset. The yoyo swings between its starting scale
    // and 1.3, so starting at 1 keeps the full range on a repeated call.
    pulse_.Kill();
    FirstItem->transform().SetLocalScale(engine::Vector3::one());
    // Scaled game time, linked to the panel: it stops with the pause and ends when the panel hides.
    pulse_ = engine::Tweens::DoScale(&FirstItem->transform(), 1.3f, 0.2f)
                 .SetEase(engine::Ease::Linear)
                 .SetLoops(-1, engine::LoopType::Yoyo)
                 .SetLink(&gameObject());
}

void PartyPCPlayerRank_Russian::SetItemOff() {
    pulse_.Kill();
    if (FirstItem) QVZintraExtension::TrySetActive(&FirstItem->gameObject(), false);
}

}  // namespace QV::Main
