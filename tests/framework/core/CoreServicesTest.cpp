// Start-up wiring: the clock's stamps are kept in the key-value store and survive a reload of it.
#include "framework/core/CoreServices.h"

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "appfw/setting/SettingComponent.h"
#include "framework/core/QVDictionaryData.h"
#include "framework/core/QVTimeUtils.h"
#include "tests/framework/core/CoreTestSupport.h"
#include "tests/framework/core/LogCapture.h"

namespace QV {
namespace {

namespace fs = std::filesystem;

class CoreServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("qv-core-services-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        // 2024-03-07 12:00 UTC: 20:00 of the same day in the clock's UTC+8 view.
        testing::FreezeGameClock(1'709'812'800'000);
    }
    void TearDown() override {
        QVTimeUtils::SetStampStore({});
        QVDictionaryData::ResetInstance();
        GameEntryBase::SetSetting(nullptr);
        testing::RestoreGameClock();
        fs::remove_all(folder);
    }

    testing::RegistryScope registry;
    fs::path folder;
};

TEST_F(CoreServicesTest, StampsAreKeptInTheKeyValueStoreAcrossAReload) {
    appfw::SettingComponent setting(folder / "settings.dat");
    GameEntryBase::SetSetting(&setting);
    InstallCoreServices();
    InstallCoreServices();  // a second call changes nothing

    EXPECT_TRUE(QVTimeUtils::IsNewDay("LoginDay", false));
    EXPECT_EQ(QVDictionaryData::Instance()->GetDictionary("LoginDay"), nullptr) << "a read creates no entry";
    EXPECT_TRUE(QVTimeUtils::IsNewDay("LoginDay", true));
    const QVDictionary* stamp = QVDictionaryData::Instance()->GetDictionary("LoginDay");
    ASSERT_NE(stamp, nullptr);
    EXPECT_EQ(stamp->Value(), QVTimeUtils::CurrentNetTime().ToText());

    // A fresh store read back from the setting file still holds the stamp.
    QVDictionaryData::ResetInstance();
    EXPECT_FALSE(QVTimeUtils::IsNewDay("LoginDay", false));
    testing::FreezeGameClock(1'709'812'800'000 + 24LL * 3600 * 1000);
    EXPECT_TRUE(QVTimeUtils::IsNewDay("LoginDay", false));
}

TEST_F(CoreServicesTest, WithoutASettingStoreStampsReadEmptyAndAreDroppedWithALoggedError) {
    InstallCoreServices();
    qvtest::LogCapture log;
    EXPECT_TRUE(QVTimeUtils::IsNewDay("LoginDay", true));
    EXPECT_TRUE(QVTimeUtils::IsNewDay("LoginDay", true));
    EXPECT_TRUE(log.HasError("no setting store"));
}

}  // namespace
}  // namespace QV
