// Football's form (10058): both team scores with their pop-ups, the match clock, and a floating joystick
// per seat, bound to the people's players when play starts.
#pragma once

#include <array>

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/core/frame/forms/ZQBaseQVGameForm_Russian.h"
#include "game/core/pieces/JoyStickFLW_Russian.h"

namespace QV::Main {

class QVFreeFootballGameForm_Russian : public ZQ2PlayerGameForm_Russian {
    ENGINE_COMPONENT(QVFreeFootballGameForm_Russian)
public:
    QVFreeFootballGameForm_Russian() = default;
    QVFreeFootballGameForm_Russian(const QVFreeFootballGameForm_Russian& other) : ZQ2PlayerGameForm_Russian(other) {}

    void InitLogic() override;
    void UpdateTextPlayerScore() override;
    void MessageListener(const void* sender, appfw::GameEventArgs& args) override;

    JoyStickFLW_Russian* Joystick(int seat) const;
    engine::Text* CountDownText() const { return m_CountDownTxt.Get(); }
    engine::Text* BlueScoreText() const { return m_Text1.Get(); }
    engine::Text* RedScoreText() const { return m_Text2.Get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void BindPlayerHUD();

    std::array<engine::Handle<JoyStickFLW_Russian>, 4> m_Joysticks;
    engine::Handle<engine::Text> m_CountDownTxt;
};

}  // namespace QV::Main
