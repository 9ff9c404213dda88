// One tic-tac-toe cell: a circle or a cross in the seats' skins, popped in and shrunk away.
#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/core/Entity.h"
#include "game/party/tictactoe/TictacEntityData_Russian.h"

namespace QV::Main {

class TictacPieceEntity_Russian : public Entity {
    ENGINE_COMPONENT(TictacPieceEntity_Russian)
public:
    static constexpr float kPopTime = 0.25f;

    TictacPieceEntity_Russian() = default;
    TictacPieceEntity_Russian(const TictacPieceEntity_Russian& other) : Entity(other) {}

    // The side's mark pops from scale 0 to 1.
    void ShowMark(bool red);
    // Shrinks to scale 0 and shows nothing.
    void ClearMark(float duration);
    bool ShowsCross() const;
    bool ShowsCircle() const;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    TictacPieceEntityData_Russian* data = nullptr;
    engine::Handle<engine::SpriteRenderer> cross;
    engine::Handle<engine::SpriteRenderer> circle;
    std::shared_ptr<engine::Sprite> defaultCircleSprite;
    std::shared_ptr<engine::Sprite> defaultCrossSprite;
    engine::Tween scaleTween;
};

}  // namespace QV::Main
