// Test programs' entry: each run keeps its saved data (settings, preferences, device id) in a folder of its
// own, removed at exit, so tests never read or change the user's saves nor one another's. Child processes
// that a test starts (a restart, the executable) inherit the folder and leave it to their parent.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

std::string MakeDataHome() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / ("qv-test-data-" + std::to_string(::getpid()) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

}  // namespace

int main(int argc, char** argv) {
    const bool inherited = ::getenv("QV_TEST_DATA_HOME") != nullptr;
    const std::string dataHome = inherited ? std::string() : MakeDataHome();
    if (!dataHome.empty()) {
        ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        ::setenv("QV_TEST_DATA_HOME", dataHome.c_str(), 1);
    }
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    if (!dataHome.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(dataHome, ec);
    }
    return result;
}
