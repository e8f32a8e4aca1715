/*
 * Turns a JSON scene description into a tree of nodes, logging faults and carrying on. Loading by
 * file name reuses the parsed tree while the file's size and modification time hold; loading from
 * text parses afresh, and both hand the top object to a Builder. It makes a node of the right
 * class, sets defaults, runs the rule table over the keys present, then recurses into the
 * children. Handlers answer with an Outcome that only the Builder turns into a log line. The map
 * of parsed files is the one changing state shared between loads.
 */
#include "engine/loader/SceneReader.h"

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/loader/ValueShapes.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Unknown is an answer of kindOf and has no row in kKinds. A new kind needs a row there, a case in
// make and a decision in build's anchor choice.
enum class Kind { Node, Layer, Sprite, Image, Button, Text, Panel, Particle, Unknown };

struct KindName {
    const char* name;
    Kind kind;
};

constexpr KindName kKinds[] = {
    {"Node", Kind::Node},   {"Layer", Kind::Layer}, {"Sprite", Kind::Sprite}, {"Image", Kind::Image},
    {"Button", Kind::Button}, {"Text", Kind::Text}, {"Panel", Kind::Panel},   {"Particle", Kind::Particle},
};

// The match is exact, case included: "Sprite" gives Kind::Sprite, "sprite" gives Unknown.
Kind kindOf(const std::string& type) {
    for (const KindName& k : kKinds)
        if (type == k.name) return k.kind;
    return Kind::Unknown;
}

// What applying one key did.
enum class Outcome { Applied, BadValue, NotForType };

// One node under construction: what the handlers need to know about it.
struct Target {
    Node* node;
    Kind kind;
    const Value& object;
};

using Handler = std::function<Outcome(Target& target, const Value& value)>;

// Runs `apply` on the node as a T when it is one.
template <class T, class F>
Outcome as(Target& t, F apply) {
    // The cast tests the node's real class, so as<Widget> accepts whatever derives from Widget. It
    // comes before any look at the value: "fontSize" on a Sprite is NotForType even when its value
    // is malformed too.
    T* node = dynamic_cast<T*>(t.node);
    if (!node) return Outcome::NotForType;
    return apply(node);
}

template <class T>
Outcome withNumber(const Value& v, T apply) {
    auto n = ValueShapes::number(v);
    if (!n) return Outcome::BadValue;
    apply(*n);
    return Outcome::Applied;
}

// A tag or z order: a number that fits an int (a fraction is cut off); anything bigger is a bad value.
template <class T>
Outcome withInt(const Value& v, T apply) {
    auto n = ValueShapes::number(v);
    // A float holds both bounds exactly. The upper test is strict because 2147483647 has no float
    // of its own and rounds up to 2147483648, which would overflow the cast. In range, 2.9 becomes
    // 2 and -2.9 becomes -2.
    if (!n || !(*n >= -2147483648.0f && *n < 2147483648.0f)) return Outcome::BadValue;
    apply(static_cast<int>(*n));
    return Outcome::Applied;
}

Outcome withString(const Value& v, const std::function<void(const std::string&)>& apply) {
    if (!v.isString()) return Outcome::BadValue;
    apply(v.asString());
    return Outcome::Applied;
}

Outcome withBool(const Value& v, const std::function<void(bool)>& apply) {
    if (!v.isBool()) return Outcome::BadValue;
    apply(v.asBool());
    return Outcome::Applied;
}

// Takes a shape that was already read, so it serves the ValueShapes readers and alignOf alike; an
// empty one leaves the node untouched.
template <class Shape, class T>
Outcome withShape(const std::optional<Shape>& shape, T apply) {
    if (!shape) return Outcome::BadValue;
    apply(*shape);
    return Outcome::Applied;
}

// Keys settled when the node is made (Button pictures, Particle settings): only their shape is checked here.
Outcome madeWith(Target& t, Kind kind, bool goodShape) {
    // Nothing is set on the node, so comparing kinds is enough. "pressed" on a Text gives
    // NotForType; a number for "pressed" on a Button gives BadValue.
    if (t.kind != kind) return Outcome::NotForType;
    return goodShape ? Outcome::Applied : Outcome::BadValue;
}

