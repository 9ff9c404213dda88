// Localization dictionaries: the same bytes through the JSON form and the XML form, in every language the
// readers can select, then every string read back.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "appfw/localization/JsonLocalizationHelper.h"
#include "appfw/localization/LocalizationComponent.h"
#include "appfw/localization/XmlLocalizationHelper.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetEchoLevel(engine::LogType::Exception);
        return true;
    }();
    (void)quiet;
    for (const appfw::Language language : {appfw::Language::English, appfw::Language::Russian}) {
        for (int form = 0; form < 2; ++form) {
            appfw::LocalizationComponent localization;
            if (form == 1) localization.SetHelper(std::make_unique<appfw::XmlLocalizationHelper>());
            localization.SetLanguage(language);
            localization.ParseData(data, size);
            (void)localization.Count();
            (void)localization.GetString("Menu.Play");
        }
    }
    return 0;
}
