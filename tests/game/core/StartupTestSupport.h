// Fixture of the start-up suites: a scratch data folder, the start-up booted headless over the project's
// assets (or a scratch copy a test may break), the log captured, and every process-wide state reset.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "appfw/procedure/ProcedureComponent.h"
#include "appfw/ui/UIComponent.h"
#include "engine/io/DeviceInfo.h"
#include "engine/io/Paths.h"
#include "engine/scene/GameObject.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDictionaryData.h"
#include "framework/platform/CommandService.h"
#include "framework/platform/NetService.h"
#include "framework/ui/UIExtension.h"
#include "game/core/entry/GameStartup.h"
#include "game/core/forms/ConfirmForm_Russian.h"
#include "game/core/procedure/StartupDialog.h"
#include "game/shell/ShellRegistration.h"
#include "tests/support/Headless.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a test that must tell the two apart
// has to check for the file itself.
inline std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The stream is a temporary and closes at the end of the statement, so the text can be read back
// right after the call.
inline void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// SetUp prepares the folders and a clean process but starts nothing: h is null until Boot, so
// Frames, RunUntil and RunUntilHome need a Boot before them.
class StartupFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Process id and test name together keep parallel runs and the tests of one run in
        // separate folders.
        scratch = fs::temp_directory_path() / ("qv-startup-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(scratch);
        data = scratch / "data";
        fs::create_directories(data);
        engine::Paths::SetPersistentDataPath(data.string());
        // Network and language are pinned, so results do not depend on the machine. TearDown lifts
        // both overrides with nullopt.
        engine::DeviceInfo::SetInternetReachability(engine::NetworkReachability::ViaLocalAreaNetwork);
        engine::DeviceInfo::SetCultureName(std::string("en-US"));
        ResetProcessState();
    }
    void TearDown() override {
        // The application goes first, while the services it uses are still registered; the process
        // state is cleared after it.
        h.reset();
        ResetProcessState();
        engine::DeviceInfo::SetInternetReachability(std::nullopt);
        engine::DeviceInfo::SetCultureName(std::nullopt);
        // With an error code, remove_all reports a failure quietly instead of throwing out of
        // TearDown.
        std::error_code ec;
        fs::remove_all(scratch, ec);
    }
    static void ResetProcessState() {
        GameStartup::Reset();
        GameEntryBase::Init();
        GameEntryBase::SetQVConfig(nullptr);
        QVDictionaryData::ResetInstance();
        CommandService::Instance().Reset();
        NetService::Instance().Reset();
    }

    // A copy of the project's assets that a test may change.
    fs::path CopyAssets() {
        const fs::path copy = scratch / "assets";
        // The copy lies in the scratch folder and goes with it. Call this once per test: without
        // an overwrite option fs::copy throws when the files are already there.
        fs::copy(QV_TEST_ASSET_DIR, copy, fs::copy_options::recursive);
        return copy;
    }

    // A fresh application each time, as a new run of the program.
    engine::GameObject* Boot(std::string serverUrl = {}, std::string assets = QV_TEST_ASSET_DIR) {
        // The old application ends before the state is reset, and the new one begins after. The
        // data folder is not touched, so a second Boot in one test finds what the first run saved.
        h.reset();
        ResetProcessState();
        h = std::make_unique<testsupport::Headless>(12345, assets);
        StartupOptions options;
        options.assetRoot = assets;
        options.serverUrl = std::move(serverUrl);
        options.hookEngineLog = false;
        // The executable registers the shell's screens before the start-up, so the home form is the real one.
        RegisterShellTypes();
        return GameStartup::Boot(options);
    }

    // Frames until the home form shows; records each procedure entered.
    bool RunUntilHome() {
        // The condition also does the recording: NoteProcedure runs at each check, before the
        // question whether the home form shows.
        return h->FramesUntil([this] {
            NoteProcedure();
            return GameStartup::HomeFormShown();
        });
    }
    bool RunUntil(const std::function<bool()>& done) {
        return h->FramesUntil([&] {
            NoteProcedure();
            return done();
        });
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            h->Frame();
            NoteProcedure();
        }
    }
    // Looks at the current procedure when called, so one that is entered and left within a single
    // frame leaves no entry.
    void NoteProcedure() {
        appfw::ProcedureComponent* procedures = GameEntryBase::Procedure();
        appfw::ProcedureBase* current = procedures != nullptr ? procedures->CurrentProcedure() : nullptr;
        if (current == nullptr) return;
        std::string name = typeid(*current).name();
        // Cuts a readable name out of the mangled one. For example "N2QV4Main13ProcedureMainE"
        // becomes "ProcedureMainE" here and "ProcedureMain" after the cut at the first digit or
        // capital E. The type's name must contain "Procedure", or substr throws.
        name = name.substr(name.find("Procedure"));
        while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) name.pop_back();
        name = name.substr(0, name.find_first_of("0123456789E"));
        // Many frames in one procedure make one entry; coming back to it later adds another.
        if (road.empty() || road.back() != name) road.push_back(name);
    }
    // Null for no dialog and also for two or more, so a test that expects one dialog notices an
    // extra one.
    static ConfirmForm_Russian* OnlyDialog() {
        const auto dialogs = StartupDialog::OpenDialogs();
        return dialogs.size() == 1 ? dialogs.front() : nullptr;
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const auto& line : logs.lines) messages.push_back(line.message);
        return messages;
    }
    // Also false while no UI component is registered, so it can be asked before Boot.
    static bool HomeOpen() {
        appfw::UIComponent* ui = GameEntryBase::UI();
        return ui != nullptr && UIExtension::GetUIForm(*ui, 10001) != nullptr;
    }

    // Declared before h and so alive for the whole life of the application, including its
    // shutdown.
    testsupport::LogCapture logs;
    std::unique_ptr<testsupport::Headless> h;
    fs::path scratch, data;
    // The procedures in the order they were entered. Boot does not clear it, so a second run is
    // appended to the first.
    std::vector<std::string> road;
};

}  // namespace QV::Main::testing
