// The unsupported by-type read.
#include "framework/core/JsonMapperHelper.h"

namespace QV::Main {

std::optional<nlohmann::json> JsonMapperHelper::ToObject(std::string_view, std::string_view) {
    engine::Log::Error("Not supported: ToObject(Type objectType, string json)");
    return std::nullopt;
}

}  // namespace QV::Main
