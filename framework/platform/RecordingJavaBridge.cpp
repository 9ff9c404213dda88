// The recording Java bridge.
#include "framework/platform/RecordingJavaBridge.h"

namespace QV {

// Stores each call in order, then answers it from the tables filled through SetAnswer and
// SetAnswerBy. The typed calls record first and look up afterwards, so a computed answer already
// sees its own call as the last one. Both tables are keyed by method name alone, so two classes
// with a method of the same name share an answer.
void RecordingJavaBridge::Record(std::string_view className, std::string_view method, const JavaArgs& args,
                                 Returns returns) {
    calls_.push_back(Call{std::string(className), std::string(method), args, returns, std::nullopt});
}

template <class T>
T RecordingJavaBridge::AnswerFor(std::string_view method, const JavaArgs& args, T fallback) const {
    // An empty function counts as unset and falls through to the fixed table. A computed answer of
    // the wrong type gives the fallback and does not try the fixed one: an int 5 read by
    // CallStaticBool comes back as false.
    if (const auto computed = computed_.find(method); computed != computed_.end() && computed->second) {
        const Answer answer = computed->second(args);
        const T* value = std::get_if<T>(&answer);
        return value != nullptr ? *value : fallback;
    }
    const auto it = answers_.find(method);
    if (it == answers_.end()) return fallback;
    const T* value = std::get_if<T>(&it->second);
    return value != nullptr ? *value : fallback;
}

void RecordingJavaBridge::CallStatic(std::string_view className, std::string_view method,
                                     const JavaArgs& args) {
    Record(className, method, args, Returns::Void);
}

bool RecordingJavaBridge::CallStaticBool(std::string_view className, std::string_view method,
                                         const JavaArgs& args) {
    Record(className, method, args, Returns::Bool);
    return AnswerFor<bool>(method, args, false);
}

std::int32_t RecordingJavaBridge::CallStaticInt(std::string_view className, std::string_view method,
                                                const JavaArgs& args) {
    Record(className, method, args, Returns::Int);
    return AnswerFor<std::int32_t>(method, args, 0);
}

std::string RecordingJavaBridge::CallStaticString(std::string_view className, std::string_view method,
                                                  const JavaArgs& args) {
    Record(className, method, args, Returns::String);
    return AnswerFor<std::string>(method, args, std::string());
}

void RecordingJavaBridge::CallStaticThrowable(std::string_view className, std::string_view method,
                                              const JavaException& exception) {
    Record(className, method, {}, Returns::Throwable);
    // Record leaves the exception empty; back() is the entry it has just pushed, so the list
    // cannot be empty here.
    calls_.back().exception = exception;
}

bool RecordingJavaBridge::Deliver(std::string_view method, std::string_view text) const {
    if (!receiver_) return false;
    receiver_(method, text);
    return true;
}

}  // namespace QV
