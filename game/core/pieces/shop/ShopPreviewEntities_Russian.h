// The shop's live previews, one entity logic per item type: a car with cycling flames, a tank, a blade, a
// tic-tac-toe mark, a cue, a figure wearing a hat and a swaying ship. Each reports itself to the shop service
// when shown, which hides the preview before it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/core/Entity.h"

namespace QV::Main {

class QVShopInfo;

class ShopRaceCarEntity_Russian : public Entity {
    ENGINE_COMPONENT(ShopRaceCarEntity_Russian)
public:
    enum class ParticleState { None = 0, First = 1, Second = 2, Third = 3 };
    static constexpr float kFlameSeconds = 3.0f;

    ShopRaceCarEntity_Russian() = default;
    ShopRaceCarEntity_Russian(const ShopRaceCarEntity_Russian& other) : Entity(other) {}

    ParticleState State() const { return state_; }
    engine::SpriteRenderer* CarSprite() const { return carSprite_.Get(); }
    engine::ParticleSystem* Effect(int i) const { return effects_[static_cast<std::size_t>(i)].Get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void Draw(const QVShopInfo* row, int seat);
    void Enter(ParticleState next);

    engine::Handle<engine::SpriteRenderer> carSprite_;
    engine::Handle<engine::GameObject> fireEff_;
    std::array<engine::Handle<engine::ParticleSystem>, 3> effects_{};
    ParticleState state_ = ParticleState::None;
    float timer_ = 0.0f;
    bool cycling_ = false;
};

class ShopTankEntity : public Entity {
    ENGINE_COMPONENT(ShopTankEntity)
public:
    ShopTankEntity() = default;
    ShopTankEntity(const ShopTankEntity& other) : Entity(other) {}

    // The seat's tank path "turret/hull/barrel/tracks"; fewer than four parts is refused (logged) and the
    // sprites stay as they were.
    static bool SplitTankPath(const std::string& path, std::array<std::string, 4>& parts);

    engine::SpriteRenderer* Part(int i) const { return parts_[static_cast<std::size_t>(i)].Get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    // Turret, hull, barrel, tracks.
    std::array<engine::Handle<engine::SpriteRenderer>, 4> parts_{};
};

class ShopCutFruitBladeEntity_Russian : public Entity {
    ENGINE_COMPONENT(ShopCutFruitBladeEntity_Russian)
public:
    ShopCutFruitBladeEntity_Russian() = default;
    ShopCutFruitBladeEntity_Russian(const ShopCutFruitBladeEntity_Russian& other) : Entity(other) {}

    // Seat 0 wears the row's first asset, every other seat the second.
    static std::string BladeSprite(const QVShopInfo& row, int seat);
    engine::SpriteRenderer* Blade() const { return blade_.Get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    engine::Handle<engine::SpriteRenderer> blade_;
};

class ShopTictacPieceEntity_Russian : public Entity {
    ENGINE_COMPONENT(ShopTictacPieceEntity_Russian)
public:
    ShopTictacPieceEntity_Russian() = default;
    ShopTictacPieceEntity_Russian(const ShopTictacPieceEntity_Russian& other) : Entity(other) {}

    engine::GameObject* Circle() const { return circle_.Get(); }
    engine::GameObject* Cross() const { return cross_.Get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;

private:
    engine::Handle<engine::GameObject> circle_;
    engine::Handle<engine::GameObject> cross_;
};

class ShopBallarmEntity_Russian : public Entity {
    ENGINE_COMPONENT(ShopBallarmEntity_Russian)
public:
    ShopBallarmEntity_Russian() = default;
    ShopBallarmEntity_Russian(const ShopBallarmEntity_Russian& other) : Entity(other) {}

    // The cue sprite of a cue entity type for seat 0 or 1; empty for anything else.
    static std::string CueSprite(int entityTypeId, int seat);
    engine::SpriteRenderer* Cue() const { return cue_.Get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;

private:
    engine::Handle<engine::SpriteRenderer> cue_;
};

class ShopHatEntity_Russian : public Entity {
    ENGINE_COMPONENT(ShopHatEntity_Russian)
public:
    ShopHatEntity_Russian() = default;
    ShopHatEntity_Russian(const ShopHatEntity_Russian& other) : Entity(other) {}

    engine::SpriteRenderer* Figure() const { return figure_.Get(); }
    engine::SpriteRenderer* Hat() const { return hat_.Get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;

private:
    engine::Handle<engine::SpriteRenderer> figure_;
    engine::Handle<engine::SpriteRenderer> hat_;
};

class ShopStarShipEntity_Russian : public Entity {
    ENGINE_COMPONENT(ShopStarShipEntity_Russian)
public:
    static constexpr float dur = 1.5f;

    ShopStarShipEntity_Russian() = default;
    ShopStarShipEntity_Russian(const ShopStarShipEntity_Russian& other) : Entity(other) {}

    engine::Vector3 Target() const { return target_; }
    engine::Transform* Ship() const;
    engine::SpriteRenderer* Body() const { return body_.Get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    void Swing();

    engine::Handle<engine::GameObject> ship_;
    engine::Handle<engine::SpriteRenderer> body_;
    engine::Handle<engine::SpriteRenderer> shadow_;
    engine::Vector3 target_{};
    engine::Tween swing_;
};

// Registers the seven preview logics with the entity framework.
void RegisterShopPreviewEntities();

}  // namespace QV::Main
