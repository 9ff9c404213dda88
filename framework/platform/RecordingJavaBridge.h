// Desktop and test stand-in for the Java side: records every call, answers from a table, delivers callbacks.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "framework/platform/IJavaBridge.h"

namespace QV {

class RecordingJavaBridge : public IJavaBridge {
public:
    enum class Returns { Void, Bool, Int, String, Throwable };
    struct Call {
        std::string className;
        std::string method;
        JavaArgs args;
        Returns returns = Returns::Void;
        std::optional<JavaException> exception;
    };
    using Answer = std::variant<bool, std::int32_t, std::string>;

    void CallStatic(std::string_view className, std::string_view method, const JavaArgs& args) override;
    bool CallStaticBool(std::string_view className, std::string_view method, const JavaArgs& args) override;
    std::int32_t CallStaticInt(std::string_view className, std::string_view method,
                               const JavaArgs& args) override;
    std::string CallStaticString(std::string_view className, std::string_view method,
                                 const JavaArgs& args) override;
    void CallStaticThrowable(std::string_view className, std::string_view method,
                             const JavaException& exception) override;
    void SetReceiver(Receiver receiver) override { receiver_ = std::move(receiver); }

    // The answer every later call of this method returns; an unset or mistyped one reads false, 0 or "".
    void SetAnswer(std::string_view method, Answer answer) {
        answers_[std::string(method)] = std::move(answer);
    }
    // An answer computed from each call's arguments; it takes precedence over a fixed answer.
    void SetAnswerBy(std::string_view method, std::function<Answer(const JavaArgs&)> answer) {
        computed_[std::string(method)] = std::move(answer);
    }
    // Plays a callback of the Java side; false when no receiver is set.
    bool Deliver(std::string_view method, std::string_view text) const;

    const std::vector<Call>& Calls() const { return calls_; }
    const Call* Last() const { return calls_.empty() ? nullptr : &calls_.back(); }
    void ClearCalls() { calls_.clear(); }

private:
    void Record(std::string_view className, std::string_view method, const JavaArgs& args, Returns returns);
    template <class T>
    T AnswerFor(std::string_view method, const JavaArgs& args, T fallback) const;

    std::vector<Call> calls_;
    std::map<std::string, Answer, std::less<>> answers_;
    std::map<std::string, std::function<Answer(const JavaArgs&)>, std::less<>> computed_;
    Receiver receiver_;
};

}  // namespace QV
