// NativeSignature: a JNI method signature ("(Ljava/lang/String;II)V") read into the kinds of its
// arguments and result, so that every backend checks a call's arguments the same way before making it.
// Needs: NativeBridge (for NativeArg).
#pragma once

#include <string>
#include <vector>

#include "engine/bridge/NativeBridge.h"

namespace engine {

class NativeSignature {
public:
    // The kinds the bridge can carry: a String travels as UTF-8 std::string, I and Z as int, F as float.
    enum class Kind { Void, String, Int, Float, Boolean };

    // Reads a signature; one with a kind the bridge cannot carry (J, D, arrays, other objects) is invalid.
    static NativeSignature parse(const std::string& signature);

    bool valid() const { return valid_; }                   // read whole, and every kind can be carried
    const std::vector<Kind>& args() const { return args_; }  // argument kinds in order (none when invalid)
    Kind result() const { return result_; }                  // Void for "V"
    const std::string& text() const { return text_; }        // the signature as given

    // True when `args` has one value per argument, each of the kind asked for (an int may stand for a
    // float, as it does in a C++ call).
    bool accepts(const NativeArgs& args) const;
    // True when the value can travel as the kind.
    static bool fits(const NativeArg& value, Kind kind);
    // The value in the form its kind travels in: 0 or 1 for Z, a float for F (from an int too).
    static NativeArg convert(const NativeArg& value, Kind kind);
    // Every argument converted to the form its kind travels in; `args` must be accepted.
    NativeArgs convertAll(const NativeArgs& args) const;
    // The value a call of that result kind gives when its handler had nothing fitting: "", 0 or 0.0f.
    static NativeArg zero(Kind kind);
    // A short reason why `args` is refused, for a log line ("" when accepted).
    std::string mismatch(const NativeArgs& args) const;

private:
    bool valid_ = false;
    std::vector<Kind> args_;
    Kind result_ = Kind::Void;
    std::string text_;
};

}  // namespace engine
