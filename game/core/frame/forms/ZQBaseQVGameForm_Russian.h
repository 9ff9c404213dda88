// Bases of the in-game forms: the running-game channel, the finish button, logic set-up and reset, two score
// texts with their "+n" pop-ups, and four joysticks with four health bars.
#pragma once

#include <vector>

#include "appfw/event/EventHandler.h"
#include "engine/animation/Animation.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "framework/ui/UGuiForm.h"
#include "game/core/pieces/JoyStickFLW_Russian.h"

namespace QV::Main {

class SeatRoster;
class ZQGameMgrBase_Russian;

// A plain two-score form.
class BaseQVGameForm_Russian : public KRXUGuiForm_Russian {
    ENGINE_COMPONENT(BaseQVGameForm_Russian)
public:
    void SetScore(int score1, int score2);

protected:
    void OnInit(const std::any& userData) override;

    engine::Handle<engine::Text> m_Text1;
    engine::Handle<engine::Text> m_Text2;
};

class ZQBaseQVGameForm_Russian : public KRXUGuiForm_Russian {
public:
    ZQBaseQVGameForm_Russian() = default;
    ZQBaseQVGameForm_Russian(const ZQBaseQVGameForm_Russian& other) : KRXUGuiForm_Russian(other) {}

    // Hides the finish button; a game form's override then calls its manager's PlayerFinGame.
    virtual void PlayerFinGame();
    virtual void UpdateTextPlayerScore() = 0;
    virtual void InitLogic() = 0;
    virtual void CloseLogic() = 0;
    virtual void ResetLogic();
    virtual void MessageListener(const void* sender, appfw::GameEventArgs& args);

    engine::Button* FinGameButton() const { return m_FinGameBtn.Get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void ShowFinButton(bool show);

    engine::Handle<engine::Button> m_FinGameBtn;

private:
    appfw::EventHandler ChannelHandler();
};

// A two-sided game: the scores of seats 0 and 1 and their score-change pop-ups.
class ZQ2PlayerGameForm_Russian : public ZQBaseQVGameForm_Russian {
public:
    ZQ2PlayerGameForm_Russian() = default;
    ZQ2PlayerGameForm_Russian(const ZQ2PlayerGameForm_Russian& other) : ZQBaseQVGameForm_Russian(other) {}

    void UpdateTextPlayerScore() override {}
    void InitLogic() override;
    void CloseLogic() override {}
    void MessageListener(const void* sender, appfw::GameEventArgs& args) override;

protected:
    void OnInit(const std::any& userData) override;

    engine::Handle<engine::Text> m_Text1;
    engine::Handle<engine::Text> m_Text2;
    engine::Handle<engine::Text> m_add_Text1;
    engine::Handle<engine::Text> m_add_Text2;
    engine::Handle<engine::Animation> anim_add_Text1;
    engine::Handle<engine::Animation> anim_add_Text2;

private:
    static void PopUp(engine::Text* text, engine::Animation* anim, int change);
};

// A four-seat game: a follow joystick and a health bar per seat.
class ZQ4DVOGameForm_Russian : public ZQBaseQVGameForm_Russian {
public:
    ZQ4DVOGameForm_Russian() = default;
    ZQ4DVOGameForm_Russian(const ZQ4DVOGameForm_Russian& other) : ZQBaseQVGameForm_Russian(other) {}

    void UpdateTextPlayerScore() override {}
    void InitLogic() override {}
    void CloseLogic() override {}

    void InitHPBar(std::vector<engine::Handle<engine::Slider>>& hbs);
    void SetJoyStickActive(int playerNum);
    void SetHPBarsActive(std::vector<engine::Handle<engine::Slider>>& hbs, int playerNum, int humanNum);
    JoyStickFLW_Russian* Joystick(int seat) const;
    // The people's sticks shown and on, the others hidden, by the match's roster.
    void SwitchSticks(const SeatRoster& roster);
    // The people's sticks into their seats' inputs (each frame).
    void WriteSticks(ZQGameMgrBase_Russian& mgr) const;

protected:
    void OnInit(const std::any& userData) override;

    std::vector<engine::Handle<JoyStickFLW_Russian>> m_Joysticks;
    engine::Vector2 dftHUDPos{-100.0f, -100.0f};
};

}  // namespace QV::Main
