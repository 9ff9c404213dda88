// Ice ball's form (10016): the blue and red score texts with their pop-ups and a touch pad per seat, the
// right half of the screen for blue and the left half for red.
#pragma once

#include "engine/core/Handle.h"
#include "game/core/frame/forms/ZQBaseQVGameForm_Russian.h"
#include "game/core/pieces/controls/AniControls_Russian.h"

namespace QV::Main {

class QVGameIceBallForm_Russian : public ZQ2PlayerGameForm_Russian {
    ENGINE_COMPONENT(QVGameIceBallForm_Russian)
public:
    QVGameIceBallForm_Russian() = default;
    QVGameIceBallForm_Russian(const QVGameIceBallForm_Russian& other) : ZQ2PlayerGameForm_Russian(other) {}

    void InitLogic() override;
    void CloseLogic() override;
    void ResetLogic() override;
    void UpdateTextPlayerScore() override;
    void MessageListener(const void* sender, appfw::GameEventArgs& args) override;

    EventButton_Russian* Pad(int seat) const { return seat == 0 ? p1Trigger.Get() : p2Trigger.Get(); }
    engine::Text* BlueScoreText() const { return m_Text1.Get(); }
    engine::Text* RedScoreText() const { return m_Text2.Get(); }

protected:
    void OnInit(const std::any& userData) override;

private:
    void SetTouchEvent();

    engine::Handle<EventButton_Russian> p1Trigger;
    engine::Handle<EventButton_Russian> p2Trigger;
};

}  // namespace QV::Main
