// The first two procedures: the launch settles language, variant, sound, the default dictionary and the
// first-play and daily flags; the splash picks the next step.
#pragma once

#include <string>
#include <string_view>

#include "appfw/localization/Language.h"
#include "game/core/procedure/GameServices.h"
#include "game/core/procedure/ProcedureBase.h"

namespace QV::Main {

class ProcedureLaunch : public ProcedureBase {
public:
    bool UseNativeDialog() const override { return true; }

    // The language of a culture name such as "pt-BR" (the first listed code it contains; English otherwise).
    static appfw::Language LanguageOfCulture(std::string_view cultureName);
    // The device culture ("pt-BR"; the desktop reads it from the locale).
    static std::string CultureName();
    // The resource variant of a language.
    static std::string_view VariantOf(appfw::Language language);
    // What the last launch read.
    static const LaunchState& LastState();

protected:
    void OnEnter(ProcedureOwner& fsm) override;
    void OnUpdate(ProcedureOwner& fsm, float elapse, float realElapse) override;

private:
    void InitLanguageSettings();
    void InitCurrentVariant();
    void InitSoundSettings();
    void InitFirstPlay(LaunchState& state);
    void InitSecondDay(LaunchState& state);
};

class ProcedureSplash : public ProcedureBase {
public:
    bool UseNativeDialog() const override { return true; }

protected:
    void OnUpdate(ProcedureOwner& fsm, float elapse, float realElapse) override;
};

}  // namespace QV::Main
