// The player's saved profile: coins, tickets, guide and rating flags, best space-shooter round, the coin
// offers' watch-advert counts and the party item cards already used. Saved on every change.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/core/QVEnums.h"

namespace QV::Main {

class PlayerData {
public:
    static constexpr std::string_view SettingName = "PlayerData";
    static constexpr std::string_view UsedItemCardKey = "UseditemCard";
    static constexpr std::string_view UsedItemCardDefault = "0,0,0,0,0,0,0,0";
    static constexpr int ItemCardCount = 8;

    // The stored profile (a new, zeroed one when none is stored or it is unreadable), with InitData run.
    static PlayerData Load();

    int Gold() const { return gold; }
    int Ticket() const { return ticket; }
    int HasRate() const { return hasRate; }
    void SetHasRate(int value);
    int HasFeedBack() const { return hasFeedBack; }
    void SetHasFeedBack(int value);
    int ChessPartyGuide() const { return chessPartyGuide; }
    void SetChessPartyGuide(int value);
    int ChessPrizeCupGuide() const { return chessPrizeCupGuide; }
    void SetChessPrizeCupGuide(int value);
    int SpaceWarBestRound() const { return spaceWarRound; }
    void SetSpaceWarBestRound(int value);

    // Adds num coins, saturating at the 32-bit limits; a negative num is refused (logged).
    void PlusGold(int num);
    // False, nothing changed, when num is negative (logged) or above the balance.
    bool MinusGold(int num);
    void PlusTicket(int num);
    bool MinusTicket(int num);
    // Saves only a better round.
    void SetSWBestRound(int round);

    // Rebuilds the lists that are not stored: the watch-advert counts and the used item cards.
    void InitData();

    int GetAddADTime(int ad) const;
    void AddADTimes(int ad);
    void SetADTimes0(int ad);

    // Card types 0 to 7; None and anything else is refused (logged) and reads as not used.
    void SetUseditemCard(ItemCardType cardType);
    bool GetUseditemCard(ItemCardType cardType) const;

    const std::string& WatchAdTimesStr() const { return watchAdTimesStr; }
    const std::string& UseditemCardStr() const { return useditemCardStr; }
    const std::vector<int>& WatchAdTimes() const { return watchAdTimes; }

    std::function<void()> OnTickValueChange;
    std::function<void()> OnGoldValueChange;

private:
    friend void to_json(nlohmann::json& json, const PlayerData& data);
    friend void from_json(const nlohmann::json& json, PlayerData& data);

    void SetGold(int value);
    void SetTicket(int value);
    void RebuildWatchAdTimesStr();
    void Save() const;

    std::int32_t ticket = 0;
    std::int32_t gold = 0;
    std::int32_t chessPartyGuide = 0;
    std::int32_t chessPrizeCupGuide = 0;
    std::int32_t hasRate = 0;
    std::int32_t hasFeedBack = 0;
    std::string watchAdTimesStr;
    std::string useditemCardStr;
    std::array<int, ItemCardCount> useditemCard{};
    std::int32_t spaceWarRound = 0;
    std::vector<int> watchAdTimes;
    // What the stored form held that could not be read, until Load has kept it aside.
    std::vector<std::string> readProblems_;
};

}  // namespace QV::Main
