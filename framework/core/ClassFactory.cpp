// The class registry and its error reports.
#include "framework/core/ClassFactory.h"

#include "framework/core/QVDebug.h"

namespace QV {

// Holds the name-to-factory map behind ClassFactory's templates, built on first use so that a
// registration during static initialisation finds it ready, and logs the names and JSON texts
// those templates turn down.
std::map<std::string, std::any, std::less<>>& ClassFactory::Factories() {
    static std::map<std::string, std::any, std::less<>> factories;
    return factories;
}

// Tests the name only: GetClassByName can still return null when the registration has another base
// or other argument types.
bool ClassFactory::IsRegistered(std::string_view name) {
    return Factories().count(FullName(name)) > 0;
}

void ClassFactory::ReportUnknown(std::string_view name) {
    QVDebug::Error("ClassFactory: no class is registered as 'QV." + std::string(name) + "' with that shape.");
}

void ClassFactory::ReportJson(std::string_view json, std::string_view problem) {
    constexpr std::size_t kShown = 80;
    // Shows at most the first 80 bytes, so a long text does not fill the log.
    QVDebug::Error("ClassFactory: JSON text " + std::string(problem) + ": " +
                   std::string(json.substr(0, kShown)));
}

}  // namespace QV
