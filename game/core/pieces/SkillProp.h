// A charge counter: games count CurNum up and fire their effect once it reaches MaxNum.
#pragma once

namespace QV::Main {

class SkillProp {
public:
    SkillProp() = default;
    explicit SkillProp(int limit) : MaxNum(limit) {}

    bool CanSkill() const { return CurNum >= MaxNum; }
    // Progress towards the limit; 0 for a limit of 0 or less.
    float SkillNowCD() const {
        return MaxNum > 0 ? static_cast<float>(CurNum) / static_cast<float>(MaxNum) : 0.0f;
    }
    // A positive count goes back to 0.
    void Reset() {
        if (CurNum > 0) CurNum = 0;
    }
    void Reset(int limit) {
        MaxNum = limit;
        Reset();
    }
    void ResetMax(int limit) { MaxNum = limit; }

    int CurNum = 0;
    int MaxNum = 0;
};

}  // namespace QV::Main
