/*
 * Turns Value trees into JSON text and back, and reads them with fallbacks for a wrong kind or an
 * absent member. Parsing has two stages: the JSON library builds its own tree through DomReader,
 * then fromJson copies that into Values and refuses excessive nesting; dump goes the other way
 * through toJson. Path look-ups split the whole text into steps first, then walk the tree one step
 * at a time.
 */
#include "engine/base/Value.h"

#include <cassert>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Deeper than any scene file or dump; past it a text is hostile or broken, and recursion would not end well.
constexpr int kMaxDepth = 256;

// One shared null serves both operator[] overloads, so a chain such as v["a"]["b"] on an empty
// object yields null at each link.
const Value& nullValue() {
    static const Value none;
    return none;
}

// Builds the tree as Json::parse does, but a syntax error is recorded instead of thrown: broken texts are
// common (scene files, scripts, every fuzzed input), and a throw costs a hundred times the parse.
struct DomReader : nlohmann::detail::json_sax_dom_parser<Json> {
    explicit DomReader(Json& result) : json_sax_dom_parser(result, false) {}
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) {
        problem = e.what();
        // The base marks the result as errored and returns false, which ends the parse at the
        // first error.
        return json_sax_dom_parser::parse_error(position, token, e);
    }
    std::string problem;
};

// Integral numbers in the range a double holds exactly print as integers ("3", not "3.0").
bool isWhole(double d) {
    // The bound is 2^53: past it neighbouring integers share one double, so such a number prints
    // in floating form. It also keeps the cast to int64_t in toJson within range.
    return std::isfinite(d) && std::trunc(d) == d && std::fabs(d) <= 9007199254740992.0;
}

Json toJson(const Value& v) {
    if (v.isBool()) return v.asBool();
    if (v.isNumber()) {
        double d = v.asNumber();
        if (isWhole(d)) return static_cast<int64_t>(d);
        return d;  // NaN and infinities have no JSON form and print as null
    }
    if (v.isString()) return v.asString();
    if (v.isArray()) {
        Json out = Json::array();
        for (const auto& element : v.asArray()) out.push_back(toJson(element));
        return out;
    }
    if (v.isObject()) {
        Json out = Json::object();
        // Assigning by key means a name that occurs twice in the Object prints once, with its last
        // value at its first position.
        for (const auto& [key, member] : v.asObject()) out[key] = toJson(member);
        return out;
    }
    return nullptr;
}

// The root has depth 0, so a value at depth 256 still converts and one at 257 fails. A failure
// makes each caller up the recursion return nullopt too, so no partial tree comes out.
std::optional<Value> fromJson(const Json& j, int depth) {
    if (depth > kMaxDepth) return std::nullopt;
    switch (j.type()) {
        case Json::value_t::boolean:
            return Value(j.get<bool>());
        case Json::value_t::number_integer:
            return Value(static_cast<double>(j.get<int64_t>()));
        case Json::value_t::number_unsigned:
            // The parser reports non-negative integers as unsigned and negative ones as signed.
            // Either may round past 2^53: 9007199254740993 becomes 9007199254740992.
            return Value(static_cast<double>(j.get<uint64_t>()));
        case Json::value_t::number_float:
            return Value(j.get<double>());
        case Json::value_t::string:
            return Value(j.get<std::string>());
        case Json::value_t::array: {
            Value::Array out;
            out.reserve(j.size());
            for (const auto& element : j) {
                auto converted = fromJson(element, depth + 1);
                if (!converted) return std::nullopt;
                out.push_back(std::move(*converted));
            }
            return Value(std::move(out));
        }
        case Json::value_t::object: {
            Value::Object out;
            out.reserve(j.size());
            for (const auto& [key, member] : j.items()) {
                auto converted = fromJson(member, depth + 1);
                if (!converted) return std::nullopt;
                // Appends without looking for the name: the parsed object has already merged
                // duplicates, the last value winning, so names are distinct here.
                out.emplace_back(key, std::move(*converted));
            }
            return Value(std::move(out));
        }
        default:
            return Value();
    }
}

// One step of a path: a member name, or an index in brackets.
struct Step {
    bool isIndex = false;
    std::string key;
    long index = 0;
};

// Splits "a.b[2].c" into steps; false for a malformed path ("a..b", "a[x]", "a[1").
bool splitPath(const std::string& path, std::vector<Step>& steps) {
    // An empty path skips the loop and yields no steps, so path("") gives the value itself.
    size_t i = 0;
    bool expectKey = true;  // at the start and after a dot a name may follow
    while (i < path.size()) {
        char c = path[i];
        if (c == '[') {
            size_t close = path.find(']', i);
            if (close == std::string::npos || close == i + 1) return false;
            std::string digits = path.substr(i + 1, close - i - 1);
            size_t first = digits[0] == '-' ? 1 : 0;
            if (first == digits.size() || digits.size() > 18) return false;
            for (size_t k = first; k < digits.size(); ++k) {
                if (digits[k] < '0' || digits[k] > '9') return false;
            }
            steps.push_back({true, "", std::stol(digits)});
            i = close + 1;
            expectKey = false;
        } else if (c == '.') {
            // Refuses a leading dot, and the second dot of "a..b", where a name is still expected.
            if (steps.empty() || expectKey) return false;
            ++i;
            expectKey = true;
            // A trailing dot must be caught here, since the loop would otherwise end and accept
            // "a.".
            if (i == path.size()) return false;
        } else {
            if (!expectKey) return false;
            size_t end = path.find_first_of(".[", i);
            if (end == std::string::npos) end = path.size();
            steps.push_back({false, path.substr(i, end - i), 0});
            i = end;
            expectKey = false;
        }
    }
    return true;
}

}  // namespace

