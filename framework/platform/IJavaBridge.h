// The one seam to the Java side: static calls on named classes going out, callbacks by method name coming in.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace QV {

// One boxed argument as the Java side receives it: Integer, Long, Float, Double or String.
using JavaValue = std::variant<std::int32_t, std::int64_t, float, double, std::string>;
using JavaArgs = std::vector<JavaValue>;

// One java.lang.StackTraceElement.
struct JavaStackFrame {
    std::string className;
    std::string method;
    std::string file;
    int line = 0;
};

// A java.lang.Exception built from a message, with its stack set from these frames.
struct JavaException {
    std::string message;
    std::vector<JavaStackFrame> frames;
};

// An Android build implements this over JNI; the desktop and the tests use RecordingJavaBridge. Calls are
// synchronous and made on the main thread; so are the deliveries to the receiver.
class IJavaBridge {
public:
    // A callback of the Java side: the facade's entry point by name, with its one text argument.
    using Receiver = std::function<void(std::string_view method, std::string_view text)>;

    virtual ~IJavaBridge() = default;

    // Calls a static method of the class ("com.qv.jni.JniService") with these arguments.
    virtual void CallStatic(std::string_view className, std::string_view method, const JavaArgs& args) = 0;
    virtual bool CallStaticBool(std::string_view className, std::string_view method,
                                const JavaArgs& args) = 0;
    virtual std::int32_t CallStaticInt(std::string_view className, std::string_view method,
                                       const JavaArgs& args) = 0;
    virtual std::string CallStaticString(std::string_view className, std::string_view method,
                                         const JavaArgs& args) = 0;
    // Calls a static method taking one java.lang.Throwable made from the exception.
    virtual void CallStaticThrowable(std::string_view className, std::string_view method,
                                     const JavaException& exception) = 0;

    // Where the Java side's callbacks go; one receiver, replaced by the next.
    virtual void SetReceiver(Receiver receiver) = 0;
};

}  // namespace QV
