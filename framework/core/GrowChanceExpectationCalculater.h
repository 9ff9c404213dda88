// A design tool: the expected number of tries for a chance that grows by a fixed step after each failure.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace QV {

class GrowChanceExpectationCalculater : public engine::Behaviour {
    ENGINE_COMPONENT(GrowChanceExpectationCalculater)
public:
    // Decimal texts set in the editor (invariant format).
    std::string SGrowRate = "0";
    std::string SMinRate = "0";
    std::string SMaxRate = "1";
    std::uint32_t MaxCaculateTimes = 100;

    double GrowRate = 0.0;
    double MinRate = 0.0;
    double MaxRate = 0.0;
    // Zero when no try is made (MaxCaculateTimes 0).
    double Expectation = 0.0;
    std::string SExpectation;

    // Parses the three rates (a text that does not parse stops the run and changes nothing), then sums
    // (try number × chance that the first success is that try) and logs the expectation and its inverse.
    void CalculateExpectation();
};

}  // namespace QV