bool Value::asBool(bool fallback) const {
    return isBool() ? std::get<bool>(v_) : fallback;
}

double Value::asNumber(double fallback) const {
    return isNumber() ? std::get<double>(v_) : fallback;
}

int Value::asInt(int fallback) const {
    if (!isNumber()) return fallback;
    double d = std::get<double>(v_);
    if (std::isnan(d)) return fallback;
    // Clamped before the cast, because converting an out-of-range double to int is undefined: 3e9
    // gives the largest int, while -2.7 simply truncates to -2. Infinities clamp as well.
    if (d >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (d <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(d);
}

const std::string& Value::asString() const {
    static const std::string empty;
    return isString() ? std::get<std::string>(v_) : empty;
}

const Value::Array& Value::asArray() const {
    static const Array empty;
    return isArray() ? std::get<Array>(v_) : empty;
}

const Value::Object& Value::asObject() const {
    static const Object empty;
    return isObject() ? std::get<Object>(v_) : empty;
}

// Replacing a member keeps its place in the order; a new name goes to the end. The search is
// linear, so the cost of building an object grows with the square of its member count.
Value& Value::set(const std::string& key, Value v) {
    if (isNull()) v_ = Object{};
    assert(isObject() && "Value::set works on an object; start it with Value::object()");
    // With asserts compiled out, a value of another kind loses its content and becomes an object.
    if (!isObject()) v_ = Object{};
    auto& members = std::get<Object>(v_);
    for (auto& [name, member] : members) {
        if (name == key) {
            member = std::move(v);
            return *this;
        }
    }
    members.emplace_back(key, std::move(v));
    return *this;
}

Value& Value::push(Value v) {
    if (isNull()) v_ = Array{};
    assert(isArray() && "Value::push works on an array; start it with Value::array()");
    if (!isArray()) v_ = Array{};
    std::get<Array>(v_).push_back(std::move(v));
    return *this;
}

const Value* Value::find(const std::string& key) const {
    for (const auto& [name, member] : asObject()) {
        // The pointer leads into the member vector: a later set() that adds a member may move the
        // elements and leave it dangling.
        if (name == key) return &member;
    }
    return nullptr;
}

const Value& Value::operator[](const std::string& key) const {
    const Value* member = find(key);
    return member ? *member : nullValue();
}

const Value& Value::operator[](size_t index) const {
    const Array& elements = asArray();
    return index < elements.size() ? elements[index] : nullValue();
}

size_t Value::size() const {
    if (isArray()) return asArray().size();
    if (isObject()) return asObject().size();
    return 0;
}

const Value* Value::path(const std::string& dottedPath) const {
    std::vector<Step> steps;
    if (!splitPath(dottedPath, steps)) return nullptr;
    const Value* at = this;
    for (const Step& step : steps) {
        if (!step.isIndex) {
            at = at->find(step.key);
        } else {
            const Array& elements = at->asArray();
            long count = static_cast<long>(elements.size());
            // With three elements -1 becomes 2, the last one, and -4 becomes -1, which the range
            // check below refuses. The count is signed so that this sum can go below zero.
            long index = step.index < 0 ? count + step.index : step.index;
            at = at->isArray() && index >= 0 && index < count ? &elements[static_cast<size_t>(index)]
                                                              : nullptr;
        }
        if (!at) return nullptr;
    }
    return at;
}

std::string Value::dump() const {
    // Broken UTF-8 in a text (a name read from a damaged file) must not stop a dump.
    return toJson(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Value> Value::parse(const std::string& json, std::string* error) {
    Json parsed;
    DomReader reader(parsed);
    if (!Json::sax_parse(json, &reader) || reader.is_errored()) {
        // The caller's error text is written only on failure; after a success it keeps what it
        // held before.
        if (error) *error = reader.problem;
        return std::nullopt;
    }
    auto converted = fromJson(parsed, 0);
    if (!converted && error) *error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return converted;
}

bool Value::operator==(const Value& o) const {
    // Kinds must match first, so 1 and true differ, and so do 0 and null.
    if (v_.index() != o.v_.index()) return false;
    if (isObject()) {
        // Member order does not matter: {"a":1,"b":2} equals {"b":2,"a":1}. Equal sizes and
        // finding each name on the other side suffice as long as names are distinct.
        if (size() != o.size()) return false;
        for (const auto& [key, member] : asObject()) {
            const Value* other = o.find(key);
            if (!other || !(member == *other)) return false;
        }
        return true;
    }
    return v_ == o.v_;  // arrays compare element by element through this operator
}

}  // namespace engine