// A name outside these three, "Left" with a capital included, gives nothing; withShape then
// reports BadValue and the text keeps its alignment.
std::optional<TextAlign> alignOf(const std::string& name) {
    if (name == "left") return TextAlign::Left;
    if (name == "center") return TextAlign::Center;
    if (name == "right") return TextAlign::Right;
    return std::nullopt;
}

struct KeyRule {
    const char* key;
    Handler apply;
};

// In the order they are applied: pictures and texts (which may size the node) before the size, the size
// before the anchor and position.
const std::vector<KeyRule>& rules() {
    // Built on the first call and reused by later builds. The handlers keep no state: what they
    // work on comes in through the target and the value.
    static const std::vector<KeyRule> table = {
        {"type", [](Target&, const Value& v) { return v.isString() ? Outcome::Applied : Outcome::BadValue; }},
        {"name", [](Target& t, const Value& v) {
             return withString(v, [&](const std::string& s) { t.node->setName(s); });
         }},
        {"tag", [](Target& t, const Value& v) {
             return withInt(v, [&](int n) { t.node->setTag(n); });
         }},
        {"image", [](Target& t, const Value& v) {
             // The shape is tested before the kind, so a number here is BadValue even on a node
             // that takes no picture.
             if (!v.isString()) return Outcome::BadValue;
             const std::string& picture = v.asString();
             switch (t.kind) {
                 case Kind::Sprite: static_cast<Sprite*>(t.node)->setPicture(picture); return Outcome::Applied;
                 case Kind::Image: static_cast<ImageView*>(t.node)->loadTexture(picture); return Outcome::Applied;
                 case Kind::Panel: static_cast<Panel*>(t.node)->setBackgroundPicture(picture); return Outcome::Applied;
                 // make already passed the picture to these two; Applied just keeps the key from
                 // being logged.
                 case Kind::Button:
                 case Kind::Particle: return Outcome::Applied;
                 default: return Outcome::NotForType;
             }
         }},
        {"pressed", [](Target& t, const Value& v) { return madeWith(t, Kind::Button, v.isString()); }},
        {"disabled", [](Target& t, const Value& v) { return madeWith(t, Kind::Button, v.isString()); }},
        {"particle", [](Target& t, const Value& v) { return madeWith(t, Kind::Particle, v.isObject()); }},
        {"fontSize", [](Target& t, const Value& v) {
             return as<Text>(t, [&](Text* text) { return withNumber(v, [&](float n) { text->setFontSize(n); }); });
         }},
        {"area", [](Target& t, const Value& v) {
             return as<Text>(t, [&](Text* text) {
                 return withShape(ValueShapes::size(v), [&](Size s) { text->setTextAreaSize(s); });
             });
         }},
        {"text", [](Target& t, const Value& v) {
             return as<Text>(t, [&](Text* text) {
                 return withString(v, [&](const std::string& s) { text->setString(s); });
             });
         }},
        {"align", [](Target& t, const Value& v) {
             return as<Text>(t, [&](Text* text) {
                 return withShape(alignOf(v.asString()), [&](TextAlign a) { text->setTextHorizontalAlignment(a); });
             });
         }},
        {"title", [](Target& t, const Value& v) {
             return as<Button>(t, [&](Button* b) {
                 return withString(v, [&](const std::string& s) { b->setTitleText(s); });
             });
         }},
        {"titleSize", [](Target& t, const Value& v) {
             return as<Button>(t, [&](Button* b) { return withNumber(v, [&](float n) { b->setTitleFontSize(n); }); });
         }},
        {"titleColor", [](Target& t, const Value& v) {
             return as<Button>(t, [&](Button* b) {
                 return withShape(ValueShapes::color3(v), [&](Color3B c) { b->setTitleColor(c); });
             });
         }},
        {"fill", [](Target& t, const Value& v) {
             return as<Panel>(t, [&](Panel* p) {
                 return withShape(ValueShapes::color4(v), [&](Color4B c) { p->setFillColor(c); });
             });
         }},
        {"size", [](Target& t, const Value& v) {
             return withShape(ValueShapes::size(v), [&](Size s) { t.node->setContentSize(s); });
         }},
        {"anchor", [](Target& t, const Value& v) {
             return withShape(ValueShapes::vec2(v), [&](Vec2 a) { t.node->setAnchorPoint(a); });
         }},
        {"pos", [](Target& t, const Value& v) {
             return withShape(ValueShapes::vec2(v), [&](Vec2 p) { t.node->setPosition(p); });
         }},
        {"scale", [](Target& t, const Value& v) {
             // A plain number is tried first and anything else must be a pair, so 2 and [2, 0.5]
             // both work.
             if (auto n = ValueShapes::number(v)) {
                 t.node->setScale(*n);
                 return Outcome::Applied;
             }
             return withShape(ValueShapes::vec2(v), [&](Vec2 s) { t.node->setScale(s.x, s.y); });
         }},
        {"rotation", [](Target& t, const Value& v) {
             return withNumber(v, [&](float n) { t.node->setRotation(n); });
         }},
        {"opacity", [](Target& t, const Value& v) {
             return withNumber(v, [&](float n) {
                 // The clamp must precede the cast, since converting a float outside the range of
                 // uint8_t is undefined. Adding a half rounds to the nearest: 127.6 becomes 128.1,
                 // then 128; 300 becomes 255, then 255.5, then 255.
                 t.node->setOpacity(static_cast<uint8_t>(std::clamp(n, 0.0f, 255.0f) + 0.5f));
             });
         }},
        {"color", [](Target& t, const Value& v) {
             return withShape(ValueShapes::color3(v), [&](Color3B c) { t.node->setColor(c); });
         }},
        {"visible", [](Target& t, const Value& v) { return withBool(v, [&](bool b) { t.node->setVisible(b); }); }},
        {"z", [](Target& t, const Value& v) {
             // This only sets the order on the node itself; addChildren reads it back when it
             // attaches the node to its parent.
             return withInt(v, [&](int n) { t.node->setLocalZOrder(n); });
         }},
        {"globalZ", [](Target& t, const Value& v) {
             return withNumber(v, [&](float n) { t.node->setGlobalZOrder(n); });
         }},
        {"touch", [](Target& t, const Value& v) {
             return as<Widget>(t, [&](Widget* w) { return withBool(v, [&](bool b) { w->setTouchEnabled(b); }); });
         }},
        {"swallow", [](Target& t, const Value& v) {
             return as<Widget>(t, [&](Widget* w) { return withBool(v, [&](bool b) { w->setSwallowTouches(b); }); });
         }},
    };
    return table;
}

