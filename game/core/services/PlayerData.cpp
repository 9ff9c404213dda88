// Profile arithmetic, its stored JSON form and the rebuilding of its derived lists.
#include "game/core/services/PlayerData.h"

#include <cmath>
#include <limits>
#include <optional>

#include "appfw/datatable/DataTableParse.h"
#include "appfw/setting/SettingComponent.h"
#include "engine/core/Invariant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/SettingObjectStore.h"

namespace QV::Main {
namespace {

// Keeps the player's profile in memory and stores it as JSON after each change. Load reads the
// JSON, sets aside a copy when a count was unreadable, and then lets InitData turn the comma texts
// into lists. The setters change a field, save, and for coins and tickets notify a listener
// afterwards. The used item cards live under a setting key of their own, outside the profile JSON.
// Both comma texts are rebuilt from their lists after a change, so text and list stay in step.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    // The sum is taken in 64 bits because signed 32-bit overflow is undefined. For example
    // 2147483600 + 100 gives 2147483700, which comes back as 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

// Every non-empty item of a comma list as an integer; nothing when one is not an integer.
std::optional<std::vector<std::pair<std::size_t, int>>> ParseCommaList(std::string_view text) {
    // Each value carries its place in the text, and empty items still count as places: "1,,3,"
    // gives (0, 1) and (2, 3).
    std::vector<std::pair<std::size_t, int>> items;
    std::size_t position = 0;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        // Skipping empty items is what lets the texts of JoinWithTrailingCommas be read back,
        // since they end with a comma.
        if (!item.empty()) {
            const auto value = appfw::ParseInt32(item);
            if (!value) return std::nullopt;
            items.emplace_back(position, *value);
        }
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
        ++position;
    }
    return items;
}

// Writes a comma after the last value too, so 0, 3, 0 becomes "0,3,0,".
std::string JoinWithTrailingCommas(const auto& values) {
    std::string text;
    for (int value : values) text += std::to_string(value) + ",";
    return text;
}

// Keeps the array index within bounds, because an enum variable can hold a number outside the card
// types.
bool ValidCard(ItemCardType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < PlayerData::ItemCardCount;
}

}  // namespace

void to_json(nlohmann::json& json, const PlayerData& data) {
    // These keys are the stored format and must match the ones from_json looks up. A renamed key
    // would make existing profiles read that field as its default.
    json = {{"SpaceWarBestRound", data.spaceWarRound},
            {"HasRate", data.hasRate},
            {"HasFeedBack", data.hasFeedBack},
            {"Gold", data.gold},
            {"Ticket", data.ticket},
            {"ChessPartyGuide", data.chessPartyGuide},
            {"ChessPrizeCupGuide", data.chessPrizeCupGuide},
            {"watchAdTimesStr", data.watchAdTimesStr}};
}

namespace {

// A stored count as the number it says, whatever JSON type holds it ("930", 930.0); none when it is not a
// whole number from 0 to the 32-bit limit.
std::optional<std::int32_t> StoredCount(const nlohmann::json& value) {
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    double number = 0.0;
    if (value.is_number_integer()) {
        // Unsigned values are tested as uint64 first, because one above the int64 limit would turn
        // negative in a signed read.
        if (value.is_number_unsigned()) {
            const auto u = value.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(kMax)) return std::nullopt;
            return static_cast<std::int32_t>(u);
        }
        const auto i = value.get<std::int64_t>();
        if (i < 0 || i > static_cast<std::int64_t>(kMax)) return std::nullopt;
        return static_cast<std::int32_t>(i);
    }
    if (value.is_number_float()) {
        number = value.get<double>();
    } else if (value.is_string()) {
        const std::string text = value.get<std::string>();
        std::int64_t whole = 0;
        // The integer form is tried first; text such as "930.0" then goes through the double
        // parser and the whole-number test at the end.
        if (engine::TryParseInt64(text, whole)) {
            if (whole < 0 || whole > static_cast<std::int64_t>(kMax)) return std::nullopt;
            return static_cast<std::int32_t>(whole);
        }
        if (!engine::TryParseDouble(text, number)) return std::nullopt;
    } else if (value.is_boolean()) {
        return value.get<bool>() ? 1 : 0;
    } else {
        return std::nullopt;
    }
    // The range is tested before the cast, since converting a double outside the 32-bit range is
    // undefined. 930.0 passes; 930.5, -1.0 and NaN do not.
    if (!std::isfinite(number) || number < 0.0 || number > kMax || std::trunc(number) != number) return std::nullopt;
    return static_cast<std::int32_t>(number);
}

}  // namespace

