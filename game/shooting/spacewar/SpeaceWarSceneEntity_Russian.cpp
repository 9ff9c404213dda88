// The space shooter's scene and level sequence.
#include "game/shooting/spacewar/SpeaceWarSceneEntity_Russian.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/Constant.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVNotification.h"
#include "framework/core/SoundType.h"
#include "framework/ui/UIUtils.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/platform/AnalyticsExtension.h"
#include "game/shooting/spacewar/SpeaceWarGameMgr_Russian.h"
#include "game/shooting/spacewar/SpeaceWarPlayerShipEntity_Russian.h"

namespace QV::Main {

namespace {

using R = SpaceWarRules;
// Runs the arena of the space shooter: levels, pickups, heal drops, offer items and two lasers.
// Messages drive the level flow: INITGAMESTATE starts a level through OnStartNextWave, and
// REVIVE_SW ends the current one. In between, FixedUpdate steps the level run and acts on its
// events until LevelComplt tidies up and starts the next level. The wave counter, the run, the
// laser gauge and itemFlying are shared by these methods, and OnShow must reset them before
// messages are listened to.
constexpr int kChannel = Constant::Notification::EID_PRO_GAME;
constexpr float kSweepTime = 1.0f;
constexpr float kSweepHalfWidth = 17.0f;

// Accepts null, so callers can pass a prefab child that was not found.
void SetShown(engine::GameObject* go, bool shown) {
    if (go != nullptr) go->SetActive(shown);
}

void SetCollider(engine::GameObject* go, bool on) {
    if (go == nullptr) return;
    if (auto* c = go->GetComponent<engine::Collider2D>()) c->SetEnabled(on);
}

bool Shown(const engine::Handle<engine::GameObject>& go) {
    // Tests the object's own flag, not its parents'. That is why CoopLaserFiring asks about both
    // the laser and its beam.
    return go && go->ActiveSelf();
}

}  // namespace

appfw::EventHandler SpeaceWarSceneEntity_Russian::Handler() {
    // Built afresh for adding and for removing, so the owner and the 0 must stay the same in both
    // calls.
    return appfw::EventHandler(this, 0, [this](const void* s, appfw::GameEventArgs& e) { MessageListener(s, e); });
}

void SpeaceWarSceneEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    engine::Transform& t = transform();
    m_DeathLaser = FindChildObject(t, "DeathLASER");
    m_Co_opLaser = FindChildObject(t, "CO-OPLASER");
    m_Co_opBeam = FindChildObject(t, "CO-OPLASER/Laser");
    m_Co_opLaserUD = FindChildObject(t, "CO-OPLASER/Laser/LaserUD");
    m_Co_opLaser_LightsHolder = FindChildObject(t, "CO-OPLASER/HintLights");
    for (int i = 0; i < 4; ++i) {
        // Seats are numbered from 1 in the prefab's names and from 0 in the arrays; the heal items
        // and the pickups within a seat are numbered from 0 in both.
        const std::string n = std::to_string(i + 1);
        m_Co_opLaser_BaseLts[static_cast<size_t>(i)] = FindChildObject(t, "CO-OPLASER/HintLights/Light" + n);
        m_Co_opLaser_Lights[static_cast<size_t>(i)] = FindChildObject(t, "CO-OPLASER/HintLights/Light" + n + "/light");
        for (int k = 0; k < 3; ++k)
            m_items[static_cast<size_t>(i)][static_cast<size_t>(k)] =
                FindChildObject(t, "itemHolder/P" + n + "items/" + std::to_string(k));
        m_ADUpitemHolders[static_cast<size_t>(i)] = FindChildObject(t, "ADitemHolder/P" + n + "items");
        m_HPitems[static_cast<size_t>(i)] = FindChildObject(t, "itemHolder/HPHplder/" + std::to_string(i));
        // The ship's Touch goes by object name, so a heal item has to be called exactly "HP" to
        // work.
        if (engine::GameObject* hp = m_HPitems[static_cast<size_t>(i)].Get()) hp->SetName("HP");
    }
    // Start places are taken from the first seat's row and used for the other seats as well, as
    // local positions under their own holders.
    for (size_t k = 0; k < 3; ++k)
        if (m_items[0][k]) m_itemsStartPos[k] = m_items[0][k]->transform().LocalPosition();
    m_AdUpitem = FindChildObject(t, "ADHolder/ADUp");
    m_AdReitem = FindChildObject(t, "ADHolder/ADRe");
    SetShown(m_Co_opLaser_LightsHolder.Get(), false);
    m_RandC_LaserPos = engine::Vector3::zero();
}

void SpeaceWarSceneEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    SpeaceWarGameMgr_Russian& mgr = SpeaceWarGameMgr_Russian::Instance();
    mgr.SetScene(this);
    itemFlying = 0;
    waves = {};
    edges.Reset();
    run.Stop();
    gauge.Off();
    // A negative sweep means that no death laser is crossing; 0 to 1 is its progress.
    sweep = -1.0f;
    for (size_t i = 0; i < 4; ++i) {
        SetShown(m_Co_opLaser_Lights[i].Get(), false);
        // One unlit hint light is shown for each player still in play.
        SetShown(m_Co_opLaser_BaseLts[i].Get(), static_cast<int>(i) < mgr.NowPlayerNum());
        for (size_t k = 0; k < 3; ++k) {
            engine::GameObject* item = m_items[i][k].Get();
            if (item == nullptr) continue;
            item->SetActive(false);
            // Later levels scatter the pickups, so a new game has to bring them back to their
            // start places.
            item->transform().SetLocalPosition(m_itemsStartPos[k]);
            // A ship that takes a pickup turns its collider off, so it must be turned on again
            // here.
            SetCollider(item, true);
        }
        SetShown(m_HPitems[i].Get(), false);
        SetShown(m_ADUpitemHolders[i].Get(), false);
    }
    SetShown(m_DeathLaser.Get(), false);
    HideAdItems();
    SetShown(m_Co_opLaser.Get(), false);
    SetShown(m_Co_opLaserUD.Get(), mgr.PlayerNum() > 1);
    // The flag keeps a second OnShow without an OnHide from subscribing twice, which would handle
    // each message twice.
    if (!listening) {
        QVNotification::AddNotification(kChannel, Handler());
        listening = true;
    }
}

void SpeaceWarSceneEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    StopRoutines();
    hpPop.Kill();
    laserOff.Kill();
    if (listening) {
        QVNotification::RemoveNotification(kChannel, Handler());
        listening = false;
    }
    SpeaceWarGameMgr_Russian& mgr = SpeaceWarGameMgr_Russian::Instance();
    // Another scene may have registered itself since, and its entry must not be cleared.
    if (mgr.Scene() == this) mgr.SetScene(nullptr);
    Entity::OnHide(isShutdown, userData);
}

void SpeaceWarSceneEntity_Russian::StopRoutines() {
    // Stops the level run only. A crossing death laser and the co-op gauge are not touched and go
    // on in FixedUpdate.
    run.Stop();
}

void SpeaceWarSceneEntity_Russian::MessageListener(const void* /*sender*/, appfw::GameEventArgs& e) {
    const QVEventArgs* args = QVEventArgs::From(e);
    if (args == nullptr || !Available()) return;
    const std::string& type = args->EventType;
    if (type == Constant::Notification::INITGAMESTATE) {
        OnStartNextWave();
    } else if (type == "SHOWHPITEM_SW") {
        // The pointer form of any_cast gives null for a payload of another type instead of
        // throwing. One drop is handled at a time: while itemFlying is 1 or 2, further drops are
        // ignored.
        const auto* drop = std::any_cast<HPitemFlyData>(&args->UserData);
        if (drop != nullptr && itemFlying == 0) {
            flyData = *drop;
            OnShowHPitem(drop->StartPos);
        }
    } else if (type == "GAMEOVER_SW") {
        DeathLaser();
        StopRoutines();
    } else if (type == "ACTIVE_REVIVEUI_SW") {
        // The run halts while the revive is offered; REVIVE_SW then counts the level as complete,
        // which starts a new run.
        StopRoutines();
    } else if (type == "REVIVE_SW") {
        LevelComplt();
    } else if (type == "ADWPITEM_SW") {
        AdWeaponitemFly();
    }
}

