// The tic-tac-toe board: takes the taps on its collider and draws the winning line.
#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/EventHandlers.h"
#include "framework/core/Entity.h"
#include "game/party/tictactoe/TictacEntityData_Russian.h"

namespace QV::Main {

class TictacBoardEntity_Russian : public Entity, public engine::IPointerClickHandler {
    ENGINE_COMPONENT(TictacBoardEntity_Russian)
public:
    // Wait, grow, wait: the line's whole show before the end.
    static constexpr float kLineTime = 0.9f;
    static constexpr float kLineHeight = 0.34f;

    TictacBoardEntity_Russian() = default;
    TictacBoardEntity_Russian(const TictacBoardEntity_Russian& other) : Entity(other) {}

    void OnPointerClick(engine::PointerEventData& eventData) override;
    // Places and turns the line at zero width, then grows it to the length and calls back.
    void SetLineState(engine::Vector2 position, float rotation, float length, std::function<void()> callback);
    void StopLine();
    engine::SpriteRenderer* Line() const { return line.Get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    TictacBoardEntityData_Russian* data = nullptr;
    engine::Handle<engine::SpriteRenderer> line;
    engine::Sequence lineSequence;
};

}  // namespace QV::Main
