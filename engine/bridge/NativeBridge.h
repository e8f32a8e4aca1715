// NativeBridge: calls from the library into its host (static methods looked up by class, name and
// signature, as on Android's JNI) and the native functions the host calls back.
// Needs: nothing; backends: InProcessBridge (desktop hosts, tests), JniBridge (a JavaVM).
//
// A call whose look-up fails is a no-op (it returns false and leaves no pending Java exception); the
// game never waits for the host.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using NativeArg = std::variant<std::string, int, float>;
using NativeArgs = std::vector<NativeArg>;

class NativeBridge {
public:
    virtual ~NativeBridge() = default;
    // Calls the static void method; false when the class or method cannot be found, when `args` do not
    // fit the signature, or when the method fails (a Java exception, cleared and logged).
    virtual bool callStaticVoid(const std::string& className, const std::string& method,
                                const std::string& signature, const NativeArgs& args) = 0;
    // Looks the method up without calling it.
    virtual bool hasStaticMethod(const std::string& className, const std::string& method,
                                 const std::string& signature) = 0;
    // Offers the NativeExports of `className` to the host; false when there are none or the host has no
    // such class. The default bridge has no host, so it binds nothing.
    virtual bool bindExports(const std::string& className) { return false; }

    static NativeBridge& get();                             // the installed bridge (one that finds nothing by default)
    static void install(std::unique_ptr<NativeBridge> bridge);  // null puts the default back
};

// The library's side: native functions offered to the host, by the host class, name and signature
// ("()V", "(Ljava/lang/String;)V", "()Z"). The JNI backend binds them with RegisterNatives; in-process
// hosts call them directly. Define them on the main thread before binding; the host may call them from
// its threads afterwards. A "Z" or "I" result is an int (non-zero is true).
class NativeExports {
public:
    using Handler = std::function<NativeArg(const NativeArgs& args)>;  // the result is ignored for "V"
    // Adds an export, or replaces the one of the same class and name.
    static void define(const std::string& className, const std::string& name, const std::string& signature,
                       Handler handler);
    struct Export {  // one native function offered to the host
        std::string className, name, signature;
        Handler handler;
    };
    static const std::vector<Export>& all();             // in the order first defined
    // The export by class and name, or null; valid until the next define() or clear().
    static const Export* find(const std::string& className, const std::string& name);
    // Calls an export as the host would; false when there is none by that name or `args` do not fit its
    // signature (logged). `result` gets the handler's value converted to the signature's result kind.
    static bool invoke(const std::string& className, const std::string& name, const NativeArgs& args,
                       NativeArg* result = nullptr);
    static void clear();                                   // forgets every export (tests, restarts)
};

}  // namespace engine