void SpeaceWarSceneEntity_Russian::OnStartNextWave() {
    SpeaceWarGameMgr_Russian& mgr = SpeaceWarGameMgr_Russian::Instance();
    const std::vector<LevelProgess>& plans = mgr.Plans();
    if (plans.empty()) return;
    waves.Advance(static_cast<int>(plans.size()));
    mgr.SetCurLv(waves.curLv);
    // Levels can go on past the last plan, so the row is held inside the table. With 10 plans the
    // highest row is 9.
    const int row = std::clamp(waves.nowWave, 0, static_cast<int>(plans.size()) - 1);
    const LevelProgess& plan = plans[static_cast<size_t>(row)];
    // Goes over the seats that joined, not just those still alive.
    for (int seat = 0; seat < mgr.PlayerNum(); ++seat) Showitem(seat, row);
    QVNotification::Push(this, kChannel, "UPDATETIMER", plan.WaitSndLv);
    const bool someDown = mgr.NowPlayerNum() != mgr.PlayerNum();
    // Offers come on levels 3, 6, 9 and so on, and on any level that starts with a player down.
    const bool offers = someDown || waves.curLv % 3 == 0;
    if (offers) SetAdItems();
    run.Begin(plan, offers);
    // Frees the drop slot, so a heal still chasing its player stops where it is and new drops are
    // accepted.
    itemFlying = 0;
}

void SpeaceWarSceneEntity_Russian::SetAdItems() {
    SpeaceWarGameMgr_Russian& mgr = SpeaceWarGameMgr_Russian::Instance();
    const bool someDown = mgr.NowPlayerNum() != mgr.PlayerNum();
    if (engine::GameObject* up = m_AdUpitem.Get()) {
        const bool show = waves.curLv % 3 == 0;
        // Moved before it is shown, so it never appears at its old place first.
        if (show) up->transform().SetPosition(mgr.GetNotPlayerPos(3.0f));
        up->SetActive(show);
    }
    if (engine::GameObject* re = m_AdReitem.Get()) {
        // Needs a team game with at least one player down and at least one alive to pick it up.
        const bool show = someDown && mgr.PlayerNum() > 1 && mgr.NowPlayerNum() > 0;
        if (show) re->transform().SetPosition(mgr.GetNotPlayerPos(3.0f));
        re->SetActive(show);
    }
}

void SpeaceWarSceneEntity_Russian::HideAdItems() {
    SetShown(m_AdUpitem.Get(), false);
    SetShown(m_AdReitem.Get(), false);
}

void SpeaceWarSceneEntity_Russian::LevelComplt() {
    SpeaceWarGameMgr_Russian& mgr = SpeaceWarGameMgr_Russian::Instance();
    // A revive message or a late event outside a running game must not advance the level.
    if (!mgr.HaveStartGame()) return;
    DeathLaser();
    // Early levels adjust the heal drop timing; from kAddEnmNumLvCount on, the co-op laser's
    // damage grows instead.
    if (waves.curLv < R::kAddEnmNumLvCount) {
        mgr.ResetSpownHPCD(waves.curLv);
    } else {
        mgr.RaiseCoopLaserDmg();
    }
    // Without this, the hide timer of the finished level could switch off a co-op laser launched
    // in the next one.
    laserOff.Kill();
    SetShown(m_Co_opLaser.Get(), false);
    gauge.Off();
    // The old run has to stop before OnStartNextWave begins the new one.
    StopRoutines();
    QVDebug::Log("SpaceWar: level " + std::to_string(waves.curLv) + " complete", QVDebug::Amber);
    // Analytics may be absent, and the level goes on without it.
    if (AnalyticsBase* analytics = GameEntry::Analytics())
        AnalyticsExtension::OnSpaceWarRound(*analytics, mgr.PlayerNum(), waves.curLv);
    OnStartNextWave();
}

