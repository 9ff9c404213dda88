// The non-stop runner's entities: the runner with its speed states, jump and fall; the board with its
// planks, side rails, gap strip and speed tags; the start island; the scrolling water; the splash; and the
// component that hides a speed tag once a runner touched it.
#pragma once

#include <array>

#include "engine/core/Handle.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Component.h"
#include "framework/core/Entity.h"
#include "game/core/pieces/FatBoyEntity_Russian.h"
#include "game/core/pieces/controls/AniControls_Russian.h"
#include "game/racing/nonstop/NonStopEntityData_Russian.h"

namespace QV::Main {

// Declares the entities of the run and the small component on a speed tag. Each entity picks up
// its data record in OnShow and lets go of it in OnHide, so code between the two must allow for a
// null record. The runner also listens for trigger contacts, which change its state, while
// OnUpdate carries out movement and jump. Copy constructors pass on only the base part, so a copy
// starts with default fields and finds its own children when it is initialised.
class NonStopPlayerEntity_Russian : public FatBoyEntity_Russian, public engine::ContactListener2D {
    ENGINE_COMPONENT(NonStopPlayerEntity_Russian)
public:
    NonStopPlayerEntity_Russian() = default;
    NonStopPlayerEntity_Russian(const NonStopPlayerEntity_Russian& other) : FatBoyEntity_Russian(other) {}

    // The seat's button: its press jumps, and nothing else.
    void BindCtrlBtn(AniButton_Russian* button);
    // Starts a jump and returns at once; StepJump carries it through the following frames. Ignored
    // in the air, when Dead or without a record.
    void Jump();
    void SpeedUp();
    // Carries out the entry into the record's current state. The Dead case plays the fall, makes
    // the splash and reports to the manager, so it should run once per fall.
    void StateMachine();

    NonStopPlayerEntityData_Russian* Data() const { return data; }
    // False without a record, so it can be asked of a hidden runner.
    bool InAir() const { return data != nullptr && data->isJumping; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

private:
    // Shared by the enter and stay callbacks; stay passes on only "Wall" contacts.
    void Touch(engine::Collider2D& other);
    void StepJump(float dt);
    void ShowSpeedEffects(bool fast);

    // Not owned; null outside a showing, and the methods here check it first.
    NonStopPlayerEntityData_Russian* data = nullptr;
    engine::Handle<AniButton_Russian> ctrlBtn;
    engine::Handle<engine::ParticleSystem> eff_F;
    engine::Handle<engine::ParticleSystem> eff_N;
    engine::Handle<engine::TrailRenderer> tra_F;
    // The runner's position, kept apart from the transform. Only x changes during a run.
    engine::Vector2 tempPos{};
    // Seconds since take-off, or negative when not jumping. It must change together with the
    // record's isJumping, which Touch and Jump read.
    float jumpTime = -1.0f;
    // The look last shown: 1 fast, 0 normal, -1 none yet.
    int effects = -1;
    // Set on a fall and used up by the next OnUpdate, which hides the runner.
    bool hidePending = false;
};

// A reusable board with a fixed set of 12 planks, switched on up to the record's length instead of
// being created for each board.
class NonStopBoardEntity_Russian : public Entity {
    ENGINE_COMPONENT(NonStopBoardEntity_Russian)
public:
    NonStopBoardEntity_Russian() = default;
    NonStopBoardEntity_Russian(const NonStopBoardEntity_Russian& other) : Entity(other) {}

    // Reads the record, so it does nothing before OnShow has set it. Each call also draws from the
    // manager's random stream.
    void SetBoardLength();
    NonStopBoardEntityData_Russian* Data() const { return data; }
    engine::BoxCollider2D* Strip() const { return boxCollider.Get(); }
    // The index must be 0 to 3; it is not checked. The result may be null if the child was not
    // found.
    engine::SpriteRenderer* SpeedTag(int i) const { return speedTags[static_cast<size_t>(i)].Get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    NonStopBoardEntityData_Russian* data = nullptr;
    // Shown or hidden as a group, and all moved to the same depth along the board.
    std::array<engine::Handle<engine::SpriteRenderer>, 4> speedTags{};
    std::array<engine::Handle<engine::SpriteRenderer>, 12> board{};
    engine::Handle<engine::SpriteRenderer> leftLine;
    engine::Handle<engine::SpriteRenderer> rightLine;
    // The gap strip's trigger, lying beyond the last plank and moved whenever the length changes.
    engine::Handle<engine::BoxCollider2D> boxCollider;
};

// Keeps no pointer to its record; both methods look it up afresh.
class NonStopIslandEntity_Russian : public Entity {
    ENGINE_COMPONENT(NonStopIslandEntity_Russian)
public:
    NonStopIslandEntity_Russian() = default;
    NonStopIslandEntity_Russian(const NonStopIslandEntity_Russian& other) : Entity(other) {}

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
};

class NonStopWaterEntity_Russian : public Entity {
    ENGINE_COMPONENT(NonStopWaterEntity_Russian)
public:
    NonStopWaterEntity_Russian() = default;
    NonStopWaterEntity_Russian(const NonStopWaterEntity_Russian& other) : Entity(other) {}

    float Offset() const { return offset; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    engine::Handle<engine::SpriteRenderer> waterPlane;
    // Divided by 10 and multiplied by the tile size of 2 in OnUpdate, so 6 means 1.2 units a
    // second.
    float scrollSpeed = 6.0f;
    // Scroll distance in tiles. It grows through a game and only the plane's position is wrapped,
    // so Offset() can exceed 1.
    float offset = 0.0f;
};

// Plays its particles when shown and recycles its record when hidden.
class NonStopSparyEffectEntity_Russian : public Entity {
    ENGINE_COMPONENT(NonStopSparyEffectEntity_Russian)
public:
    NonStopSparyEffectEntity_Russian() = default;
    NonStopSparyEffectEntity_Russian(const NonStopSparyEffectEntity_Russian& other) : Entity(other) {}

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    NonStopSparyEffectEntityData_Russian* data = nullptr;
};

// On a speed tag: a runner's touch hides the tag's sprite.
class SpeedUpTagCtrl_Russian : public engine::Behaviour, public engine::ContactListener2D {
    ENGINE_COMPONENT(SpeedUpTagCtrl_Russian)
public:
    SpeedUpTagCtrl_Russian() = default;
    SpeedUpTagCtrl_Russian(const SpeedUpTagCtrl_Russian& other) : engine::Behaviour(other) {}

protected:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    // Found in Start and checked before use, as the object may carry no sprite.
    engine::Handle<engine::SpriteRenderer> spr;
};

}  // namespace QV::Main
