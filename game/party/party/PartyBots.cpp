// Computer seats' choices and the move stand-in that times them.
#include "game/party/party/PartyBots.h"

namespace QV::Main {

bool PartyBots::CardNeedsTarget(ItemCardType type) {
    return type != ItemCardType::GetStars && type != ItemCardType::Shield && type != ItemCardType::None;
}

// Lists every seat but the user's and draws one: with four players and user 2 the draw is among 0,
// 1 and 3. Returns -1 when there is nobody else, which UseCard handles.
int PartyBots::PickTarget(PartyRandom& rng, int user, int playerNum) {
    std::vector<int> others;
    for (int s = 0; s < playerNum; ++s) {
        if (s != user) others.push_back(s);
    }
    if (others.empty()) return -1;
    return others[static_cast<std::size_t>(rng.Range(0, static_cast<int>(others.size()) - 1))];
}

// A row's index is also its card type, hence the cap at ItemCardTypeCount. With 5 stars and prices
// of 3, 6 and 5, the draw is between cards 0 and 2. None means nothing can be afforded.
ItemCardType PartyBots::PickShopCard(PartyRandom& rng, const std::vector<PartyCardRow>& rows, int stars) {
    std::vector<int> affordable;
    for (std::size_t i = 0; i < rows.size() && i < static_cast<std::size_t>(ItemCardTypeCount); ++i) {
        if (rows[i].Prize <= stars) affordable.push_back(static_cast<int>(i));
    }
    if (affordable.empty()) return ItemCardType::None;
    return static_cast<ItemCardType>(
        affordable[static_cast<std::size_t>(rng.Range(0, static_cast<int>(affordable.size()) - 1))]);
}

// Turns the party's messages into delayed moves on the manager's timers. The game can move on
// during a delay, so the delayed steps for rolls and the mini-game check the process again before
// acting.
void PartyAutoPilot::OnMessage(const PartyMessage& message) {
    const std::string& name = message.Name;
    if (name == PartyMessages::SetOrder) {
        for (int s = 0; s < mgr_.PlayerNum; ++s) {
            // Each seat draws its own delay, so the seats need not roll in seat order.
            mgr_.Timers().After(PartyBots::OpeningRollDelay(mgr_.Random()), [this, s] { OpeningRoll(s); });
        }
    } else if (name == PartyMessages::StartRound) {
        const int seat = message.Value;
        mgr_.Timers().After(PartyBots::TurnRollDelay(mgr_.Random()), [this, seat] { TurnRoll(seat); });
    } else if (name == PartyMessages::StartMiniGame) {
        mgr_.Timers().After(PartyBots::MiniGameBannerTime, [this] {
            if (mgr_.NowGameProcess != PartyProcess::MiniMatch) return;
            if (mgr_.CurMode == ChassGameMode::EndPoint) {
                mgr_.StartEPMiniGame();
            } else {
                mgr_.StartPCMiniGame();
            }
        });
    } else if (name == PartyMessages::UsingItem) {
        UseCard(static_cast<ItemCardType>(message.Value));
    }
}

void PartyAutoPilot::OnFormOpened(int formId, int intArg, const std::string& textArg) {
    if (formId == PartyForms::CardShop) {
        const int seat = intArg;
        mgr_.Timers().After(PartyBots::ShopDelay, [this, seat] {
            if (mgr_.NowGameProcess != PartyProcess::ItemShopping) return;
            const auto* d = mgr_.GetPlayerData(seat);
            // Without card rows or seat data the choice falls to None, which passes the turn on
            // instead of stalling in the shop.
            const ItemCardType card =
                mgr_.ItemCardInfos && d
                    ? PartyBots::PickShopCard(mgr_.Random(), *mgr_.ItemCardInfos, d->CurStarNum)
                    : ItemCardType::None;
            if (card == ItemCardType::None) {
                mgr_.NextPlayerRound();
            } else {
                UseCard(card);
            }
        });
    } else if (textArg == PartyMessages::MiniGameOverArg) {
        mgr_.Timers().After(PartyBots::RanksShowTime, [this, formId] {
            if (formId == PartyForms::PrizeCupHud) {
                // The winner of the mini-game uses a card before its turn.
                const ItemCardType card = mgr_.DrawItemCard();
                if (card != ItemCardType::None) {
                    // Set before UseCard, whose delayed step reads the process: outside
                    // ItemShopping the card is played without being bought. The early return
                    // leaves the round unstarted here.
                    mgr_.NowGameProcess = PartyProcess::P1stItemUsing;
                    UseCard(card);
                    return;
                }
            }
            mgr_.StartPlayerRound(mgr_.GetNowPlayerID());
        });
    }
}

void PartyAutoPilot::OpeningRoll(int seat) {
    if (mgr_.NowGameProcess != PartyProcess::SetOrder) return;
    // The rolls made so far are passed in so that this one can differ from them, and the result
    // goes into the seat's own slot.
    mgr_.NowPlayersOrder[static_cast<std::size_t>(seat)] =
        mgr_.GetRollDiceNumUNSame(mgr_.NormalDiceNums, mgr_.NowPlayersOrder);
    // Checked after each roll, so whichever seat rolls last starts the ordering.
    if (mgr_.ChackAllPlayerSetOrderDice()) {
        mgr_.Timers().After(PartyBots::SetOrderAfterLastRoll, [this] {
            if (mgr_.NowGameProcess == PartyProcess::SetOrder) mgr_.SetPlayerOrder();
        });
    }
}

void PartyAutoPilot::TurnRoll(int seat) {
    // Drops a roll whose turn has already passed to another seat or whose process has changed.
    if (mgr_.NowGameProcess != PartyProcess::Chessing || mgr_.GetNowPlayerID() != seat) return;
    int steps;
    if (mgr_.ChackPlayerTurtle(seat)) {
        steps = 1;
    } else {
        // Only the end-point mode helps the last player, by drawing from CheatDiceNums.
        const bool catchUp = mgr_.CurMode == ChassGameMode::EndPoint && mgr_.GetIsNowLastPlayer();
        steps = mgr_.GetRollDiceNum(catchUp ? mgr_.CheatDiceNums : mgr_.NormalDiceNums);
    }
    // Added after the turtle rule, so a turtled pawn with an extra of 2 walks 3 squares.
    steps += mgr_.GetExtAddDiceNum();
    mgr_.NowDiceNum = steps;
    lastRoll_ = steps;
    mgr_.RollDiceFin(steps, {}, PartyBots::RollWalkDelay);
}

void PartyAutoPilot::UseCard(ItemCardType type) {
    // The user is fixed now, while the target is drawn only after the delay.
    const int user = mgr_.GetNowPlayerID();
    const bool targeted = PartyBots::CardNeedsTarget(type);
    mgr_.Timers().After(
        targeted ? PartyBots::TargetPickDelay : PartyBots::SelfCardDelay, [this, type, user, targeted] {
            int target = targeted ? PartyBots::PickTarget(mgr_.Random(), user, mgr_.PlayerNum) : user;
            // With no other seat to aim at, the card goes to its own user.
            if (target < 0) target = user;
            // Buying comes before use and happens only in the shop, so a card won in a mini-game
            // skips it.
            if (mgr_.NowGameProcess == PartyProcess::ItemShopping)
                mgr_.OnBuyAndUseItem(static_cast<int>(type));
            mgr_.UseItemCard(static_cast<int>(type), user, target);
        });
}

}  // namespace QV::Main
