/*
 * Words the log line for a failed look-up, telling an absent node from one of the wrong kind.
 */
#include "game/framework/NodeLookup.h"

#include "engine/base/Log.h"

void NodeLookup::reportMissing(const std::string& file, const std::string& name, bool otherKind) {
    if (otherKind) {
        engine::log("%s: node '%s' is not of the kind the code needs", file.c_str(), name.c_str());
    } else {
        engine::log("%s: missing node '%s'", file.c_str(), name.c_str());
    }
}