bool isKnownKey(const std::string& key) {
    // The children have no rule because they need the recursion in build. Without this exception
    // each node that has them would be logged for an unknown key.
    if (key == "children") return true;
    const auto& table = rules();
    return std::any_of(table.begin(), table.end(), [&](const KeyRule& r) { return key == r.key; });
}

// Builds one file's tree, logging each fault against the file's name.
class Builder {
public:
    explicit Builder(const std::string& file) : file_(file) {}

    // Works depth first: a node's own keys are applied before its first child is built. The value
    // tree is only read, so one parsed tree can be built from repeatedly.
    Node* build(const Value& object, int depth) {
        const std::string type = object["type"].asString();
        const std::string label = labelOf(object);
        Kind kind = kindOf(type);
        // Tells a type that is absent or not a string from a string that kKinds does not hold.
        if (kind == Kind::Unknown && !object["type"].isString())
            log("SceneReader: %s: node '%s' has no type; a plain Node stands in", file_.c_str(), label.c_str());
        else if (kind == Kind::Unknown)
            log("SceneReader: %s: node '%s' has unknown type '%s'; a plain Node stands in", file_.c_str(),
                label.c_str(), type.c_str());
        Node* node = make(kind, object, label);
        node->setCascadeOpacityEnabled(true);
        node->setCascadeColorEnabled(true);
        const bool centred = kind != Kind::Node && kind != Kind::Layer && kind != Kind::Unknown;
        // Has to run before the rules, or it would overwrite the file's own "anchor". An unknown
        // type is treated as a Node here.
        node->setAnchorPoint(centred ? Vec2(0.5f, 0.5f) : Vec2(0, 0));

        Target target{node, kind == Kind::Unknown ? Kind::Node : kind, object};
        // Walks the table, not the file's keys, so the order in the file does not matter: with
        // "pos" written before "image", the image is still applied first.
        for (const KeyRule& rule : rules()) {
            const Value* value = object.find(rule.key);
            if (!value) continue;
            const Outcome outcome = rule.apply(target, *value);
            if (outcome == Outcome::BadValue)
                log("SceneReader: %s: node '%s': bad value for key '%s'", file_.c_str(), label.c_str(), rule.key);
            // A stand-in for an unknown type was logged once already; its type's own keys are not faults.
            else if (outcome == Outcome::NotForType && kind != Kind::Unknown)
                log("SceneReader: %s: node '%s': key '%s' does not apply to %s", file_.c_str(), label.c_str(),
                    rule.key, type.c_str());
        }
        // A second pass over the file's own keys, because the loop above never meets a key that
        // has no rule.
        for (const auto& [key, value] : object.asObject())
            if (!isKnownKey(key))
                log("SceneReader: %s: node '%s': unknown key '%s'", file_.c_str(), label.c_str(), key.c_str());
        if (const Value* children = object.find("children")) addChildren(node, *children, label, depth);
        return node;
    }

private:
    // Some settings are taken at creation, so this reads "image", "pressed", "disabled" and
    // "particle" straight from the object, before their rules have checked them.
    Node* make(Kind kind, const Value& object, const std::string& label) {
        switch (kind) {
            case Kind::Layer: return Layer::create();
            case Kind::Sprite: return Sprite::create();
            case Kind::Image: return ImageView::create();
            case Kind::Button:
                return Button::create(object["image"].asString(), object["pressed"].asString(),
                                      object["disabled"].asString());
            case Kind::Text: return Text::create();
            case Kind::Panel: return Panel::create();
            case Kind::Particle: {
                // A copy, because the object is const and may serve later loads. A "particle" of
                // the wrong shape becomes empty settings here, and its rule logs the fault
                // afterwards.
                Value settings = object["particle"].isObject() ? object["particle"] : Value::object();
                if (object["image"].isString()) settings.set("texture", object["image"]);
                return ParticleEmitter::create(settings, "SceneReader: " + file_ + ": node '" + label + "'");
            }
            case Kind::Node:
            case Kind::Unknown: break;
        }
        return Node::create();
    }

