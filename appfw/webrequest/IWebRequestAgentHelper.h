// The pluggable transport behind one web-request agent: sends one request, raises completion or error.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace appfw {

class IWebRequestAgentHelper {
public:
    using CompleteHandler = std::function<void(const std::vector<std::uint8_t>& bytes)>;
    using ErrorHandler = std::function<void(const std::string& errorMessage)>;

    virtual ~IWebRequestAgentHelper() = default;

    // Installed by the owning agent; a helper missing either one logs the fatal line and sends nothing.
    void SetHandlers(CompleteHandler onComplete, ErrorHandler onError) {
        onComplete_ = std::move(onComplete);
        onError_ = std::move(onError);
    }

    // A GET of uri.
    virtual void Request(const std::string& uri, const std::any& userData) = 0;
    // A POST of postData to uri.
    virtual void Request(const std::string& uri, std::span<const std::uint8_t> postData, const std::any& userData) = 0;
    // Abandons the request in flight; no handler runs for it afterwards.
    virtual void Reset() = 0;

protected:
    bool HasHandlers() const { return onComplete_ && onError_; }
    void RaiseComplete(const std::vector<std::uint8_t>& bytes) {
        if (onComplete_) onComplete_(bytes);
    }
    void RaiseError(const std::string& errorMessage) {
        if (onError_) onError_(errorMessage);
    }

private:
    CompleteHandler onComplete_;
    ErrorHandler onError_;
};

}  // namespace appfw
