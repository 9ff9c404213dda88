// The five-day sign-in calendar: one claim per local calendar day, the claimed marks of the current cycle and
// the cycle number, all kept in the setting store.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/QVDateTime.h"
#include "framework/core/QVInstance.h"
#include "game/core/data/QVSignInfo.h"
#include "game/core/services/Listeners.h"

namespace QV::Main {

class SignManager_Russian : public QVInstance<SignManager_Russian> {
public:
    static constexpr int CycleDays = 5;
    static constexpr std::string_view CurrentSignDayKey = "currentSignDayKey";
    static constexpr std::string_view SignCycleNumKey = "signCycleNumKey";
    static constexpr std::string_view SignStatesKey = "signStatesKey";
    static constexpr std::string_view LastSignTimeKey = "lastSignTimeKey";

    // The device's local date and time now; replaceable for tests.
    static void SetLocalClock(std::function<QVDateTime()> clock);
    static QVDateTime LocalNow();
    // The system's local date and time, whatever clock is set.
    static QVDateTime SystemLocalNow();

    // Reads the rows and the saved state. False (logged, no claim offered) when "SignInfo" has fewer than
    // five rows: the calendar cannot show its cycle.
    bool Init();
    void ResetState();

    bool CanDoSign() const;
    // The last claim's local time; none when never claimed or the stored text is not an ISO date and time.
    std::optional<QVDateTime> GetLastSignTime() const;
    // The row of the day the next claim takes; null until a valid table is loaded.
    const QVSignInfo* GetCurrentSignInfo() const;
    bool GetIsSign(int day) const;
    // Claims the current day (the caller pays the reward) and moves to the next, starting a new cycle
    // after 5.
    void DoSign();
    // Stores the local time now as "yyyy-MM-dd HH:mm:ss".
    void SetLastSignTime();
    void ResetSignStates();
    void SaveData();

    int CurrentSignDay() const { return currentSignDay; }
    int SignCycleNum() const { return signCycleNum; }
    bool CurrentDayIsGet() const { return currentDayIsGet; }

    std::vector<const QVSignInfo*> signInfo;
    std::map<int, bool> signStates;
    Listeners ClickSignBtn;

private:
    friend class QVInstance<SignManager_Russian>;
    SignManager_Russian() = default;

    bool LoadSignInfo();
    void InitCurrentSignDay();
    void InitCycleNum();
    void InitSignStates();
    void InitLastSignTime();

    int currentSignDay = 1;
    int signCycleNum = 1;
    bool currentDayIsGet = false;
    bool ready = false;
};

}  // namespace QV::Main
