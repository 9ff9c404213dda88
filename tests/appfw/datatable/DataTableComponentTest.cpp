// Table bookkeeping, the class-name registry and frame-polled reads of the data-table component.
#include "appfw/datatable/DataTableComponent.h"

#include "tests/appfw/datatable/TestRow.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using appfw::DataTableComponent;
using testrows::ByteWriter;
using testrows::OtherRow;
using testrows::TestRow;

class DataTableComponentTest : public ::testing::Test {
protected:
    testsupport::LogCapture log;  // first in, last out: sees the whole test

    void SetUp() override {
        // An in-memory map stands in for the disk. Recording each requested name lets tests see
        // when, and whether, the loader was called; an unknown name returns nullopt, which counts
        // as a failed load.
        component.SetAssetLoader([this](const std::string& name) -> std::optional<std::string> {
            loaded.push_back(name);
            const auto it = assets.find(name);
            if (it == assets.end()) return std::nullopt;
            return it->second;
        });
        component.SetLoadSuccessHook([this](const std::string& asset, const std::any& userData) {
            // any_cast throws if the user data is not an int, so a read expected to succeed under
            // this hook must pass one.
            outcomes.push_back("ok " + asset + " " + std::to_string(std::any_cast<int>(userData)));
        });
        // Errors are stored per failure, not per outcome: failureErrors[1] belongs to the second
        // failed read, whatever succeeded in between.
        component.SetLoadFailureHook([this](const std::string& asset, const std::string& error, const std::any&) {
            outcomes.push_back("fail " + asset);
            failureErrors.push_back(error);
        });
    }
    DataTableComponent component;
    std::map<std::string, std::string> assets;
    std::vector<std::string> loaded;
    std::vector<std::string> outcomes;
    std::vector<std::string> failureErrors;
};

