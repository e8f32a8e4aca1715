/*
 * Reports the memo sheet to the state dump: the pen, the drawn strokes, the typed note and the
 * controls around them. install registers a field that calls state for each dump; state asks
 * MemoManager for the sheet and passes it to sheetState, which reads it through getters. Parts the
 * sheet does not have are given plain defaults such as false, 0 or an empty string, so the keys
 * stay the same whatever the sheet holds.
 */
#include "game/aids/MemoInspector.h"

#include <cmath>

#include "engine/platform/Inspector.h"
#include "engine/render/DrawList.h"
#include "engine/scene/DrawNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"
#include "game/aids/MemoLayer.h"
#include "game/aids/MemoManager.h"
#include "game/framework/GameManager.h"

namespace {

// Rounded to 3 decimals, as the runner's own fields are, so that a script compares 936 with 936.
engine::Value number(double value) {
    const double rounded = std::round(value * 1000) / 1000;
    // Rounding -0.0004 gives -0.0, which compares equal to 0 and is replaced by a plain 0.
    return rounded == 0 ? 0.0 : rounded;
}

engine::Value colorOf(const engine::Color4B& color) {
    // The vector of int widens the colour bytes, so they are written as numbers in the order red,
    // green, blue, alpha.
    return engine::Value(std::vector<int>{color.r, color.g, color.b, color.a});
}

// What a drawing node holds, read back through what it draws: one line per node, as the sheet draws one
// shape per node.
engine::Value drawnShapes(const engine::Node& canvas) {
    engine::Value drawn = engine::Value::array();
    for (engine::Node* child : canvas.getChildren()) {
        auto* node = dynamic_cast<engine::DrawNode*>(child);
        // Children of other types are passed over, so the list can be shorter than the canvas's
        // child list.
        if (!node) continue;
        engine::DrawList list;
        // Draws into a throwaway list with the identity transform, so the radius comes back in the
        // node's own units, unaffected by where the sheet sits or how it is scaled. Nothing
        // reaches the screen.
        node->draw(list, engine::Affine::identity());
        for (const engine::DrawCommand& shape : list.commands()) {
            const char* kind = shape.kind == engine::DrawCommand::Kind::Dot ? "dot" : "segment";
            // One entry reads [tag, kind, radius, opacity]; tag and opacity come from the node,
            // kind and radius from the recorded command. A node that draws nothing adds no entry.
            drawn.push(engine::Value::Array{node->getTag(), kind, number(shape.radius), node->getOpacity()});
        }
    }
    return drawn;
}

// Pairs a control's visibility with one value under a key the caller picks. A null node reads as
// not visible, and the caller has to supply a value that suits that case.
engine::Value visibleWith(const engine::Node* node, const char* key, engine::Value value) {
    engine::Value out = engine::Value::object();
    out.set("visible", node && node->isVisible());
    out.set(key, std::move(value));
    return out;
}

}  // namespace

void MemoInspector::install() {
    engine::Inspector::addField("memo", [] { return state(); });
}

engine::Value MemoInspector::state() {
    MemoManager* memo = MemoManager::getInstance();
    engine::Value out = engine::Value::object();
    out.set("enabled", memo->isEnabled());
    MemoLayer* sheet = memo->getMemoLayer();
    // With no sheet the value is null, while "enabled" is still reported.
    out.set("sheet", sheet ? sheetState(*sheet) : engine::Value());
    return out;
}

engine::Value MemoInspector::sheetState(const MemoLayer& sheet) {
    engine::Value out = engine::Value::object();
    out.set("visible", sheet.isVisible());
    out.set("x", number(sheet.getPositionX()));
    out.set("opacity", sheet.getRoot() ? sheet.getRoot()->getOpacity() : 0);
    // A static flag of GameManager, not a property of this sheet.
    out.set("isTouch", GameManager::isTouch);
    out.set("strokes", sheet.getStrokeCount());
    out.set("drawn", sheet.getCanvas() ? drawnShapes(*sheet.getCanvas()) : engine::Value::array());
    engine::Value pen = engine::Value::object();
    pen.set("width", number(sheet.getPenWidth()));
    pen.set("color", colorOf(sheet.getPenColor().toBytes()));
    out.set("pen", std::move(pen));
    out.set("textMode", sheet.isTextMode());
    engine::EditBox* box = sheet.getEditBox();
    out.set("editing", box && box->isEditing());
    engine::Text* label = sheet.getLabel();
    engine::Value note = visibleWith(label, "text", label ? label->getString() : "");
    // A missing label counts as scale 1, so the height below is that of an empty note, unscaled.
    const float scale = label ? label->getScale() : 1.0f;
    note.set("scale", number(scale));
    // The height the note takes on the sheet: 936 at most, whatever the font measures.
    note.set("height", number(MemoLayer::measureNote(label ? label->getString() : "") * scale));
    out.set("note", std::move(note));
    out.set("box", visibleWith(box, "text", box ? box->getText() : ""));
    engine::Button* done = sheet.getDoneButton();
    out.set("done", visibleWith(done, "opacity", done ? done->getOpacity() : 0));
    engine::Node* trash = sheet.getToolBar() ? sheet.getToolBar()->getChildByName("trash") : nullptr;
    // The cast gives null both for a missing node and for one that is not a widget, so either case
    // reads as false below.
    auto* trashWidget = dynamic_cast<engine::Widget*>(trash);
    out.set("trash", trashWidget && trashWidget->isTouchEnabled());
    return out;
}
