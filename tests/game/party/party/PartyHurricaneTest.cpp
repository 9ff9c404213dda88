// The hurricane's path checked against physics: pawn colliders on the board and a trigger that runs from
// the user toward the target at the hurricane's speed for its time. The seats the trigger touches, and when,
// are the seats the card takes stars from.
#include <cmath>
#include <map>

#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTestKit.h"
#include "tests/game/party/party/PartyTestSupport.h"
#include "tests/support/Headless.h"

namespace partytest {
namespace {

// Records the step of the first touch of each pawn collider.
class HurricaneProbe : public engine::Behaviour, public engine::ContactListener2D {
    ENGINE_COMPONENT(HurricaneProbe)
public:
    std::map<std::string, int> firstTouch;
    int step = 0;
    void FixedUpdate() override { ++step; }
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        firstTouch.emplace(other.gameObject().Name(), step);
    }
};

class HurricanePhysicsTest : public PartyTest {
protected:
    testsupport::Headless h{5};
};

TEST_F(HurricanePhysicsTest, ItHitsExactlyThePawnsItsTriggerTouchesAtTheStepItTouchesThem) {
    StartAtFirstTurn(ChassGameMode::PrizeCup);
    struct Layout {
        int target;
        std::array<int, 4> squares;
    };
    // User seat 0 on each layout; pawns on its line, beside it, behind it and out of reach of its run.
    const Layout layouts[] = {
        {1, {0, 2, 4, 12}},
        {2, {0, 1, 3, -1}},
        {3, {3, 0, 7, 5}},
        {1, {8, 12, 15, 1}},
    };
    int hits = 0;
    int misses = 0;
    for (const Layout& layout : layouts) {
        SetUp();
        StartAtFirstTurn(ChassGameMode::PrizeCup);
        for (int s = 0; s < 4; ++s) {
            Place(s, layout.squares[static_cast<std::size_t>(s)]);
            Pawn(s).CurStarNum = 20;
        }
        // The scene: a pawn collider per other seat and the hurricane's trigger on a body moving at its
        // speed.
        constexpr float pawnRadius = 0.3f;
        const float reach = ChessPartyGameMgr_Russian::HurricaneReach;
        std::vector<engine::GameObject*> made;
        for (int s = 1; s < 4; ++s) {
            const engine::Vector3 p = Pawn(s).NowPosition;
            engine::GameObject* pawn = physicstest::Make("seat" + std::to_string(s), {p.x, p.y});
            physicstest::AddBody(pawn, engine::RigidbodyType2D::Static);
            physicstest::AddCircle(pawn, pawnRadius);
            made.push_back(pawn);
        }
        const engine::Vector3 from = Pawn(0).NowPosition;
        const engine::Vector3 to = Pawn(layout.target).NowPosition;
        const engine::Vector3 d = to - from;
        const float len = std::sqrt(d.x * d.x + d.y * d.y);
        engine::GameObject* wind = physicstest::Make("hurricane", {from.x, from.y});
        auto* body = physicstest::AddBody(wind, engine::RigidbodyType2D::Dynamic, 0.0f);
        physicstest::AddCircle(wind, reach - pawnRadius, true);
        auto* probe = wind->AddComponent<HurricaneProbe>();
        made.push_back(wind);
        const engine::Vector2 velocity{d.x / len * ChessPartyGameMgr_Russian::HurricaneSpeed,
                                       d.y / len * ChessPartyGameMgr_Russian::HurricaneSpeed};

        host.messages.clear();
        Mgr().UseItemCard(static_cast<int>(ItemCardType::Hurricane), 0, layout.target);
        std::map<int, int> hitFrame;
        const int frames = static_cast<int>(ChessPartyGameMgr_Russian::HurricaneTime * 60.0f);
        for (int frame = 1; frame <= frames; ++frame) {
            body->SetVelocity(velocity);
            h.Frame();
            Mgr().Timers().Advance(1.0f / 60.0f);
            for (const auto& m : host.messages) {
                if (m.HasStars && m.Stars.Num < 0 && m.Name == PartyMessages::ItemAddStar)
                    hitFrame.emplace(m.Stars.PlayerID, frame);
            }
        }
        std::map<int, int> touched;
        for (const auto& [name, step] : probe->firstTouch) touched.emplace(std::stoi(name.substr(4)), step);
        ASSERT_EQ(hitFrame.size(), touched.size()) << "target " << layout.target;
        hits += static_cast<int>(touched.size());
        misses += 3 - static_cast<int>(touched.size());
        for (const auto& [seat, step] : touched) {
            ASSERT_TRUE(hitFrame.count(seat))
                << "the trigger touched seat " << seat << " but the card missed it";
            // The same moment within a step or two (the trigger reports after the step that overlaps).
            EXPECT_LE(std::abs(hitFrame[seat] - step), 2) << "seat " << seat;
            EXPECT_EQ(Pawn(seat).CurStarNum, 16);
        }
        for (engine::GameObject* o : made) engine::GameObject::Destroy(o);
        h.Frame();
    }
    // The layouts hold pawns on the path and pawns off it.
    EXPECT_GE(hits, 4);
    EXPECT_GE(misses, 2);
}

}  // namespace
}  // namespace partytest
