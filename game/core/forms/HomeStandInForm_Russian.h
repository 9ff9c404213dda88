// Stands in for the home form (10001) until the shell screens exist: a plain screen saying so. Opening it
// closes the loading layer, as the home form does.
#pragma once

#include "framework/ui/UGuiForm.h"

namespace QV::Main {

class HomeStandInForm_Russian : public KRXUGuiForm_Russian {
    ENGINE_COMPONENT(HomeStandInForm_Russian)
public:
    static constexpr const char* kLogicName = "QV.Main.HomeStandInForm_Russian";

protected:
    void OnOpen(const std::any& userData) override;
};

void RegisterHomeStandInForm();

}  // namespace QV::Main
