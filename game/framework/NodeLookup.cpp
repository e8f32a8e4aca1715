/*
 * Builds the fallback button when a scene file lacks one, and words the log line for nodes that
 * are missing or of the wrong kind.
 */
#include "game/framework/NodeLookup.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"

namespace {
constexpr int kAboveTheFile = 100;
}  // namespace

engine::Button* NodeLookup::requireButton(engine::Node* parent, const std::string& file, const std::string& name,
                                          const PlainButton& plain) {
    if (auto* button = dynamic_cast<engine::Button*>(parent->getChildByName(name))) return button;
    // The name has just failed as a button, so this look-up fails too: it logs the problem and
    // adds the empty button dressed below.
    engine::Button* made = require<engine::Button>(parent, file, name);
    made->setContentSize(plain.size);       // first, so the pictures keep this size
    // An empty picture name leaves the title alone; the pointer itself must not be null, as its
    // first character is read.
    if (*plain.picture) made->loadTextures(plain.picture, plain.pressed);
    made->setPosition(plain.position);
    made->setTitleText(plain.title);
    made->setTitleFontSize(plain.titleSize);
    made->setLocalZOrder(kAboveTheFile);
    return made;
}

void NodeLookup::reportMissing(const std::string& file, const std::string& name, bool otherKind) {
    if (otherKind) {
        engine::log("%s: node '%s' is not of the kind the code needs", file.c_str(), name.c_str());
    } else {
        engine::log("%s: missing node '%s'", file.c_str(), name.c_str());
    }
}
