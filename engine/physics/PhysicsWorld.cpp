// The world step: pre-step sync of code moves and queued changes, Box2D step, pose write-back, stay and trigger
// passes, and delivery of the buffered events (exits, enters, stays; side A then B; collider's object then body's).
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <deque>
#include <iterator>
#include <cmath>
#include <set>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/PhysicsWorldInternal.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneShape.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Box2D refines its constraint solution this often per step: more passes give stiffer stacks and
// joints at more cost, and both counts apply to each fixed step.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// Brings an angle into -PI..PI. fmod leaves a value strictly between -2 PI and 2 PI, so one
// correction is enough: 350 degrees (6.109) becomes about -0.175, which is -10 degrees. The
// kinematic drive depends on this to turn the short way round.
float WrapAngle(float radians) {
    constexpr float kTwoPi = 6.28318530718f;
    radians = std::fmod(radians, kTwoPi);
    if (radians > Mathf::PI) radians -= kTwoPi;
    if (radians < -Mathf::PI) radians += kTwoPi;
    return radians;
}

// Quaternion::Euler(0, 0, degrees) without the two identity turns: the same values, a third of the work.
Quaternion TurnAboutZ(float radians) {
    // The trip through degrees and back looks idle, but it repeats the rounding of the
    // degree-based path, so the results stay equal to the last bit.
    const float half = radians * Mathf::Rad2Deg * Mathf::Deg2Rad * 0.5f;
    return {0.0f, 0.0f, std::sin(half), std::cos(half)};
}

// A component's transform without the out-of-line call (hot loops).
Transform& PoseOf(const Component& c) { return c.gameObject().transform(); }

// Guards the poses handed to SetTransform: a NaN or infinity there would spread through the
// broad-phase boxes and the solver.
bool Finite(const Pose2D& pose) {
    return std::isfinite(pose.position.x) && std::isfinite(pose.position.y) && std::isfinite(pose.angle);
}

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
    }
    // Reached only by a value outside the enum; it then counts as dynamic.
    return b2_dynamicBody;
}

}  // namespace