TEST_F(DataTableComponentTest, TablesAreKeyedByRowTypeAndName) {
    auto* unnamed = component.CreateDataTable<TestRow>();
    auto* extra = component.CreateDataTable<TestRow>("Extra");
    auto* other = component.CreateDataTable<OtherRow>();
    ASSERT_NE(unnamed, nullptr);
    ASSERT_NE(extra, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(component.Count(), 3u);
    EXPECT_EQ(component.GetDataTable<TestRow>(), unnamed);
    EXPECT_EQ(component.GetDataTable<TestRow>("Extra"), extra);
    // OtherRow derives from TestRow, yet its tables are separate: the key is the exact row type,
    // with the name as its second half.
    EXPECT_TRUE(component.HasDataTable<OtherRow>());
    EXPECT_FALSE(component.HasDataTable<OtherRow>("Extra"));
    EXPECT_EQ(component.GetDataTable<OtherRow>("Extra"), nullptr);

    EXPECT_EQ(component.CreateDataTable<TestRow>("Extra"), nullptr);  // exists already
    // Type and table name are joined with '_', so a name that has its own underscore could not be
    // split back into two parts.
    EXPECT_EQ(component.CreateDataTable<TestRow>("A_B"), nullptr);    // would make a second '_'
    // Only the two refused creations logged an error; the lookups that found nothing above stayed
    // quiet.
    EXPECT_EQ(log.errors.size(), 2u);

    EXPECT_TRUE(component.DestroyDataTable<TestRow>("Extra"));
    EXPECT_FALSE(component.DestroyDataTable<TestRow>("Extra"));
    EXPECT_TRUE(component.DestroyDataTable(*other));
    // The unnamed TestRow table is the one left.
    EXPECT_EQ(component.Count(), 1u);
}

TEST_F(DataTableComponentTest, SplitTableName) {
    struct Case {
        const char* name;
        bool ok;
        const char* row;
        const char* sub;
    };
    // At most one '_' is accepted, and where it occurs both sides must be non-empty.
    const Case cases[] = {
        {"EntityInfo", true, "EntityInfo", ""},
        {"SoundInfo_Extra", true, "SoundInfo", "Extra"},
        {"", false, "", ""},
        {"SoundInfo_Extra_More", false, "", ""},
        {"_Extra", false, "", ""},
        {"SoundInfo_", false, "", ""},
    };
    for (const Case& c : cases) {
        // The "?" start values show that a successful split writes both outputs: for "EntityInfo"
        // the sub name must be overwritten with an empty string. After a failed split the outputs
        // are not checked.
        std::string row = "?", sub = "?";
        EXPECT_EQ(DataTableComponent::SplitTableName(c.name, row, sub), c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(row, c.row);
            EXPECT_EQ(sub, c.sub);
        }
    }
}

TEST_F(DataTableComponentTest, RegistryCreatesTablesByClassName) {
    EXPECT_TRUE(component.Registry().Register<TestRow>("QV.Main.QVTestRow"));
    // A class name is bound once. The refused second call leaves it tied to TestRow, as the typed
    // lookup further down confirms.
    EXPECT_FALSE(component.Registry().Register<OtherRow>("QV.Main.QVTestRow"));
    EXPECT_TRUE(component.Registry().IsRegistered("QV.Main.QVTestRow"));

    appfw::DataTableBase* table = component.CreateDataTable("QV.Main.QVTestRow", "Extra");
    ASSERT_NE(table, nullptr);
    // Creation by class name and lookup by type must meet in the same table, or data loaded by
    // name could not be found by typed code.
    EXPECT_EQ(component.GetDataTable<TestRow>("Extra"), table);
    EXPECT_EQ(component.CreateDataTable("QV.Main.QVTestRow", "Extra"), nullptr);
    EXPECT_EQ(component.CreateDataTable("QV.Main.QVMissing"), nullptr);
    ASSERT_FALSE(log.errors.empty());
    // The repeated creation just before may log as well, so the message for the missing class is
    // looked up as the latest one.
    EXPECT_NE(log.errors.back().find("QV.Main.QVMissing"), std::string::npos);
}

TEST_F(DataTableComponentTest, ReadsCompleteInUpdateInRequestOrder) {
    // The leading tab leaves the marker column empty; then come id 1, an empty comment, asset name
    // "a" and weight 1.
    assets["A.txt"] = "\t1\t\ta\t1\n";
    // The inner writer yields 1 byte for the id, 2 for the string and 4 for the float; Row puts
    // the length 7 in front.
    assets["C.bytes"] = ByteWriter().Row(ByteWriter().Varint(2).String("c").Float(1.0f)).Text();
    auto* a = component.CreateDataTable<TestRow>("A");
    auto* c = component.CreateDataTable<TestRow>("C");
    component.ReadData(*a, "A.txt", 100, 1);
    component.ReadData(*a, "Missing.txt", 100, 2);
    component.ReadData(*c, "C.bytes", 0, 3);

    // ReadData only queues the request; even the loader call is put off until Update.
    EXPECT_TRUE(loaded.empty());  // nothing happens inside the call
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(component.PendingReadCount(), 3u);

    component.Update(1.0f / 60, 1.0f / 60);
    // The missing file in the middle does not stop the read queued after it, and the numbers show
    // that each success gets its own user data back.
    EXPECT_EQ(outcomes, (std::vector<std::string>{"ok A.txt 1", "fail Missing.txt", "ok C.bytes 3"}));
    EXPECT_TRUE(a->HasDataRow(1));
    EXPECT_TRUE(c->HasDataRow(2));
    EXPECT_EQ(component.PendingReadCount(), 0u);
}

TEST_F(DataTableComponentTest, ReadQueuedFromAHookWaitsForTheNextUpdate) {
    assets["A.txt"] = "\t1\t\ta\t1\n";
    assets["B.txt"] = "\t2\t\tb\t1\n";
    auto* a = component.CreateDataTable<TestRow>();
    // Replaces the fixture's hook, whose any_cast needs an int, so the first read below can leave
    // out its user data.
    component.SetLoadSuccessHook([&](const std::string& asset, const std::any&) {
        outcomes.push_back(asset);
        // Queues from inside Update, while finished reads are being reported. The name check keeps
        // B.txt from queuing itself again on each later update.
        if (asset == "A.txt") component.ReadData(*a, "B.txt", 0, 0);
    });
    component.ReadData(*a, "A.txt");
    component.Update(0.0f, 0.0f);
    // B.txt must not run in the same Update, or a hook that keeps queuing reads could hold up the
    // frame without end.
    EXPECT_EQ(outcomes, std::vector<std::string>{"A.txt"});
    component.Update(0.0f, 0.0f);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"A.txt", "B.txt"}));
    EXPECT_EQ(a->Count(), 2u);
}

