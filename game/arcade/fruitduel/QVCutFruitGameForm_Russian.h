// The fruit duel's form (10031): the two score texts with their pop-ups and the two swing buttons.
#pragma once

#include "engine/core/Handle.h"
#include "game/core/frame/forms/ZQBaseQVGameForm_Russian.h"
#include "game/core/pieces/controls/AniControls_Russian.h"

namespace QV::Main {

// The duel's view of a two-player form: it adds the swing buttons, while the score and pop-up
// texts come from the base class. The buttons are held by handles that stay empty until OnInit has
// run.
class QVCutFruitGameForm_Russian : public ZQ2PlayerGameForm_Russian {
    ENGINE_COMPONENT(QVCutFruitGameForm_Russian)
public:
    QVCutFruitGameForm_Russian() = default;
    // Copies only the base part. The button handles start empty, so the copy looks up its own
    // buttons in OnInit instead of pointing at those of the form it was copied from.
    QVCutFruitGameForm_Russian(const QVCutFruitGameForm_Russian& other) : ZQ2PlayerGameForm_Russian(other) {}

    void InitLogic() override;
    void CloseLogic() override {}
    void UpdateTextPlayerScore() override;

    // Null before OnInit, or if the prefab has no such child.
    EventButton_Russian* Player1Button() const { return btn_player1.Get(); }
    EventButton_Russian* Player2Button() const { return btn_player2.Get(); }
    engine::Text* BlueScoreText() const { return m_Text1.Get(); }
    engine::Text* RedScoreText() const { return m_Text2.Get(); }
    engine::Text* BluePopText() const { return m_add_Text1.Get(); }
    engine::Text* RedPopText() const { return m_add_Text2.Get(); }

protected:
    void OnInit(const std::any& userData) override;

private:
    engine::Handle<EventButton_Russian> btn_player1;
    engine::Handle<EventButton_Russian> btn_player2;
};

}  // namespace QV::Main