void SpeaceWarSceneEntity_Russian::Showitem(int seat, int rowIndex) {
    SpeaceWarGameMgr_Russian& mgr = SpeaceWarGameMgr_Russian::Instance();
    if (seat < 0 || seat >= R::kMaxSeats) return;
    const LevelProgess& plan = mgr.Plans()[static_cast<size_t>(rowIndex)];
    // A plan may list more pickups than a seat has objects, so the count is cut to kMaxPickups.
    const size_t n = std::min<size_t>(plan.PlayerWPitems.size(), R::kMaxPickups);
    for (size_t i = 0; i < n; ++i) {
        engine::GameObject* item = m_items[static_cast<size_t>(seat)][i].Get();
        if (item == nullptr) continue;
        item->SetActive(true);
        const int kind = R::PickupKind(plan.PlayerWPitems[i], mgr.Random());
        // The name carries the weapon kind to the ship: kind 2 becomes "2", which Touch reads back
        // as a number. It must stay a plain integer.
        item->SetName(std::to_string(kind));
        // From the second level on the pickups come back wherever they are, taken or not.
        if (waves.curLv > 1) {
            // Pickups taken in the last level have their collider off and would otherwise be seen
            // but not collected. In level 1 they keep the places and colliders set by OnShow.
            SetCollider(item, true);
            item->transform().SetPosition(mgr.GetNotPlayerPos(6.0f));
        }
        if (auto* sprite = item->GetComponent<engine::SpriteRenderer>())
            UIUtils::ReplaceSpriteAtlasInModules(sprite, "GameSpeaceWar", kItemSprites[static_cast<size_t>(kind)], false);
    }
}

engine::GameObject* SpeaceWarSceneEntity_Russian::GetAvailableHPitem() {
    // A hidden heal item is a free one, so hiding it after use is what returns it to the pool.
    for (auto& hp : m_HPitems)
        if (hp && !hp->ActiveSelf()) return hp.Get();
    return nullptr;
}

void SpeaceWarSceneEntity_Russian::OnShowHPitem(engine::Vector3 position) {
    engine::GameObject* item = GetAvailableHPitem();
    // When the heal items are all on show, the drop is lost and itemFlying stays 0.
    if (item == nullptr) return;
    SpeaceWarGameMgr_Russian& mgr = SpeaceWarGameMgr_Russian::Instance();
    const engine::Vector3 at{std::min(position.x, 9.0f), std::min(position.y, 9.0f), 0.0f};
    item->transform().SetPosition(at);
    item->SetActive(true);
    SetCollider(item, true);
    tmphp = item;
    // itemFlying is 0 for no drop, 1 while the item pops out and 2 while it follows the killer.
    // OnUpdate moves it only in state 2, so the pop and the chase don't fight over its position.
    itemFlying = 1;
    const engine::Vector2 r = mgr.Random().InsideUnitCircle() * 0.5f;
    // An earlier pop may still be running after a new wave reset the slot; its end would move this
    // drop to state 2 too soon.
    hpPop.Kill();
    hpPop = engine::Tweens::DoMove(&item->transform(), {at.x + r.x, at.y + r.y, 0.0f}, 0.7f);
    engine::Handle<engine::Behaviour> self(static_cast<engine::Behaviour*>(this));
    // The scene is held by handle because it can go before the tween ends. The state is checked as
    // well, since a new wave may have set it back to 0.
    hpPop.SetEase(engine::Ease::OutCirc).SetLink(item).OnComplete([self] {
        auto* scene = static_cast<SpeaceWarSceneEntity_Russian*>(self.Get());
        if (scene != nullptr && scene->itemFlying == 1) scene->itemFlying = 2;
    });
    mgr.Scope().Keep(hpPop);
}

