/*
 * Turns a sheet's JSON text into a texture name and a list of named rectangles, sorting faults
 * into two grades: one that spoils the whole sheet ends parsing with error_ set, while a bad frame
 * is noted in problems_ and skipped.
 */
#include "engine/render/SpriteSheet.h"

#include <algorithm>

#include "engine/base/Value.h"

namespace engine {

SpriteSheet SpriteSheet::unusable(std::string why) {
    SpriteSheet sheet;
    // An empty reason is replaced because ok() takes an empty error to mean success.
    sheet.error_ = why.empty() ? "unusable" : std::move(why);
    return sheet;
}

SpriteSheet SpriteSheet::parse(std::string_view json) {
    SpriteSheet sheet;
    std::optional<Value> root = Value::parse(std::string(json));
    if (!root || !root->isObject()) {
        sheet.error_ = "not a JSON object";
        return sheet;
    }
    const Value& texture = (*root)["texture"];
    if (!texture.isString() || texture.asString().empty()) {
        sheet.error_ = "no \"texture\" file name";
        return sheet;
    }
    // Stored before the frames are checked, so a failed sheet may still carry a texture name;
    // callers must ask ok() first.
    sheet.texture_ = texture.asString();
    const Value& frames = (*root)["frames"];
    if (!frames.isObject()) {
        sheet.error_ = "no \"frames\" object";
        return sheet;
    }
    // A sheet whose frames are all rejected, or that lists none, still counts as ok().
    for (const auto& [name, value] : frames.asObject()) {
        const Value::Array& box = value.asArray();
        bool fourNumbers = value.isArray() && box.size() == 4 &&
                           std::all_of(box.begin(), box.end(), [](const Value& v) { return v.isNumber(); });
        if (!fourNumbers) {
            sheet.problems_.push_back("frame " + name + ": not [x, y, w, h]");
            continue;
        }
        auto at = [&box](size_t i) { return static_cast<float>(box[i].asNumber()); };
        Rect rect(at(0), at(1), at(2), at(3));
        // Written as a negation so that NaN fails too. [0, 0, 16, 0] is rejected here; the
        // position is not checked.
        if (!(rect.size.width > 0 && rect.size.height > 0)) {
            sheet.problems_.push_back("frame " + name + ": empty rectangle");
            continue;
        }
        sheet.frames_.emplace_back(name, rect);
    }
    return sheet;
}

}  // namespace engine