Collider2D* ColliderOf(const b2Fixture* fixture) {
    // Depends on CreateFixtures storing the collider's address in each fixture. Callers use the
    // result without a null test, so a fixture made in this world by other means would break the
    // contact callbacks.
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// The smaller id goes first, so the key does not depend on which side is named first: ids 9 and 4
// give {4, 9} either way.
PairKey MakePairKey(const Collider2D& a, const Collider2D& b) {
    const int64_t x = a.InstanceId(), y = b.InstanceId();
    return x < y ? PairKey{x, y} : PairKey{y, x};
}

// ---------------------------------------------------------------------------------------------------------------

struct PhysicsWorld::Impl final : b2ContactListener, b2ContactFilter {
    enum class Kind { CollisionEnter, CollisionStay, CollisionExit, TriggerEnter, TriggerStay, TriggerExit };
    // A queued event outlives the moment it describes, so it names its colliders by handle and
    // copies the contact data by value; the b2Contact may be gone before delivery.
    struct Event {
        Kind kind;
        Handle<Collider2D> a, b;
        Vector2 relativeVelocity;  // of B relative to A
        Vector2 normal;            // from A towards B
        int count = 0;
        std::array<Vector2, 2> points{};
        // Where the two colliders and their first listeners were when queued: fetched ahead of the delivery,
        // never read through (they may be gone by then).
        std::array<const void*, 4> warm{};
    };
    // One entry per touching pair of colliders, however many of their fixtures touch. fixturePairs
    // counts those contacts, so the enter belongs to the change from 0 to 1 and the exit to the
    // change from 1 to 0. stayStep is the last step in which the pair entered or got its stay.
    struct Touch {
        int fixturePairs = 0;
        int stayStep = -1;
        bool enterPending = false;
    };
    struct TriggerPair {
        Handle<Collider2D> a, b;  // a is a trigger
    };
    // The key is kept beside the handles so that sorting and lookup still work once a collider is
    // gone and its id can no longer be read.
    struct KeyedTrigger {
        PairKey key;
        TriggerPair pair;
    };

    explicit Impl(PhysicsWorld& owner) : self(owner), world(b2Vec2(0.0f, -9.81f)) {
        // Row a holds one bit per layer b, set when the two collide; all ones lets every layer
        // meet every other.
        matrix.fill(0xFFFFFFFFu);
        ReserveEvents(exits, enters, lateExits, stays);
        begunContacts.reserve(64);
        bodyBoxes.reserve(kMaxBodyBoxes);
        // With sleeping off for the whole world the solver puts no body to rest, whatever the
        // allowSleep flag of a single body says.
        world.SetAllowSleeping(false);
        // The world keeps these raw pointers to this object, so an Impl must stay at one address
        // for its whole life; the unique_ptr that owns it provides that.
        world.SetContactListener(this);
        world.SetContactFilter(this);
    }

    PhysicsWorld& self;
    b2World world;
    std::vector<Rigidbody2D*> bodies;      // registration order; null = removed
    // Like bodies, in registration order, with removed entries set to null until the next Sync
    // squeezes them out. Any loop over either list has to skip nulls.
    std::vector<Collider2D*> colliders;
    bool compact = false;
    // Kept symmetric by SetLayerCollision, which writes both rows; FixturesAllowed depends on that
    // because it reads only one of them.
    std::array<uint32_t, 32> matrix{};
    std::set<PairKey> ignores;
    // Touching collision pairs (looked up per contact, inserted only on new touches), and the pairs whose
    // enter is still queued.
    PairTable<Touch> touching;
    // May hold keys whose touch has ended meanwhile; Deliver looks each one up again and passes
    // over those it does not find.
    std::vector<PairKey> pendingEnters;
    // Emptied just before Step and read in the StayPass after it. The pointers are only compared
    // as addresses, never followed, since a contact can be destroyed within the same step.
    std::vector<const b2Contact*> begunContacts;  // contacts that began touching in this step
    // Overlapping trigger pairs sorted by key (the order their exits are reported in). Each pass builds the
    // next step's pairs in the second buffer, found by key in the table, so a steady pass allocates nothing.
    std::vector<KeyedTrigger> triggerPairs, nextTriggers;
    PairTable<uint32_t> triggerFound;
    std::vector<Event> exits, enters, lateExits, stays;
    // Work lists for FlushBodyChanges, without duplicates. They hold raw pointers, so whoever
    // destroys a body has to take it out of both first or right along with it, as RemoveBody and
    // DetachFromBody do.
    std::vector<Rigidbody2D*> massDirty;
    std::vector<b2Body*> boundsDirty;
    // Starts at 1 while a new collider's own epoch is 0, so the first sync always finds a mismatch
    // and looks up the collider's rigidbody.
    uint32_t attachEpoch = 1;
    // Set when a layer rule changes and cleared only by the sync before a step, since a query sync
    // does not refilter.
    bool refilterAll = false;
    // What the last sync of each kind (0: for queries, 1: before a step) saw. When nothing was marked since and
    // no watched transform, layer, attachment or hierarchy changed, the sync has nothing to find and skips
    // its walks over the bodies and colliders.
    struct SyncMark {
        bool all = true;
        uint32_t attach = 0;
        uint64_t shape = 0, layers = 0, moves = 0;
    };
    std::array<SyncMark, 2> marks;
    // Both marks are reset because one kind of sync does not stand in for the other: only the step
    // sync removes fixtures of disabled colliders and applies trigger and layer changes.
    void MarkSyncNeeded() { marks[0].all = marks[1].all = true; }
    bool NothingToSync(bool forStep) const {
        const SyncMark& m = marks[forStep ? 1 : 0];
        return !m.all && !refilterAll && m.attach == attachEpoch && m.shape == SceneShapeVersion() &&
               m.layers == LayerAssignmentVersion() && m.moves == Transform::WatchedPoseChanges();
    }
    int stepCount = 0;
    // Nesting depth of Deliver: 0 outside it, 1 while handlers run, 2 while a handler's own
    // destroy is delivered. It picks the entry of batches and listenerScratch in use.
    int delivering = 0;
    // The event lists of each delivery depth (handlers may start a nested delivery): the queued lists are
    // swapped in, so their room goes back and forth and nothing is copied.
    struct Batch {
        std::vector<Event> exits, enters, lateExits, stays;
    };
    // A deque, not a vector: a nested Deliver appends an entry while the outer one still holds a
    // reference to its own, and appending to a deque leaves references to the existing elements
    // valid.
    std::deque<Batch> batches;
    std::deque<std::vector<ContactListener2D*>> listenerScratch;

    // Room for the first events of each kind, so the first exits or enters of steady play do not allocate;
    // stays get room for every contact before each pass (see StayPass).
    static void ReserveEvents(std::vector<Event>& a, std::vector<Event>& b, std::vector<Event>& c,
                              std::vector<Event>& d) {
        constexpr size_t kFirstEvents = 64;
        for (std::vector<Event>* list : {&a, &b, &c, &d}) list->reserve(kFirstEvents);
    }

    Touch* FindTouch(const PairKey& key) { return touching.Find(key); }
    Touch& InsertTouch(const PairKey& key) { return touching.Insert(key); }
    void EraseTouch(const PairKey& key) { touching.Erase(key); }

    // --- filtering -------------------------------------------------------------------------------------------

    // Box2D's filter words are 16 bits wide, too narrow for 32 layers, so the layer test lives here, on the
    // layers the fixtures were last synced with.
    bool FixturesAllowed(const b2Fixture* fa, const b2Fixture* fb) const {
        const Collider2D* a = ColliderOf(fa);
        const Collider2D* b = ColliderOf(fb);
        // The layers serve as array index and shift count, so they must lie in 0..31. With layers
        // 3 and 8 set apart, row 3 is 0xFFFFFEFF; shifted right by 8 its lowest bit is 0 and the
        // pair is refused.
        if (((matrix[a->rt_.layer] >> b->rt_.layer) & 1u) == 0) return false;
        // The common case of no ignored pairs skips building a key and searching the set.
        if (ignores.empty()) return true;
        return ignores.count(MakePairKey(*a, *b)) == 0;
    }

    // Box2D asks this when two fixtures come near each other, and again for contacts flagged by
    // Refilter; a refusal then destroys the contact, which leads to EndContact. As the stock
    // filter is replaced, the category, mask and group values of fixtures play no part.
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        // Triggers stay in the tree for queries; their events come from the overlap pass.
        if (fa->IsSensor() || fb->IsSensor()) return false;
        return FixturesAllowed(fa, fb);
    }

    // --- contact listener (called inside Step and from fixture/body removal) ---------------------------------

    Event MakeEvent(Kind kind, Collider2D& a, Collider2D& b, b2Contact* contact) {
        Event e;
        e.kind = kind;
        e.a = Handle<Collider2D>(&a);
        e.b = Handle<Collider2D>(&b);
        e.warm = {&a, &b, a.rt_.ownListeners.inPlace[0], b.rt_.ownListeners.inPlace[0]};
        // Exits and trigger events pass no contact, so they carry no points and no normal, and
        // count stays 0.
        if (!contact) return e;
        b2Body* ba = contact->GetFixtureA()->GetBody();
        b2Body* bb = contact->GetFixtureB()->GetBody();
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        e.count = contact->GetManifold()->pointCount;
        e.normal = FromB2(wm.normal);
        for (int i = 0; i < e.count && i < 2; ++i) e.points[i] = FromB2(wm.points[i]);
        // Measured at the first contact point, so spin counts too; without a point B's centre of
        // mass stands in. If A moves at (2, 0) there and B at (-1, 0), the result is (-3, 0), B as
        // seen from A.
        const b2Vec2 at = e.count > 0 ? wm.points[0] : bb->GetWorldCenter();
        e.relativeVelocity = FromB2(bb->GetLinearVelocityFromWorldPoint(at) - ba->GetLinearVelocityFromWorldPoint(at));
        return e;
    }

    // Runs inside Step, while Box2D has the world locked, so nothing is delivered from here; the
    // enter is only queued. A collider of two pieces landing on a floor makes two contacts, but
    // only the first, which finds the count at 0, queues an enter.
    void BeginContact(b2Contact* contact) override {
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        const PairKey key = MakePairKey(*a, *b);
        begunContacts.push_back(contact);
        Touch& t = InsertTouch(key);
        if (t.fixturePairs++ > 0) return;
        t.enterPending = true;
        pendingEnters.push_back(key);
        // Counts the enter as this step's report, so StayPass adds no stay for a pair with several
        // contacts in the step it began.
        t.stayStep = stepCount;
        enters.push_back(MakeEvent(Kind::CollisionEnter, *a, *b, contact));
    }

    void EndContact(b2Contact* contact) override {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        Collider2D* a = ColliderOf(fa);
        Collider2D* b = ColliderOf(fb);
        const PairKey key = MakePairKey(*a, *b);
        Touch* touch = FindTouch(key);
        if (!touch) return;
        // Other fixtures of the two colliders still touch, so the pair as a whole goes on.
        if (--touch->fixturePairs > 0) return;
        // Read before EraseTouch ends the entry. If the enter is still queued, the exit goes to
        // lateExits, which Deliver sends after the enters; in the plain exits list, which goes
        // first, listeners would hear the end of a touch before its start.
        const bool enterPending = touch->enterPending;
        EraseTouch(key);
        // A pair the layers or ignores now reject leaves silently; it enters again once allowed.
        if (!fa->IsSensor() && !fb->IsSensor() && !FixturesAllowed(fa, fb)) {
            // The queued enter is withdrawn as well, or listeners would get an enter that no exit
            // ever answers.
            if (enterPending) DropPendingEnter(*a, *b);
            return;
        }
        Event e = MakeEvent(Kind::CollisionExit, *a, *b, nullptr);
        // No contact point is used for an exit, so this is the difference of the two centre
        // velocities, without the part that spin adds.
        e.relativeVelocity = FromB2(fb->GetBody()->GetLinearVelocity() - fa->GetBody()->GetLinearVelocity());
        (enterPending ? lateExits : exits).push_back(e);
    }

    void DropPendingEnter(Collider2D& a, Collider2D& b) {
        const PairKey key = MakePairKey(a, b);
        // Keys are rebuilt from the handles, so the side order does not matter. An event with a
        // dead collider stays in the list, and Deliver passes over it.
        std::erase_if(enters, [&](const Event& e) {
            const Collider2D* x = e.a.Get();
            const Collider2D* y = e.b.Get();
            return e.kind == Kind::CollisionEnter && x && y && MakePairKey(*x, *y) == key;
        });
    }

    // Re-runs the filter on the collider's contacts; re-setting the pose makes Box2D look for the pairs the
    // filter now allows at the start of the next step instead of one step later.
    void Refilter(Collider2D& c) {
        // This only flags the contacts. Box2D runs the filter on them in the next Step, so the
        // EndContact of a pair now refused comes from there and not from this call.
        for (b2Fixture* f : c.rt_.fixtures) f->Refilter();
        if (b2Body* body = BodyOf(c); body && !c.rt_.fixtures.empty()) {
            if (std::find(boundsDirty.begin(), boundsDirty.end(), body) == boundsDirty.end()) boundsDirty.push_back(body);
        }
    }

    // --- registration ----------------------------------------------------------------------------------------

    void Compact() {
        if (!compact) return;
        // Erasing keeps the order of what remains, so the lists stay in registration order and the
        // passes visit colliders in a steady sequence.
        std::erase(bodies, nullptr);
        std::erase(colliders, nullptr);
        compact = false;
    }

    // A collider hangs either on its rigidbody's body or on a static body of its own. Before its
    // first sync it has neither, and the result is null.
    b2Body* BodyOf(const Collider2D& c) const { return c.rt_.body ? c.rt_.body->rt_.body : c.rt_.ownBody; }

    // Only a rigidbody needs its mass worked out again; a collider's own static body has none and
    // just gets its broad-phase boxes refreshed.
    void MarkBodyChanged(Collider2D& c) {
        if (c.rt_.body) {
            if (std::find(massDirty.begin(), massDirty.end(), c.rt_.body) == massDirty.end())
                massDirty.push_back(c.rt_.body);
        }
        if (b2Body* body = BodyOf(c)) {
            if (std::find(boundsDirty.begin(), boundsDirty.end(), body) == boundsDirty.end())
                boundsDirty.push_back(body);
        }
    }

    void DestroyFixtures(Collider2D& c) {
        if (c.rt_.fixtures.empty()) {
            c.rt_.geometry.Clear();
            return;
        }
        b2Body* body = BodyOf(c);
        // Box2D calls EndContact from within DestroyFixture, and that reads both colliders through
        // their fixtures. The collider must therefore still be intact here, with its fixture list
        // cleared only afterwards.
        for (b2Fixture* f : c.rt_.fixtures) body->DestroyFixture(f);  // touching contacts report EndContact
        c.rt_.fixtures.clear();
        c.rt_.geometry.Clear();
        MarkBodyChanged(c);
    }

    // Closes the gaps in place and keeps the order, because FindTrigger needs the list sorted by
    // key. Of pairs p, q, r with q dropped, r moves to slot 1 and kept ends at 2. An exit is
    // queued only while both sides are alive.
    void DropTriggerPairs(Collider2D& c, bool withExit) {
        size_t kept = 0;
        for (size_t i = 0; i < triggerPairs.size(); ++i) {
            Collider2D* a = triggerPairs[i].pair.a.Get();
            Collider2D* b = triggerPairs[i].pair.b.Get();
            if (a == &c || b == &c) {
                if (withExit && a && b) exits.push_back(MakeEvent(Kind::TriggerExit, *a, *b, nullptr));
                continue;
            }
            if (kept != i) triggerPairs[kept] = std::move(triggerPairs[i]);
            ++kept;
        }
        triggerPairs.erase(triggerPairs.begin() + static_cast<std::ptrdiff_t>(kept), triggerPairs.end());
    }

    const KeyedTrigger* FindTrigger(const PairKey& key) const {
        // A binary search, valid only because TriggerPass sorts its list before swapping it in.
        // During the pass triggerPairs is still the previous step's list.
        auto it = std::lower_bound(triggerPairs.begin(), triggerPairs.end(), key,
                                   [](const KeyedTrigger& t, const PairKey& k) { return t.key < k; });
        return it != triggerPairs.end() && it->key == key ? &*it : nullptr;
    }

    void DetachFromBody(Collider2D& c) {
        // The fixtures must be destroyed before this runs: BodyOf finds their body through the
        // fields cleared here, and destroying the own body frees any fixture still on it.
        if (c.rt_.body) std::erase(c.rt_.body->rt_.colliders, &c);
        c.rt_.body = nullptr;
        c.rt_.bodyObject = nullptr;
        if (c.rt_.ownBody) {
            world.DestroyBody(c.rt_.ownBody);
            // A freed body left in the list would be given a SetTransform by the next flush.
            std::erase(boundsDirty, c.rt_.ownBody);
            c.rt_.ownBody = nullptr;
        }
    }

    // --- shapes ----------------------------------------------------------------------------------------------

    ShapePose PoseInBody(const Collider2D& c) const {
        const Transform& t = c.transform();
        const Vector3 s = t.LossyScale();
        ShapePose pose;
        // Box2D bodies have no scale, so the world scale has to go into the shape itself. It is
        // needed even when the collider sits on the body's own object and its offset is zero.
        pose.scale = Vector2(s.x, s.y);
        if (!c.rt_.body || &c.rt_.body->gameObject() == &c.gameObject()) return pose;
        const Pose2D bodyPose = ReadPose(c.rt_.body->transform());
        const Pose2D own = ReadPose(t);
        const Vector2 d = own.position - bodyPose.position;
        // Turns the world offset back by the body's angle. Body at (1, 0) turned 90 degrees,
        // collider at (1, 2): d is (0, 2), cs is 0 and sn is -1, which gives (2, 0), two units
        // along the body's own x axis.
        const float cs = std::cos(-bodyPose.angle), sn = std::sin(-bodyPose.angle);
        pose.position = Vector2(cs * d.x - sn * d.y, sn * d.x + cs * d.y);
        pose.angle = own.angle - bodyPose.angle;
        return pose;
    }

    // The casts are unchecked, so shape has to be of the type g.kind names. CreateFixtures picks
    // it by kind, and RefreshShape reuses an old shape only when SameLayout holds.
    static void WriteShape(const ColliderGeometry& g, const ColliderGeometry::Piece& piece, b2Shape* shape) {
        switch (g.kind) {
            case ColliderGeometry::Kind::Circle: {
                auto* circle = static_cast<b2CircleShape*>(shape);
                circle->m_p = ToB2(piece.points[0]);
                circle->m_radius = g.radius;
                break;
            }
            case ColliderGeometry::Kind::Polygon: {
                // A fixed buffer: a polygon piece may have at most b2_maxPolygonVertices points.
                // Set builds the convex hull from them, so the stored vertices can come out in
                // another order.
                b2Vec2 pts[b2_maxPolygonVertices];
                for (int i = 0; i < piece.count; ++i) pts[i] = ToB2(piece.points[i]);
                static_cast<b2PolygonShape*>(shape)->Set(pts, piece.count);
                break;
            }
            case ColliderGeometry::Kind::Edge:
                // Two-sided, so bodies are stopped from either side of the line whatever the order
                // of its end points.
                static_cast<b2EdgeShape*>(shape)->SetTwoSided(ToB2(piece.points[0]), ToB2(piece.points[1]));
                break;
            case ColliderGeometry::Kind::None: break;
        }
    }

    void CreateFixtures(Collider2D& c, const ColliderGeometry& g) {
        b2Body* body = BodyOf(c);
        // Without a body or a shape there is nothing to build, and the collider is left with no
        // fixtures.
        if (!body || g.kind == ColliderGeometry::Kind::None) return;
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2EdgeShape edge;
        b2Shape* shape = g.kind == ColliderGeometry::Kind::Circle    ? static_cast<b2Shape*>(&circle)
                         : g.kind == ColliderGeometry::Kind::Polygon ? static_cast<b2Shape*>(&polygon)
                                                                     : static_cast<b2Shape*>(&edge);
        // FixturesAllowed reads this stored layer, so it has to be current before the new fixtures
        // meet anything in the next step.
        c.rt_.layer = c.gameObject().Layer();
        for (const auto& piece : g.pieces) {
            WriteShape(g, piece, shape);
            b2FixtureDef def;
            // CreateFixture clones the shape, which is why one local shape can be refilled for
            // each piece.
            def.shape = shape;
            def.density = 1.0f;
            def.friction = c.material_.friction;
            def.restitution = c.material_.bounciness;
            def.isSensor = c.isTrigger_;
            def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
            c.rt_.fixtures.push_back(body->CreateFixture(&def));
        }
        SetSensor(c, c.isTrigger_);
        MarkBodyChanged(c);
    }

    ColliderGeometry shapeScratch;  // RefreshShape's, so a collider that moves every step allocates nothing

    void RefreshShape(Collider2D& c) {
        // Built into kept room and copied into the collider's own (which keeps its room too).
        ColliderGeometry& g = shapeScratch;
        g.Clear();
        c.BuildGeometry(PoseInBody(c), g);
        c.rt_.shapeDirty = false;
        // Recorded before the comparison, so a move that leaves the shape as it was is not
        // examined again on the next sync.
        c.rt_.version = c.transform().Version();
        // Nothing to do when the geometry is unchanged and fixtures exist exactly if it calls for
        // them. The second half matters because a shape of kind None has no fixtures, and equal
        // geometry alone does not prove that the fixtures are there.
        if (g == c.rt_.geometry && !c.rt_.fixtures.empty() == (g.kind != ColliderGeometry::Kind::None)) return;
        if (!c.rt_.fixtures.empty() && g.SameLayout(c.rt_.geometry)) {
            // Reshape in place so touching contacts live on (no exit/enter flicker on resize).
            for (size_t i = 0; i < g.pieces.size(); ++i) WriteShape(g, g.pieces[i], c.rt_.fixtures[i]->GetShape());
            c.rt_.geometry = g;
            // Writing into a live shape tells Box2D nothing, so mass and broad-phase boxes stay
            // those of the old shape until the flush.
            MarkBodyChanged(c);
            return;
        }
        DestroyFixtures(c);
        CreateFixtures(c, g);
        // Stored last, because DestroyFixtures clears the collider's geometry.
        c.rt_.geometry = g;
    }

    // --- sync ------------------------------------------------------------------------------------------------

    void SyncBodyTransforms(bool forStep, float h) {
        for (Rigidbody2D* rb : bodies) {
            if (!rb || !rb->rt_.body) continue;
            auto& rt = rb->rt_;
            b2Body* body = rt.body;
            const Transform& t = PoseOf(*rb);
            // WriteBack records the version after its own writes, so a difference here means the
            // transform was moved by something other than the step.
            const bool moved = t.Version() != rt.version;
            const bool driveTeleport = forStep && rt.teleported;
            const bool movePending = forStep && (rt.movePending || rt.rotatePending);
            if (!moved && !driveTeleport && !movePending) continue;
            // When only a move or only a turn is pending, the body's current pose supplies the
            // other half: a body at angle 0.3 told to move to (5, 0) gets the target (5, 0) at
            // 0.3. A written transform is the base otherwise, and pending targets override it.
            Pose2D target = moved || driveTeleport ? ReadPose(t) : Pose2D{FromB2(body->GetPosition()), body->GetAngle()};
            if (movePending) {
                if (rt.movePending) target.position = rt.moveTarget;
                if (rt.rotatePending) target.angle = rt.rotateTarget * Mathf::Deg2Rad;
                rt.movePending = rt.rotatePending = false;
            }
            // Recorded even if the pose is refused just below, so that the same bad write does not
            // count as a move again.
            rt.version = t.Version();
            if (!Finite(target)) {
                Log::Error("PhysicsWorld: " + rb->gameObject().Name() + " was moved to a non-finite pose; kept.");
                continue;
            }
            const bool kinematic = body->GetType() == b2_kinematicBody && body->IsEnabled();
            if (forStep && kinematic) {
                // Reach the written pose by velocity during the step so dynamic bodies in the way get pushed.
                Pose2D from{FromB2(body->GetPosition()), body->GetAngle()};
                // A query sync has already placed the body at the new pose. It goes back to where
                // the last step left it, so the step sweeps the whole way and pushes what lies
                // between.
                if (rt.teleported) {
                    from = {rt.stepPosition, rt.stepAngle};
                    body->SetTransform(ToB2(from.position), from.angle);
                }
                rt.teleported = false;
                // Keeps the body's own velocity for WriteBack to restore; without the test, a
                // velocity set by the drive could be saved in its place.
                if (!rt.kinematicDrive) {
                    rt.keptVelocity = FromB2(body->GetLinearVelocity());
                    rt.keptAngular = body->GetAngularVelocity();
                }
                rt.kinematicDrive = true;
                rt.drivePosition = target.position;
                rt.driveAngle = target.angle;
                // Speed is distance over step time: from x 1 to 1.5 in a step of 0.02 s is 25
                // units per second.
                body->SetLinearVelocity(ToB2((target.position - from.position) / h));
                // Wrapped so the body takes the short turn: from 170 to -170 degrees the raw
                // difference is -340, and the wrapped one is +20.
                body->SetAngularVelocity(WrapAngle(target.angle - from.angle) / h);
                continue;
            }
            // A query needs the kinematic body at its new place now, but the next step must still
            // drive it from the old one. The start pose is kept only at the first such move, so
            // several queries between two steps do not overwrite it.
            if (!forStep && body->GetType() == b2_kinematicBody && !rt.teleported) {
                rt.teleported = true;
                marks[1].all = true;  // the step drives it from where it was
                rt.stepPosition = FromB2(body->GetPosition());
                rt.stepAngle = body->GetAngle();
            }
            // A plain jump that leaves the velocity alone. Dynamic and static bodies take this way
            // in both kinds of sync, kinematic ones only for queries or while disabled.
            body->SetTransform(ToB2(target.position), target.angle);
            if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
        }
    }

    void SyncBodyStructure() {
        for (Rigidbody2D* rb : bodies) {
            if (!rb || !rb->rt_.body) continue;
            b2Body* body = rb->rt_.body;
            const bool enabled = rb->simulated_ && rb->IsActiveAndEnabled();
            if (body->IsEnabled() != enabled) body->SetEnabled(enabled);  // disabling ends its contacts
            const b2BodyType type = ToB2(rb->type_);
            if (body->GetType() != type) {
                // Box2D drops the body's contacts on a type change and resets its mass data, so
                // touching pairs end and may begin again, and the mass has to be applied anew.
                body->SetType(type);
                if (std::find(massDirty.begin(), massDirty.end(), rb) == massDirty.end()) massDirty.push_back(rb);
                if (rb->rt_.velocityPending && type != b2_staticBody) {
                    // After SetType, because Box2D ignores a velocity given to a static body.
                    body->SetLinearVelocity(ToB2(rb->velocity_));
                    body->SetAngularVelocity(rb->angularVelocity_ * Mathf::Deg2Rad);
                }
            }
            rb->rt_.velocityPending = false;
            rb->rt_.typeSwitched = false;
        }
    }

    void SyncColliders(bool forStep) {
        for (size_t i = 0; i < colliders.size(); ++i) {
            Collider2D* c = colliders[i];
            if (!c || c->rt_.destroying) continue;
            auto& rt = c->rt_;
            const bool live = c->IsActiveAndEnabled();
            if (!live) {
                // Removal waits for the step so a disable and re-enable within a frame is no change; queries
                // skip disabled colliders meanwhile.
                if (forStep) DestroyFixtures(*c);
                continue;
            }
            const uint64_t version = PoseOf(*c).Version();
            const bool moved = version != rt.version;
            // The rigidbody lookup is repeated only if attachments changed somewhere or this
            // transform did; otherwise the stored body stands.
            if (rt.attachEpoch != attachEpoch || moved) {
                rt.attachEpoch = attachEpoch;
                Rigidbody2D* rb = c->AttachedRigidbody();
                // A rigidbody with no Box2D body counts as none, and the collider falls back to a
                // static body of its own.
                if (rb && !rb->rt_.body) rb = nullptr;
                // The second test covers a new collider without a rigidbody: rb and rt.body are
                // then both null and look equal, yet no own body exists.
                if (rb != rt.body || (!rb && !rt.ownBody)) {
                    // Before DetachFromBody, since the old body is needed to destroy the fixtures
                    // on it.
                    DestroyFixtures(*c);
                    DetachFromBody(*c);
                    if (rb) {
                        rt.body = rb;
                        // Left null when both sit on the same object, or DeliverSide would call
                        // that object's listeners twice for each event.
                        rt.bodyObject = &rb->gameObject() != &c->gameObject() ? &rb->gameObject() : nullptr;
                        rb->rt_.colliders.push_back(c);
                    } else {
                        b2BodyDef def;
                        def.type = b2_staticBody;
                        const Pose2D pose = ReadPose(c->transform());
                        def.position = ToB2(pose.position);
                        def.angle = pose.angle;
                        // Zero sets these helper bodies apart from a rigidbody's, whose user data
                        // holds the Rigidbody2D address.
                        def.userData.pointer = 0;
                        rt.ownBody = world.CreateBody(&def);
                    }
                    // The offset inside the new body differs from the old one, so the geometry has
                    // to be built again.
                    rt.shapeDirty = true;
                }
            }
            if (moved && rt.ownBody) {
                const Pose2D pose = ReadPose(c->transform());
                if (Finite(pose)) rt.ownBody->SetTransform(ToB2(pose.position), pose.angle);
            }
            // The empty test brings back a collider that was disabled over a step and lost its
            // fixtures there. A collider whose geometry is None has none either and is tried again
            // on each walk.
            if (rt.shapeDirty || moved || rt.fixtures.empty()) RefreshShape(*c);
            if (!forStep) continue;
            if (rt.sensor != c->isTrigger_) {
                // The fixtures change before Refilter, so ShouldCollide refuses their solid
                // contacts in the coming step. EndContact sees the sensor flag then and reports a
                // proper collision exit instead of a silent one.
                for (b2Fixture* f : rt.fixtures) f->SetSensor(c->isTrigger_);
                SetSensor(*c, c->isTrigger_);
                Refilter(*c);
            }
            const int layer = c->gameObject().Layer();
            // A disabled collider never gets here, but it misses nothing: CreateFixtures reads the
            // layer afresh when it returns.
            if (layer != rt.layer || refilterAll) {
                rt.layer = layer;
                Refilter(*c);
            }
        }
        refilterAll = refilterAll && !forStep;
    }

    void FlushBodyChanges() {
        // Changes are gathered and applied once per body, so a rigidbody with five reshaped
        // colliders has its mass worked out once.
        for (Rigidbody2D* rb : massDirty) rb->ApplyMass();
        massDirty.clear();
        // Re-setting the pose refreshes the broad-phase boxes of reshaped fixtures.
        for (b2Body* body : boundsDirty) body->SetTransform(body->GetPosition(), body->GetAngle());
        boundsDirty.clear();
    }

    void Sync(bool forStep, float h) {
        Compact();
        if (!NothingToSync(forStep)) {
            // Taken before the walks, so a change made while they run still differs from the mark
            // and is found by the next sync.
            marks[forStep ? 1 : 0] = {false, attachEpoch, SceneShapeVersion(), LayerAssignmentVersion(),
                                      Transform::WatchedPoseChanges()};
            SyncBodyTransforms(forStep, h);
            if (forStep) SyncBodyStructure();
            SyncColliders(forStep);
        }
        FlushBodyChanges();
    }

    // --- after the step ---------------------------------------------------------------------------------------

    void WriteBack() {
        // The poses written here are no news to the next sync, unless they moved other watched transforms too.
        const uint64_t movesBefore = Transform::WatchedPoseChanges();
        uint64_t ownMoves = 0;
        for (Rigidbody2D* rb : bodies) {
            if (!rb || !rb->rt_.body) continue;
            auto& rt = rb->rt_;
            b2Body* body = rt.body;
            // Ends the one-step drive. The body is set exactly on its target, since rounding or
            // Box2D's limit on movement per step can leave it short, and it gets back the velocity
            // it had before.
            if (rt.kinematicDrive) {
                body->SetTransform(ToB2(rt.drivePosition), rt.driveAngle);
                body->SetLinearVelocity(ToB2(rt.keptVelocity));
                body->SetAngularVelocity(rt.keptAngular);
                rt.kinematicDrive = false;
            }
            const Vector2 position = FromB2(body->GetPosition());
            const float angle = body->GetAngle();
            // A pose equal to the last step's is not written, so resting bodies leave their
            // transforms and versions alone.
            if (body->IsEnabled() && body->GetType() != b2_staticBody &&
                (position.x != rt.stepPosition.x || position.y != rt.stepPosition.y || angle != rt.stepAngle)) {
                Transform& t = PoseOf(*rb);
                // The z of the object is carried over, since Box2D knows only x and y. Without a
                // parent the local position is the world position and is cheaper to read.
                const Vector3 old = t.Parent() ? t.Position() : t.LocalPosition();
                const bool move = position.x != old.x || position.y != old.y;
                // Compared with the last step's angle, not with the transform's rotation, so a
                // body that did not turn keeps whatever rotation its object has, tilts about x or
                // y included.
                const bool turn = angle != rt.stepAngle;
                if (move && turn) {
                    t.SetPositionAndRotation(Vector3(position.x, position.y, old.z), TurnAboutZ(angle));
                } else if (move) {
                    t.SetPosition(Vector3(position.x, position.y, old.z));
                } else if (turn) {
                    t.SetRotation(TurnAboutZ(angle));
                }
                if ((move || turn) && t.PoseWatched()) ++ownMoves;
                rt.version = t.Version();
                for (Collider2D* c : rt.colliders) {
                    // Colliders carried along by their body keep their place within it, so they
                    // are marked as seen and not rebuilt. A child object has a version of its own;
                    // one on the same object shares the body's.
                    if (!c->rt_.shapeDirty) c->rt_.version = c->rt_.bodyObject ? PoseOf(*c).Version() : rt.version;
                }
            }
            // The base for the next step's comparison, and the start pose if a kinematic body has
            // to be rewound.
            rt.stepPosition = position;
            rt.stepAngle = angle;
            rt.teleported = false;
        }
        // With 100 changes before and 3 own writes, a count of 103 means nothing else moved, and
        // marks at 100 go on to 103. A count of 104 means a write carried another watched
        // transform along; the marks then stay behind and the next sync walks.
        if (Transform::WatchedPoseChanges() != movesBefore + ownMoves) return;
        for (SyncMark& m : marks) {
            // Only a mark that was up to date beforehand moves on; one already behind still has
            // changes to find.
            if (m.moves == movesBefore) m.moves += ownMoves;
        }
    }

    void StayPass() {
        // One stay at most per touching contact (and per trigger pair after): the list never grows mid-pass.
        stays.reserve(static_cast<size_t>(world.GetContactCount()) + triggerPairs.size());
        // Sorted for the binary searches below; the order of the addresses means nothing else.
        std::sort(begunContacts.begin(), begunContacts.end());
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
            if (!c->IsTouching()) continue;
            Collider2D* a = ColliderOf(c->GetFixtureA());
            Collider2D* b = ColliderOf(c->GetFixtureB());
            // With one fixture each, this contact is the whole pair, so the quicker search among
            // the new contacts replaces the table lookup.
            if (a->rt_.fixtures.size() == 1 && b->rt_.fixtures.size() == 1) {
                // The pair's only contact: touching since before this step unless it began in it.
                if (std::binary_search(begunContacts.begin(), begunContacts.end(), c)) continue;
            } else {
                // Several contacts per pair: one stay per pair, none in the step it entered.
                Touch* touch = FindTouch(MakePairKey(*a, *b));
                // Equal when the pair entered in this step or already got its stay. Of two
                // contacts in step 12, the first sets stayStep to 12 and the second is passed
                // over.
                if (!touch || touch->stayStep == stepCount) continue;
                touch->stayStep = stepCount;
            }
            stays.push_back(MakeEvent(Kind::CollisionStay, *a, *b, c));
        }
    }

    // Gathers candidates only: the tree works with enlarged boxes, so a fixture listed here need
    // not touch. ShapesOverlap decides. Returning true keeps the query going.
    struct OverlapQuery final : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* fixture) override {
            found.push_back(fixture);
            return true;
        }
    };
    OverlapQuery triggerQuery;  // the trigger pass's, so its list keeps its room

    static bool ShapesOverlap(const b2Fixture* f, const b2Fixture* g) {
        const b2Transform& xf = f->GetBody()->GetTransform();
        const b2Transform& xg = g->GetBody()->GetTransform();
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            for (int j = 0; j < g->GetShape()->GetChildCount(); ++j) {
                if (b2TestOverlap(f->GetShape(), i, g->GetShape(), j, xf, xg)) return true;
            }
        }
        return false;
    }

    // Colliders whose fixtures are sensors: without any (and no pair left to end) the trigger pass has nothing
    // to look at.
    int sensors = 0;
    void SetSensor(Collider2D& c, bool sensor) {
        // The count changes only when the flag does, so repeated calls with the same value, as
        // CreateFixtures may make, do not skew it.
        if (c.rt_.sensor == sensor) return;
        c.rt_.sensor = sensor;
        sensors += sensor ? 1 : -1;
    }

    // A trigger without a rigidbody meets only colliders on rigidbodies. While these are few, their boxes
    // (a little grown, past the overlap test's tolerance) are gathered once a pass, and such a trigger whose box
    // touches none skips its tree query: it would find nothing, so the pairs and their order stay the same.
    static constexpr size_t kMaxBodyBoxes = 32;
    std::vector<b2AABB> bodyBoxes;
    bool GatherBodyBoxes() {
        bodyBoxes.clear();
        const b2Vec2 margin(b2_linearSlop, b2_linearSlop);
        for (Rigidbody2D* rb : bodies) {
            if (!rb || !rb->rt_.body || !rb->rt_.body->IsEnabled()) continue;
            b2Body* body = rb->rt_.body;
            for (b2Fixture* g = body->GetFixtureList(); g; g = g->GetNext()) {
                for (int child = 0; child < g->GetShape()->GetChildCount(); ++child) {
                    // One box too many gives up the shortcut. The list is then incomplete, and
                    // testing against it would miss overlaps, so the caller must not use it after
                    // false.
                    if (bodyBoxes.size() == kMaxBodyBoxes) return false;
                    b2AABB box;
                    g->GetShape()->ComputeAABB(&box, body->GetTransform(), child);
                    box.lowerBound -= margin;
                    box.upperBound += margin;
                    bodyBoxes.push_back(box);
                }
            }
        }
        return true;
    }
    bool TouchesABody(const b2AABB& box) const {
        for (const b2AABB& b : bodyBoxes) {
            if (b2TestOverlap(box, b)) return true;
        }
        return false;
    }

    void TriggerPass() {
        // Pairs left from the last step still need their exits, so having no sensors is not enough
        // to stop here.
        if (sensors == 0 && triggerPairs.empty()) return;
        std::vector<KeyedTrigger>& current = nextTriggers;  // discovery order until sorted at the end
        current.clear();
        triggerFound.Clear();
        OverlapQuery& query = triggerQuery;
        const bool fewBodies = GatherBodyBoxes();
        for (Collider2D* t : colliders) {
            if (!t || !t->rt_.sensor || t->rt_.fixtures.empty() || !t->IsActiveAndEnabled()) continue;
            for (b2Fixture* f : t->rt_.fixtures) {
                b2Body* body = f->GetBody();
                if (!body->IsEnabled()) continue;
                for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
                    b2AABB box;
                    f->GetShape()->ComputeAABB(&box, body->GetTransform(), child);
                    if (fewBodies && !t->rt_.body && !TouchesABody(box)) continue;
                    query.found.clear();
                    world.QueryAABB(&query, box);
                    for (b2Fixture* g : query.found) {
                        Collider2D* other = ColliderOf(g);
                        // Colliders on the same body never trigger each other. A disabled collider
                        // can still be in the tree until the next step sync, so its state is asked
                        // here.
                        if (other == t || g->GetBody() == body || !other->IsActiveAndEnabled()) continue;
                        if (!t->rt_.body && !other->rt_.body) continue;  // two static colliders never meet
                        if (!FixturesAllowed(f, g)) continue;
                        const PairKey key = MakePairKey(*t, *other);
                        // Two triggers find each other from both sides, and a collider of several
                        // fixtures turns up several times; the key lets only the first find
                        // through. It comes before the shape test, which costs more.
                        if (triggerFound.Find(key)) continue;
                        if (!ShapesOverlap(f, g)) continue;
                        triggerFound.Insert(key) = static_cast<uint32_t>(current.size());
                        current.push_back({key, TriggerPair{Handle<Collider2D>(t), Handle<Collider2D>(other)}});
                    }
                }
            }
        }
        for (const KeyedTrigger& was : triggerPairs) {
            // Found in the last step but not in this one: the overlap has ended.
            if (triggerFound.Find(was.key)) continue;
            Collider2D* a = was.pair.a.Get();
            Collider2D* b = was.pair.b.Get();
            if (!a || !b) continue;
            if (!self.PairAllowed(*a, *b)) continue;  // filtered out: silent, enters again later
            exits.push_back(MakeEvent(Kind::TriggerExit, *a, *b, nullptr));
        }
        for (KeyedTrigger& now : current) {
            const KeyedTrigger* previous = FindTrigger(now.key);
            // Two overlapping triggers could be found from the other side this time; keeping the
            // stored pair lets the same collider stay side A from enter to exit.
            if (previous) now.pair = previous->pair;  // keep the first side order
            Collider2D* a = now.pair.a.Get();
            Collider2D* b = now.pair.b.Get();
            const Kind kind = previous ? Kind::TriggerStay : Kind::TriggerEnter;
            (kind == Kind::TriggerStay ? stays : enters).push_back(MakeEvent(kind, *a, *b, nullptr));
        }
        // Sorted only after the events are queued, so enters and stays go out in discovery order,
        // while the stored list is ready for FindTrigger and for the next step's exits.
        std::sort(current.begin(), current.end(),
                  [](const KeyedTrigger& x, const KeyedTrigger& y) { return x.key < y.key; });
        // The old list becomes the buffer of the next pass, which clears it before use.
        triggerPairs.swap(current);
    }

    // --- delivery ---------------------------------------------------------------------------------------------

    // Casting every component on every event is the costliest part of delivery, so the lists are cached; while
    // no component anywhere was added or removed the cache holds without a look at the object.
    static const Collider2D::ListenerCache& Listeners(const GameObject& go, Collider2D::ListenerCache& cache) {
        const uint64_t shape = SceneShapeVersion();
        if (cache.object == &go && cache.shape == shape) return cache;
        // Stored before the second test, so a change elsewhere in the scene costs this object one
        // closer look and the next call takes the quick way out again.
        cache.shape = shape;
        const auto& components = go.Components();
        const int64_t newest = components.empty() ? -1 : components.back()->InstanceId();
        // Count and newest id are compared together: with one of three components removed and
        // another added the count is still 3, but the id of the last one differs.
        if (cache.object == &go && cache.count == components.size() && cache.newestId == newest) return cache;
        cache.object = &go;
        cache.count = components.size();
        cache.newestId = newest;
        cache.listeners.clear();
        go.GetComponents(cache.listeners);
        cache.size = cache.listeners.size();
        for (size_t i = 0; i < cache.size && i < Collider2D::ListenerCache::kInPlace; ++i) cache.inPlace[i] = cache.listeners[i];
        return cache;
    }

    void DeliverSide(const Event& e, Collider2D& self, Collider2D& other, bool sideA) {
        const Collider2D::ListenerCache& own = Listeners(self.gameObject(), self.rt_.ownListeners);
        Rigidbody2D* ownBody = self.rt_.body;
        const Collider2D::ListenerCache* more = nullptr;
        // The collider's own listeners come first, then those on the body's object; without the
        // latter the collider and body share an object or there is no body.
        if (self.rt_.bodyObject) more = &Listeners(*self.rt_.bodyObject, self.rt_.bodyListeners);
        const size_t count = own.size + (more ? more->size : 0);
        if (count == 0) return;
        // Copied first (on the stack when few, else into this depth's buffer): a handler may add components,
        // which rebuilds the cached lists.
        ContactListener2D* few[8];
        ContactListener2D** listeners = few;
        if (count > std::size(few)) {
            // Deliver raises the depth before calling this, so depth 1 uses entry 0. A nested
            // delivery fills another entry and leaves this one alone.
            std::vector<ContactListener2D*>& spill = listenerScratch[static_cast<size_t>(delivering - 1)];
            spill.assign(own.Data(), own.Data() + own.size);
            if (more) spill.insert(spill.end(), more->Data(), more->Data() + more->size);
            listeners = spill.data();
        } else {
            size_t n = 0;
            for (size_t i = 0; i < own.size; ++i) few[n++] = own.Data()[i];
            if (more) {
                for (size_t i = 0; i < more->size; ++i) few[n++] = more->Data()[i];
            }
        }
        if (e.kind == Kind::CollisionEnter || e.kind == Kind::CollisionStay || e.kind == Kind::CollisionExit) {
            // Every field written once (a cleared struct first costs more than the rest of the event).
            const Vector2 normal = sideA ? -e.normal : e.normal;
            // Seen from the receiving side, the relative velocity is the other collider's minus
            // its own: stored that way for A, negated for B. One const object serves all listeners
            // of the side.
            const Collision2D col{&other,
                                  &self,
                                  other.rt_.body,
                                  ownBody,
                                  &other.gameObject(),
                                  &PoseOf(other),
                                  sideA ? e.relativeVelocity : -e.relativeVelocity,
                                  e.count,
                                  {e.count > 0 ? ContactPoint2D{e.points[0], normal} : ContactPoint2D{},
                                   e.count > 1 ? ContactPoint2D{e.points[1], normal} : ContactPoint2D{}}};
            for (size_t i = 0; i < count; ++i) {
                // An earlier handler of this delivery may have switched this side off: it takes no queued
                // enter or stay (its exit still comes).
                if (e.kind != Kind::CollisionExit && !self.IsActiveAndEnabled()) return;
                ContactListener2D* l = listeners[i];
                if (e.kind == Kind::CollisionEnter) {
                    l->OnCollisionEnter2D(col);
                } else if (e.kind == Kind::CollisionStay) {
                    l->OnCollisionStay2D(col);
                } else {
                    l->OnCollisionExit2D(col);
                }
            }
            return;
        }
        for (size_t i = 0; i < count; ++i) {
            // The same rule as for collisions: once a handler has switched this side off, its
            // remaining enters and stays are dropped, but exits still arrive.
            if (e.kind != Kind::TriggerExit && !self.IsActiveAndEnabled()) return;
            ContactListener2D* l = listeners[i];
            if (e.kind == Kind::TriggerEnter) {
                l->OnTriggerEnter2D(other);
            } else if (e.kind == Kind::TriggerStay) {
                l->OnTriggerStay2D(other);
            } else {
                l->OnTriggerExit2D(other);
            }
        }
    }

    void Deliver() {
        // Handlers may queue more events (through destroys); they go out in a later pass.
        const size_t depth = static_cast<size_t>(delivering);
        // Room for a depth is made the first time it is reached and kept from then on.
        if (batches.size() <= depth) {
            Batch& made = batches.emplace_back();
            ReserveEvents(made.exits, made.enters, made.lateExits, made.stays);
            listenerScratch.emplace_back();
        }
        Batch& batch = batches[depth];
        // The batch lists were cleared at the end of their last use, so the swap leaves the queues
        // empty and ready for events that handlers cause.
        batch.exits.swap(exits);
        batch.enters.swap(enters);
        batch.lateExits.swap(lateExits);
        batch.stays.swap(stays);
        // From here these enters count as delivered, so a touch that ends during or after this
        // pass puts its exit in the plain list.
        for (const PairKey& key : pendingEnters) {
            if (Touch* touch = FindTouch(key)) touch->enterPending = false;
        }
        pendingEnters.clear();
        ++delivering;
        // The order is part of what listeners can depend on: old touches end before new ones
        // begin, touches that began and ended before this delivery report their exit after their
        // enter, and stays come last.
        for (std::vector<Event>* list : {&batch.exits, &batch.enters, &batch.lateExits, &batch.stays}) {
            // The objects of an event a few ahead are fetched while this one is delivered.
            constexpr size_t kAhead = 4;
            for (size_t i = 0; i < list->size(); ++i) {
                if (i + kAhead < list->size()) {
                    for (const void* p : (*list)[i + kAhead].warm) __builtin_prefetch(p);
                }
                const Event& e = (*list)[i];
                // Resolved only now, event by event, because a collider may have been destroyed
                // after queuing; if either side is gone, neither is told.
                Collider2D* a = e.a.Get();
                Collider2D* b = e.b.Get();
                if (!a || !b) continue;
                DeliverSide(e, *a, *b, true);
                DeliverSide(e, *b, *a, false);
            }
            list->clear();
        }
        --delivering;
    }
};

