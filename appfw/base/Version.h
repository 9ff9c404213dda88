// The application framework's version text.
#pragma once

namespace appfw {
inline constexpr const char* kFrameworkVersion = "2021.05.31";
}