TEST_F(DataTableComponentTest, MalformedFilesFailWithALoggedErrorAndKeepTheTableEmpty) {
    // The first row is valid alone; the repeated id in the second must discard both.
    assets["Dup.txt"] = "\t1\t\ta\t1\n\t1\t\tb\t1\n";
    // The prefix promises a row of 9 bytes, but only 2 follow.
    assets["Cut.bytes"] = ByteWriter().Varint(9).Raw({1, 2}).Text();
    // A single byte whose continuation bit is set, so the row length never ends.
    assets["Varint.bytes"] = std::string("\x80", 1);
    auto* table = component.CreateDataTable<TestRow>();
    for (const char* asset : {"Dup.txt", "Cut.bytes", "Varint.bytes"}) component.ReadData(*table, asset, 0, 0);
    component.Update(0.0f, 0.0f);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"fail Dup.txt", "fail Cut.bytes", "fail Varint.bytes"}));
    EXPECT_EQ(table->Count(), 0u);
    ASSERT_EQ(log.errors.size(), 3u);
    EXPECT_NE(log.errors[0].find("Duplicate data row id 1"), std::string::npos) << log.errors[0];
    // All three reads fail, so index 1 is Cut.bytes here.
    EXPECT_NE(failureErrors[1].find("runs past the end"), std::string::npos) << failureErrors[1];
}

TEST_F(DataTableComponentTest, TableDestroyedBeforeCompletionFails) {
    assets["A.txt"] = "\t1\t\ta\t1\n";
    auto* table = component.CreateDataTable<TestRow>();
    component.ReadData(*table, "A.txt", 0, 0);
    // The queued read still refers to this table, so Update must notice that it is gone before
    // parsing into it.
    component.DestroyDataTable<TestRow>();
    component.Update(0.0f, 0.0f);
    EXPECT_EQ(outcomes, std::vector<std::string>{"fail A.txt"});
    // The lost table is detected before loading, so the file is never fetched.
    EXPECT_TRUE(loaded.empty());
}

TEST_F(DataTableComponentTest, DefaultLoaderReadsUnderTheRootAndRefusesEscapes) {
    // This component gets no loader of its own from the test, so its reads go through the default
    // one, rooted at the folder passed here.
    DataTableComponent files(std::string(QV_TEST_DATA_DIR) + "/datatable");
    std::vector<std::string> results;
    files.SetLoadSuccessHook([&](const std::string& asset, const std::any&) { results.push_back("ok " + asset); });
    files.SetLoadFailureHook(
        [&](const std::string& asset, const std::string&, const std::any&) { results.push_back("fail " + asset); });
    auto* text = files.CreateDataTable<TestRow>("Text");
    auto* bytes = files.CreateDataTable<TestRow>("Bytes");
    files.ReadData(*text, "TestRows.txt");
    files.ReadData(*bytes, "TestRows.bytes");
    files.ReadData(*bytes, "../datatable/TestRows.bytes");
    files.ReadData(*bytes, "/etc/hostname");
    files.ReadData(*bytes, "");
    files.Update(0.0f, 0.0f);
    EXPECT_EQ(results, (std::vector<std::string>{"ok TestRows.txt", "ok TestRows.bytes",
                                                 "fail ../datatable/TestRows.bytes", "fail /etc/hostname", "fail "}));
    EXPECT_EQ(text->Count(), 3u);
    // The three refused reads aimed at this table left its loaded rows in place.
    EXPECT_EQ(bytes->Count(), 3u);
}

}  // namespace