// ---------------------------------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Application& app) : app_(app), impl_(std::make_unique<Impl>(*this)) {
    // Two separate phases: the first steps the world and only queues events, the second runs the
    // handlers.
    app.RegisterPhase(FramePhase::PhysicsStep, this);
    app.RegisterPhase(FramePhase::PhysicsContacts, this);
}

PhysicsWorld::~PhysicsWorld() {
    // Components outlive no world: any still registered are cut loose so they never touch freed fixtures.
    for (Collider2D* c : impl_->colliders) {
        if (!c) continue;
        c->rt_.world = nullptr;
        c->rt_.body = nullptr;
        c->rt_.bodyObject = nullptr;
        c->rt_.ownBody = nullptr;
        // The fixtures themselves are freed with the Box2D world; only the pointers to them are
        // dropped here.
        c->rt_.fixtures.clear();
    }
    for (Rigidbody2D* rb : impl_->bodies) {
        if (!rb) continue;
        rb->rt_.world = nullptr;
        rb->rt_.body = nullptr;
        rb->rt_.colliders.clear();
    }
}

PhysicsWorld* PhysicsWorld::Current() {
    Application* app = Application::Current();
    // Null when no application is current, so callers have to test the result.
    return app ? &app->GetSystem<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::RunPhase(FramePhase phase) {
    if (phase == FramePhase::PhysicsStep) {
        const float h = app_.GetClock().fixedDeltaTime;
        // Raised before the sync, so that touches beginning in this step and the StayPass after it
        // compare the same number.
        ++impl_->stepCount;
        impl_->Sync(true, h);
        impl_->begunContacts.clear();
        impl_->world.Step(h, kVelocityIterations, kPositionIterations);
        // Before the two passes below: it puts driven kinematic bodies exactly on their targets,
        // and the trigger pass tests overlaps at those final poses.
        impl_->WriteBack();
        impl_->StayPass();
        impl_->TriggerPass();
    } else if (phase == FramePhase::PhysicsContacts) {
        impl_->Deliver();
    }
}

Vector2 PhysicsWorld::Gravity() const { return FromB2(impl_->world.GetGravity()); }
void PhysicsWorld::SetGravity(Vector2 gravity) {
    impl_->world.SetGravity(ToB2(gravity));
    for (Rigidbody2D* rb : impl_->bodies) {
        if (rb && rb->rt_.body) rb->rt_.body->SetAwake(true);
    }
}

bool PhysicsWorld::GetLayerCollision(int a, int b) const {
    // Layers outside 0..31 collide with nothing, and the range test also protects the array access
    // and the shift.
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (impl_->matrix[a] >> b) & 1u;
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error("PhysicsWorld::SetLayerCollision: layers must be in 0..31.");
        return;
    }
    if (collide) {
        // Both rows change together to keep the matrix symmetric: for layers 2 and 5, bit 5 of row
        // 2 and bit 2 of row 5.
        impl_->matrix[a] |= 1u << b;
        impl_->matrix[b] |= 1u << a;
    } else {
        impl_->matrix[a] &= ~(1u << b);
        impl_->matrix[b] &= ~(1u << a);
    }
    // Existing contacts are looked at again by the next step's sync, not here.
    impl_->refilterAll = true;
}

