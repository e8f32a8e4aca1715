#include "engine/render/SpriteSheet.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace engine {

SpriteSheet SpriteSheet::unusable(std::string why) {
    SpriteSheet sheet;
    sheet.error_ = why.empty() ? "unusable" : std::move(why);
    return sheet;
}

SpriteSheet SpriteSheet::parse(std::string_view json) {
    SpriteSheet sheet;
    nlohmann::ordered_json root = nlohmann::ordered_json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        sheet.error_ = "not a JSON object";
        return sheet;
    }
    auto texture = root.find("texture");
    if (texture == root.end() || !texture->is_string() || texture->get<std::string>().empty()) {
        sheet.error_ = "no \"texture\" file name";
        return sheet;
    }
    sheet.texture_ = texture->get<std::string>();
    auto frames = root.find("frames");
    if (frames == root.end() || !frames->is_object()) {
        sheet.error_ = "no \"frames\" object";
        return sheet;
    }
    for (const auto& [name, value] : frames->items()) {
        bool fourNumbers = value.is_array() && value.size() == 4 &&
                           std::all_of(value.begin(), value.end(), [](const auto& v) { return v.is_number(); });
        if (!fourNumbers) {
            sheet.problems_.push_back("frame " + name + ": not [x, y, w, h]");
            continue;
        }
        Rect rect(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>());
        if (!(rect.size.width > 0 && rect.size.height > 0)) {
            sheet.problems_.push_back("frame " + name + ": empty rectangle");
            continue;
        }
        sheet.frames_.emplace_back(name, rect);
    }
    return sheet;
}

}  // namespace engine
