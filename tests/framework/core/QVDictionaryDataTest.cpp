// Key-value store: first-run defaults, typed text forms, unreadable values, restart in a new process, and a
// save cut short mid-write.
#include "framework/core/QVDictionaryData.h"

#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "appfw/setting/SettingComponent.h"
#include "engine/io/Files.h"
#include "framework/core/SettingObjectStore.h"
#include "tests/appfw/utility/LogCapture.h"
#include "tests/framework/core/CoreTestSupport.h"

// Exercises the key-value store against real files in a scratch folder. A Store object opens a
// setting file, registers it and resets the shared instance, so making a second Store on the same
// path stands for a restart within one process. Values go in through the typed setters, are held
// as text in a list, and reach disk as a whole when something changes. Further tests count the
// saves through inotify, damage the file on purpose, or run this binary again as a child process,
// which is handed the folder through the environment declared here.
extern char** environ;

namespace QV {
namespace {

namespace fs = std::filesystem;

// RunChild sets this variable and the child fixture reads it. Without it the two child tests skip
// themselves during a normal run.
constexpr const char* kRestartDirVariable = "QV_RESTART_TEST_DIR";

// The label and the process id keep tests and parallel runs apart. Removing the folder first
// matters because process ids are reused, and an old save left there would change what a first run
// sees.
fs::path ScratchFolder(const std::string& label) {
    const fs::path folder = fs::temp_directory_path() / ("qv-kv-" + label + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// A setting store on a file, registered, with a fresh key-value store over it.
struct Store {
    // The setting store is registered before the reset, so the next Instance() call builds its
    // list from this file and not from an earlier one.
    explicit Store(const fs::path& file) : setting(file) {
        GameEntryBase::SetSetting(&setting);
        QVDictionaryData::ResetInstance();
    }
    // The instance is dropped while the setting store is still registered and alive; the member
    // itself is destroyed after this body has run.
    ~Store() {
        QVDictionaryData::ResetInstance();
        GameEntryBase::SetSetting(nullptr);
    }
    // Reads the one shared instance, not something owned by this object. Once a second Store
    // exists, the first one's Data() reaches the second's data too. Dereferencing relies on a
    // setting store being registered, since Instance() is null without one.
    QVDictionaryData& Data() { return *QVDictionaryData::Instance(); }

    appfw::SettingComponent setting;
};

struct Profile {
    int Gold = 0;
    std::string Name;
};
// Found by the JSON library through argument-dependent lookup, so it has to stay in the same
// namespace as Profile.
void to_json(nlohmann::json& j, const Profile& p) {
    j = {{"Gold", p.Gold}, {"Name", p.Name}};
}
void from_json(const nlohmann::json& j, Profile& p) {
    // A missing key falls back to zero or empty text instead of throwing.
    p.Gold = j.value("Gold", 0);
    p.Name = j.value("Name", std::string());
}

class QVDictionaryDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = ScratchFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path File() const { return folder / "GameFrameworkSetting.dat"; }

    testing::RegistryScope registry;
    fs::path folder;
};

TEST_F(QVDictionaryDataTest, FirstRunReadStoresTheDefault) {
    Store store(File());
    EXPECT_EQ(store.Data().GetInt("IsFirstPlay", 0), 0);
    const QVDictionary* entry = store.Data().GetDictionary("IsFirstPlay");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Value(), "0");
    EXPECT_EQ(store.Data().GetDictionary("Other"), nullptr) << "GetDictionary creates nothing";
    // The default now sits in the list in memory, but reading does not trigger a save.
    EXPECT_FALSE(engine::Files::Exists(File())) << "a read writes nothing";
    // A change saves the whole list, so this one call takes both IsFirstPlay and Vibrate to disk,
    // which gives the two entries counted below.
    store.Data().SetValue("Vibrate", true);
    Store reopened(File());
    EXPECT_EQ(reopened.Data().mList.size(), 2u) << "the read default went to disk with the next change";
    EXPECT_EQ(reopened.Data().GetDictionary("IsFirstPlay")->Value(), "0");
}

// Counts the atomic saves of the store file (each ends in a rename onto it).
class SaveCounter {
public:
    explicit SaveCounter(const fs::path& file) : name_(file.filename().string()) {
        fd_ = ::inotify_init1(IN_NONBLOCK);
        // The folder is watched, not the file: a rename puts a new inode under the name, and a
        // watch on the old file would miss later saves. IN_MOVED_TO catches such a rename, and
        // IN_CLOSE_WRITE would catch a save written straight into the file. The folder must
        // already exist, which the fixture's SetUp sees to.
        if (fd_ >= 0) ::inotify_add_watch(fd_, file.parent_path().c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~SaveCounter() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool Ready() const { return fd_ >= 0; }
    // Saves since the last call.
    int Take() {
        int saves = 0;
        // The events are read in place through a cast pointer, so the buffer needs their
        // alignment.
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            // The descriptor is non-blocking: once the queue is empty, read returns -1 and the
            // loop ends instead of waiting.
            if (n <= 0) break;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // Events for a temporary file in the same folder carry another name and are not
                // counted. A zero length means that no name follows the header.
                const bool ours = event->len > 0 && name_ == event->name;
                if (ours && (event->mask & (IN_MOVED_TO | IN_CLOSE_WRITE)) != 0) ++saves;
                // Records vary in size: a fixed header, then len bytes of padded name. Stepping by
                // the header size alone would land inside the name.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return saves;
    }

private:
    std::string name_;
    int fd_ = -1;
};

TEST_F(QVDictionaryDataTest, OneSavePerChangeAndNoneForReads) {
    Store store(File());
    QVDictionaryData& data = store.Data();
    // Created after the store, so that the counts below start from an already opened file.
    SaveCounter saves(File());
    ASSERT_TRUE(saves.Ready());
    struct Step {
        const char* what;
        std::function<void()> run;
        int expected;
    };
    // The steps run in order and build on each other. The second read finds the 4 stored by the
    // first and ignores its own default of 9, and "same value" costs no save because the step
    // before it already left New at 2.
    const Step steps[] = {
        {"read of a missing key", [&] { data.GetInt("Missing", 4); }, 0},
        {"read of a present key", [&] { data.GetInt("Missing", 9); }, 0},
        {"new key", [&] { data.SetValue("New", 1); }, 1},
        {"changed value", [&] { data.SetValue("New", 2); }, 1},
        {"same value", [&] { data.SetValue("New", 2); }, 0},
        {"added to a missing key", [&] { data.SetValue("Counter", 3, true); }, 1},
        {"list",
         [&] {
             data.SetList("List", {"a", "b"});
         },
         1},
    };
    for (const Step& step : steps) {
        step.run();
        // Take empties the event queue, so a step is charged with its own saves and not with those
        // of earlier steps.
        EXPECT_EQ(saves.Take(), step.expected) << step.what;
    }
    Store reopened(File());
    EXPECT_EQ(reopened.Data().GetValue("New", ""), "2");
    EXPECT_EQ(reopened.Data().GetValue("Counter", ""), "3");
    // The first read's default was kept in memory and went to disk with the save of New; the later
    // default of 9 left no trace.
    EXPECT_EQ(reopened.Data().GetValue("Missing", ""), "4");
}

TEST_F(QVDictionaryDataTest, TypedTextForms) {
    Store store(File());
    QVDictionaryData& data = store.Data();
    // The third argument adds to the stored number instead of replacing it. A missing key counts
    // as 0, so the first call gives 3 and the second gives 3 + 3 = 6.
    data.SetValue("n", 3, true);
    EXPECT_EQ(data.GetDictionary("n")->Value(), "3");
    data.SetValue("n", 3, true);
    EXPECT_EQ(data.GetDictionary("n")->Value(), "6");
    data.SetValue("f", 0.5f);
    EXPECT_EQ(data.GetDictionary("f")->Value(), "0.5");
    EXPECT_EQ(data.GetFloat("f", 0.0f), 0.5f);
    data.SetValue("b", true);
    EXPECT_EQ(data.GetDictionary("b")->Value(), "1");
    // The value lies below the 32-bit minimum of about -2.1 billion, so a detour through int would
    // change it.
    data.SetValue("l", std::int64_t{-9000000000});
    EXPECT_EQ(data.GetLong("l", 0), -9000000000);
    data.SetValue("t", "text");
    EXPECT_EQ(data.GetValue("t", ""), "text");
    data.SetList("list", {"a", "b", "c"});
    EXPECT_EQ(data.GetValue("list", ""), "a,b,c");

    // A flag is true when its number is greater than zero, so "2" counts as true and "-1" as
    // false.
    const std::pair<const char*, bool> flags[] = {{"2", true}, {"1", true}, {"0", false}, {"-1", false}};
    for (const auto& [text, expected] : flags) {
        data.SetValue("flag", text);
        // The default passed is the opposite of the expected result, so falling back to it would
        // fail the check.
        EXPECT_EQ(data.GetBool("flag", !expected), expected) << text;
    }
    EXPECT_EQ(data.mList.front().Key(), "n") << "entries keep their creation order";
}

TEST_F(QVDictionaryDataTest, UnreadableValueGivesTheDefaultAndKeepsTheEntries) {
    Store store(File());
    QVDictionaryData& data = store.Data();
    // The key is present but its text is no number. Unlike a missing key, it is not replaced by
    // the default: each typed read returns its own default and logs one error, and the text stays
    // readable.
    data.SetValue("bad", "twelve");
    data.SetValue("good", 5);
    appfw::testing::LogCapture log;
    EXPECT_EQ(data.GetInt("bad", 7), 7);
    EXPECT_EQ(data.GetFloat("bad", 1.5f), 1.5f);
    EXPECT_TRUE(data.GetBool("bad", true));
    EXPECT_EQ(log.Count(engine::LogType::Error), 3);
    EXPECT_EQ(data.GetValue("bad", ""), "twelve");
    EXPECT_EQ(data.GetInt("good", 0), 5);
}

TEST_F(QVDictionaryDataTest, AddDataRefusesAPresentKeyAndCleanEmpties) {
    Store store(File());
    appfw::testing::LogCapture log;
    EXPECT_TRUE(store.Data().AddData(QVDictionary("k", "v"), false));
    // The key is taken, so the call is refused and the first value stays, although the flag
    // differs from the call before.
    EXPECT_FALSE(store.Data().AddData(QVDictionary("k", "w"), true));
    EXPECT_EQ(store.Data().GetValue("k", ""), "v");
    store.Data().CleanAllData();
    EXPECT_TRUE(store.Data().mList.empty());
    EXPECT_EQ(store.Data().GetDictionary("k"), nullptr);
}

TEST_F(QVDictionaryDataTest, WithoutASettingStoreThereIsNoInstance) {
    appfw::testing::LogCapture log;
    QVDictionaryData::ResetInstance();
    EXPECT_EQ(QVDictionaryData::Instance(), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST_F(QVDictionaryDataTest, AStoreCutShortMidWriteKeepsTheEarlierSave) {
    {
        // The inner block ends this Store before the files are touched, so the later one has to
        // read its data from disk.
        Store store(File());
        store.Data().SetValue("Gold", 100);
    }
    // A crash while writing the next save leaves a partial temporary file; the store itself is untouched.
    const std::string full = *engine::Files::ReadAllText(File());
    engine::Files::WriteAllText(folder / "GameFrameworkSetting.dat.tmp", full.substr(0, full.size() / 2));
    // Shortens whatever lies beside the store file. The temporary file written above is halved a
    // second time and ends at about a quarter of the full text.
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path() != File()) fs::resize_file(entry.path(), fs::file_size(entry.path()) / 2);
    }
    // Opening must ignore the partial temporary file and read the store itself, which still holds
    // the 100.
    Store reopened(File());
    EXPECT_EQ(reopened.Data().GetInt("Gold", 0), 100);
}

TEST_F(QVDictionaryDataTest, ATruncatedStoreFileIsSetAsideNotOverwritten) {
    {
        Store store(File());
        store.Data().SetValue("Gold", 100);
    }
    const std::string full = *engine::Files::ReadAllText(File());
    // Here the store file itself loses its last five characters, so it can no longer be read as a
    // complete save.
    engine::Files::WriteAllText(File(), full.substr(0, full.size() - 5));
    appfw::testing::LogCapture log;
    Store reopened(File());
    // Nothing could be loaded, so the default of 0 comes back instead of the saved 100.
    EXPECT_EQ(reopened.Data().GetInt("Gold", 0), 0);
    bool keptAside = false;
    // The search is for a part of the name, so the test does not depend on what else the set-aside
    // file's name contains.
    for (const auto& entry : fs::directory_iterator(folder)) {
        keptAside = keptAside || entry.path().string().find(".corrupt") != std::string::npos;
    }
    EXPECT_TRUE(keptAside) << "the damaged save stays on disk for recovery";
}

// Runs this test binary again with only the given test and the scratch folder in the environment.
int RunChild(const fs::path& folder, const std::string& test) {
    const std::string filter = "--gtest_filter=QVDictionaryDataRestartChild." + test;
    const std::string variable = std::string(kRestartDirVariable) + "=" + folder.string();
    std::vector<std::string> environment;
    // The child gets a copy of the parent's environment plus the folder variable; the parent's own
    // environment is left unchanged.
    for (char** e = environ; *e != nullptr; ++e) environment.emplace_back(*e);
    environment.push_back(variable);
    std::vector<char*> envp;
    // Pointers are taken only after the last string has been added. Growing the vector moves its
    // strings, and pointers collected earlier could then dangle.
    for (std::string& e : environment) envp.push_back(e.data());
    // Both the environment and the argument array must end with a null pointer, as posix_spawn
    // finds their length that way.
    envp.push_back(nullptr);
    // On Linux this link leads to the running executable, so the child is the same binary whatever
    // the working directory is.
    std::string self = fs::read_symlink("/proc/self/exe").string();
    std::string filterArg = filter;
    char* argv[] = {self.data(), filterArg.data(), nullptr};
    pid_t pid = 0;
    // posix_spawn returns an error number directly, with 0 for success, so the test is against 0
    // and not -1.
    if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // A child ended by a signal has no exit code and gives -1, so the caller, which expects 0,
    // sees a crash as a failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(QVDictionaryDataTest, ValuesAndSettingObjectsSurviveARestart) {
    // The write half has to finish first, as the read half depends on its file. Separate processes
    // make sure that no static state carries the values over; they can come only from disk.
    ASSERT_EQ(RunChild(folder, "Write"), 0);
    ASSERT_EQ(RunChild(folder, "Read"), 0);
}

// The two halves of the restart test; they do nothing unless started by it.
class QVDictionaryDataRestartChild : public ::testing::Test {
protected:
    void SetUp() override {
        const char* dir = std::getenv(kRestartDirVariable);
        // A skip in SetUp keeps the test body from running, so the empty path is not used.
        if (dir == nullptr) GTEST_SKIP() << "run by ValuesAndSettingObjectsSurviveARestart";
        file = fs::path(dir) / "GameFrameworkSetting.dat";
    }
    testing::RegistryScope registry;
    fs::path file;
};

TEST_F(QVDictionaryDataRestartChild, Write) {
    Store store(file);
    // The missing key stores the default 1, which the SetValue below then saves. The read half
    // asks with a default of 0, so getting 1 proves that it came from the file.
    EXPECT_EQ(store.Data().GetInt("IsFirstPlay", 1), 1);
    store.Data().SetValue("MaximumFPS", 30);
    store.Data().SetValue("play.offlineTime", 12.25f);
    SettingObjectStore::Write("PlayerData", Profile{250, "Ann"});
    // Saved before the process ends, so that the object written last is on disk for the read half.
    store.setting.Save();
}

TEST_F(QVDictionaryDataRestartChild, Read) {
    Store store(file);
    EXPECT_EQ(store.Data().GetInt("IsFirstPlay", 0), 1) << "the first run's default was stored";
    EXPECT_EQ(store.Data().GetInt("MaximumFPS", 60), 30);
    // 12.25 has an exact binary form, so a plain equality check holds after the trip through text.
    EXPECT_EQ(store.Data().GetFloat("play.offlineTime", 0.0f), 12.25f);
    const Profile profile = SettingObjectStore::Read<Profile>("PlayerData");
    EXPECT_EQ(profile.Gold, 250);
    EXPECT_EQ(profile.Name, "Ann");
}

}  // namespace
}  // namespace QV
