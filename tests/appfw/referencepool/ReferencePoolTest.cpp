// Reference pool: LIFO reuse, Clear on release only, double and foreign release, counters.
#include "appfw/referencepool/ReferencePool.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace appfw {
namespace {

struct Record : IReference {
    static inline int constructed = 0;
    Record() { ++constructed; }
    void Clear() override {
        ++clearCount;
        value = 0;
    }
    int value = 0;
    int stale = 0;  // not reset by Clear: must survive reuse
    int clearCount = 0;
};

struct OtherRecord : IReference {
    void Clear() override {}
};

class ReferencePoolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ReferencePool::ClearAll();
        Record::constructed = 0;
    }
    void TearDown() override { ReferencePool::ClearAll(); }
};

TEST_F(ReferencePoolTest, ReusesMostRecentlyReleasedUntouchedExceptClear) {
    Record* a = ReferencePool::Acquire<Record>();
    Record* b = ReferencePool::Acquire<Record>();
    a->value = 1;
    a->stale = 11;
    b->value = 2;
    b->stale = 22;
    ReferencePool::Release(a);
    ReferencePool::Release(b);
    EXPECT_EQ(b->clearCount, 1);
    EXPECT_EQ(b->value, 0);

    Record* first = ReferencePool::Acquire<Record>();
    Record* second = ReferencePool::Acquire<Record>();
    EXPECT_EQ(first, b);
    EXPECT_EQ(second, a);
    EXPECT_EQ(first->stale, 22);
    EXPECT_EQ(second->stale, 11);
    EXPECT_EQ(first->clearCount, 1);  // not cleared again on acquire
    EXPECT_EQ(Record::constructed, 2);
    ReferencePool::Release(first);
    ReferencePool::Release(second);
}

TEST_F(ReferencePoolTest, CountsPerType) {
    Record* a = ReferencePool::Acquire<Record>();
    Record* b = ReferencePool::Acquire<Record>();
    OtherRecord* o = ReferencePool::Acquire<OtherRecord>();
    ReferencePool::Release(a);
    ReferencePoolInfo info = ReferencePool::GetInfo<Record>();
    EXPECT_EQ(info.unusedCount, 1);
    EXPECT_EQ(info.usingCount, 1);
    EXPECT_EQ(info.acquireCount, 2);
    EXPECT_EQ(info.releaseCount, 1);
    EXPECT_EQ(info.addCount, 2);
    EXPECT_EQ(info.removeCount, 0);

    ReferencePool::Release(b);
    ReferencePool::RemoveAll<Record>();
    info = ReferencePool::GetInfo<Record>();
    EXPECT_EQ(info.unusedCount, 0);
    EXPECT_EQ(info.removeCount, 2);
    EXPECT_EQ(ReferencePool::GetInfo<OtherRecord>().usingCount, 1);

    // A type pooled after RemoveAll is created anew.
    Record* fresh = ReferencePool::Acquire<Record>();
    EXPECT_EQ(ReferencePool::GetInfo<Record>().addCount, 3);
    ReferencePool::Release(fresh);
    ReferencePool::Release(o);

    auto infos = ReferencePool::GetAllInfos();
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_LT(infos[0].typeName, infos[1].typeName);
}

TEST_F(ReferencePoolTest, DoubleReleaseIsLoggedAndPoolsOnce) {
    testsupport::LogCapture log;
    Record* a = ReferencePool::Acquire<Record>();
    ReferencePool::Release(a);
    ReferencePool::Release(a);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_EQ(a->clearCount, 1);
    EXPECT_EQ(ReferencePool::GetInfo<Record>().unusedCount, 1);
    EXPECT_EQ(ReferencePool::GetInfo<Record>().releaseCount, 1);
    // Only one acquire gets it back.
    Record* x = ReferencePool::Acquire<Record>();
    Record* y = ReferencePool::Acquire<Record>();
    EXPECT_EQ(x, a);
    EXPECT_NE(y, a);
    ReferencePool::Release(x);
    ReferencePool::Release(y);
}

TEST_F(ReferencePoolTest, NullAndForeignReleaseAreRefused) {
    testsupport::LogCapture log;
    Record onStack;
    ReferencePool::Release(nullptr);
    ReferencePool::Release(&onStack);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
    EXPECT_EQ(onStack.clearCount, 0);
    EXPECT_EQ(ReferencePool::GetInfo<Record>().unusedCount, 0);

    // A copy of a pooled record is not itself pooled.
    Record* pooled = ReferencePool::Acquire<Record>();
    Record copy = *pooled;
    ReferencePool::Release(&copy);
    EXPECT_EQ(log.Count(engine::LogType::Error), 3);
    ReferencePool::Release(pooled);
}

}  // namespace
}  // namespace appfw