engine::GameObject* SpeaceWarSceneEntity_Russian::BurstHolder(int seat) const {
    return seat >= 0 && seat < R::kMaxSeats ? m_ADUpitemHolders[static_cast<size_t>(seat)].Get() : nullptr;
}

void SpeaceWarSceneEntity_Russian::AdWeaponitemFly() {
    SpeaceWarGameMgr_Russian& mgr = SpeaceWarGameMgr_Russian::Instance();
    if (mgr.NowPlayerNum() <= 0) return;
    // Star directions come from the cosmetic stream, so this effect draws nothing from
    // mgr.Random() and can't shift later spawn or pickup rolls.
    engine::RandomStream& look = engine::Random::Cosmetic();
    for (const SpeaceWarPlayerShipEntityData_Russian* ship : mgr.PlayerShips()) {
        // Destroyed ships get no burst.
        if (ship == nullptr || ship->HP <= 0.0f || ship->PlayerID < 0 || ship->PlayerID >= R::kMaxSeats) continue;
        engine::GameObject* holder = m_ADUpitemHolders[static_cast<size_t>(ship->PlayerID)].Get();
        if (holder == nullptr) continue;
        holder->SetActive(true);
        const engine::Handle<engine::GameObject> held(holder);
        // Each star loops out from the ship in its own direction and back; the first home hides them all.
        burstStars.clear();
        // The list is a member that is refilled for each ship, so it has to be emptied first or
        // the stars of the last ship would fly again.
        holder->GetComponentsInChildren(burstStars, true);
        for (engine::SpriteRenderer* star : burstStars) {
            star->gameObject().SetActive(true);
            star->SetEnabled(true);
            star->transform().SetPosition(ship->CurPos);
            const engine::Vector2 d = look.InsideUnitCircle();
            engine::Tween fly = engine::Tweens::DoPath(&star->transform(), R::BurstFlight(ship->CurPos, {d.x, d.y, 0.0f}),
                                                       R::kBurstFlightTime);
            fly.SetLink(&star->gameObject()).OnComplete([held] {
                if (held) held->SetActive(false);
            });
            mgr.Scope().Keep(fly);
        }
    }
}

void SpeaceWarSceneEntity_Russian::ActiveCoopLaser() {
    SpeaceWarGameMgr_Russian& mgr = SpeaceWarGameMgr_Russian::Instance();
    gauge.Activate();
    // The charging circle lies at a random point of a disc around the origin. CountCoopLaser
    // measures from this point, so the laser object and m_RandC_LaserPos must stay together.
    const engine::Vector2 p = mgr.Random().InsideUnitCircle() * R::kLaserDisc;
    m_RandC_LaserPos = {p.x, p.y, 0.0f};
    if (engine::GameObject* laser = m_Co_opLaser.Get()) {
        laser->transform().SetPosition(m_RandC_LaserPos);
        laser->SetActive(true);
    }
    SetShown(m_Co_opLaser_LightsHolder.Get(), true);
    // The beam stays hidden while players gather; LaunchCoopLaser swaps the hint lights for it.
    SetShown(m_Co_opBeam.Get(), false);
}

void SpeaceWarSceneEntity_Russian::LaunchCoopLaser() {
    SetShown(m_Co_opLaser_LightsHolder.Get(), false);
    SetShown(m_Co_opLaser.Get(), true);
    SetShown(m_Co_opBeam.Get(), true);
    PlayFrameSound(SoundType::SpaceWar_CoopLaser);
    engine::Handle<engine::GameObject> laser(m_Co_opLaser.Get());
    // A timer left from an earlier launch would cut this one short.
    laserOff.Kill();
    laserOff = SpeaceWarGameMgr_Russian::Instance().Scope().After(
        5.0f,
        [laser] {
            // Hides the parent only; the beam keeps its own flag, and CoopLaserFiring turns false
            // because it needs both.
            if (laser) laser->SetActive(false);
        },
        MatchTime::Real, m_Co_opLaser.Get());
}

