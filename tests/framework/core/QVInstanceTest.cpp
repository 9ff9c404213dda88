// Singletons: created once on first read, the set-up hook once, hidden constructors allowed.
#include "framework/core/QVInstance.h"

#include <gtest/gtest.h>

#include "framework/core/Singleton.h"

namespace QV {
namespace {

class CountingService : public QVInstance<CountingService> {
    friend class QVInstance<CountingService>;
    CountingService() { ++constructed; }

public:
    void InitData() override {
        ++initialised;
        sawSelf = &Instance() == this;  // the instance is already stored when the hook runs
    }
    static inline int constructed = 0;
    static inline int initialised = 0;
    static inline bool sawSelf = false;
};

class HiddenManager : public Singleton<HiddenManager> {
    friend class Singleton<HiddenManager>;
    HiddenManager() = default;

public:
    int value = 0;
};

TEST(QVInstanceTest, FirstReadCreatesAndInitialisesOnce) {
    CountingService& first = CountingService::Instance();
    CountingService& second = CountingService::Instance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(CountingService::constructed, 1);
    EXPECT_EQ(CountingService::initialised, 1);
    EXPECT_TRUE(CountingService::sawSelf);
}

TEST(SingletonTest, PrivateConstructorStillMakesOneInstance) {
    HiddenManager::Instance().value = 5;
    EXPECT_EQ(HiddenManager::Instance().value, 5);
}

}  // namespace
}  // namespace QV