void from_json(const nlohmann::json& json, PlayerData& data) {
    // An absent key leaves the field's default and is no problem. A present but unreadable value
    // also leaves the field alone, but is noted for Load.
    const auto integer = [&json, &data](const char* key, std::int32_t& out) {
        const auto it = json.find(key);
        if (it == json.end()) return;
        if (const auto count = StoredCount(*it)) {
            out = *count;
            return;
        }
        data.readProblems_.push_back(std::string(key) + " " + it->dump() + " is not a count from 0 to " +
                                     std::to_string(std::numeric_limits<std::int32_t>::max()));
    };
    integer("SpaceWarBestRound", data.spaceWarRound);
    integer("HasRate", data.hasRate);
    integer("HasFeedBack", data.hasFeedBack);
    integer("Gold", data.gold);
    integer("Ticket", data.ticket);
    integer("ChessPartyGuide", data.chessPartyGuide);
    integer("ChessPrizeCupGuide", data.chessPrizeCupGuide);
    const auto text = json.find("watchAdTimesStr");
    // A value that is not text is passed over; the field then stays empty and InitData fills in
    // the zeros.
    if (text != json.end() && text->is_string()) data.watchAdTimesStr = text->get<std::string>();
}

PlayerData PlayerData::Load() {
    PlayerData data = SettingObjectStore::Read<PlayerData>(SettingName);
    if (!data.readProblems_.empty()) {
        // The field reads as 0; the stored text is kept aside before any save can write over it.
        std::string problem;
        for (const std::string& one : data.readProblems_) problem += (problem.empty() ? "" : "; ") + one;
        SettingObjectStore::KeepCopy(SettingName, problem + "; read as 0");
        // Cleared so that the returned profile no longer carries problems already dealt with.
        data.readProblems_.clear();
    }
    // Runs after the JSON is read, because it parses watchAdTimesStr.
    data.InitData();
    return data;
}

void PlayerData::Save() const {
    appfw::SettingComponent* setting = GameEntryBase::Setting();
    // Write puts the profile under its key, and the component's Save follows. Without a setting
    // component that second step is skipped.
    SettingObjectStore::Write(SettingName, *this);
    if (setting != nullptr) setting->Save();
}

void PlayerData::SetGold(int value) {
    gold = value;
    // Saved before the callback, so a listener that reads the balance or the store finds the new
    // value.
    Save();
    if (OnGoldValueChange) OnGoldValueChange();
}

void PlayerData::SetTicket(int value) {
    ticket = value;
    Save();
    if (OnTickValueChange) OnTickValueChange();
}

void PlayerData::SetHasRate(int value) {
    hasRate = value;
    Save();
}
void PlayerData::SetHasFeedBack(int value) {
    hasFeedBack = value;
    Save();
}
void PlayerData::SetChessPartyGuide(int value) {
    chessPartyGuide = value;
    Save();
}
void PlayerData::SetChessPrizeCupGuide(int value) {
    chessPrizeCupGuide = value;
    Save();
}
void PlayerData::SetSpaceWarBestRound(int value) {
    spaceWarRound = value;
    Save();
}

void PlayerData::PlusGold(int num) {
    if (num < 0) {
        QVDebug::Error("PlusGold refused a negative amount " + std::to_string(num));
        return;
    }
    // SetGold saves and notifies even when num is 0 or the balance is already at the limit.
    SetGold(SaturatingAdd(gold, num));
}

bool PlayerData::MinusGold(int num) {
    if (num < 0) {
        QVDebug::Error("MinusGold refused a negative amount " + std::to_string(num));
        return false;
    }
    // A balance too small is an ordinary answer and is not logged. With 300 coins, 500 is refused
    // and 300 leaves 0.
    if (gold < num) return false;
    SetGold(gold - num);
    return true;
}

void PlayerData::PlusTicket(int num) {
    if (num < 0) {
        QVDebug::Error("PlusTicket refused a negative amount " + std::to_string(num));
        return;
    }
    SetTicket(SaturatingAdd(ticket, num));
}

