// The in-game pause: the pause button's behaviour and the pause form (continue, again, home). While the
// form is open the game runs at speed 0 and its music and sounds are silent for the session only.
#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/widgets/Button.h"
#include "framework/ui/UGuiForm.h"

namespace QV::Main {

class PauseScript_Russian : public engine::Behaviour {
    ENGINE_COMPONENT(PauseScript_Russian)
public:
    // Whether a party is running (its own pause form opens then); the party game installs it.
    static void SetPartyQuery(std::function<bool()> partyRunning);
    // Binds the click of the button on the same object.
    void Awake() override;
    void OnBtnPauseClick();
};

class PauseForm_Russian : public KRXUGuiForm_Russian {
    ENGINE_COMPONENT(PauseForm_Russian)
public:
    static constexpr const char* kLogicName = "QV.Main.PauseForm_Russian";
    static constexpr float kFadeTime = 0.2f;

    // What leaving for home also does in the mini-game frame (first-play and play-time events).
    static void SetHomeHook(std::function<void()> hook);

    void Close(bool ignoreFade) override;
    virtual void OnBtnContinueClick();
    virtual void OnBtnHomeClick();
    virtual void OnBtnAgain();

    engine::Handle<engine::Button> m_BtnContinue;
    engine::Handle<engine::Button> m_BtnHome;
    engine::Handle<engine::Button> m_BtnAgin;
    engine::Handle<engine::CanvasGroup> canvasGroup;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

private:
    bool closed_ = false;
};

// Registers the pause form's logic and the pause button's component type with the prefab readers.
void RegisterPauseTypes();

}  // namespace QV::Main
