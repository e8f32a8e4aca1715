// Value: a small JSON-like tree (null, bool, number, text, array, object) for dumps, scene-file settings
// and script arguments, so that code outside the engine never sees a JSON library.
// Needs: nothing (parse and dump are implemented over nlohmann::json in Value.cpp).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Value {
public:
    using Array = std::vector<Value>;
    using Object = std::vector<std::pair<std::string, Value>>;  // keeps insertion order

    Value() = default;                                  // null
    Value(std::nullptr_t) {}                            // NOLINT
    Value(bool b) : v_(b) {}                            // NOLINT
    Value(int i) : v_(static_cast<double>(i)) {}        // NOLINT
    Value(int64_t i) : v_(static_cast<double>(i)) {}    // NOLINT
    Value(double d) : v_(d) {}                          // NOLINT
    Value(float f) : v_(static_cast<double>(f)) {}      // NOLINT
    Value(const char* s) : v_(std::string(s)) {}        // NOLINT
    Value(std::string s) : v_(std::move(s)) {}          // NOLINT
    Value(Array a) : v_(std::move(a)) {}                // NOLINT
    Value(Object o) : v_(std::move(o)) {}               // NOLINT
    template <class T>
    Value(const std::vector<T>& list) : v_(Array(list.begin(), list.end())) {}  // NOLINT

    static Value array() { return Value(Array{}); }
    static Value object() { return Value(Object{}); }

    bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool isBool() const { return std::holds_alternative<bool>(v_); }
    bool isNumber() const { return std::holds_alternative<double>(v_); }
    bool isString() const { return std::holds_alternative<std::string>(v_); }
    bool isArray() const { return std::holds_alternative<Array>(v_); }
    bool isObject() const { return std::holds_alternative<Object>(v_); }

    bool asBool(bool fallback = false) const;                   // fallback when not a bool
    double asNumber(double fallback = 0) const;                 // fallback when not a number
    int asInt(int fallback = 0) const;                          // the number truncated
    const std::string& asString() const;                        // "" when not a text
    const Array& asArray() const;                               // empty when not an array
    const Object& asObject() const;                             // empty when not an object

    Value& set(const std::string& key, Value v);                // object: add or replace a member
    Value& push(Value v);                                       // array: append
    const Value* find(const std::string& key) const;            // object member or null
    const Value& operator[](const std::string& key) const;      // object member or a null value
    const Value& operator[](size_t index) const;                // array element or a null value
    size_t size() const;                                        // members or elements, 0 otherwise

    // Dots and [i] (negative i counts from the end): "inventory.slots[0]", "views[-1]". Null when absent.
    const Value* path(const std::string& dottedPath) const;

    std::string dump() const;                                   // compact JSON text, one line
    static std::optional<Value> parse(const std::string& json, std::string* error = nullptr);

    bool operator==(const Value& o) const;                      // numbers compare by value

private:
    std::variant<std::monostate, bool, double, std::string, Array, Object> v_;
};

}  // namespace engine
