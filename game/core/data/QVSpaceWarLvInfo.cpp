// Text and byte forms of a SpaceWarLvInfo row, with its list cells checked.
#include "game/core/data/QVSpaceWarLvInfo.h"

#include <charconv>

#include "framework/core/QVDebug.h"
#include "game/core/data/RowFields.h"

namespace QV::Main {

namespace {

// Loads a SpaceWarLvInfo row and turns its two list cells into numbers. Both ParseDataRow
// overloads go through Read, which takes the raw fields first and then has ReadLists fill Spawns
// and Weapons. The helpers split a cell at its separator and accept a piece only when, blanks
// aside, it is one whole integer. The first bad value refuses the whole row.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool ToInt(std::string_view s, int& out) {
    s = Trim(s);
    if (s.empty()) return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The end check refuses trailing characters: "3x" parses as 3 but stops before the x.
    return ec == std::errc() && end == s.data() + s.size();
}

template <class F>
void Split(std::string_view s, char sep, F&& piece) {
    size_t start = 0;
    while (true) {
        const size_t at = s.find(sep, start);
        // A cell with n separators gives n + 1 pieces, so an empty cell gives one empty piece and
        // a trailing separator gives an empty last one.
        piece(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return;
        start = at + 1;
    }
}

}  // namespace

template <class Reader>
bool QVSpaceWarLvInfo::Read(Reader& r) {
    r.Int(LevelTime).Float(LvEnemySPTime).Text(LvEnemySpownData).Text(LvWeponData).Int(LvCOOPLaser);
    // Must come before ReadLists, which needs the cells read and puts m_Id in its messages.
    if (!r.Done(m_Id)) return false;
    std::string error;
    if (!ReadLists(error)) {
        QVDebug::Error(std::string(TableName) + ": " + error + "; the row is refused");
        return false;
    }
    return true;
}

bool QVSpaceWarLvInfo::ReadLists(std::string& error) {
    Spawns.clear();
    Weapons.clear();
    const std::string where = "row " + std::to_string(m_Id) + " column ";
    if (LevelTime <= 0) {
        error = where + "2 (LevelTime) " + std::to_string(LevelTime) + " is not a length above 0";
        return false;
    }
    // Written as a negation so that NaN is refused too.
    if (!(LvEnemySPTime > 0.0f)) {
        error = where + "3 (LvEnemySPTime) is not a pause above 0";
        return false;
    }
    bool ok = true;
    // A blank cell means no enemies; without this test Split would pass one empty entry and the
    // row would be refused.
    if (!Trim(LvEnemySpownData).empty()) {
        Split(LvEnemySpownData, '|', [&](std::string_view entry) {
            // Split cannot be stopped early, so later entries are skipped to keep the first error.
            if (!ok) return;
            int type = -1;
            int count = -1;
            const size_t comma = entry.find(',');
            if (comma == std::string_view::npos || !ToInt(entry.substr(0, comma), type) ||
                !ToInt(entry.substr(comma + 1), count) || type < 0 || type > kMaxEnemyType || count < 0) {
                error = where + "4 (LvEnemySpownData) entry \"" + std::string(entry) +
                        "\" is not an enemy type 0 to 2 and a count";
                ok = false;
                return;
            }
            // "0,5|2,3" ends as the pairs (0, 5) and (2, 3).
            Spawns.emplace_back(type, count);
        });
    }
    if (!ok) return false;
    if (!Trim(LvWeponData).empty()) {
        Split(LvWeponData, ',', [&](std::string_view piece) {
            if (!ok) return;
            int kind = -1;
            if (!ToInt(piece, kind) || kind < 0 || kind > kMaxWeaponType) {
                error = where + "5 (LvWeponData) \"" + std::string(piece) + "\" is not a weapon 0 to 5";
                ok = false;
                return;
            }
            Weapons.push_back(kind);
        });
    }
    if (!ok) return false;
    if (static_cast<int>(Weapons.size()) > kMaxWeapons) {
        error = where + "5 (LvWeponData) has " + std::to_string(Weapons.size()) + " weapons, at most 3";
        return false;
    }
    return true;
}

bool QVSpaceWarLvInfo::ParseDataRow(std::string_view line, const std::any&) {
    RowFields r(TableName, line, 2);
    return Read(r);
}

bool QVSpaceWarLvInfo::ParseDataRow(const std::uint8_t* bytes, std::size_t start, std::size_t length,
                                    const std::any&) {
    RowFields r(TableName, bytes, start, length);
    return Read(r);
}

}  // namespace QV::Main
