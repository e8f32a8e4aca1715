/*
 * Parses a JNI-style method signature into argument kinds and a result kind, then checks and
 * converts argument lists against it. The order is parse(), mismatch(), convertAll(): an empty
 * text from mismatch() means that the count and the kinds agree, which convertAll() relies on to
 * return a full list. The rules of fits() and convert() belong together, since each looser match
 * that fits() allows is turned into the exact form by convert().
 */
#include "engine/bridge/NativeSignature.h"

namespace engine {
namespace {

constexpr const char* kStringType = "Ljava/lang/String;";

// Reads one type at `at`, moving past it; false for a type the bridge cannot carry.
bool readKind(const std::string& text, size_t& at, NativeSignature::Kind& kind) {
    if (at >= text.size()) return false;
    switch (text[at]) {
    case 'V': kind = NativeSignature::Kind::Void; ++at; return true;
    case 'I': kind = NativeSignature::Kind::Int; ++at; return true;
    case 'F': kind = NativeSignature::Kind::Float; ++at; return true;
    case 'Z': kind = NativeSignature::Kind::Boolean; ++at; return true;
    case 'L':
        // The whole class name must match, so other object types are refused. Near the end of the
        // text compare() sees a shorter piece, which simply differs.
        if (text.compare(at, std::char_traits<char>::length(kStringType), kStringType) != 0) return false;
        kind = NativeSignature::Kind::String;
        at += std::char_traits<char>::length(kStringType);
        return true;
    default: return false;
    }
}

const char* kindName(NativeSignature::Kind kind) {
    switch (kind) {
    case NativeSignature::Kind::Void: return "nothing";
    case NativeSignature::Kind::String: return "a String";
    case NativeSignature::Kind::Int: return "an int";
    case NativeSignature::Kind::Float: return "a float";
    case NativeSignature::Kind::Boolean: return "a boolean (an int)";
    }
    return "?";
}

}  // namespace

bool NativeSignature::fits(const NativeArg& value, Kind kind) {
    switch (kind) {
    case NativeSignature::Kind::String: return std::holds_alternative<std::string>(value);
    case NativeSignature::Kind::Int:
    case NativeSignature::Kind::Boolean: return std::holds_alternative<int>(value);
    case NativeSignature::Kind::Float:
        // An int may stand for a float, but a float is not taken for an int, which would lose its
        // fraction.
        return std::holds_alternative<float>(value) || std::holds_alternative<int>(value);
    case NativeSignature::Kind::Void: return false;
    }
    return false;
}

NativeSignature NativeSignature::parse(const std::string& signature) {
    NativeSignature invalid;
    // The text is kept even on failure, because mismatch() quotes it.
    invalid.text_ = signature;
    if (signature.empty() || signature[0] != '(') return invalid;
    // Filled separately from the invalid value, so a failure halfway returns no partly read
    // argument list.
    NativeSignature parsed = invalid;
    size_t at = 1;
    while (at < signature.size() && signature[at] != ')') {
        Kind kind;
        // Void is readable as a kind but only allowed as a result, so (V)V is refused.
        if (!readKind(signature, at, kind) || kind == Kind::Void) return invalid;
        parsed.args_.push_back(kind);
    }
    if (at >= signature.size()) return invalid;  // no closing parenthesis
    ++at;
    // The result type must end the text. In (ILjava/lang/String;)V the arguments take positions 1
    // to 19, the parenthesis is at 20 and V at 21, leaving the position at the size, 22.
    if (!readKind(signature, at, parsed.result_) || at != signature.size()) return invalid;
    parsed.valid_ = true;
    return parsed;
}

bool NativeSignature::accepts(const NativeArgs& args) const { return mismatch(args).empty(); }

std::string NativeSignature::mismatch(const NativeArgs& args) const {
    if (!valid_) return "unsupported signature " + text_;
    // Checked before the loop, which indexes both lists with the same counter.
    if (args.size() != args_.size()) {
        return "expects " + std::to_string(args_.size()) + " arguments, got " + std::to_string(args.size());
    }
    for (size_t i = 0; i < args.size(); ++i) {
        if (!fits(args[i], args_[i])) {
            return "argument " + std::to_string(i + 1) + " is not " + kindName(args_[i]);
        }
    }
    return "";
}

NativeArg NativeSignature::convert(const NativeArg& value, Kind kind) {
    if (kind == Kind::Float && std::holds_alternative<int>(value)) {
        return static_cast<float>(std::get<int>(value));
    }
    // Any non-zero int becomes 1, so the receiver sees only 0 or 1.
    if (kind == Kind::Boolean && std::holds_alternative<int>(value)) return std::get<int>(value) != 0 ? 1 : 0;
    return value;
}

NativeArgs NativeSignature::convertAll(const NativeArgs& args) const {
    NativeArgs converted;
    converted.reserve(args.size());
    // Stops at the shorter list, so a wrong count drops the surplus instead of reading past the
    // end.
    for (size_t i = 0; i < args.size() && i < args_.size(); ++i) converted.push_back(convert(args[i], args_[i]));
    return converted;
}

NativeArg NativeSignature::zero(Kind kind) {
    switch (kind) {
    case Kind::String: return std::string();
    // Needs its own case: the default would put an int into the variant, and a reader expecting a
    // float would not find one.
    case Kind::Float: return 0.0f;
    default: return 0;
    }
}

}  // namespace engine
