// The bomb entity: binding, fuse, glow and blast.
#include "game/arcade/dynamite/DynamiteBombEntity_Russian.h"

#include "appfw/entity/EntityComponent.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVZintraExtension.h"
#include "framework/core/SoundType.h"
#include "game/arcade/dynamite/DynamiteGameMgr_Russian.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"

namespace QV::Main {

// Carries the bomb from its first holder to the blast. OnShow resets the fuse, registers the bomb
// with the manager and binds it to a holder's point; BindToPlayer can then move it to another
// point. FixedUpdate advances the fuse and acts on the event it returns, starting the glow or
// setting off the blast. OnHide stops the sounds and the glow and drops the links to holder and
// manager.
void DynamiteBombEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    constraint = gameObject().GetComponent<engine::ParentConstraint>();
    spr_glow = FindChild<engine::SpriteRenderer>(transform(), "spr_glow");
    if (spr_glow) dftglowColor = spr_glow->GetColor();
}

void DynamiteBombEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<DynamiteBombEntityData_Russian*>(GetEntityData());
    // Reset before BindToPlayer, which restarts the pass cool-down on this same fuse.
    fuse = {};
    DynamiteGameMgr_Russian::Instance().SetBomb(this);
    // The old sound is stopped before its id is overwritten, as nothing could stop it afterwards.
    StopFrameSound(environmentSoundID1);
    environmentSoundID1 = PlayFrameSound(SoundType::Game_Dynamite_Fire);
    if (data != nullptr) BindToPlayer(data->ConstractParent.Get());
    seq_glowAnim.Kill();
    if (spr_glow) QVZintraExtension::TrySetActive(&spr_glow->gameObject(), false);
}

void DynamiteBombEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    seq_glowAnim.Kill();
    StopFrameSound(environmentSoundID1);
    StopFrameSound(environmentSoundID2);
    if (constraint) constraint->RemoveAllSources();
    DynamiteGameMgr_Russian& mgr = DynamiteGameMgr_Russian::Instance();
    // Clears the manager's bomb only if it is still this one, so a late hide cannot remove a bomb
    // registered since.
    if (mgr.Bomb() == this) mgr.SetBomb(nullptr);
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

bool DynamiteBombEntity_Russian::GlowShown() const {
    return spr_glow && spr_glow->gameObject().ActiveSelf();
}

engine::Transform* DynamiteBombEntity_Russian::Following() const {
    return following.Get();
}

void DynamiteBombEntity_Russian::BindToPlayer(engine::Transform* point) {
    fuse.RestartPassCooldown();
    following = point;
    if (point == nullptr) return;
    // Snaps to the point at once, so the bomb is in place before the constraint next updates.
    transform().SetPosition(point->Position());
    transform().SetRotation(point->Rotation());
    if (constraint) {
        // The constraint blends all its sources by weight, so a previous holder left in would hold
        // the bomb between two players.
        constraint->RemoveAllSources();
        constraint->AddSource(point, 1.0f);
    }
}

void DynamiteBombEntity_Russian::FixedUpdate() {
    if (data == nullptr) return;
    switch (fuse.Step(engine::Time::FixedDeltaTime())) {
        case DynamiteRules::Fuse::Event::Glow:
            Glowing();
            break;
        case DynamiteRules::Fuse::Event::Boom:
            SetBombBoom();
            break;
        case DynamiteRules::Fuse::Event::None:
            break;
    }
}

void DynamiteBombEntity_Russian::Glowing() {
    engine::SpriteRenderer* glow = spr_glow.Get();
    // A glow already running is left alone, so repeated calls do not restart the blink.
    if (glow == nullptr || seq_glowAnim.IsActive()) return;
    QVZintraExtension::TrySetActive(&glow->gameObject(), true);
    // A killed blink can leave the alpha anywhere between 0 and 1, so the colour saved in OnInit
    // is put back first.
    glow->SetColor(dftglowColor);
    // The callbacks hold a handle, not the raw pointer, and do nothing once the renderer is gone.
    engine::Handle<engine::SpriteRenderer> target(glow);
    auto alpha = [target](float a) {
        if (engine::SpriteRenderer* s = target.Get()) {
            engine::Color c = s->GetColor();
            c.a = a;
            s->SetColor(c);
        }
    };
    auto read = [target] { return target ? target->GetColor().a : 0.0f; };
    engine::Sequence seq = engine::Sequence::Create();
    // One blink fades out over 0.3 seconds and jumps back to full in 0.01, repeating until the
    // sequence is killed.
    seq.Append(engine::Tweens::To(glow, read, alpha, 0.0f, 0.3f));
    seq.Append(engine::Tweens::To(glow, read, alpha, 1.0f, 0.01f));
    seq.SetLoops(-1);
    seq.SetLink(&gameObject());
    seq_glowAnim = DynamiteGameMgr_Russian::Instance().Scope().Keep(seq);
}

void DynamiteBombEntity_Russian::SetBombBoom() {
    seq_glowAnim.Kill();
    if (spr_glow) QVZintraExtension::TrySetActive(&spr_glow->gameObject(), false);
    // Copied before the entity is hidden, so the explosion does not depend on where a hidden
    // bomb's transform ends up.
    const engine::Vector3 at = transform().Position();
    if (appfw::EntityComponent* e = GameEntryBase::Entity())
        if (GetEntity() != nullptr) e->HideEntity(GetEntity());
    PlayFrameSound(SoundType::Game_CutFruit_ZhaDan);
    GameEntry::ShowCircleExpEff({at.x, at.y, 0.0f});
    DynamiteGameMgr_Russian::Instance().SetBombBoom();
}

}  // namespace QV::Main
