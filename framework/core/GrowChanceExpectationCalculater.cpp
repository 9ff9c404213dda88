// Expected tries of a growing chance; computed in double precision.
#include "framework/core/GrowChanceExpectationCalculater.h"

#include <algorithm>

#include "engine/core/Invariant.h"
#include "engine/core/Log.h"

namespace QV {

// Sums, try by try, the try number times the chance that it is the first success. With grow 0.5,
// min 0.5 and max 1 this gives 1 * 0.5 * 1, then 2 * 1 * 0.5, so 1.5 tries.
void GrowChanceExpectationCalculater::CalculateExpectation() {
    double grow = 0.0, min = 0.0, max = 0.0;
    if (!engine::TryParseDouble(SGrowRate, grow) || !engine::TryParseDouble(SMinRate, min) ||
        !engine::TryParseDouble(SMaxRate, max)) {
        engine::Log::Warning("GrowChanceExpectationCalculater: a rate is not a decimal number");
        return;
    }
    GrowRate = grow;
    MinRate = min;
    // A cap above 1 would let 1.0 - p go negative and flip the sign of later terms.
    MaxRate = std::min(max, 1.0);
    double expectation = 0.0;
    double allFailed = 1.0;  // chance that every earlier try failed
    for (std::uint32_t i = 0; i < MaxCaculateTimes; ++i) {
        const double p = std::min(MinRate + GrowRate * static_cast<double>(i), MaxRate);
        expectation += static_cast<double>(i + 1) * p * allFailed;
        allFailed *= 1.0 - p;
        // At p = 1 allFailed is now 0, so later tries would add nothing.
        if (p >= 1.0) break;
    }
    Expectation = expectation;
    SExpectation = engine::FormatDouble(expectation);
    engine::Log::Info("期望次数:" + SExpectation);
    if (expectation > 0.0) engine::Log::Info("期望概率:" + engine::FormatDouble(1.0 / expectation));
}

}  // namespace QV
