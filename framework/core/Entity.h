// Base of every game entity's logic: takes its EntityData when shown and places itself from it.
#pragma once

#include <any>

#include "appfw/entity/EntityLogic.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Handle.h"
#include "framework/core/EntityData.h"

namespace QV {

// The show's user data is an EntityData* (the typed show operations pass the data as its base pointer;
// EntityData::AsUserData makes it from data of any derived type).
class Entity : public appfw::EntityLogic {
public:
    Entity() = default;
    Entity(const Entity& other) : appfw::EntityLogic(other) {}

    // The data of the current show; null before the first or after a show without data. Not owned.
    EntityData* GetEntityData() const { return m_EntityData; }
    // The framework entity's id.
    int Id() const;
    engine::Animation* CachedAnimation() const { return m_CachedAnimation.Get(); }
    engine::Animator* CachedAnimator() const { return m_CachedAnimator.Get(); }

    int m_sortingOrder = 0;

protected:
    void OnInit(const std::any& userData) override;
    // Without an EntityData it logs "Entity data is invalid." and stays where and as it was.
    void OnShow(const std::any& userData) override;

private:
    EntityData* m_EntityData = nullptr;
    engine::Handle<engine::Animation> m_CachedAnimation;
    engine::Handle<engine::Animator> m_CachedAnimator;
};

}  // namespace QV