bool SpeaceWarSceneEntity_Russian::CoopLaserFiring() const {
    return Shown(m_Co_opLaser) && Shown(m_Co_opBeam);
}

void SpeaceWarSceneEntity_Russian::DeathLaser() {
    PlayFrameSound(SoundType::SpaceWar_DeathLaser);
    engine::GameObject* laser = m_DeathLaser.Get();
    if (laser == nullptr) return;
    // The centre is taken once, so the laser crosses in a straight line even if the camera moves
    // meanwhile. With the centre at x = 2 it goes from -15 to 19.
    sweepCentre = SpeaceWarGameMgr_Russian::Instance().CamWorldCenter();
    sweep = 0.0f;
    laser->transform().SetPosition({sweepCentre.x - kSweepHalfWidth, sweepCentre.y, 0.0f});
    laser->SetActive(true);
}

void SpeaceWarSceneEntity_Russian::CountCoopLaser() {
    SpeaceWarGameMgr_Russian& mgr = SpeaceWarGameMgr_Russian::Instance();
    // Counts only while the gauge is waiting, so a laser that has been launched is not launched
    // again from here.
    if (!gauge.Waiting() || mgr.NowPlayerNum() <= 0) return;
    int count = 0;
    for (const SpeaceWarPlayerShipEntityData_Russian* ship : mgr.PlayerShips()) {
        if (ship == nullptr || ship->HP <= 0.0f) continue;
        const engine::Vector2 d{ship->CurPos.x - m_RandC_LaserPos.x, ship->CurPos.y - m_RandC_LaserPos.y};
        // Squared distances are compared, which avoids a root; a ship exactly on the edge counts
        // as inside.
        if (d.SqrMagnitude() <= R::kLaserRadius * R::kLaserRadius) ++count;
    }
    // With 4 seats, 3 players alive and 2 in the circle, lights 1 to 3 are shown and 1 and 2 are
    // lit.
    for (int i = 0; i < mgr.PlayerNum() && i < 4; ++i) {
        SetShown(m_Co_opLaser_BaseLts[static_cast<size_t>(i)].Get(), i < mgr.NowPlayerNum());
        SetShown(m_Co_opLaser_Lights[static_cast<size_t>(i)].Get(), i < count);
    }
    // The gauge gets both numbers and decides; the launch happens in the step in which Count
    // returns true.
    if (gauge.Count(count, mgr.NowPlayerNum())) LaunchCoopLaser();
}

void SpeaceWarSceneEntity_Russian::FixedUpdate() {
    SpeaceWarGameMgr_Russian& mgr = SpeaceWarGameMgr_Russian::Instance();
    const float dt = engine::Time::FixedDeltaTime();
    // Comes before the HaveStartGame check so that the laser started by a game over still finishes
    // its crossing.
    if (sweep >= 0.0f) {
        sweep += dt / kSweepTime;
        engine::GameObject* laser = m_DeathLaser.Get();
        if (sweep >= 1.0f || laser == nullptr) {
            sweep = -1.0f;
            SetShown(laser, false);
        } else {
            // Progress 0.25 puts the laser at 17 - 8.5 = 8.5 units left of the centre, and 0.5 on
            // it.
            laser->transform().SetPosition(
                {sweepCentre.x - kSweepHalfWidth + 2.0f * kSweepHalfWidth * sweep, sweepCentre.y, 0.0f});
        }
    }
    if (!mgr.HaveStartGame()) return;
    CountCoopLaser();
    // The co-op count above does not need a run, so the laser can still charge while the level run
    // is stopped.
    if (!run.Running()) return;
    const R::LevelRun::Events e = run.Step(dt, waves, mgr.HaveStartGame());
    if (e.coopLaser) ActiveCoopLaser();
    if (e.adOff) HideAdItems();
    // The edge is picked before the spawn below, because one step can open a round and spawn its
    // first enemy. It is kept in a member, so later spawns of the round use the same edge.
    if (e.round) tmpspDir = edges.Next(mgr.Random());
    if (e.spawn) mgr.CreateEnemy(R::SpawnPos(tmpspDir, mgr.CamWorldCenter(), mgr.Random()), e.kind, e.extraHP);
    // Must stay last: it begins the next level's run, and the events in e belong to the old one.
    if (e.complete) LevelComplt();
}

