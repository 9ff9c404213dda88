// Air-fighter race rules.
#include "game/shooting/zephrafighters/ZephraFightersRules.h"

#include <algorithm>
#include <cmath>

#include "game/core/match/StateHash.h"

namespace QV::Main {

namespace {

using engine::Vector2;

// Simulates the whole race without any drawing or sound: fixed tables of fighters, enemies, shots,
// props and scenery are advanced by Step, and what happened is reported through a list of events.
// Start fills the state, ShowFighter lets each seat in, BeginPlay opens firing and the clock, and
// EndPlay closes them. Step moves everything first, then resolves contacts, then ticks the clock.
// Events pile up until the next Step or Start clears them, so they must be read before that.
// Random choices draw from one seeded generator, so the order of draws is part of the result.
float Dist(Vector2 a, Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// A vector too short to have a direction gives zero instead of a division by nearly nothing, so a
// mover already on its goal simply stays there.
Vector2 Unit(Vector2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    if (length <= 1e-5f) return {0.0f, 0.0f};
    return {v.x / length, v.y / length};
}

bool Touch(Vector2 a, float ra, Vector2 b, float rb) {
    const float dx = a.x - b.x, dy = a.y - b.y, r = ra + rb;
    return dx * dx + dy * dy < r * r;
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

ZephraFightersRules::ZephraFightersRules() {
    // Events of a busy step: a shot or two per seat, hits, spawns and leavers.
    events_.reserve(256);
}

// The >= hands a tie to the higher seat: scores 4, 7, 7, 2 with all present give seat 2. Seats
// that are absent or beyond the end of present are skipped, and with nobody present the result is
// -1.
int ZephraFightersRules::Winner(std::span<const int> scores, std::span<const bool> present) {
    int best = -1;
    for (int seat = 0; seat < static_cast<int>(scores.size()); ++seat) {
        if (seat >= static_cast<int>(present.size()) || !present[static_cast<size_t>(seat)]) continue;
        if (best < 0 || scores[static_cast<size_t>(seat)] >= scores[static_cast<size_t>(best)]) best = seat;
    }
    return best;
}

// Writes the present seats to out, lowest score first, and returns how many were written; a short
// out cuts the list. The stable sort keeps tied seats in seat order, so 4, 7, 7, 2 gives 3, 0, 1,
// 2 and the last entry agrees with Winner.
int ZephraFightersRules::RankLowFirst(std::span<const int> scores, std::span<const bool> present,
                                      std::span<int> out) {
    int n = 0;
    for (int seat = 0; seat < static_cast<int>(scores.size()) && n < static_cast<int>(out.size()); ++seat)
        if (seat < static_cast<int>(present.size()) && present[static_cast<size_t>(seat)]) out[static_cast<size_t>(n++)] = seat;
    std::stable_sort(out.begin(), out.begin() + n, [&](int a, int b) {
        return scores[static_cast<size_t>(a)] < scores[static_cast<size_t>(b)];
    });
    return n;
}

int ZephraFightersRules::Winner() const {
    std::array<int, kSeats> scores{};
    std::array<bool, kSeats> present{};
    for (int s = 0; s < kSeats; ++s) {
        scores[static_cast<size_t>(s)] = fighters_[static_cast<size_t>(s)].score;
        present[static_cast<size_t>(s)] = fighters_[static_cast<size_t>(s)].present;
    }
    return Winner(scores, present);
}

void ZephraFightersRules::Emit(EventKind kind, int seat, int slot, Vector2 pos, int other, bool loud) {
    events_.push_back(Event{kind, seat, slot, other, pos, loud});
}

// Rebuilds the state from the seed, so the same seed, screen and seats give the same opening. The
// scenery made at the end emits its events here, outside Step, and the next Step would wipe them
// unread.
void ZephraFightersRules::Start(std::uint32_t seed, const ScreenBounds& screen,
                                const std::array<bool, kSeats>& present, const std::array<bool, kSeats>& computer) {
    random_.SetSeed(seed);
    screen_ = screen;
    near_ = NearBorder(screen);
    far_ = FarBorder(screen);
    scene_ = SceneBorder(screen);
    events_.clear();
    enemies_.fill(Enemy{});
    shots_.fill(Shot{});
    props_.fill(Prop{});
    scenery_.fill(Scenery{});
    clock_ = MatchClock{};
    playing_ = false;
    enemyLoop_ = false;
    shownSecond_ = kMatchSeconds;
    nextId_ = 1;
    for (int seat = 0; seat < kSeats; ++seat) {
        Fighter& f = fighters_[static_cast<size_t>(seat)];
        f = Fighter{};
        f.present = present[static_cast<size_t>(seat)];
        f.computer = computer[static_cast<size_t>(seat)];
        // Each fighter waits three units left of the near border at its seat's height until
        // ShowFighter lets it in.
        f.pos = {near_.Left - 3.0f, static_cast<float>(kStartHeights[static_cast<size_t>(seat)])};
        f.flyFromX = f.pos.x;
    }
    CreateIslandRandom(true);
    CreateCloudRandom(true);
    CreateCloudRandom(true);
    // The scenery starts drifting before play does; the enemy loop waits for BeginPlay.
    sceneryLoops_ = true;
    islandIn_ = kIslandInterval;
    cloudIn_ = kCloudInterval;
}

void ZephraFightersRules::ShowFighter(int seat) {
    if (seat < 0 || seat >= kSeats) return;
    Fighter& f = fighters_[static_cast<size_t>(seat)];
    if (!f.present || f.shown) return;
    f.shown = true;
    // A fighter shown before play may sit off screen and is not clamped until BeginPlay drops this
    // flag. One shown during play is clamped from its first step.
    f.isStartAni = !playing_;
    f.flyInTime = 0.0f;
    f.flyFromX = f.pos.x;
    f.tempFireCD = kFireCD;
    // The four do not fire in step.
    f.fireTimer = kFireCD + random_.Range(0.0f, kShowDelayMax);
    f.bot = Bot{};
    Emit(EventKind::FighterShown, seat, -1, f.pos);
}

// A second call while playing does nothing, so it can neither restart the clock nor add three more
// planes.
void ZephraFightersRules::BeginPlay() {
    if (playing_) return;
    playing_ = true;
    for (int i = 0; i < 3; ++i) CreateEnemyRandom();
    for (Fighter& f : fighters_) f.isStartAni = false;
    enemyLoop_ = true;
    enemyIn_ = kEnemyInterval;
    clock_.Start(static_cast<float>(kMatchSeconds));
    shownSecond_ = kMatchSeconds;
}

// Stops firing by fighters, stick movement, scoring, new spawns and the clock, but leaves the
// tables alone. Further calls to Step still move planes, shots and scenery, run crash spins and
// steer the computer pilots.
void ZephraFightersRules::EndPlay() {
    playing_ = false;
    enemyLoop_ = false;
    sceneryLoops_ = false;
    clock_.Stop();
}

// Counts seats that have not been shown yet as well, so AllCrashed cannot be raised while a
// fighter is still waiting to enter.
int ZephraFightersRules::Flying() const {
    int n = 0;
    for (const Fighter& f : fighters_) n += f.present && !f.broken ? 1 : 0;
    return n;
}

// ---- spawns

int ZephraFightersRules::CreateEnemy(Vector2 pos, bool canFire, float speed) {
    // The first free slot is taken, and a full table returns -1 with no event. Slots are reused,
    // so the fresh id is what tells a new plane from the one that held the slot before.
    for (int slot = 0; slot < kMaxEnemies; ++slot) {
        Enemy& e = enemies_[static_cast<size_t>(slot)];
        if (e.live) continue;
        e = Enemy{};
        e.id = nextId_++;
        e.live = true;
        e.canFire = canFire;
        e.pos = pos;
        e.speed = speed;
        e.hp = canFire ? 5.0f : 3.0f;
        // The lengths of the two directions differ, but StepEnemies normalises them: (-0.3, -0.3)
        // becomes about (-0.71, -0.71), so speed alone sets the pace.
        e.dir = canFire ? Vector2{-0.3f, -0.3f} : Vector2{-1.0f, 0.0f};
        e.fireTimer = kEnemyFireCD;
        Emit(EventKind::EnemySpawned, -1, slot, pos);
        return slot;
    }
    return -1;
}

int ZephraFightersRules::CreateShot(ShotKind kind, Vector2 pos, int seat, float damage) {
    for (int slot = 0; slot < kMaxShots; ++slot) {
        Shot& s = shots_[static_cast<size_t>(slot)];
        if (s.live) continue;
        s = Shot{nextId_++, true, kind, seat, damage, pos};
        Emit(EventKind::ShotSpawned, seat, slot, pos);
        return slot;
    }
    return -1;
}

int ZephraFightersRules::CreateProp(Vector2 pos) {
    for (int slot = 0; slot < kMaxProps; ++slot) {
        Prop& p = props_[static_cast<size_t>(slot)];
        if (p.live) continue;
        p = Prop{nextId_++, true, true, 0.0f, pos};
        Emit(EventKind::PropSpawned, -1, slot, pos);
        return slot;
    }
    return -1;
}

int ZephraFightersRules::CreateScenery(bool island, Vector2 pos, float scale, float angle, float speed) {
    for (int slot = 0; slot < kMaxScenery; ++slot) {
        Scenery& s = scenery_[static_cast<size_t>(slot)];
        if (s.live) continue;
        s = Scenery{nextId_++, true, island, pos, scale, angle, speed};
        Emit(EventKind::ScenerySpawned, -1, slot, pos);
        return slot;
    }
    return -1;
}

// The draws are made before CreateEnemy looks for a slot, so a full table does not shift the
// random sequence. The plane starts one unit inside the far border, as StepEnemies removes those
// outside it.
void ZephraFightersRules::CreateEnemyRandom() {
    const float y = random_.Range(near_.Bottom + 1.0f, near_.Top - 1.0f);
    const float speed = random_.Range(0.05f, 0.3f);
    const int r = random_.Range(0, 4);
    CreateEnemy({far_.Right - 1.0f, y}, r == 1, speed);
}

// Preheating scatters a cloud across the near border so the sky is not empty at the start; later
// ones enter at the right edge of the scene. Speed follows size, so a cloud of scale 0.4 drifts at
// 0.2 and one of scale 1 at 0.5, which makes larger ones look closer. A preheated cloud costs one
// more random draw.
void ZephraFightersRules::CreateCloudRandom(bool preheat) {
    const float y = random_.Range(near_.Bottom, near_.Top);
    const float s = random_.Range(0.3f, 1.0f);
    const float angle = random_.Range(-30.0f, 30.0f);
    const float x = preheat ? random_.Range(near_.Left, near_.Right) : scene_.Right - 1.0f;
    CreateScenery(false, {x, y}, s, angle, s * 0.5f);
}

void ZephraFightersRules::CreateIslandRandom(bool preheat) {
    // Islands are centred on the upper or lower edge of the near border, never in between.
    const float y = random_.Range(0, 2) == 1 ? near_.Bottom : near_.Top;
    const float s = random_.Range(1.0f, 2.0f);
    const float angle = random_.Range(0.0f, 365.0f);
    const float x = preheat ? random_.Range(near_.Left, near_.Right) : scene_.Right - 1.0f;
    CreateScenery(true, {x, y}, s, angle, kIslandSpeed);
}

// ---- the step

void ZephraFightersRules::Step(float dt, const std::array<Vector2, kSeats>& sticks, const std::array<bool, kSeats>& held) {
    events_.clear();
    StepLoops(dt);
    for (int seat = 0; seat < kSeats; ++seat)
        StepFighter(seat, dt, sticks[static_cast<size_t>(seat)], held[static_cast<size_t>(seat)]);
    StepEnemies(dt);
    StepShots(dt);
    StepProps(dt);
    StepScenery(dt);
    // Contacts come after all movement, so each pair is compared at positions of the same step.
    Contacts();
    if (playing_ && clock_.Running()) {
        const bool out = clock_.Tick(dt);
        if (clock_.ShownSeconds() != shownSecond_) {
            shownSecond_ = clock_.ShownSeconds();
            Emit(EventKind::Second);
        }
        // TimeUp only reports. The clock is ticked last, so points from this step's contacts are
        // already counted, and playing_ stays set until EndPlay is called.
        if (out) Emit(EventKind::TimeUp);
    }
}

void ZephraFightersRules::StepLoops(float dt) {
    if (sceneryLoops_) {
        islandIn_ -= dt;
        if (islandIn_ <= 0.0f) {
            // Adding the interval instead of assigning it keeps the overshoot: a timer at 0.01
            // after a step of 0.02 stands at -0.01, and the next wait is 0.01 shorter, so spawns
            // do not drift later. At most one spawn per loop happens in a step.
            islandIn_ += kIslandInterval;
            CreateIslandRandom(false);
        }
        cloudIn_ -= dt;
        if (cloudIn_ <= 0.0f) {
            cloudIn_ += kCloudInterval;
            CreateCloudRandom(false);
        }
    }
    if (enemyLoop_) {
        enemyIn_ -= dt;
        if (enemyIn_ <= 0.0f) {
            enemyIn_ += kEnemyInterval;
            CreateEnemyRandom();
        }
    }
}

// Keeps the fighter's body on screen, not just its centre: with maxX at 8 the centre stops at 7.5.
// std::clamp needs its low bound no higher than its high one, so the screen must be at least 1
// wide and 1.4 high.
Vector2 ZephraFightersRules::Clamp(Vector2 p) const {
    return {std::clamp(p.x, screen_.minX + 0.5f, screen_.maxX - 0.5f),
            std::clamp(p.y, screen_.minY + 0.7f, screen_.maxY - 0.7f)};
}

void ZephraFightersRules::MoveFighter(Fighter& f, Vector2 v, float dt) {
    f.pos = Clamp({f.pos.x + v.x * dt * kFighterSpeed, f.pos.y + v.y * dt * kFighterSpeed});
}

void ZephraFightersRules::StepFighter(int seat, float dt, Vector2 stick, bool held) {
    Fighter& f = fighters_[static_cast<size_t>(seat)];
    if (!f.present || !f.shown || f.gone) return;
    if (f.broken) {
        // The crash: a second's spin down to the right and below, then gone.
        const float before = f.crashTime;
        // The cap and the difference from before make the fall the same length however the time is
        // cut into steps; without them the last step would overshoot.
        f.crashTime = std::min(kCrashTime, f.crashTime + dt);
        f.pos = {f.pos.x + (f.crashTime - before), f.pos.y - (f.crashTime - before)};
        if (f.crashTime >= kCrashTime) {
            f.gone = true;
            Emit(EventKind::FighterCrashed, seat, -1, f.pos);
        }
        return;
    }
    // The fly-in (1.5 s, easing out) from left of the screen.
    if (f.flyInTime < kFlyInTime) {
        f.flyInTime = std::min(kFlyInTime, f.flyInTime + dt);
        const float t = f.flyInTime / kFlyInTime;
        const float to = near_.Left + 5.0f;
        // With t as the share of the fly-in done, the curve 1 - (1 - t)² covers 75% of the way at
        // half time and then slows. It sets x outright, so sideways movement during the fly-in is
        // overwritten on the next step.
        f.pos.x = f.flyFromX + (to - f.flyFromX) * (1.0f - (1.0f - t) * (1.0f - t));
    }
    if (playing_) {
        if (f.fireTimer > 0.0f) {
            f.fireTimer -= dt;
        } else {
            const int slot = CreateShot(ShotKind::Player, {f.pos.x + kMuzzle, f.pos.y}, seat, 1.0f);
            // With the shot table full, slot is -1, yet Fired is still emitted and the timer
            // restarts, so a reader of this event must accept -1.
            Emit(EventKind::Fired, seat, slot, f.pos);
            f.fireTimer += f.tempFireCD;
        }
    }
    if (f.levelUpTimer > 0.0f) {
        f.levelUpTimer -= dt;
    } else {
        f.levelUpTimer = 0.0f;
        // Once the power-up has run out, the normal cooldown is restored on every step. A shot
        // timer already running keeps its value, so the change shows from the next shot on.
        f.tempFireCD = kFireCD;
    }
    if (!f.isStartAni) f.pos = Clamp(f.pos);
    if (f.computer) {
        if (!f.isStartAni) StepBot(seat, dt);
        return;
    }
    if (playing_ && (stick.x != 0.0f || stick.y != 0.0f)) MoveFighter(f, stick, dt);
    // The stick alone moves the plane; held only decides whether it tilts. The tilt closes a share
    // of the gap each step, a fifth at dt 0.02, and Clamp01 keeps a long step from swinging past
    // the aim.
    const float aim = held ? stick.y * 10.0f : 0.0f;
    f.tiltY += (aim - f.tiltY) * Clamp01(dt * 10.0f);
}

// ---- damage

void ZephraFightersRules::InjureFighter(int seat, float damage) {
    if (seat < 0 || seat >= kSeats) return;
    Fighter& f = fighters_[static_cast<size_t>(seat)];
    // A broken fighter's collider is off: it takes no more hits and crashes once.
    if (!f.present || !f.Flying() || f.gone) return;
    f.hp -= damage;
    Emit(EventKind::FighterHurt, seat, -1, f.pos);
    // The events come in the order hurt, broken, all crashed. The last fighter raises AllCrashed
    // at the moment of the hit, while its FighterCrashed follows only when the spin in StepFighter
    // ends.
    if (f.hp <= 0.0f) {
        f.broken = true;
        f.crashTime = 0.0f;
        f.bot.pending = false;
        Emit(EventKind::FighterBroken, seat, -1, f.pos);
        if (Flying() == 0) Emit(EventKind::AllCrashed);
    }
}

void ZephraFightersRules::KillAll() {
    for (int seat = 0; seat < kSeats; ++seat) {
        const Fighter& f = fighters_[static_cast<size_t>(seat)];
        if (f.present && !f.broken) {
            if (f.shown) {
                // Passing the fighter's own hp as damage brings it to exactly zero, so it goes
                // through the usual hurt and broken events and its crash spin.
                InjureFighter(seat, f.hp);
            } else {
                // Not shown yet: it never takes off.
                fighters_[static_cast<size_t>(seat)].broken = true;
                fighters_[static_cast<size_t>(seat)].gone = true;
                if (Flying() == 0) Emit(EventKind::AllCrashed);
            }
        }
    }
}

// Returns false without an event for a seat out of range or absent, so callers may pass a shot's
// seat unchecked.
bool ZephraFightersRules::AddScore(int seat) {
    if (seat < 0 || seat >= kSeats || !fighters_[static_cast<size_t>(seat)].present) return false;
    ++fighters_[static_cast<size_t>(seat)].score;
    Emit(EventKind::Scored, seat);
    return true;
}

void ZephraFightersRules::LevelUp(int seat) {
    Fighter& f = fighters_[static_cast<size_t>(seat)];
    f.levelUpTimer = kLevelUpDuration;
    // The new cooldown is worked out from the current one, so a second power-up taken before the
    // first expires builds on it, while the duration starts afresh. The seat is not checked here;
    // the caller must pass a valid one.
    f.tempFireCD = LevelUpCD(f.tempFireCD);
}

// ---- enemies, shots, props, scenery

void ZephraFightersRules::StepEnemies(float dt) {
    for (int slot = 0; slot < kMaxEnemies; ++slot) {
        Enemy& e = enemies_[static_cast<size_t>(slot)];
        if (!e.live) continue;
        if (e.flash > 0.0f) e.flash = std::max(0.0f, e.flash - dt);
        if (e.hp > 0.0f) {
            // Fires only while on screen; off screen its timer waits.
            if (e.canFire && near_.Inside(e.pos)) {
                if (e.fireTimer > 0.0f) {
                    e.fireTimer -= dt;
                } else {
                    const int shot = CreateShot(ShotKind::Enemy, {e.pos.x - kMuzzle, e.pos.y}, -1, e.damage);
                    Emit(EventKind::EnemyFired, -1, slot, e.pos, shot);
                    e.fireTimer += kEnemyFireCD;
                }
            }
            const Vector2 step = Unit(e.dir) * (kStepPerSecond * e.speed * dt);
            e.pos = {e.pos.x + step.x, e.pos.y + step.y};
            if (e.canFire && e.changeDirCD <= 0.0f && (e.pos.y >= near_.Top || e.pos.y <= near_.Bottom)) {
                e.dir.y = -e.dir.y;
                // After a bounce the plane may still be beyond the border on the next step.
                // Without this second of rest it would flip again each step and stick to the edge.
                e.changeDirCD += 1.0f;
            }
            if (far_.OutBorder(e.pos)) {
                DestroyEnemy(slot, true, false);
                continue;
            }
        }
        if (e.changeDirCD > 0.0f) e.changeDirCD -= dt;
    }
}

// The slot is marked free first, so a second call for the same plane does nothing. Its position
// and lastPlayerID must still be intact, because the events and the drop below use them.
void ZephraFightersRules::DestroyEnemy(int slot, bool loud, bool byBullet) {
    Enemy& e = enemies_[static_cast<size_t>(slot)];
    if (!e.live) return;
    e.live = false;
    e.hp = 0.0f;
    Emit(EventKind::EnemyDown, e.lastPlayerID, slot, e.pos, -1, loud);
    const int s = e.lastPlayerID;
    // The roll only for a plane a bullet brought down, for a seat in range with a shown fighter.
    if (byBullet && s >= 0 && s < kSeats && fighters_[static_cast<size_t>(s)].present &&
        fighters_[static_cast<size_t>(s)].shown && near_.Inside(e.pos)) {
        const int r = random_.Range(1, 101);
        // The roll is out of 100, and a fighter in the right half gains ten points: at x = 2 it
        // has the higher chance, at x = 0 it does not.
        const int chance = kPropsChance + (fighters_[static_cast<size_t>(s)].pos.x > 0.0f ? 10 : 0);
        if (r <= chance) CreateProp(e.pos);
    }
    Emit(EventKind::EnemyGone, -1, slot, e.pos);
}

void ZephraFightersRules::RemoveShot(int slot) {
    Shot& s = shots_[static_cast<size_t>(slot)];
    if (!s.live) return;
    s.live = false;
    Emit(EventKind::ShotGone, s.seat, slot, s.pos);
}

// Starts the shrinking but keeps the slot taken until StepProps ends it. Clearing active at once
// stops a second fighter from taking the same power-up, and a repeated call from restarting the
// shrink.
void ZephraFightersRules::HideProp(int slot) {
    Prop& p = props_[static_cast<size_t>(slot)];
    if (!p.active) return;
    p.active = false;
    p.shrink = kPropShrinkTime;
}

void ZephraFightersRules::StepShots(float dt) {
    for (int slot = 0; slot < kMaxShots; ++slot) {
        Shot& s = shots_[static_cast<size_t>(slot)];
        if (!s.live) continue;
        // The kind decides both pace and heading: player shots go right, enemy shots left. Shots
        // fired earlier in the same step are already moved here.
        const bool mine = s.kind == ShotKind::Player;
        const float speed = (mine ? kPlayerBulletSpeed : kEnemyBulletSpeed) * kStepPerSecond * dt;
        s.pos.x += mine ? speed : -speed;
        if (near_.OutBorder(s.pos)) RemoveShot(slot);
    }
}

void ZephraFightersRules::StepProps(float dt) {
    for (int slot = 0; slot < kMaxProps; ++slot) {
        Prop& p = props_[static_cast<size_t>(slot)];
        if (!p.live) continue;
        p.pos.x -= kPropSpeed * kStepPerSecond * dt;
        if (p.active && near_.OutBorder(p.pos)) HideProp(slot);
        // Shrinking begins in the same step for a prop that has just left the border, and the prop
        // keeps drifting meanwhile. PropGone frees the slot only when the time is up.
        if (!p.active) {
            p.shrink -= dt;
            if (p.shrink <= 0.0f) {
                p.live = false;
                Emit(EventKind::PropGone, -1, slot, p.pos);
            }
        }
    }
}

void ZephraFightersRules::StepScenery(float dt) {
    for (int slot = 0; slot < kMaxScenery; ++slot) {
        Scenery& s = scenery_[static_cast<size_t>(slot)];
        if (!s.live) continue;
        s.pos.x -= s.speed * kStepPerSecond * dt;
        if (scene_.OutBorder(s.pos)) {
            s.live = false;
            Emit(EventKind::SceneryGone, -1, slot, s.pos);
        }
    }
}

void ZephraFightersRules::Contacts() {
    // Player bullets on enemy planes: a hit, the bullet spent, then the point.
    for (int i = 0; i < kMaxShots; ++i) {
        Shot& s = shots_[static_cast<size_t>(i)];
        if (!s.live || s.kind != ShotKind::Player) continue;
        for (int j = 0; j < kMaxEnemies; ++j) {
            Enemy& e = enemies_[static_cast<size_t>(j)];
            if (!e.live || !Touch(s.pos, kBulletRadius, e.pos, kEnemyRadius)) continue;
            const int seat = s.seat;
            // The shooter is noted before DestroyEnemy, which reads it to decide on the drop.
            e.lastPlayerID = seat >= 0 && seat < kSeats ? seat : -1;
            e.flash = kFlashTime;
            e.hp -= s.damage;
            Emit(EventKind::EnemyHit, seat, j, e.pos);
            if (e.hp <= 0.0f) DestroyEnemy(j, true, true);
            RemoveShot(i);
            // Points while the race runs; a bullet still flying after the end scores nothing.
            if (playing_) AddScore(seat);
            // A bullet is spent on the first touching plane in slot order, so it never hits two.
            break;
        }
    }
    // Planes shot down above are no longer live and cannot ram. Seats are served in order, so when
    // two fighters touch the same bullet or power-up, the lower seat gets it.
    for (int seat = 0; seat < kSeats; ++seat) {
        Fighter& f = fighters_[static_cast<size_t>(seat)];
        if (!f.present || !f.Flying() || f.gone) continue;
        // Enemy bullets.
        for (int i = 0; i < kMaxShots && f.Flying(); ++i) {
            Shot& s = shots_[static_cast<size_t>(i)];
            if (!s.live || s.kind != ShotKind::Enemy || !Touch(s.pos, kBulletRadius, f.pos, kFighterRadius)) continue;
            const float damage = s.damage;
            RemoveShot(i);
            InjureFighter(seat, damage);
        }
        // Ramming: the fighter takes the plane's damage; the plane goes without sound, score or drop.
        for (int j = 0; j < kMaxEnemies && f.Flying(); ++j) {
            Enemy& e = enemies_[static_cast<size_t>(j)];
            if (!e.live || !Touch(e.pos, kEnemyRadius, f.pos, kFighterRadius)) continue;
            const float damage = e.damage;
            e.lastPlayerID = -1;
            DestroyEnemy(j, false, false);
            InjureFighter(seat, damage);
        }
        // Power-ups.
        for (int k = 0; k < kMaxProps && f.Flying(); ++k) {
            Prop& p = props_[static_cast<size_t>(k)];
            if (!p.live || !p.active || !Touch(p.pos, kPropRadius, f.pos, kFighterRadius)) continue;
            LevelUp(seat);
            HideProp(k);
            Emit(EventKind::LevelUp, seat, k, p.pos);
        }
    }
}

// ---- computer pilots

void ZephraFightersRules::StepBot(int seat, float dt) {
    Fighter& f = fighters_[static_cast<size_t>(seat)];
    Bot& b = f.bot;
    // A requested state takes effect only after its delay, which acts as the pilot's reaction
    // time. This countdown runs even while the pause below holds the pilot still.
    if (b.pending) {
        b.pendingIn -= dt;
        if (b.pendingIn <= 0.0f) {
            b.pending = false;
            SwitchBot(seat, b.pendingState);
        }
    }
    if (b.responseCD > 0.0f) b.responseCD -= dt;
    // During the pause the pilot neither senses nor steers; the two timers above keep running.
    if (b.responseTime > 0.0f) {
        b.responseTime -= dt;
        return;
    }
    if (b.updateFsmTimer > 0.0f) {
        b.updateFsmTimer -= dt;
    } else {
        Sense(seat);
        b.updateFsmTimer += random_.Range(0.1f, 0.3f);
    }
    if (b.randomXTimer > 0.0f) {
        b.randomXTimer -= dt;
    } else {
        // The result serves as a sideways speed for aiming, not as a place to reach. At x = 2 it
        // lies between -0.5 and 0.5, at x = 7 between -1 and 1.
        const float k = (f.pos.x + 3.0f) * 0.1f;
        b.moveTargetX = random_.Range(-k, k);
        b.randomXTimer += random_.Range(1.0f, 2.0f);
    }
    BotUpdate(seat, dt);
    f.tiltY += (b.moveY * 10.0f - f.tiltY) * Clamp01(dt * 10.0f);
}

// Sorts what is near into threats, targets and power-ups, then asks for the matching state. A
// firing plane within 3 units is a threat and a farther one a target. A plain plane is a threat
// when under 1 unit away in height and 2 across, and a target when at least 2 away both ways; 5
// across and 0.5 up is neither.
void ZephraFightersRules::Sense(int seat) {
    Fighter& f = fighters_[static_cast<size_t>(seat)];
    Bot& b = f.bot;
    b.candidateCount = 0;
    b.nearestFire = b.nearestNormal = b.nearestBullet = b.nearestProp = -1;
    float fireBest = 100.0f, normalBest = 100.0f, bulletBest = 100.0f, propBest = 100.0f;
    for (int j = 0; j < kMaxEnemies; ++j) {
        const Enemy& e = enemies_[static_cast<size_t>(j)];
        if (!e.live) continue;
        const float dx = std::fabs(e.pos.x - f.pos.x), dy = std::fabs(e.pos.y - f.pos.y);
        if (e.canFire) {
            const float d = Dist(e.pos, f.pos);
            if (d <= 3.0f) {
                if (d < fireBest) {
                    fireBest = d;
                    b.nearestFire = j;
                }
            } else {
                b.candidates[static_cast<size_t>(b.candidateCount++)] = j;
            }
        } else if (dy < 1.0f && dx < 2.0f) {
            if (dx < normalBest) {
                normalBest = dx;
                b.nearestNormal = j;
            }
        } else if (dy >= 2.0f && dx >= 2.0f) {
            b.candidates[static_cast<size_t>(b.candidateCount++)] = j;
        }
    }
    for (int i = 0; i < kMaxShots; ++i) {
        const Shot& s = shots_[static_cast<size_t>(i)];
        if (!s.live || s.kind != ShotKind::Enemy) continue;
        const float dx = std::fabs(s.pos.x - f.pos.x), dy = std::fabs(s.pos.y - f.pos.y);
        if (dy < 1.0f && dx < 3.0f && dx < bulletBest) {
            bulletBest = dx;
            b.nearestBullet = i;
        }
    }
    for (int k = 0; k < kMaxProps; ++k) {
        const Prop& p = props_[static_cast<size_t>(k)];
        if (!p.live || !p.active) continue;
        const float d = Dist(p.pos, f.pos);
        if (d < 5.0f && d < propBest) {
            propBest = d;
            b.nearestProp = k;
        }
    }
    // Danger goes before power-ups, and power-ups before targets. With none of them, nothing is
    // requested and the present state goes on.
    if (b.nearestBullet >= 0 || b.nearestFire >= 0 || b.nearestNormal >= 0) {
        Request(seat, BotState::Dodge);
    } else if (b.nearestProp >= 0) {
        Request(seat, BotState::PickupProps);
    } else if (b.candidateCount > 0) {
        Request(seat, BotState::Aim);
    }
}

// Asking for the state already in force changes nothing, not even a switch still waiting. Any
// other request replaces the waiting one and draws a new delay.
void ZephraFightersRules::Request(int seat, BotState state) {
    Bot& b = fighters_[static_cast<size_t>(seat)].bot;
    if (b.state == state) return;
    b.pending = true;
    b.pendingState = state;
    b.pendingIn = random_.Range(0.1f, 0.3f);
}

void ZephraFightersRules::SwitchBot(int seat, BotState to) {
    Bot& b = fighters_[static_cast<size_t>(seat)].bot;
    BotExit(seat, b.state);
    BotEnter(seat, to);
    b.state = to;
}

void ZephraFightersRules::BotEnter(int seat, BotState state) {
    Bot& b = fighters_[static_cast<size_t>(seat)].bot;
    if (state == BotState::PickupProps) {
        // The hesitation before going for a power-up happens at most once in five seconds, as
        // responseCD has to run out first.
        if (b.responseCD <= 0.0f) {
            b.responseTime = random_.Range(0.1f, 0.3f);
            b.responseCD = 5.0f;
        }
        return;
    }
    if (state != BotState::Aim) return;
    // Keep the target while it is still a candidate.
    for (int i = 0; i < b.candidateCount; ++i)
        if (b.target >= 0 && b.candidates[static_cast<size_t>(i)] == b.target &&
            enemies_[static_cast<size_t>(b.target)].id == b.targetId)
            return;
    std::array<int, kMaxEnemies> free{};
    int count = 0;
    for (int i = 0; i < b.candidateCount; ++i) {
        const int aim = enemies_[static_cast<size_t>(b.candidates[static_cast<size_t>(i)])].aimPlayerID;
        // Planes claimed by another pilot are left out so the pilots spread over the targets:
        // candidates 2, 5, 7 with 5 claimed leave 2 and 7. If all are claimed, the block below
        // shares them.
        if (aim == -1 || aim == seat) free[static_cast<size_t>(count++)] = b.candidates[static_cast<size_t>(i)];
    }
    if (count == 0) {
        free = b.candidates;
        count = b.candidateCount;
    }
    if (count == 0) {
        b.target = -1;
        b.targetId = 0;
        return;
    }
    b.target = free[static_cast<size_t>(random_.Range(0, count))];
    Enemy& e = enemies_[static_cast<size_t>(b.target)];
    b.targetId = e.id;
    e.aimPlayerID = seat;
}

void ZephraFightersRules::BotExit(int seat, BotState state) {
    Bot& b = fighters_[static_cast<size_t>(seat)].bot;
    if (state != BotState::Aim || b.target < 0) return;
    Enemy& e = enemies_[static_cast<size_t>(b.target)];
    // The claim is lifted only from the very plane that was chosen and still flies; a newcomer in
    // the same slot may carry another pilot's claim.
    if (e.live && e.id == b.targetId && e.hp > 0.0f) e.aimPlayerID = -1;
}

void ZephraFightersRules::BotUpdate(int seat, float dt) {
    Fighter& f = fighters_[static_cast<size_t>(seat)];
    Bot& b = f.bot;
    switch (b.state) {
        case BotState::Idle: return;
        case BotState::Aim: {
            if (b.candidateCount == 0 || b.target < 0) return;
            const Enemy& e = enemies_[static_cast<size_t>(b.target)];
            // A plane gone since it was chosen is no target.
            if (!e.live || e.id != b.targetId) return;
            // The climb is proportional near the target's height and capped farther off: a gap of
            // 1 gives 0.5, a gap of 3 gives the full 1.
            b.moveY = std::clamp(0.5f * (e.pos.y - f.pos.y), -1.0f, 1.0f);
            MoveFighter(f, {b.moveTargetX, b.moveY}, dt);
            return;
        }
        case BotState::Dodge: {
            const auto dxTo = [&](Vector2 p) { return std::fabs(p.x - f.pos.x); };
            // A threat gone since the sensing is absent.
            if (b.nearestBullet >= 0 && !shots_[static_cast<size_t>(b.nearestBullet)].live) b.nearestBullet = -1;
            if (b.nearestFire >= 0 && !enemies_[static_cast<size_t>(b.nearestFire)].live) b.nearestFire = -1;
            if (b.nearestNormal >= 0 && !enemies_[static_cast<size_t>(b.nearestNormal)].live) b.nearestNormal = -1;
            const float a = b.nearestBullet >= 0 ? dxTo(shots_[static_cast<size_t>(b.nearestBullet)].pos) : 100.0f;
            const float c2 = b.nearestFire >= 0 ? dxTo(enemies_[static_cast<size_t>(b.nearestFire)].pos) : 100.0f;
            const float c = b.nearestNormal >= 0 ? dxTo(enemies_[static_cast<size_t>(b.nearestNormal)].pos) : 100.0f;
            const float e = std::min({c, c2, a});
            Vector2 threat;
            if (c == e && b.nearestNormal >= 0) {
                threat = enemies_[static_cast<size_t>(b.nearestNormal)].pos;
            } else if (c2 == e && b.nearestFire >= 0) {
                threat = enemies_[static_cast<size_t>(b.nearestFire)].pos;
            } else if (a == e && b.nearestBullet >= 0) {
                threat = shots_[static_cast<size_t>(b.nearestBullet)].pos;
            } else {
                return;
            }
            // Steers away from the threat's height while backing off to the left; a threat at
            // exactly the same height sends the pilot up.
            b.moveY = threat.y - f.pos.y > 0.0f ? -1.0f : 1.0f;
            MoveFighter(f, {-0.3f, b.moveY}, dt);
            return;
        }
        case BotState::PickupProps: {
            if (b.nearestProp < 0) return;
            const Prop& p = props_[static_cast<size_t>(b.nearestProp)];
            // Sensing happens only every 0.1 to 0.3 seconds, so the prop may have been taken or
            // begun to shrink since.
            if (!p.live || !p.active) return;
            const Vector2 u = Unit({p.pos.x - f.pos.x, p.pos.y - f.pos.y});
            b.moveY = u.y;
            MoveFighter(f, u, dt);
            return;
        }
    }
}

// ---- counts and hash

int ZephraFightersRules::LiveEnemies() const {
    int n = 0;
    for (const Enemy& e : enemies_) n += e.live ? 1 : 0;
    return n;
}

int ZephraFightersRules::LiveShots(ShotKind kind) const {
    int n = 0;
    for (const Shot& s : shots_) n += s.live && s.kind == kind ? 1 : 0;
    return n;
}

// Props that are still shrinking count too, as they hold their slot until they are gone.
int ZephraFightersRules::LiveProps() const {
    int n = 0;
    for (const Prop& p : props_) n += p.live ? 1 : 0;
    return n;
}

int ZephraFightersRules::LiveScenery() const {
    int n = 0;
    for (const Scenery& s : scenery_) n += s.live ? 1 : 0;
    return n;
}

std::uint64_t ZephraFightersRules::Hash() const {
    StateHash h;
    for (const Fighter& f : fighters_)
        h.Add(f.present).Add(f.shown).Add(f.broken).Add(f.score).Add(f.hp).Add(f.pos).Add(static_cast<int>(f.bot.state));
    // Dead slots keep old values, so only live planes are added. Shots and props go in as counts,
    // and the generator's state is included so that a differing number of random draws also shows.
    for (const Enemy& e : enemies_)
        if (e.live) h.Add(e.id).Add(e.pos).Add(e.hp);
    h.Add(LiveShots(ShotKind::Player)).Add(LiveShots(ShotKind::Enemy)).Add(LiveProps());
    h.Add(playing_).Add(clock_.TimeLeft()).Add(random_);
    return h.Value();
}

}  // namespace QV::Main
