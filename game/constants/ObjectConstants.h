// ObjectConstants: node names shared by the views; a constant's name is the node name in capitals.
// Needs: nothing.
#pragma once

namespace ObjectConstants {
namespace ObjectName {
inline constexpr const char* FRONT = "front";
inline constexpr const char* RIGHT = "right";
inline constexpr const char* BACK = "back";
inline constexpr const char* LEFT = "left";
inline constexpr const char* ITEM = "item";
inline constexpr const char* ACTION_ = "action_";
inline constexpr const char* OBJ = "obj";
inline constexpr const char* FACE = "face";
inline constexpr const char* ANGRY = "angry";
inline constexpr const char* MATCH = "match";
inline constexpr const char* BREAD = "bread";
inline constexpr const char* MARK = "mark";
inline constexpr const char* GIRL = "girl";
inline constexpr const char* BOY = "boy";
inline constexpr const char* BREAK = "break";
}  // namespace ObjectName
}  // namespace ObjectConstants

// Views write ObjectName::FRONT.
namespace ObjectName = ObjectConstants::ObjectName;
