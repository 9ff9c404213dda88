// Id-keyed records in a setting object: load, index, save, recycle.
#include "framework/core/QVDataDictionary.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/appfw/utility/LogCapture.h"
#include "tests/framework/core/CoreTestSupport.h"

namespace QV {
namespace {

struct Goods : QVDataBase<int> {
    int count = 0;
};
void to_json(nlohmann::json& j, const Goods& g) {
    j = {{"mId", g.mId}, {"count", g.count}};
}
void from_json(const nlohmann::json& j, Goods& g) {
    g.mId = j.value("mId", 0);
    g.count = j.value("count", 0);
}

class QVDataDictionaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        appfw::ReferencePool::ClearAll();
        GameEntryBase::SetSetting(&setting);
    }
    void TearDown() override {
        appfw::ReferencePool::ClearAll();
        std::filesystem::remove(file);
    }
    testing::RegistryScope registry;
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("qv-datadict-" + std::to_string(::getpid()));
    appfw::SettingComponent setting{file};
};

TEST_F(QVDataDictionaryTest, SavedRecordsLoadIndexedAndDuplicatesAreDropped) {
    setting.SetString("GoodsKey", R"([{"mId":1,"count":2},{"mId":5,"count":1},{"mId":1,"count":9}])");
    appfw::testing::LogCapture log;
    QVDataDictionary<int, Goods> goods("GoodsKey");
    EXPECT_EQ(goods.Count(), 2u);
    ASSERT_TRUE(goods.ContainsKey(5));
    EXPECT_EQ(goods[1]->count, 2);
    EXPECT_EQ(goods[7], nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST_F(QVDataDictionaryTest, AddRemoveSaveAndRecycle) {
    QVDataDictionary<int, Goods> goods("GoodsKey");
    EXPECT_EQ(goods.Count(), 0u) << "a missing setting is an empty list";
    Goods* record = appfw::ReferencePool::Acquire<Goods>();
    record->mId = 3;
    record->count = 4;
    ASSERT_TRUE(goods.Add(record));
    goods.SaveData();
    EXPECT_EQ(setting.GetString("GoodsKey"), R"([{"count":4,"mId":3}])");
    Goods* removed = goods.Remove(record);
    EXPECT_EQ(removed, record);
    EXPECT_FALSE(goods.ContainsKey(3));
    goods.Add(removed);
    goods.CleanAlData(true);
    EXPECT_EQ(goods.Count(), 0u);
    EXPECT_EQ(appfw::ReferencePool::GetInfo<Goods>().unusedCount, 1);
}

}  // namespace
}  // namespace QV