    void addChildren(Node* parent, const Value& children, const std::string& label, int depth) {
        if (!children.isArray()) {
            log("SceneReader: %s: node '%s': bad value for key 'children'", file_.c_str(), label.c_str());
            return;
        }
        // The top node has depth 0, so a node at depth 64 is still built but its children are not.
        // This bounds the mutual recursion with build.
        if (depth + 1 > SceneReader::kMaxDepth) {
            log("SceneReader: %s: node '%s': children nested too deep, skipped", file_.c_str(), label.c_str());
            return;
        }
        for (const Value& child : children.asArray()) {
            // Only this entry is dropped; the ones after it still load.
            if (!child.isObject()) {
                log("SceneReader: %s: node '%s': a child that is not an object, skipped", file_.c_str(),
                    label.c_str());
                continue;
            }
            Node* node = build(child, depth + 1);
            // The child's "z" rule has already run inside build, so its order is passed on here; a
            // child without "z" passes the order it was created with.
            parent->addChild(node, node->getLocalZOrder());
        }
    }

    // Names the node in log lines: its "name" if it has one, else "(unnamed Sprite)" for a
    // nameless Sprite, or "(unnamed node)" when the type is no string.
    static std::string labelOf(const Value& object) {
        const std::string& name = object["name"].asString();
        if (!name.empty()) return name;
        return "(unnamed " + (object["type"].isString() ? object["type"].asString() : std::string("node")) + ")";
    }

