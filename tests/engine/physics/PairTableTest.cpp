// The physics pair table: finds, inserts and erases by pair key through growth and long probe runs, checked
// against a std::map driven by the same seeded random operations.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "engine/physics/PhysicsWorldInternal.h"

namespace {

using engine::PairKey;
using engine::PairTable;

TEST(PairTableTest, FindInsertEraseBasics) {
    PairTable<int> table;
    EXPECT_EQ(table.Find({1, 2}), nullptr);
    table.Erase({1, 2});  // erasing from an empty table is no change
    EXPECT_EQ(table.Size(), 0u);
    table.Insert({1, 2}) = 5;
    EXPECT_EQ(table.Insert({1, 2}), 5);  // an existing key keeps its value
    ASSERT_NE(table.Find({1, 2}), nullptr);
    EXPECT_EQ(*table.Find({1, 2}), 5);
    EXPECT_EQ(table.Find({2, 1}), nullptr);  // keys are ordered pairs
    table.Erase({7, 8});
    EXPECT_EQ(table.Size(), 1u);
    table.Erase({1, 2});
    EXPECT_EQ(table.Find({1, 2}), nullptr);
    EXPECT_EQ(table.Size(), 0u);
    EXPECT_EQ(table.Insert({1, 2}), 0);  // a key made again starts default
}

TEST(PairTableTest, MatchesAMapThroughGrowthAndErasesInsideProbeRuns) {
    // Few distinct keys and many operations: runs form, erases land in their middles, the table grows.
    struct Case {
        const char* name;
        int keys;
        int operations;
    };
    const Case cases[] = {{"dense", 40, 4000}, {"growing", 3000, 20000}};
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> pick(0, tc.keys - 1), op(0, 2);
        PairTable<int> table;
        std::map<PairKey, int> reference;
        for (int i = 0; i < tc.operations; ++i) {
            const int k = pick(rng);
            const PairKey key{k / 7, 1000 + k};
            switch (op(rng)) {
                case 0:
                    table.Insert(key) = i;
                    reference[key] = i;
                    break;
                case 1:
                    table.Erase(key);
                    reference.erase(key);
                    break;
                default: {
                    const int* found = table.Find(key);
                    auto it = reference.find(key);
                    ASSERT_EQ(found != nullptr, it != reference.end()) << i;
                    if (found) {
                EXPECT_EQ(*found, it->second);
            }
                }
            }
            ASSERT_EQ(table.Size(), reference.size());
        }
        for (int k = 0; k < tc.keys; ++k) {
            const PairKey key{k / 7, 1000 + k};
            const int* found = table.Find(key);
            auto it = reference.find(key);
            ASSERT_EQ(found != nullptr, it != reference.end()) << k;
            if (found) {
                EXPECT_EQ(*found, it->second);
            }
        }
    }
}

}  // namespace