uint32_t PhysicsWorld::GetLayerCollisionMask(int layer) const {
    return layer >= 0 && layer <= 31 ? impl_->matrix[layer] : 0u;
}

void PhysicsWorld::SetLayerCollisionMask(int layer, uint32_t mask) {
    if (layer < 0 || layer > 31) {
        Log::Error("PhysicsWorld::SetLayerCollisionMask: layer must be in 0..31.");
        return;
    }
    // Also writes this layer's bit in the rows of the others. Mask 5 for layer 4 leaves it
    // colliding with layers 0 and 2 only, and clears bit 4 in the remaining rows.
    for (int other = 0; other < 32; ++other) SetLayerCollision(layer, other, (mask >> other) & 1u);
}

void PhysicsWorld::IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
    if (&a == &b) return;
    const PairKey key = MakePairKey(a, b);
    // Setting what is already set changes nothing, and the refilter, which disturbs the contacts
    // of both colliders, is then skipped.
    const bool changed = ignore ? impl_->ignores.insert(key).second : impl_->ignores.erase(key) > 0;
    if (!changed) return;
    impl_->Refilter(const_cast<Collider2D&>(a));
    impl_->Refilter(const_cast<Collider2D&>(b));
    // Re-sets the body poses at once. Box2D does not allow that while it is stepping, so this must
    // not be called from inside Step.
    impl_->FlushBodyChanges();
}

