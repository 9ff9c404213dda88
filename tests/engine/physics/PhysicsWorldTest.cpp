/*
 * Runs scenes frame by frame and checks how PhysicsWorld steps bodies, reports contacts and
 * overlaps, and keeps transforms and Box2D bodies in agreement. Recorders on the objects append to
 * the fixture's one log, so a test can check both how often an event came and in what order across
 * objects. The usual course is to build a scene, run frames until it settles, clear the log, make
 * one change and run a frame or more before looking. Later tests also read the Box2D bodies and
 * contacts directly, to compare them with the engine's side. The determinism test stands apart
 * from the fixture and hashes the final poses of whole seeded runs.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/engine/physics/PhysicsTestKit.h"
#include "tests/support/Headless.h"

namespace {

using namespace physicstest;

class PhysicsWorldTest : public ::testing::Test {
protected:
    testsupport::Headless h;
    std::vector<std::string> log;

    // Counts lines equal to the whole text, so the label, the event and the other object's name
    // must all match.
    size_t Count(const std::string& line) const { return static_cast<size_t>(std::count(log.begin(), log.end(), line)); }
    // The box is 1 high and centred at -0.5, so its top lies at y = 0 and it spans x from -10 to
    // 10. It has no rigidbody, which makes it static and leaves the body fields of its collisions
    // null.
    GameObject* Ground() {
        GameObject* ground = Make("Ground", {0, -0.5f});
        AddBox(ground, {20, 1});
        return ground;
    }
};

TEST_F(PhysicsWorldTest, GravityDefaultsAndCanChange) {
    PhysicsWorld& world = h.App().GetSystem<PhysicsWorld>();
    EXPECT_FLOAT_EQ(world.Gravity().x, 0.0f);
    EXPECT_FLOAT_EQ(world.Gravity().y, -9.81f);
    GameObject* ball = Make("Ball", {0, 10});
    AddBody(ball, RigidbodyType2D::Dynamic);
    AddCircle(ball, 0.5f);
    // Sixty steps of 1/60 s make one second, so the speed reaches about 9.81 and the ball drops
    // roughly 4.9 from 10, to below 6.
    h.Frames(60);
    EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->Velocity().y, -9.81f, 0.05f);
    EXPECT_LT(Pos(ball).y, 6.0f);
    world.SetGravity({0, 0});
    const float y = Pos(ball).y;
    // Turning gravity off does not stop a falling body, so the speed is cleared as well before the
    // height is expected to hold.
    ball->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
    h.Frames(10);
    EXPECT_FLOAT_EQ(Pos(ball).y, y);
}

TEST_F(PhysicsWorldTest, CollisionEnterComesAfterTheStepWithSolvedVelocities) {
    GameObject* ground = Ground();
    GameObject* ball = Make("Ball", {0, 1.0f});
    auto* rb = AddBody(ball, RigidbodyType2D::Dynamic);
    rb->SetVelocity({0, -5});
    AddCircle(ball, 0.5f);
    Recorder* onBall = Record(ball, log);
    Recorder* onGround = Record(ground, log);
    // Stops in the frame of the first enter, with 30 frames as the limit. The stay count further
    // down relies on this, as it starts from the step after the enter.
    for (int i = 0; i < 30 && onBall->enters == 0; ++i) h.Frame();
    ASSERT_EQ(onBall->enters, 1);
    ASSERT_EQ(onGround->enters, 1);
    // The solver already stopped the fall when the handler runs; the impact speed is kept in relativeVelocity.
    EXPECT_GT(onBall->ownVelocityAtEnter.y, -1.0f);
    // Relative velocity is the other side's minus one's own: the ball sees 0 - (-5) = 5 upwards,
    // the ground sees the same with the sign turned.
    EXPECT_GT(onBall->last.relativeVelocity.y, 4.0f);
    EXPECT_LT(onGround->last.relativeVelocity.y, -4.0f);
    // Seen from the ball, `collider` is the ground and the normal points up, away from it.
    EXPECT_EQ(onBall->last.collider, ground->GetComponent<Collider2D>());
    EXPECT_EQ(onBall->last.otherCollider, ball->GetComponent<Collider2D>());
    EXPECT_EQ(onBall->last.gameObject, ground);
    EXPECT_EQ(onBall->last.rigidbody, nullptr);
    EXPECT_EQ(onBall->last.otherRigidbody, rb);
    ASSERT_GE(onBall->last.contactCount, 1);
    EXPECT_NEAR(onBall->last.contacts[0].normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(onGround->last.contacts[0].normal.y, -1.0f, 1e-4f);
    EXPECT_NEAR(onBall->last.contacts[0].point.y, 0.0f, 0.05f);
    EXPECT_EQ(onGround->last.rigidbody, rb);

    // Resting: a stay on every step, then an exit once it leaves.
    h.Frames(5);
    // Five frames give exactly five stays, which also shows that the step of the enter added none.
    EXPECT_EQ(onBall->stays, 5);
    EXPECT_EQ(onBall->exits, 0);
    rb->SetVelocity({0, 20});
    h.Frames(3);
    EXPECT_EQ(onBall->exits, 1);
    EXPECT_EQ(onGround->exits, 1);
}

TEST_F(PhysicsWorldTest, EventsRunInsideTheFixedStep) {
    struct StepProbe : public Recorder {
        ENGINE_COMPONENT(StepProbe)
    public:
        bool inStep = false;
        // The flag has to be read inside the handler, as the step is over by the time the test
        // looks. Calling the base keeps the enter counted.
        void OnCollisionEnter2D(const Collision2D& c) override {
            inStep = Time::InFixedStep();
            Recorder::OnCollisionEnter2D(c);
        }
    };
    Ground();
    // Centre 0.5 and radius 0.5 put the ball on the ground's surface from the start, so three
    // frames are enough for the enter.
    GameObject* ball = Make("Ball", {0, 0.5f});
    AddBody(ball, RigidbodyType2D::Dynamic);
    AddCircle(ball, 0.5f);
    auto* probe = ball->AddComponent<StepProbe>();
    h.Frames(3);
    ASSERT_EQ(probe->enters, 1);
    EXPECT_TRUE(probe->inStep);
}

TEST_F(PhysicsWorldTest, DeliveryOrderIsExitsEntersStaysAndSideByObject) {
    // A kinematic trigger slides from A to B while staying over C: one step gives an exit, an enter and a stay.
    GameObject* a = Make("A", {0, 0});
    AddBox(a, {1, 1});
    GameObject* b = Make("B", {3, 0});
    AddBox(b, {1, 1});
    GameObject* c = Make("C", {1.5f, 0});
    // C spans x from -0.5 to 3.5 and so lies under the mover at both its places, while A ends at
    // 0.5 and B starts at 2.5.
    AddBox(c, {4, 1});
    GameObject* mover = Make("M", {0, 0});
    AddBody(mover, RigidbodyType2D::Kinematic);
    AddBox(mover, {0.5f, 0.5f}, true);
    Record(mover, log);
    Record(a, log);
    Record(b, log);
    Record(c, log);
    h.Frame();
    ASSERT_FALSE(log.empty());
    // Drops the enters of the first step, leaving only what the single move causes.
    log.clear();
    mover->transform().SetPosition({3, 0, 0});
    h.Frame();
    // All exits come before all enters, and those before the stays. Within each pair M hears
    // first, although it was created last.
    const std::vector<std::string> expected = {"M texit A", "A texit M", "M tenter B", "B tenter M", "M tstay C",
                                               "C tstay M"};
    EXPECT_EQ(log, expected);
}

TEST_F(PhysicsWorldTest, CollisionReachesColliderObjectThenBodyObject) {
    Ground();
    GameObject* car = Make("Car", {0, 3});
    AddBody(car, RigidbodyType2D::Dynamic);
    GameObject* wheel = GameObject::Create("Wheel", &car->transform());
    // The wheel holds the only collider and hangs one below the car, so the car's body lands on it
    // with the wheel's centre at 0.5.
    wheel->transform().SetLocalPosition({0, -1, 0});
    AddCircle(wheel, 0.5f);
    Record(car, log, "car");
    Record(wheel, log, "wheel");
    for (int i = 0; i < 120 && log.empty(); ++i) h.Frame();
    // The loop ends with the first frame that logs anything, so both lines must have come from the
    // same step: the collider's object first, then the body's.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "wheel enter Ground");
    EXPECT_EQ(log[1], "car enter Ground");
    // The child's collider moved with its parent's body.
    EXPECT_NEAR(wheel->transform().Position().y, 0.5f, 0.05f);
    EXPECT_EQ(wheel->GetComponent<Collider2D>()->AttachedRigidbody(), car->GetComponent<Rigidbody2D>());
}

TEST_F(PhysicsWorldTest, ListenersAddedOrDestroyedDuringAContactTakeTheNextStays) {
    // A box resting on the ground gives a stay every step; listeners come and go on its object and its
    // body's parent object while the contact lasts.
    Ground();
    GameObject* car = Make("Car", {0, 0.5f});
    AddBody(car, RigidbodyType2D::Dynamic);
    GameObject* box = GameObject::Create("Box", &car->transform());
    AddBox(box, {1, 1});
    // The contact begins and settles with nobody listening. Recorders added afterwards therefore
    // get stays and no late enter.
    for (int i = 0; i < 30; ++i) h.Frame();
    Recorder* first = Record(box, log, "first");
    h.Frame();
    EXPECT_EQ(log, std::vector<std::string>{"first stay Ground"});
    log.clear();
    Recorder* second = Record(box, log, "second");
    Record(car, log, "car");
    h.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"first stay Ground", "second stay Ground", "car stay Ground"}));
    log.clear();
    GameObject::Destroy(first);
    h.Frame();  // destroyed at the end of this frame: it still takes this frame's stay
    // The lines of that last shared frame are not checked; the next frame must be without the
    // destroyed listener.
    log.clear();
    h.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"second stay Ground", "car stay Ground"}));
    EXPECT_GT(second->stays, 0);
}

TEST_F(PhysicsWorldTest, ChildColliderMovedRelativeToItsBodyReportsToBothObjects) {
    GameObject* target = Make("Target", {3, 0});
    AddBox(target, {1, 1});
    GameObject* boxer = Make("Boxer", {0, 0});
    AddBody(boxer, RigidbodyType2D::Dynamic, 0.0f);
    AddBox(boxer, {1, 1});
    GameObject* fist = GameObject::Create("Fist", &boxer->transform());
    AddCircle(fist, 0.25f, true);
    Record(boxer, log, "boxer");
    Record(fist, log, "fist");
    // The fist reaches 0.1 * i + 0.25 along x and the target starts at 2.5, so they meet near i =
    // 23 (2.3 + 0.25 = 2.55), and the loop ends with them still overlapping.
    for (int i = 1; i <= 25; ++i) {  // a punch: the fist slides out along x, the body stays put
        fist->transform().SetLocalPosition({0.1f * static_cast<float>(i), 0, 0});
        h.Frame();
    }
    EXPECT_EQ(Count("fist tenter Target"), 1u);
    // The boxer's own box stays far from the target; it hears of the overlap only because the
    // fist's collider belongs to its body.
    EXPECT_EQ(Count("boxer tenter Target"), 1u);
    EXPECT_NEAR(Pos(boxer).x, 0.0f, 1e-4f);
    fist->transform().SetLocalPosition({0, 0, 0});
    h.Frame();
    EXPECT_EQ(Count("fist texit Target"), 1u);
    EXPECT_EQ(Count("boxer texit Target"), 1u);
}

TEST_F(PhysicsWorldTest, TriggersBetweenTwoKinematicBodies) {
    GameObject* a = Make("A", {-3, 0});
    // At speed 3 from x = -3 the circle touches the box at x = -1, after 2/3 s, and leaves it past
    // x = 1, after 4/3 s. The checks at 0.5, 1 and 2 s fall before, during and after the overlap.
    AddBody(a, RigidbodyType2D::Kinematic)->SetVelocity({3, 0});
    AddCircle(a, 0.5f, true);
    GameObject* b = Make("B", {0, 0});
    AddBody(b, RigidbodyType2D::Kinematic);
    AddBox(b, {1, 1});
    Recorder* ra = Record(a, log);
    Recorder* rb = Record(b, log);
    h.Seconds(0.5f);
    EXPECT_EQ(ra->enters, 0);
    h.Seconds(0.5f);
    EXPECT_EQ(ra->enters, 1);
    EXPECT_EQ(rb->enters, 1);
    EXPECT_GT(ra->stays, 0);
    h.Seconds(1.0f);
    EXPECT_EQ(ra->exits, 1);
    EXPECT_EQ(rb->exits, 1);
    EXPECT_EQ(Count("A tenter B"), 1u);
}

TEST_F(PhysicsWorldTest, CodeMovedBodyTriggersAgainstStaticCollider) {
    GameObject* wall = Make("Wall", {2, 0});
    AddBox(wall, {1, 1}, true);  // static trigger, no rigidbody
    GameObject* mover = Make("Mover", {0, 0});
    AddBody(mover, RigidbodyType2D::Kinematic);
    AddCircle(mover, 0.25f);
    Recorder* onWall = Record(wall, log);
    int enteredAt = -1, exitedAt = -1;
    for (int i = 0; i < 60; ++i) {
        // The move comes before the frame, so in round i the mover stands at 0.1 * (i + 1): 1.3 at
        // i = 12 and 2.8 at i = 27.
        mover->transform().Translate({0.1f, 0, 0});
        h.Frame();
        // The test for a negative value keeps the first round in which the count was seen, as the
        // count stays at 1 afterwards.
        if (onWall->enters == 1 && enteredAt < 0) enteredAt = i;
        if (onWall->exits == 1 && exitedAt < 0) exitedAt = i;
    }
    // Overlap begins once x passes 2 - 0.5 - 0.25 = 1.25 (x = 1.3) and ends past 2.75 (x = 2.8).
    EXPECT_EQ(enteredAt, 12);
    EXPECT_EQ(exitedAt, 27);
    EXPECT_EQ(onWall->enters, 1);
    EXPECT_EQ(Count("Wall tenter Mover"), 1u);
}

// The boxes overlap by 0.8 and one is a trigger, yet without a rigidbody on either side no event
// comes.
TEST_F(PhysicsWorldTest, TwoStaticCollidersNeverTrigger) {
    GameObject* a = Make("A", {0, 0});
    AddBox(a, {1, 1}, true);
    GameObject* b = Make("B", {0.2f, 0});
    AddBox(b, {1, 1});
    Record(a, log);
    h.Frames(3);
    EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsWorldTest, StaticTriggersMeetEveryKindOfBodyWithFewAndWithManyBodiesAbout) {
    // Rows of static triggers with gaps between them, and one partner of each kind in a gap, then just over a
    // trigger's skin, then back; with many bodies about the pass takes its other path.
    struct Partner {
        const char* name;
        bool body;
        RigidbodyType2D type;
        bool child;
        // Whether events are expected: any rigidbody will do, even one of static type, and a bare
        // collider will not.
        bool meets;
    };
    const Partner partners[] = {{"Dynamic", true, RigidbodyType2D::Dynamic, false, true},
                                {"Kinematic", true, RigidbodyType2D::Kinematic, false, true},
                                {"StaticBody", true, RigidbodyType2D::Static, false, true},
                                {"ChildOfBody", true, RigidbodyType2D::Dynamic, true, true},
                                {"NoBody", false, RigidbodyType2D::Static, false, false}};
    float y = 0.0f;
    for (const int farBodies : {0, 40}) {
        for (int i = 0; i < farBodies; ++i) {
            GameObject* far = Make("Far", {100.0f + static_cast<float>(i) * 2.0f, 50.0f});
            AddBody(far, RigidbodyType2D::Kinematic, 0.0f);
            AddCircle(far, 0.1f);
        }
        for (const Partner& p : partners) {
            SCOPED_TRACE(std::string(p.name) + " with " + std::to_string(farBodies) + " far bodies");
            // Nothing is destroyed between rounds, so each partner gets a row of its own, 5 above
            // the last one.
            y += 5.0f;
            std::vector<Recorder*> tiles;
            for (int i = 0; i < 6; ++i) {
                GameObject* tile = Make("Tile" + std::to_string(i), {static_cast<float>(i), y});
                // Tiles 0.8 wide and 1 apart leave gaps of 0.2. The gap after tile 2 runs from 2.4
                // to 2.6, and a circle of radius 0.05 in its middle touches neither side.
                AddBox(tile, {0.8f, 0.8f}, true);
                tiles.push_back(Record(tile, log));
            }
            GameObject* mover = Make(p.name, {2.5f, y});
            GameObject* shape = mover;
            if (p.body) AddBody(mover, p.type, 0.0f);
            // Puts the circle on a child object, so the body that makes the pair count sits on the
            // parent while the parent is what moves.
            if (p.child) {
                shape = Make("Shape", {2.5f, y});
                shape->transform().SetParent(&mover->transform());
            }
            AddCircle(shape, 0.05f);
            h.Frames(2);
            // Tile 2's box ends at 2.4 and its skin 0.01 further: the circle reaches 0.0005 into the skin.
            mover->transform().SetPosition({2.4f + 0.01f + 0.05f - 0.0005f, y, 0});
            h.Frames(2);
            EXPECT_EQ(tiles[2]->enters, p.meets ? 1 : 0);
            mover->transform().SetPosition({2.5f, y, 0});
            h.Frames(2);
            EXPECT_EQ(tiles[2]->exits, p.meets ? 1 : 0);
            for (size_t i = 0; i < tiles.size(); ++i) {
                if (i == 2) continue;
                // Neighbours must stay silent, so a pass that reports pairs too widely fails here
                // even when tile 2 is right.
                EXPECT_EQ(tiles[i]->enters + tiles[i]->exits, 0) << "tile " << i;
            }
        }
    }
}

TEST_F(PhysicsWorldTest, DeactivationAndDisableFireExitsButAQuickToggleDoesNot) {
    GameObject* ground = Ground();
    GameObject* box = Make("Box", {0, 0.5f});
    AddBody(box, RigidbodyType2D::Dynamic);
    AddBox(box, {1, 1});
    // Zone overlaps the ground as well, but neither has a body, so its counts come from the box
    // alone.
    GameObject* zone = Make("Zone", {0, 0.5f});
    AddBox(zone, {3, 3}, true);
    Recorder* onGround = Record(ground, log);
    Recorder* onZone = Record(zone, log);
    h.Frames(3);
    ASSERT_EQ(onGround->enters, 1);
    ASSERT_EQ(onZone->enters, 1);

    // Events are worked out at the step, so switching off and on again before it leaves nothing to
    // report.
    box->SetActive(false);
    box->SetActive(true);  // net no change within the frame
    h.Frame();
    EXPECT_EQ(onGround->exits, 0);
    EXPECT_EQ(onZone->exits, 0);

    box->SetActive(false);
    h.Frame();
    EXPECT_EQ(onGround->exits, 1);
    EXPECT_EQ(onZone->exits, 1);
    EXPECT_EQ(Count("Ground exit Box"), 1u);

    box->SetActive(true);
    h.Frames(2);
    EXPECT_EQ(onGround->enters, 2);
    EXPECT_EQ(onZone->enters, 2);

    // Disables the collider alone, with the object and its body still active; the exits must come
    // all the same.
    box->GetComponent<Collider2D>()->SetEnabled(false);
    h.Frame();
    EXPECT_EQ(onGround->exits, 2);
    EXPECT_EQ(onZone->exits, 2);
}

TEST_F(PhysicsWorldTest, DestroyFiresExitsOnTheSurvivor) {
    GameObject* ground = Ground();
    GameObject* box = Make("Box", {0, 0.5f});
    AddBody(box, RigidbodyType2D::Dynamic);
    AddBox(box, {1, 1});
    GameObject* zone = Make("Zone", {0, 0.5f});
    AddBox(zone, {3, 3}, true);
    Recorder* onGround = Record(ground, log);
    Recorder* onZone = Record(zone, log);
    Recorder* onBox = Record(box, log);
    h.Frames(3);
    GameObject::Destroy(box);
    // One frame is enough for the destroy to take effect and the survivors to hear of it. The
    // lines checked below hold the box's name, so it could still be read when the exit was
    // delivered.
    h.Frame();
    EXPECT_EQ(onGround->exits, 1);
    EXPECT_EQ(onZone->exits, 1);
    EXPECT_EQ(Count("Ground exit Box"), 1u);
    EXPECT_EQ(Count("Zone texit Box"), 1u);
    (void)onBox;
    // Further frames must not repeat the exit for a pair that is already gone.
    h.Frames(2);
    EXPECT_EQ(onGround->exits, 1);
    // The stays cancel out, so this asks for exactly one enter.
    EXPECT_EQ(onGround->stays + onGround->enters, onGround->stays + 1);
}

// On its first enter, switches off the object it touched.
class Knockout final : public Behaviour, public ContactListener2D {
    ENGINE_COMPONENT(Knockout)
public:
    int enters = 0;
    void OnCollisionEnter2D(const Collision2D& c) override {
        ++enters;
        // Runs in the middle of delivery, so what the other side was still due to hear in this
        // step has to be dropped at once.
        c.gameObject->SetActive(false);
    }
    void OnTriggerEnter2D(Collider2D& other) override {
        ++enters;
        other.gameObject().SetActive(false);
    }
};

TEST_F(PhysicsWorldTest, AnObjectSwitchedOffByAnEarlierHandlerGetsNoQueuedEnter) {
    for (const bool trigger : {false, true}) {
        SCOPED_TRACE(trigger);
        // Two boxes that meet in the same step; whichever side hears first knocks the other out.
        GameObject* a = Make("A", {0, 0});
        AddBody(a, RigidbodyType2D::Kinematic);
        // The boxes overlap by 0.5 from the start, as a trigger pair in the second round and a
        // solid one in the first, so both kinds of event are covered.
        AddBox(a, {1, 1}, trigger);
        GameObject* b = Make("B", {0.5f, 0});
        AddBody(b, RigidbodyType2D::Dynamic, 0.0f);
        AddBox(b, {1, 1});
        // Each Knockout is added ahead of its Recorder. The survivor's Recorder still has to hear
        // the enter after the knockout has happened beside it.
        auto* ka = a->AddComponent<Knockout>();
        auto* kb = b->AddComponent<Knockout>();
        Recorder* ra = Record(a, log);
        Recorder* rb = Record(b, log);
        h.Frames(2);
        EXPECT_EQ(ka->enters + kb->enters, 1);
        // The survivor heard all of the enter; the switched-off side none of it.
        EXPECT_EQ(ra->enters + rb->enters, 1);
        // Exactly one of the two is left active; the test does not fix which.
        EXPECT_NE(a->ActiveSelf(), b->ActiveSelf());
        GameObject::Destroy(a);
        GameObject::Destroy(b);
        // Lets both destroys land, so the next round starts without these boxes and with an empty
        // log.
        h.Frame();
        log.clear();
    }
}

TEST_F(PhysicsWorldTest, TriggerToggleTurnsContactIntoOverlapAtTheNextStep) {
    GameObject* ground = Ground();
    GameObject* box = Make("Box", {0, 0.5f});
    AddBody(box, RigidbodyType2D::Dynamic, 0.0f);
    auto* collider = AddBox(box, {1, 1});
    Record(ground, log);
    h.Frames(2);
    log.clear();
    // There and back before the step is no change at all, so the contact goes on with a plain
    // stay.
    collider->SetIsTrigger(true);
    collider->SetIsTrigger(false);
    h.Frame();
    EXPECT_EQ(log, std::vector<std::string>{"Ground stay Box"});
    log.clear();
    collider->SetIsTrigger(true);
    // A single step must both end the solid contact and begin the overlap.
    h.Frame();
    EXPECT_EQ(Count("Ground exit Box"), 1u);
    EXPECT_EQ(Count("Ground tenter Box"), 1u);
}

TEST_F(PhysicsWorldTest, ResizedBoxKeepsItsContact) {
    GameObject* ground = Ground();
    GameObject* box = Make("Box", {0, 0.5f});
    AddBody(box, RigidbodyType2D::Dynamic);
    auto* collider = AddBox(box, {1, 1});
    Recorder* onGround = Record(ground, log);
    h.Frames(3);
    ASSERT_EQ(onGround->enters, 1);
    for (int i = 0; i < 30; ++i) {
        // The width grows from 1 to 1 + 0.02 * 29 = 1.58. If a resize dropped the contact and made
        // a new one, the counts below would rise with every frame.
        collider->SetSize({1.0f + 0.02f * i, 1.0f});
        h.Frame();
    }
    EXPECT_EQ(onGround->enters, 1);
    EXPECT_EQ(onGround->exits, 0);
    EXPECT_NEAR(collider->GetBounds().size().x, 1.58f, 1e-3f);
    // Scale changes by code every frame reshape in place as well.
    for (int i = 0; i < 30; ++i) {
        box->transform().SetLocalScale({1.0f + 0.01f * i, 1.0f, 1.0f});
        h.Frame();
    }
    EXPECT_EQ(onGround->enters, 1);
    EXPECT_EQ(onGround->exits, 0);
    // A vanishing size removes the fixture (exit) and a real one brings it back (enter).
    box->transform().SetLocalScale({0.0f, 1.0f, 1.0f});
    h.Frame();
    EXPECT_EQ(onGround->exits, 1);
    box->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    h.Frames(3);
    // The second enter belongs to the rebuilt fixture, and the exit counted above to the removed
    // one.
    EXPECT_EQ(onGround->enters, 2);
}

TEST_F(PhysicsWorldTest, KinematicMovedByCodePushesDynamicBodies) {
    GameObject* pusher = Make("Pusher", {-2, 0});
    AddBody(pusher, RigidbodyType2D::Kinematic);
    AddBox(pusher, {1, 1});
    GameObject* ball = Make("Ball", {0, 0});
    AddBody(ball, RigidbodyType2D::Dynamic, 0.0f);
    AddCircle(ball, 0.5f);
    Recorder* onBall = Record(ball, log);
    // Thirty moves of 0.1 take the pusher from -2 to 1, with its front face at 1.5, so the ball
    // must have been pushed beyond that.
    for (int i = 0; i < 30; ++i) {
        pusher->transform().Translate({0.1f, 0, 0});
        h.Frame();
    }
    EXPECT_NEAR(Pos(pusher).x, 1.0f, 1e-4f);  // the pose written by code is kept exactly
    EXPECT_GT(Pos(ball).x, 1.5f);
    EXPECT_EQ(onBall->enters, 1);
    // The pusher covered 6 units per second, yet moving a body through its transform leaves no
    // velocity behind once it is done.
    EXPECT_FLOAT_EQ(pusher->GetComponent<Rigidbody2D>()->Velocity().x, 0.0f);
}

TEST_F(PhysicsWorldTest, DynamicBodyMovedByCodeIsTeleported) {
    GameObject* ball = Make("Ball", {0, 0});
    auto* rb = AddBody(ball, RigidbodyType2D::Dynamic, 0.0f);
    AddCircle(ball, 0.5f);
    rb->SetVelocity({1, 0});
    h.Frame();
    ball->transform().SetPosition({5, 5, 0});
    h.Frame();
    // The body starts from the new place and then takes one ordinary step at speed 1, which adds
    // 1/60. Being moved does not change its velocity.
    EXPECT_NEAR(Pos(ball).x, 5.0f + 1.0f / 60.0f, 1e-4f);
    EXPECT_NEAR(rb->Position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(rb->Velocity().x, 1.0f, 1e-5f);
}

TEST_F(PhysicsWorldTest, LayerMatrixFiltersContactsAndTriggersButNotQueries) {
    PhysicsWorld& world = h.App().GetSystem<PhysicsWorld>();
    world.SetLayerCollision(8, 9, false);
    // Asked with the layers swapped: a pair has one setting, whichever layer is named first.
    EXPECT_FALSE(world.GetLayerCollision(9, 8));
    EXPECT_EQ(world.GetLayerCollisionMask(8), ~(1u << 9));
    GameObject* ground = Ground();
    ground->SetLayer(9);
    // Covers y from 1 to 3, right in the ball's path, so a filter that held only for solid
    // contacts would leave trigger lines in the log.
    GameObject* zone = Make("Zone", {0, 2});
    AddBox(zone, {2, 2}, true);
    zone->SetLayer(9);
    GameObject* ball = Make("Ball", {0, 3});
    AddBody(ball, RigidbodyType2D::Dynamic);
    AddCircle(ball, 0.5f);
    ball->SetLayer(8);
    Record(ball, log);
    h.Seconds(1.0f);
    EXPECT_TRUE(log.empty());
    // One second of falling takes the ball about 4.9 down from 3, well below the ground's lower
    // face at -1 if nothing stops it.
    EXPECT_LT(Pos(ball).y, -0.5f);  // fell through the ground
    EXPECT_EQ(Physics2D::OverlapPoint({0, 2}), zone->GetComponent<Collider2D>());
    world.SetLayerCollisionMask(8, 0xFFFFFFFFu);
    // Writing the whole mask of layer 8 must show from layer 9 as well.
    EXPECT_TRUE(world.GetLayerCollision(9, 8));
}

TEST_F(PhysicsWorldTest, IgnoredPairLeavesSilentlyAndEntersAgainWhenAllowed) {
    PhysicsWorld& world = h.App().GetSystem<PhysicsWorld>();
    GameObject* ground = Ground();
    GameObject* box = Make("Box", {0, 0.5f});
    AddBody(box, RigidbodyType2D::Dynamic, 0.0f);
    auto* boxCollider = AddBox(box, {1, 1});
    GameObject* zone = Make("Zone", {0, 0.5f});
    auto* zoneCollider = AddBox(zone, {3, 3}, true);
    Recorder* onGround = Record(ground, log);
    Recorder* onZone = Record(zone, log);
    h.Frames(2);
    ASSERT_EQ(onGround->enters, 1);
    ASSERT_EQ(onZone->enters, 1);

    world.IgnoreCollision(*boxCollider, *ground->GetComponent<Collider2D>());
    Physics2D::IgnoreCollision(*boxCollider, *zoneCollider);
    // Set as box and zone, asked as zone and box: the order of the two does not matter.
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(*zoneCollider, *boxCollider));
    log.clear();
    h.Frames(3);
    // Ignoring a pair that is touching ends its stays without an exit. Enters and exits therefore
    // need not balance for a listener.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(onGround->exits, 0);
    EXPECT_EQ(onZone->exits, 0);

    world.IgnoreCollision(*boxCollider, *ground->GetComponent<Collider2D>(), false);
    Physics2D::IgnoreCollision(*boxCollider, *zoneCollider, false);
    h.Frame();
    // Allowing the pair again counts as a new contact, although the box never moved, so the second
    // enter comes with no exit before it.
    EXPECT_EQ(onGround->enters, 2);
    EXPECT_EQ(onZone->enters, 2);
    EXPECT_EQ(onGround->exits, 0);
}

TEST_F(PhysicsWorldTest, LayerChangeRefiltersTouchingPairsSilently) {
    PhysicsWorld& world = h.App().GetSystem<PhysicsWorld>();
    // The ground is left on the default layer 0, so moving the box to layer 12 and back filters
    // the pair out and in again.
    world.SetLayerCollision(0, 12, false);
    GameObject* ground = Ground();
    GameObject* box = Make("Box", {0, 0.5f});
    AddBody(box, RigidbodyType2D::Dynamic, 0.0f);
    AddBox(box, {1, 1});
    Recorder* onGround = Record(ground, log);
    h.Frames(2);
    ASSERT_EQ(onGround->enters, 1);
    box->SetLayer(12);
    h.Frames(2);
    EXPECT_EQ(onGround->exits, 0);
    // Kept for comparison with the next frame: a filtered pair must give no more stays, just as it
    // gave no exit.
    const int stays = onGround->stays;
    h.Frame();
    EXPECT_EQ(onGround->stays, stays);
    box->SetLayer(0);
    h.Frame();
    EXPECT_EQ(onGround->enters, 2);
    // Disabling, unlike filtering, reports the exit.
    box->GetComponent<Collider2D>()->SetEnabled(false);
    h.Frame();
    EXPECT_EQ(onGround->exits, 1);
}

namespace {
// Builds a seeded pile of bodies, runs it for 180 frames and folds the final poses into one
// number. It makes its own Headless, destroyed on return, so each call starts afresh.
uint64_t HashScene(uint32_t seed) {
    testsupport::Headless run(seed);
    GameObject* ground = Make("Ground", {0, -0.5f});
    AddBox(ground, {20, 1});
    std::vector<GameObject*> objects;
    for (int i = 0; i < 40; ++i) {
        // Both draws stand in a braced list, which C++ evaluates from left to right. As plain
        // function arguments their order would be up to the compiler, and the same seed could give
        // different scenes.
        GameObject* go = Make("Body", {Random::Range(-5.0f, 5.0f), Random::Range(1.0f, 10.0f)});
        AddBody(go, RigidbodyType2D::Dynamic);
        if (i % 2) {
            AddCircle(go, Random::Range(0.2f, 0.6f));
        } else {
            AddBox(go, {Random::Range(0.3f, 1.0f), Random::Range(0.3f, 1.0f)});
        }
        objects.push_back(go);
    }
    run.Frames(180);
    uint64_t hash = 1469598103934665603ull;
    for (GameObject* go : objects) {
        const Vector3 p = go->transform().Position();
        const Quaternion q = go->transform().Rotation();
        // For a turn about z, the z and w parts of the quaternion hold the whole rotation.
        const float values[] = {p.x, p.y, q.z, q.w};
        unsigned char bytes[sizeof(values)];
        // Hashes the bytes of the floats rather than rounded values, so a difference in the last
        // bit counts, and so does 0.0 against -0.0.
        std::memcpy(bytes, values, sizeof(values));
        for (unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
    }
    return hash;
}
}  // namespace

TEST(PhysicsDeterminismTest, SameSceneAndSeedGiveIdenticalTransforms) {
    const uint64_t first = HashScene(7);
    EXPECT_EQ(first, HashScene(7));
    // Guards against a hash that ignores the scene, which would satisfy the line above for any
    // run.
    EXPECT_NE(first, HashScene(8));
}

// Poses both ways between transforms and bodies, stays of many-piece pairs, listener lists per delivery.

b2Body* NativeBody(Rigidbody2D* rb) {
    // Finds the Box2D body by walking the world's list and comparing each body's user data with
    // the address of the component. Gives null when no body carries it.
    for (b2Body* b = PhysicsWorld::Current()->Native().GetBodyList(); b; b = b->GetNext()) {
        if (b->GetUserData().pointer == reinterpret_cast<uintptr_t>(rb)) return b;
    }
    return nullptr;
}

// The same turn about z, whichever sign the quaternion has.
bool SameTurn(const Quaternion& a, float degrees) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot is
    // the cosine of half the angle between the two, so 0.99999 lets through about half a degree.
    return std::abs(Quaternion::Dot(a, Quaternion::Euler(0, 0, degrees))) > 0.99999f;
}

TEST_F(PhysicsWorldTest, ScriptMoveOfASleepingBodyReachesBox2D) {
    Ground();
    GameObject* box = Make("Box", {0, 0.5f});
    Rigidbody2D* rb = AddBody(box, RigidbodyType2D::Dynamic);
    AddBox(box, {1, 1});
    h.Frames(30);
    rb->Sleep();
    h.Frames(3);
    // Makes sure the body really sleeps before it is moved; an awake one would not test the case.
    ASSERT_TRUE(rb->IsSleeping());
    box->transform().SetPositionAndRotation({4, 3, 0}, Quaternion::Euler(0, 0, 30));
    h.Frame();
    b2Body* body = NativeBody(rb);
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->IsAwake());
    EXPECT_NEAR(body->GetPosition().x, 4.0f, 1e-3f);
    EXPECT_NEAR(body->GetPosition().y, 3.0f, 0.05f);  // one step of falling from there
    EXPECT_NEAR(body->GetAngle() * Mathf::Rad2Deg, 30.0f, 1e-2f);
    EXPECT_NEAR(Pos(box).x, 4.0f, 1e-3f);  // not pulled back to where it slept
    // A move of the position alone, and of the turn alone, each reach it too.
    rb->Sleep();
    box->transform().SetPosition({-4, 3, 0});
    h.Frame();
    EXPECT_NEAR(body->GetPosition().x, -4.0f, 1e-3f);
    rb->Sleep();
    // Only the turn is written here, so a check that looked at the position alone would miss it.
    box->transform().SetRotation(Quaternion::Euler(0, 0, -45));
    h.Frame();
    EXPECT_NEAR(body->GetAngle() * Mathf::Rad2Deg, -45.0f, 0.5f);
}

TEST_F(PhysicsWorldTest, SolverMovesReachTheTransforms) {
    struct Case {
        const char* name;
        float gravityScale;
        float spin;  // degrees per second
        bool underTurnedParent;
    };
    const Case cases[] = {
        {"falls and turns", 1.0f, 90.0f, false},
        {"falls only", 1.0f, 0.0f, false},
        {"turns only", 0.0f, 120.0f, false},
        {"under a turned parent", 1.0f, 90.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = Make(std::string("Parent ") + c.name, {10, 20});
        // With the parent turned by 40 degrees and away from the origin, a body's world pose has
        // to be converted into a different local pose before it is written back.
        parent->transform().SetEulerAngles({0, 0, 40});
        GameObject* go = GameObject::Create(c.name, c.underTurnedParent ? &parent->transform() : nullptr);
        // Sets the world position, so the body starts at (1, 2) with or without the parent and the
        // same height checks fit every case.
        go->transform().SetPosition({1, 2, 0});
        Rigidbody2D* rb = AddBody(go, RigidbodyType2D::Dynamic, c.gravityScale);
        rb->SetAngularVelocity(c.spin);
        AddCircle(go, 0.5f);
        // Twenty steps fall about 9.81 / 3600 * 210 = 0.57, from 2 to roughly 1.43, which the
        // limit of 1.5 below allows for.
        h.Frames(20);
        b2Body* body = NativeBody(rb);
        ASSERT_NE(body, nullptr);
        EXPECT_NEAR(Pos(go).x, body->GetPosition().x, 1e-4f);
        EXPECT_NEAR(Pos(go).y, body->GetPosition().y, 1e-4f);
        EXPECT_TRUE(SameTurn(go->transform().Rotation(), body->GetAngle() * Mathf::Rad2Deg));
        if (c.gravityScale > 0.0f) {
            EXPECT_LT(Pos(go).y, 1.5f);
        } else {
            EXPECT_NEAR(Pos(go).y, 2.0f, 1e-4f);
        }
        if (c.spin == 0.0f) {
            EXPECT_TRUE(SameTurn(go->transform().Rotation(), 0.0f));
        }
        GameObject::Destroy(parent);
        GameObject::Destroy(go);
        h.Frame();
    }
}

TEST_F(PhysicsWorldTest, ReparentedStaticColliderMovesWithItsNewParent) {
    GameObject* post = Make("Post", {0, 0});
    Collider2D* collider = AddBox(post, {1, 1});
    GameObject* base = Make("Base", {5, 0});
    h.Frame();
    ASSERT_TRUE(collider->OverlapPoint({0, 0}));
    post->transform().SetParent(&base->transform(), false);  // keeps the local pose: now at (5, 0)
    h.Frame();
    EXPECT_TRUE(collider->OverlapPoint({5, 0}));
    // The old place must be empty too, so a second shape left behind there would be noticed.
    EXPECT_FALSE(collider->OverlapPoint({0, 0}));
    base->transform().SetPosition({-5, 0, 0});  // moved through its parent
    h.Frame();
    EXPECT_TRUE(collider->OverlapPoint({-5, 0}));
}

TEST_F(PhysicsWorldTest, ColliderReparentedToAnotherBodyReportsToThatBodysObject) {
    Ground();
    GameObject* a = Make("A", {-3, 1});
    AddBody(a, RigidbodyType2D::Dynamic);
    GameObject* foot = GameObject::Create("Foot", &a->transform());
    // The foot is A's only collider and reaches down to y = 0, so every stay A hears comes through
    // it.
    foot->transform().SetLocalPosition({0, -0.5f, 0});
    AddCircle(foot, 0.5f);
    GameObject* b = Make("B", {3, 0.5f});
    Rigidbody2D* rbB = AddBody(b, RigidbodyType2D::Dynamic);
    AddBox(b, {1, 1});
    Record(a, log, "A");
    Record(b, log, "B");
    h.Frames(40);
    log.clear();
    h.Frame();
    EXPECT_EQ(Count("A stay Ground"), 1u);
    EXPECT_EQ(Count("B stay Ground"), 1u);
    // Keeps the world pose, so the foot goes on touching the ground near x = -3 while it now
    // belongs to the body of B.
    foot->transform().SetParent(&b->transform(), true);
    h.Frames(5);
    EXPECT_EQ(foot->GetComponent<Collider2D>()->AttachedRigidbody(), rbB);
    log.clear();
    h.Frame();
    EXPECT_EQ(Count("A stay Ground"), 0u);
    EXPECT_EQ(Count("B stay Ground"), 2u);  // its own box and the foot
}

TEST_F(PhysicsWorldTest, ReactivatedObjectsStartFromWhereCodeLeftThem) {
    GameObject* box = Make("Box", {0, 0});
    Rigidbody2D* rb = AddBody(box, RigidbodyType2D::Dynamic, 0.0f);
    AddBox(box, {1, 1});
    GameObject* post = Make("Post", {0, 5});
    Collider2D* postCollider = AddBox(post, {1, 1});
    h.Frames(2);
    box->SetActive(false);
    post->SetActive(false);
    h.Frame();
    box->transform().SetPosition({7, 1, 0});
    post->transform().SetPosition({-7, 5, 0});
    // A frame passes while both are inactive, so the move is not among the changes of the frame
    // that switches them on again.
    h.Frame();
    box->SetActive(true);
    post->SetActive(true);
    h.Frame();
    b2Body* body = NativeBody(rb);
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->IsEnabled());
    EXPECT_NEAR(body->GetPosition().x, 7.0f, 1e-4f);
    EXPECT_NEAR(body->GetPosition().y, 1.0f, 1e-4f);
    EXPECT_NEAR(Pos(box).x, 7.0f, 1e-4f);
    EXPECT_TRUE(postCollider->OverlapPoint({-7, 5}));
    // Rules out that the collider came back where it was when it was switched off.
    EXPECT_FALSE(postCollider->OverlapPoint({0, 5}));
}

TEST_F(PhysicsWorldTest, APairTouchingThroughSeveralPiecesStaysOncePerStep) {
    GameObject* ground = Ground();
    GameObject* arch = Make("Arch", {0, 0.05f});
    AddBody(arch, RigidbodyType2D::Dynamic);
    auto* poly = arch->AddComponent<PolygonCollider2D>();
    // An arch standing on two feet, from -1.5 to -0.5 and from 0.5 to 1.5. Box2D polygons are
    // convex, so this outline takes at least two pieces, and each foot meets the ground by its own
    // contact.
    poly->SetPoints({{-1.5f, 0}, {-0.5f, 0}, {-0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {1.5f, 0}, {1.5f, 2}, {-1.5f, 2}});
    ASSERT_GE(poly->Pieces().size(), 2u);
    Recorder* onArch = Record(arch, log);
    Recorder* onGround = Record(ground, log);
    for (int i = 0; i < 60 && onArch->enters == 0; ++i) h.Frame();
    ASSERT_EQ(onArch->enters, 1);
    EXPECT_EQ(onArch->stays, 0);  // none in the step it entered
    h.Frames(30);
    int touching = 0;
    // Counts Box2D's own touching contacts, to be sure that the pair really is held by more than
    // one while its stays are counted.
    for (b2Contact* c = PhysicsWorld::Current()->Native().GetContactList(); c; c = c->GetNext()) touching += c->IsTouching();
    ASSERT_GE(touching, 2);  // both feet
    log.clear();
    h.Frames(4);
    // Four steps give four lines for each side, not one for each contact.
    EXPECT_EQ(Count("Arch stay Ground"), 4u);
    EXPECT_EQ(Count("Ground stay Arch"), 4u);
    EXPECT_EQ(onArch->enters, 1);
    EXPECT_EQ(onGround->enters, 1);
}

TEST_F(PhysicsWorldTest, EveryListenerOnBothObjectsTakesEachStayInOrder) {
    // Cars side by side, each a body with a child box, with 1, 2, 3 and 9 listeners on the box's object.
    Ground();
    const int counts[] = {1, 2, 3, 9};
    std::vector<std::vector<std::string>> expected;
    for (int k = 0; k < 4; ++k) {
        const std::string car = "car" + std::to_string(k);
        // The cars stand at x = -9, -3, 3 and 9, so the outermost boxes end at 9.5, still on the
        // ground that reaches to 10.
        GameObject* body = Make(car, {-9.0f + 6.0f * static_cast<float>(k), 0.5f});
        AddBody(body, RigidbodyType2D::Dynamic);
        GameObject* box = GameObject::Create(car + "box", &body->transform());
        AddBox(box, {1, 1});
        expected.emplace_back();
        for (int i = 0; i < counts[k]; ++i) {
            Record(box, log, car + "r" + std::to_string(i));
            expected.back().push_back(car + "r" + std::to_string(i) + " stay Ground");
        }
        // Added last and expected last: the listeners on the box's object hear in the order they
        // were added, then the one on the body's object.
        Record(body, log, car);
        expected.back().push_back(car + " stay Ground");
    }
    h.Frames(30);
    log.clear();
    h.Frame();
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(counts[k]);
        const std::string car = "car" + std::to_string(k);
        std::vector<std::string> lines;
        for (const std::string& line : log) {
            // A search that may only match at position 0 is a test for the prefix. It picks out
            // one car's lines, so the order between cars is left open.
            if (line.rfind(car, 0) == 0) lines.push_back(line);
        }
        EXPECT_EQ(lines, expected[k]);
    }
}

// A transform type put in place of an object's transform (as UI rect transforms are).
class SwappedTransform : public Transform {
    // Adds nothing to Transform but a type of its own, which is enough to make the replacement a
    // different component.
    ENGINE_COMPONENT(SwappedTransform)
};

TEST_F(PhysicsWorldTest, ChangesAfterQuietStepsStillReachBox2D) {
    // Each change comes after steps in which nothing moved, so the sync has been finding nothing to do.
    GameObject* box = Make("Box", {0, 0});
    Rigidbody2D* rb = AddBody(box, RigidbodyType2D::Dynamic, 0.0f);
    AddBox(box, {1, 1});
    GameObject* base = Make("Base", {0, 5});
    GameObject* post = GameObject::Create("Post", &base->transform());
    Collider2D* postCollider = AddBox(post, {1, 1});
    // Lets the scene go quiet; the same pause stands before the later changes, so that each one
    // has to be noticed afresh.
    h.Frames(3);
    b2Body* body = NativeBody(rb);
    ASSERT_NE(body, nullptr);

    box->transform().SetPosition({2, 0, 0});
    h.Frame();
    EXPECT_NEAR(body->GetPosition().x, 2.0f, 1e-4f);
    h.Frames(3);

    base->transform().SetPosition({-3, 5, 0});  // a static collider moved through its parent
    h.Frame();
    EXPECT_TRUE(postCollider->OverlapPoint({-3, 5}));
    h.Frames(3);

    box->transform().SetLocalScale({3, 1, 1});  // the shape scales with its transform
    h.Frame();
    // Three times as wide around x = 2, the box reaches 3.5; unscaled it would end at 2.5 and miss
    // the point.
    EXPECT_TRUE(Physics2D::OverlapPoint({3.2f, 0}) != nullptr);
    h.Frames(3);

    rb->SetSimulated(false);
    h.Frame();
    // The pointer fetched earlier is used to the end of the test, which relies on the Box2D body
    // being switched off and on, not replaced.
    EXPECT_FALSE(body->IsEnabled());
    rb->SetSimulated(true);
    h.Frame();
    EXPECT_TRUE(body->IsEnabled());
    h.Frames(3);

    // A replaced transform is watched as the old one was.
    Transform* swapped = box->ReplaceTransform<SwappedTransform>();
    h.Frames(3);
    // Moves the object through the new transform, so a sync still tied to the old one would leave
    // the body at x = 2.
    swapped->SetPosition({-6, 1, 0});
    h.Frame();
    EXPECT_NEAR(body->GetPosition().x, -6.0f, 1e-4f);
    EXPECT_NEAR(body->GetPosition().y, 1.0f, 1e-4f);
}

TEST_F(PhysicsWorldTest, TheLastTriggerEndsItsOverlapsWhenTurnedSolidDisabledOrDestroyed) {
    enum class Change { TurnSolid, Disable, Destroy };
    for (Change change : {Change::TurnSolid, Change::Disable, Change::Destroy}) {
        SCOPED_TRACE(static_cast<int>(change));
        log.clear();
        GameObject* ground = Ground();
        // Sinks the box 0.25 into the ground, so that it overlaps as a trigger and touches at once
        // when turned solid.
        GameObject* box = Make("Box", {0, 0.25f});
        AddBody(box, RigidbodyType2D::Dynamic, 0.0f);
        // The only trigger in the scene: once it is changed no trigger is left, and the overlap
        // must still be ended with an exit.
        Collider2D* trigger = AddBox(box, {1, 1}, true);
        Record(ground, log);
        h.Frames(3);
        ASSERT_GE(Count("Ground tstay Box"), 1u);
        log.clear();
        if (change == Change::TurnSolid) trigger->SetIsTrigger(false);
        if (change == Change::Disable) trigger->SetEnabled(false);
        if (change == Change::Destroy) GameObject::Destroy(box);
        h.Frames(2);
        EXPECT_EQ(Count("Ground texit Box"), 1u);
        // A destroy lands at the end of the frame, after that frame's stay.
        EXPECT_EQ(Count("Ground tstay Box"), change == Change::Destroy ? 1u : 0u);
        // Only the box that turned solid is still there to collide, so it alone brings a collision
        // enter.
        EXPECT_EQ(Count("Ground enter Box"), change == Change::TurnSolid ? 1u : 0u);
        GameObject::Destroy(ground);
        // In the Destroy case the box is already gone and its pointer must not be used again.
        if (change != Change::Destroy) GameObject::Destroy(box);
        // Lets the destroys land before the next round puts a new ground in the same place.
        h.Frame();
    }
}

}  // namespace
