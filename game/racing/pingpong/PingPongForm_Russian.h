// Ping-pong's form (10008): the blue and red score texts with their pop-ups and a touch pad per seat, the
// right half of the screen for blue and the left half for red; red's pad is off against the computer.
#pragma once

#include "engine/core/Handle.h"
#include "game/core/frame/forms/ZQBaseQVGameForm_Russian.h"
#include "game/core/pieces/controls/AniControls_Russian.h"

namespace QV::Main {

class PingPongForm_Russian : public ZQ2PlayerGameForm_Russian {
    ENGINE_COMPONENT(PingPongForm_Russian)
public:
    PingPongForm_Russian() = default;
    PingPongForm_Russian(const PingPongForm_Russian& other) : ZQ2PlayerGameForm_Russian(other) {}

    void InitLogic() override;
    void CloseLogic() override;
    void UpdateTextPlayerScore() override;
    // The first text shows blue's score, the second red's.
    void SetScore(int blue, int red);

    EventButton_Russian* Pad(int seat) const { return seat == 0 ? pad1.Get() : pad2.Get(); }
    engine::Text* BlueScoreText() const { return m_Text1.Get(); }
    engine::Text* RedScoreText() const { return m_Text2.Get(); }

protected:
    void OnInit(const std::any& userData) override;

private:
    engine::Handle<EventButton_Russian> pad1;
    engine::Handle<EventButton_Russian> pad2;
};

}  // namespace QV::Main
