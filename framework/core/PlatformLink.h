// What the core layer asks of the platform facade: its debug flag and crash reporting.
#pragma once

#include <string_view>

namespace QV {

// The platform facade implements this and registers itself with GameEntryBase::SetPlatform.
class IPlatformLink {
public:
    virtual ~IPlatformLink() = default;
    virtual bool IsDebug() const = 0;
    // Hands one error or exception to crash reporting.
    virtual void RecordCustomException(std::string_view kind, std::string_view message,
                                       std::string_view stack) = 0;
};

}  // namespace QV