bool PhysicsWorld::IsIgnoringCollision(const Collider2D& a, const Collider2D& b) const {
    return impl_->ignores.count(MakePairKey(a, b)) > 0;
}

bool PhysicsWorld::PairAllowed(const Collider2D& a, const Collider2D& b) const {
    // Reads the layers the objects have now, whereas FixturesAllowed uses those of the last sync.
    if (!GetLayerCollision(a.gameObject().Layer(), b.gameObject().Layer())) return false;
    return !IsIgnoringCollision(a, b);
}

// The step time matters only to the kinematic drive before a step, so a query sync makes no use of
// the value.
void PhysicsWorld::SyncTransforms() { impl_->Sync(false, app_.GetClock().fixedDeltaTime); }
int PhysicsWorld::StepCount() const { return impl_->stepCount; }
b2World& PhysicsWorld::Native() { return impl_->world; }

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
    b2BodyDef def;
    const Pose2D pose = ReadPose(rb.transform());
    def.type = ToB2(rb.type_);
    def.position = ToB2(pose.position);
    def.angle = pose.angle;
    def.linearVelocity = ToB2(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ * Mathf::Deg2Rad;
    def.linearDamping = rb.drag_;
    def.angularDamping = rb.angularDrag_;
    def.gravityScale = rb.gravityScale_;
    def.fixedRotation = rb.freezeRotation_;
    def.bullet = rb.bullet_;
    // Only the simulated flag is known to count here; whether the object is active is applied by
    // SyncBodyStructure before the next step.
    def.enabled = rb.simulated_;
    def.allowSleep = true;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.rt_.world = this;
    rb.transform().WatchPose();
    rb.rt_.body = impl_->world.CreateBody(&def);
    // The body was just made from this pose, so the first sync must not take it for a move.
    rb.rt_.version = rb.transform().Version();
    rb.rt_.stepPosition = pose.position;
    rb.rt_.stepAngle = pose.angle;
    impl_->bodies.push_back(&rb);
    rb.ApplyMass();
    // Colliders already present may now belong to this body; the new epoch makes the next sync
    // look again.
    AttachmentChanged();
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
    Impl& m = *impl_;
    if (!rb.rt_.body) return;
    std::vector<Collider2D*> attached = rb.rt_.colliders;
    for (Collider2D* c : attached) {
        // While the body still exists, so that the contacts end through EndContact and the exits
        // are queued with both colliders readable.
        m.DestroyFixtures(*c);
        m.DropTriggerPairs(*c, true);
        c->rt_.body = nullptr;
        c->rt_.bodyObject = nullptr;
        // No current epoch is 0, so the next sync attaches the collider to another rigidbody or
        // gives it a static body of its own.
        c->rt_.attachEpoch = 0;
    }
    rb.rt_.colliders.clear();
    // After the loop, because DestroyFixtures puts this body on both lists again.
    std::erase(m.massDirty, &rb);
    std::erase(m.boundsDirty, rb.rt_.body);
    m.world.DestroyBody(rb.rt_.body);
    rb.rt_.body = nullptr;
    rb.rt_.world = nullptr;
    std::replace(m.bodies.begin(), m.bodies.end(), &rb, static_cast<Rigidbody2D*>(nullptr));
    m.compact = true;
    AttachmentChanged();
    if (app_.IsPlaying()) m.Deliver();
}

