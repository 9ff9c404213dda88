// The JSON setting reader: a setting file of arbitrary bytes loaded by the setting store, each setting read
// back as a setting object, and the same text through the JSON mapper and the loose-value reader.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "appfw/setting/SettingComponent.h"
#include "engine/core/Log.h"
#include "engine/io/JsonText.h"
#include "framework/core/JsonMapperHelper.h"
#include "framework/core/ObjectConvert.h"
#include "framework/core/QVValue.h"

namespace {

// Feeds one input through the setting store and then straight through the JSON mapper and the
// loose-value conversions. The store works on files, so the bytes first go into a temporary file,
// which is deleted again before the call returns.
struct Profile {
    int Gold = 0;
    float Volume = 0.7f;
    std::string Name;
    std::vector<int> Cards;
};
// A key missing from the JSON takes its value from a default-built Profile, so an object without
// Volume yields 0.7.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Profile, Gold, Volume, Name, Cards)

const std::filesystem::path& File() {
    // The process id in the name keeps fuzzing processes that run side by side from overwriting
    // each other's file. The path is built once and reused for each input.
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("qv_fuzz_setting_" + std::to_string(::getpid()) + ".dat");
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetEchoLevel(engine::LogType::Exception);
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        // The stream is a temporary, destroyed at the end of this statement, so the bytes are
        // flushed and the file closed before the store opens it.
        std::ofstream(File(), std::ios::binary | std::ios::trunc) << text;
        appfw::SettingComponent settings(File());
        for (const std::string& name : settings.GetAllSettingNames()) {
            (void)settings.GetObject<Profile>(name);
            (void)settings.GetObject<QV::QVIntValue>(name);
            (void)settings.GetInt(name, 0);
        }
    }
    (void)QV::Main::JsonMapperHelper::ToObject<Profile>(text);
    (void)QV::Main::JsonMapperHelper::ToObject<QV::QVStringValue>(text);
    const nlohmann::json parsed = engine::JsonText::Parse(text, "fuzz");
    // A discarded value is the JSON library's mark for text that did not parse; there is nothing
    // to convert then.
    if (!parsed.is_discarded()) {
        const QV::QVObject loose = QV::QVObject::FromJson(parsed);
        (void)QV::ObjectConvert::toInt(loose, 0);
        (void)QV::ObjectConvert::toString(loose);
        QV::ObjectConvert::replaceValue(QV::QVObject::FromJson(parsed), loose);
    }
    std::error_code ignored;
    // The store has already been destroyed with its block. The error_code overload reports failure
    // without throwing, so a file that is already gone does not end the run.
    std::filesystem::remove(File(), ignored);
    std::filesystem::remove(File().string() + ".corrupt", ignored);
    return 0;
}
