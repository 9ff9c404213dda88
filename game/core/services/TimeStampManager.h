// Named time stamps on the engine's game clock (which stands still while the game is paused).
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace QV::Main {

class TimeStampManager {
public:
    static TimeStampManager& Instance();
    static void ResetInstance();

    static float stampTime();
    // Stores the time now under the name, replacing an earlier stamp.
    void AddTimeStamp(std::string_view stampName);
    // Seconds since the stamp, truncated; 2147483647 and false (logged) for an unknown name.
    bool TryGetIntervalTime(std::string_view stampName, int& intervalTime) const;
    // Seconds since the stamp rounded to 3 decimals (halves to even); 2147483648 and false for an unknown
    // name.
    bool TryGetIntervalFloatTime(std::string_view stampName, float& intervalTime) const;

    std::map<std::string, float, std::less<>> timeStampDic;
};

}  // namespace QV::Main