// Only registers the collider. Its body and fixtures are made by the next sync, before a query or
// a step, whichever comes first.
void PhysicsWorld::AddCollider(Collider2D& c) {
    c.rt_.world = this;
    c.rt_.attachEpoch = 0;
    c.rt_.shapeDirty = true;
    c.transform().WatchPose();
    impl_->MarkSyncNeeded();
    impl_->colliders.push_back(&c);
}

void PhysicsWorld::RemoveCollider(Collider2D& c) {
    Impl& m = *impl_;
    // Set first, so SyncColliders no longer builds anything for this collider.
    c.rt_.destroying = true;
    m.MarkSyncNeeded();
    m.SetSensor(c, false);
    // Before the ignore entries are erased below, so that EndContact can still tell an ignored
    // pair, which leaves silently, from one that needs an exit.
    m.DestroyFixtures(c);
    m.DropTriggerPairs(c, true);
    m.DetachFromBody(c);
    for (auto it = m.ignores.begin(); it != m.ignores.end();) {
        // Ids are all the set stores, so entries naming this collider would stay for good if they
        // were not removed here.
        it = (it->a == c.InstanceId() || it->b == c.InstanceId()) ? m.ignores.erase(it) : std::next(it);
    }
    std::replace(m.colliders.begin(), m.colliders.end(), &c, static_cast<Collider2D*>(nullptr));
    m.compact = true;
    m.FlushBodyChanges();
    // Destroys run at the end of the frame; the exits go out now, while both sides can still be read.
    if (app_.IsPlaying()) m.Deliver();
    // Only after the delivery, so handlers still see the collider tied to its world.
    c.rt_.world = nullptr;
}

// A new epoch undoes both sync marks and makes each live collider look up its rigidbody again.
void PhysicsWorld::AttachmentChanged() { ++impl_->attachEpoch; }
void PhysicsWorld::SyncNeeded() { impl_->MarkSyncNeeded(); }

}  // namespace engine