    // A reference, not a copy: the string must outlive the Builder.
    const std::string& file_;
};

}  // namespace

namespace {

// A parsed scene file, kept while the file on disk is unchanged: views are opened again and again (the
// item close-up dozens of times in a playthrough), and reading and parsing was most of an open's cost.
struct ParsedFile {
    int64_t size = -1;
    int64_t modifiedNs = -1;
    // Null in a fresh entry, which forces the first parse. Shared, so a build can hold the tree
    // after its entry is replaced or erased.
    std::shared_ptr<const Value> root;
};

// Keyed by the resolved path, so two names that lead to the same path share one entry. Nothing
// locks the map, so loads must not run concurrently.
std::map<std::string, ParsedFile>& parsedFiles() {
    static std::map<std::string, ParsedFile> files;
    return files;
}

// Fills in size and time and leaves the root alone; false means the path could not be examined.
bool stamp(const std::string& path, ParsedFile& file) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return false;
    file.size = static_cast<int64_t>(info.st_size);
    // Seconds and nanoseconds join into one number, so 2 s and 5 ns give 2000000005. Widening
    // before the multiplication keeps it from overflowing a narrower time type.
    file.modifiedNs = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return true;
}

// The parsed top object, or null after logging why there is none.
std::shared_ptr<const Value> parse(const std::string& json, const std::string& nameForLog) {
    std::string error;
    std::optional<Value> root = Value::parse(json, &error);
    if (!root) {
        log("SceneReader: %s: not readable as JSON: %s", nameForLog.c_str(), error.c_str());
        return nullptr;
    }
    if (!root->isObject()) {
        log("SceneReader: %s: the top is not a node object", nameForLog.c_str());
        return nullptr;
    }
    // Moved, not copied, into a const value, so builds sharing the tree cannot alter it.
    return std::make_shared<const Value>(std::move(*root));
}

}  // namespace

Node* SceneReader::load(const std::string& fileName) {
    const std::string path = FileSystem::instance().fullPathFor(fileName);
    ParsedFile current;
    // The stamp is taken before the file is read. If the file changes in between, the older stamp
    // is kept with the newer text, and the next load sees a difference and reads again.
    if (path.empty() || !stamp(path, current)) {
        log("SceneReader: scene file '%s' not found", fileName.c_str());
        return Node::create();
    }
    // Adds an empty entry when the path is new. The reference stays valid while other entries come
    // and go, as std::map does not move its elements.
    ParsedFile& kept = parsedFiles()[path];
    if (!kept.root || kept.size != current.size || kept.modifiedNs != current.modifiedNs) {
        current.root = parse(FileSystem::instance().readText(path), fileName);
        if (!current.root) {
            // Drops the empty or outdated entry, so a broken file is read and logged again at the
            // next load. The reference to the entry is dead from here on.
            parsedFiles().erase(path);
            return Node::create();
        }
        kept = std::move(current);
    }
    // Held here: building may load other files, which may replace entries of the map.
    std::shared_ptr<const Value> root = kept.root;
    return Builder(fileName).build(*root, 0);
}

// Bypasses the map of parsed files: the text is parsed on each call, and the name serves only the
// log lines.
Node* SceneReader::loadFromText(const std::string& json, const std::string& nameForLog) {
    std::shared_ptr<const Value> root = parse(json, nameForLog);
    if (!root) return Node::create();
    return Builder(nameForLog).build(*root, 0);
}

// A build under way is not disturbed, since load holds its own share of the tree.
void SceneReader::forgetParsedFiles() { parsedFiles().clear(); }

}  // namespace engine