bool PlayerData::MinusTicket(int num) {
    if (num < 0) {
        QVDebug::Error("MinusTicket refused a negative amount " + std::to_string(num));
        return false;
    }
    // Checked before the subtraction, so a spend cannot take the tickets below zero.
    if (ticket < num) return false;
    SetTicket(ticket - num);
    return true;
}

void PlayerData::SetSWBestRound(int round) {
    // An equal round is not better and causes no save.
    if (round > spaceWarRound) SetSpaceWarBestRound(round);
}

void PlayerData::InitData() {
    watchAdTimes.clear();
    // Empty text and unparsable text both end as no counts; only the second is logged.
    const auto counts = watchAdTimesStr.empty() ? std::nullopt : ParseCommaList(watchAdTimesStr);
    if (!watchAdTimesStr.empty() && !counts) {
        QVDebug::Error("watchAdTimesStr '" + watchAdTimesStr + "' is not a list of counts; reset to zeros");
    }
    if (!counts) {
        watchAdTimesStr = "0,0,0,0,0";
        watchAdTimes.assign(5, 0);
    } else {
        // Values are appended without regard to position, so a gap closes up: "1,,3" becomes the
        // two counts 1 and 3.
        for (const auto& [position, value] : *counts) watchAdTimes.push_back(value);
    }

    // Zeroed first, so that cards missing from a short text, or all of them after an early return,
    // read as unused.
    useditemCard.fill(0);
    appfw::SettingComponent* setting = GameEntryBase::Setting();
    useditemCardStr = setting != nullptr ? setting->GetString(UsedItemCardKey, UsedItemCardDefault)
                                         : std::string(UsedItemCardDefault);
    const auto cards = ParseCommaList(useditemCardStr);
    if (!cards) {
        QVDebug::Error("UseditemCard '" + useditemCardStr + "' is not a list of numbers; read as unused");
        useditemCardStr = UsedItemCardDefault;
        return;
    }
    for (const auto& [position, value] : *cards) {
        // Here the position does matter: the text's place is the card type. Places beyond the
        // eighth are ignored.
        if (position < useditemCard.size()) useditemCard[position] = value;
    }
}

int PlayerData::GetAddADTime(int ad) const {
    // An index outside the list reads as 0 instead of failing, also when the stored list was
    // short.
    return ad >= 0 && static_cast<std::size_t>(ad) < watchAdTimes.size() ? watchAdTimes[ad] : 0;
}

void PlayerData::RebuildWatchAdTimesStr() {
    watchAdTimesStr = JoinWithTrailingCommas(watchAdTimes);
    QVDebug::Log(watchAdTimesStr);
    Save();
}

void PlayerData::AddADTimes(int ad) {
    // With counts 0, 2, 0, 0, 0 and ad 1 the text becomes "0,3,0,0,0,". An index outside the list
    // changes no count, but the text is still rebuilt and saved.
    if (ad >= 0 && static_cast<std::size_t>(ad) < watchAdTimes.size()) ++watchAdTimes[ad];
    RebuildWatchAdTimesStr();
}

void PlayerData::SetADTimes0(int ad) {
    if (ad >= 0 && static_cast<std::size_t>(ad) < watchAdTimes.size()) watchAdTimes[ad] = 0;
    RebuildWatchAdTimesStr();
}

void PlayerData::SetUseditemCard(ItemCardType cardType) {
    if (!ValidCard(cardType)) {
        QVDebug::Error("SetUseditemCard refused card type " + std::to_string(static_cast<int>(cardType)));
        return;
    }
    useditemCard[static_cast<std::size_t>(cardType)] = 1;
    useditemCardStr = JoinWithTrailingCommas(useditemCard);
    // Without a setting component the card counts as used in memory only.
    if (appfw::SettingComponent* setting = GameEntryBase::Setting()) {
        setting->SetString(UsedItemCardKey, useditemCardStr);
        setting->Save();
    }
}

bool PlayerData::GetUseditemCard(ItemCardType cardType) const {
    if (!ValidCard(cardType)) {
        QVDebug::Error("GetUseditemCard refused card type " + std::to_string(static_cast<int>(cardType)));
        return false;
    }
    // Only the exact value 1 means used; another stored number, such as 2, reads as unused.
    return useditemCard[static_cast<std::size_t>(cardType)] == 1;
}

}  // namespace QV::Main
