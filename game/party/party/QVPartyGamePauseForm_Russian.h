// The pause form of a mini-game inside a party: the ordinary pause form whose Home leaves the whole party.
#pragma once

#include "game/core/forms/PauseForm_Russian.h"

namespace QV::Main {

class QVPartyGamePauseForm_Russian : public PauseForm_Russian {
    ENGINE_COMPONENT(QVPartyGamePauseForm_Russian)
public:
    static constexpr const char* kLogicName = "QVPartyGamePauseForm_Russian";
    QVPartyGamePauseForm_Russian() = default;
    QVPartyGamePauseForm_Russian(const QVPartyGamePauseForm_Russian& other) : PauseForm_Russian(other) {}

    void OnBtnHomeClick() override;
};

}  // namespace QV::Main
