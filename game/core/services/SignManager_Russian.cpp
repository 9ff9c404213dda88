// Sign-in cycle: loading, the once-a-day rule, claiming and the stored forms.
#include "game/core/services/SignManager_Russian.h"

#include <ctime>

#include <nlohmann/json.hpp>

#include "appfw/setting/SettingComponent.h"
#include "engine/core/Log.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVTimeUtils.h"
#include "framework/core/SettingObjectStore.h"
#include "game/core/data/GameDataTables.h"

namespace QV::Main {
namespace {

// A function-local static is built at first use, so a clock can be set at any point of start-up.
// While it is empty, LocalNow uses the system time.
std::function<QVDateTime()>& Clock() {
    static std::function<QVDateTime()> clock;
    return clock;
}

// The saved marks: {"1": true, "2": false, ...}.
struct StoredMarks {
    std::map<int, bool> marks;
};
// The JSON library finds this pair by argument lookup, so both must stay in the namespace of
// StoredMarks. Days become text because JSON object keys are strings.
void to_json(nlohmann::json& json, const StoredMarks& stored) {
    json = nlohmann::json::object();
    for (const auto& [day, claimed] : stored.marks) json[std::to_string(day)] = claimed;
}
void from_json(const nlohmann::json& json, StoredMarks& stored) {
    // Anything but an object leaves the marks empty; InitSignStates then fills every day with
    // false.
    if (!json.is_object()) return;
    for (const auto& [key, value] : json.items()) {
        try {
            std::size_t used = 0;
            const int day = std::stoi(key, &used);
            // stoi stops at the first character that is not a digit: "3x" gives 3 with used 1
            // against a size of 2, so it is dropped. Keys it cannot convert throw, and end at the
            // same log line.
            if (used == key.size() && value.is_boolean()) {
                stored.marks[day] = value.get<bool>();
                continue;
            }
        } catch (const std::exception&) {
        }
        engine::Log::Error("signStatesKey entry '" + key + "' is not a day mark; dropped");
    }
}

appfw::SettingComponent* Store() {
    return GameEntryBase::Setting();
}

}  // namespace

void SignManager_Russian::SetLocalClock(std::function<QVDateTime()> clock) {
    Clock() = std::move(clock);
}

// Local wall-clock time of the game clock's UTC reading.
QVDateTime SignManager_Russian::SystemLocalNow() {
    const std::int64_t millis = QVTimeUtils::CurrentTimeMillis();
    const std::time_t seconds = static_cast<std::time_t>(millis / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm counts years from 1900 and months from 0, so 124 and 0 mean January 2024.
    const auto parts = QVDateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                             local.tm_hour, local.tm_min, local.tm_sec);
    // If the parts make no date, the UTC reading is used unshifted.
    return parts.value_or(QVDateTime{QVDateTime::UnixEpochTicks + millis * QVDateTime::TicksPerMillisecond});
}

QVDateTime SignManager_Russian::LocalNow() {
    return Clock() ? Clock()() : SystemLocalNow();
}

// Saved keys and a clock given to SetLocalClock live outside the object, so both survive this.
void SignManager_Russian::ResetState() {
    *this = SignManager_Russian();
}

// The order matters. InitSignStates needs the table's size and ends in SaveData, which writes
// currentSignDay, so the stored day must be read before it. With a bad table nothing stored is
// touched.
bool SignManager_Russian::Init() {
    ready = LoadSignInfo();
    if (!ready) return false;
    InitCurrentSignDay();
    InitCycleNum();
    InitSignStates();
    InitLastSignTime();
    return true;
}

// Acts only on a stamp that is present but unreadable. Left alone, such a stamp would make
// CanDoSign refuse every day. KeepCopy has to run before SetLastSignTime overwrites the text.
void SignManager_Russian::InitLastSignTime() {
    appfw::SettingComponent* store = Store();
    if (store == nullptr || !store->HasSetting(LastSignTimeKey) || GetLastSignTime()) return;
    // Counts as a claim today; the calendar goes on tomorrow.
    SettingObjectStore::KeepCopy(LastSignTimeKey, "is not a date; read as a claim today");
    SetLastSignTime();
    store->Save();
}

bool SignManager_Russian::LoadSignInfo() {
    signInfo = GameDataTables::Rows<QVSignInfo>();
    if (signInfo.size() < static_cast<std::size_t>(CycleDays)) {
        engine::Log::Error("SignInfo has " + std::to_string(signInfo.size()) +
                           " rows; the sign-in calendar needs " + std::to_string(CycleDays));
        // Emptied so that GetCurrentSignInfo returns null instead of a row from a short calendar.
        signInfo.clear();
        return false;
    }
    return true;
}

void SignManager_Russian::InitCurrentSignDay() {
    appfw::SettingComponent* store = Store();
    if (store == nullptr) return;
    if (!store->HasSetting(CurrentSignDayKey)) store->SetInt(CurrentSignDayKey, 1);
    currentSignDay = store->GetInt(CurrentSignDayKey, 1);
    if (currentSignDay < 1 || currentSignDay > CycleDays) {
        engine::Log::Error("currentSignDayKey " + std::to_string(currentSignDay) +
                           " is not a day of the cycle; day 1");
        // Corrected in memory only; the SaveData call in InitSignStates writes it back.
        currentSignDay = 1;
    }
}

void SignManager_Russian::InitCycleNum() {
    appfw::SettingComponent* store = Store();
    if (store == nullptr) return;
    if (!store->HasSetting(SignCycleNumKey)) store->SetInt(SignCycleNumKey, 1);
    signCycleNum = store->GetInt(SignCycleNumKey, 1);
}

void SignManager_Russian::InitSignStates() {
    signStates = SettingObjectStore::Read<StoredMarks>(SignStatesKey).marks;
    // try_emplace adds only missing days: a stored true for day 1 stays true, while a day with no
    // entry becomes false.
    for (int day = 1; day <= static_cast<int>(signInfo.size()); ++day) signStates.try_emplace(day, false);
    SaveData();
}

// Empty both for no stamp and for an unreadable one; callers that must tell them apart check
// HasSetting first.
std::optional<QVDateTime> SignManager_Russian::GetLastSignTime() const {
    const appfw::SettingComponent* store = Store();
    if (store == nullptr || !store->HasSetting(LastSignTimeKey)) return std::nullopt;
    const std::string text = store->GetString(LastSignTimeKey);
    return QVDateTime::ParseLenient(text);
}

bool SignManager_Russian::CanDoSign() const {
    if (!ready) return false;
    const appfw::SettingComponent* store = Store();
    // No stamp means nothing was claimed yet, so the first claim is open.
    if (store == nullptr || !store->HasSetting(LastSignTimeKey)) return true;
    // A claim stamped in the future or unreadable counts as today's.
    const auto last = GetLastSignTime();
    // Compares calendar dates, not elapsed hours: after a claim at 23:50 the next opens at 00:00,
    // ten minutes later.
    return last && last->Date() < LocalNow().Date();
}

const QVSignInfo* SignManager_Russian::GetCurrentSignInfo() const {
    if (currentSignDay < 1 || currentSignDay > static_cast<int>(signInfo.size())) return nullptr;
    // Days count from 1 and rows from 0, so day 1 is the first row, whatever the row itself holds.
    return signInfo[static_cast<std::size_t>(currentSignDay - 1)];
}

bool SignManager_Russian::GetIsSign(int day) const {
    const auto it = signStates.find(day);
    return it != signStates.end() && it->second;
}

// Does not ask CanDoSign, so the caller must do so first. The day moves on here, so
// GetCurrentSignInfo gives the claimed day's row only before this call.
void SignManager_Russian::DoSign() {
    if (!ready) {
        engine::Log::Error("DoSign: the sign-in calendar has no valid table");
        return;
    }
    signStates[currentSignDay] = true;
    currentDayIsGet = true;
    SetLastSignTime();
    // Claiming day CycleDays goes back to day 1, and cycle 2 becomes 3. The reset also clears the
    // mark set just above, so after the last day no mark is left and only currentDayIsGet still
    // shows the claim.
    if (currentSignDay + 1 > CycleDays) {
        currentSignDay = 1;
        ++signCycleNum;
        if (appfw::SettingComponent* store = Store()) store->SetInt(SignCycleNumKey, signCycleNum);
        ResetSignStates();
    } else {
        ++currentSignDay;
    }
    // The stamp and cycle number were only set in the store so far; this one save writes them
    // together with the marks and the day.
    SaveData();
}

// Uses the same local clock as CanDoSign, so both agree on when a day ends. Saving is left to the
// caller.
void SignManager_Russian::SetLastSignTime() {
    if (appfw::SettingComponent* store = Store()) store->SetString(LastSignTimeKey, LocalNow().ToText());
}

void SignManager_Russian::ResetSignStates() {
    for (int day = 1; day <= static_cast<int>(signStates.size()); ++day) signStates[day] = false;
}

// Leaves out the cycle number, which DoSign and InitCycleNum set themselves.
void SignManager_Russian::SaveData() {
    appfw::SettingComponent* store = Store();
    if (store == nullptr) return;
    SettingObjectStore::Write(SignStatesKey, StoredMarks{signStates});
    store->SetInt(CurrentSignDayKey, currentSignDay);
    store->Save();
}

}  // namespace QV::Main
