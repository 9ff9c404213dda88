// Board taps through the main camera and the winning line's grow.
#include "game/party/tictactoe/TictacBoardEntity_Russian.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVNotification.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/party/tictactoe/TictactoeGameMgr_Russian.h"

namespace QV::Main {

// Turns taps on the board into points relative to its position for the match manager, and plays
// the winning line whose end callback carries the match on to its end. OnShow and OnHide tie and
// untie the entity and its data object, so the manager reaches the shown board through Entity()
// and gets null otherwise. The line's sequence is also handed to the match scope, which lets a
// pause hold it.
TictacBoardEntity_Russian* TictacBoardEntityData_Russian::Entity() const {
    engine::GameObject* object = EntityObject.Get();
    return object != nullptr ? object->GetComponent<TictacBoardEntity_Russian>() : nullptr;
}

void TictacBoardEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    line = FindChild<engine::SpriteRenderer>(transform(), "Line");
}

void TictacBoardEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<TictacBoardEntityData_Russian*>(GetEntityData());
    if (data != nullptr) data->EntityObject = &gameObject();
    StopLine();
}

void TictacBoardEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    StopLine();
    // Has to come before data is nulled, since the handle is cleared through that pointer; from
    // then on Entity() returns null.
    if (data != nullptr) data->EntityObject = {};
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void TictacBoardEntity_Russian::OnPointerClick(engine::PointerEventData& eventData) {
    // The board lies on the world plane z = 0 under the main camera.
    engine::Camera* camera = GameEntryBase::MainCamera();
    if (camera == nullptr) return;
    // Taking off the board's position gives the point CheckClickPos expects: a board at (0, 1)
    // tapped at world (1.2, 1.5) yields (1.2, 0.5). Rotation and scale of the board do not enter.
    const engine::Vector3 world = camera->ScreenToWorldOnZ0(eventData.position);
    const engine::Vector3 origin = transform().Position();
    TictactoeGameMgr_Russian::Instance().CheckClickPos({world.x - origin.x, world.y - origin.y});
}

void TictacBoardEntity_Russian::StopLine() {
    lineSequence.Kill();
    if (line) line->SetSize({0.0f, kLineHeight});
}

void TictacBoardEntity_Russian::SetLineState(engine::Vector2 position, float rotation, float length,
                                             std::function<void()> callback) {
    QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, Constant::Notification::DISABLEPAUSE);
    StopLine();
    // The callback is what ends the match, so it must still run after the usual 0.9 s when there
    // is no line to draw.
    if (!line) {
        QVDebug::LogError("TictacBoardEntity_Russian: no line; the match ends without it");
        lineSequence = engine::Tweens::CreateSequence();
        lineSequence.AppendInterval(kLineTime).AppendCallback(std::move(callback));
        TictactoeGameMgr_Russian::Instance().Scope().Keep(lineSequence);
        return;
    }
    engine::SpriteRenderer* l = line.Get();
    l->transform().SetLocalPosition({position.x, position.y, -0.01f});
    l->transform().SetLocalEulerAngles({0.0f, 0.0f, rotation});
    lineSequence = engine::Tweens::CreateSequence();
    lineSequence.SetLink(&gameObject());
    // The three steps of 0.3 s must add up to kLineTime, which the paths without a line use
    // instead. For a length of 5 the width stays 0 until 0.3 s, overshoots 5 a little through
    // OutBack, rests at 5 by 0.6 s, and the callback runs at 0.9 s.
    lineSequence.AppendInterval(0.3f)
        .Append(engine::Tweens::To(
                    l, [l] { return l->Size().x; },
                    [l](float w) {
                        l->SetSize({w, kLineHeight});
                    },
                    length, 0.3f)
                    .SetEase(engine::Ease::OutBack))
        .AppendInterval(0.3f)
        .AppendCallback(std::move(callback));
    TictactoeGameMgr_Russian::Instance().Scope().Keep(lineSequence);
}

}  // namespace QV::Main