void SpeaceWarSceneEntity_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    SpeaceWarGameMgr_Russian& mgr = SpeaceWarGameMgr_Russian::Instance();
    if (!mgr.HaveStartGame() || itemFlying != 2) return;
    engine::GameObject* item = tmphp.Get();
    // The item was taken or is gone, so the slot is freed for the next drop.
    if (item == nullptr || !item->ActiveSelf()) {
        itemFlying = 0;
        return;
    }
    const engine::Vector3 target = mgr.GetPlayerShipPos(flyData.killer);
    const engine::Vector3 p = item->transform().Position();
    // Closes a share of the remaining gap, so the item slows as it gets near. A frame of 0.05 s
    // covers 0.2 of it; from 0.25 s on the clamp gives 1, and the item lands on the ship without
    // passing it.
    const float k = std::clamp(elapseSeconds * 4.0f, 0.0f, 1.0f);
    item->transform().SetPosition(p + (target - p) * k);
}

engine::GameObject* SpeaceWarSceneEntity_Russian::Pickup(int seat, int i) const {
    if (seat < 0 || seat >= 4 || i < 0 || i >= 3) return nullptr;
    return m_items[static_cast<size_t>(seat)][static_cast<size_t>(i)].Get();
}

engine::GameObject* SpeaceWarSceneEntity_Russian::HealItem(int i) const {
    return i >= 0 && i < 4 ? m_HPitems[static_cast<size_t>(i)].Get() : nullptr;
}

engine::GameObject* SpeaceWarSceneEntity_Russian::HintLight(int i, bool lit) const {
    if (i < 0 || i >= 4) return nullptr;
    // Both light arrays share one numbering, so the same i gives the unlit base or the lit part of
    // one light.
    return lit ? m_Co_opLaser_Lights[static_cast<size_t>(i)].Get() : m_Co_opLaser_BaseLts[static_cast<size_t>(i)].Get();
}

std::optional<engine::Vector3> SpeaceWarSceneEntity_Russian::NearestItem(engine::Vector3 at, bool weapons) const {
    std::optional<engine::Vector3> best;
    float bestD = 1e9f;
    auto consider = [&](const engine::GameObject* go) {
        if (go == nullptr || !go->ActiveInHierarchy()) return;
        const auto* c = go->GetComponent<engine::Collider2D>();
        // A pickup already taken stays visible during its flight with its collider off, so it is
        // not offered as a goal.
        if (c != nullptr && !c->Enabled()) return;
        const engine::Vector3 p = go->transform().Position();
        const float d = (p - at).SqrMagnitude();
        // The first item found wins a tie. When nothing qualifies, best stays empty and the caller
        // gets no position.
        if (d < bestD) {
            bestD = d;
            best = p;
        }
    };
    if (weapons)
        for (const auto& seat : m_items)
            for (const auto& item : seat) consider(item.Get());
    // With weapons false, only the ADRe item is considered. Heal items are not looked at in either
    // case.
    if (weapons) consider(m_AdUpitem.Get());
    consider(m_AdReitem.Get());
    return best;
}

}  // namespace QV::Main
