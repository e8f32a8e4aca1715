/*
 * Turns a path into steps, gathers the visible nodes that fit them and picks the one drawn last.
 * The first step searches the whole tree below the root, and each later step narrows the list to
 * direct children of the nodes found so far. Failures come back as an empty list or null, with the
 * reason in the caller's string. No state is kept, so a path is looked up afresh at each call.
 */
#include "desktop/scenario/NodePath.h"

#include <algorithm>
#include <optional>

#include "desktop/scenario/Script.h"
#include "engine/scene/Node.h"

namespace desktop {
namespace {

// One step of a path: a name, or "#N" for a tag.
struct Step {
    std::string name;
    // Set for a "#N" step; matches() then ignores the name, which still holds the raw "#N".
    std::optional<int> tag;

    bool matches(const engine::Node* node) const {
        return tag ? node->getTag() == *tag : node->getName() == name;
    }
};

// "shop/#3" gives two steps, the name "shop" and the tag 3. "", "a/" and "a//b" are refused for
// their empty part, so a successful result holds at least one step, and matches() relies on that
// when it takes front().
std::optional<std::vector<Step>> parseSteps(const std::string& path, std::string* reason) {
    std::vector<Step> steps;
    size_t start = 0;
    while (true) {
        size_t end = path.find('/', start);
        std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part.empty()) {
            *reason = "path '" + path + "' has an empty part";
            return std::nullopt;
        }
        Step step{part, std::nullopt};
        if (part[0] == '#') {
            auto tag = Script::parseInteger(part.substr(1));
            if (!tag) {
                *reason = "path '" + path + "': '" + part + "' is not a tag (#N)";
                return std::nullopt;
            }
            step.tag = static_cast<int>(*tag);
        }
        steps.push_back(step);
        if (end == std::string::npos) return steps;
        start = end + 1;
    }
}

// Visible nodes only: a hidden node hides its whole subtree, so the walk does not go below it.
void collectVisible(engine::Node* node, const Step& step, std::vector<engine::Node*>& into) {
    for (engine::Node* child : node->getChildren()) {
        if (!child->isVisible()) continue;
        if (step.matches(child)) into.push_back(child);
        // Goes on below a node that matched as well, so nested nodes of the same name are all
        // found, the outer one first.
        collectVisible(child, step, into);
    }
}

}  // namespace

std::vector<engine::Node*> NodePath::matches(engine::Node* root, const std::string& path, std::string* reason) {
    std::string ignored;
    if (!reason) reason = &ignored;
    std::vector<engine::Node*> found;
    if (!root) {
        *reason = "no scene is running";
        return found;
    }
    auto steps = parseSteps(path, reason);
    if (!steps) return found;
    if (!root->isVisible()) {
        *reason = "node '" + path + "' not found (the scene is hidden)";
        return found;
    }
    // The search begins with the root's children: the root's own name or tag is not compared.
    collectVisible(root, steps->front(), found);
    for (size_t i = 1; i < steps->size() && !found.empty(); ++i) {
        std::vector<engine::Node*> next;
        for (engine::Node* parent : found) {
            for (engine::Node* child : parent->getChildren()) {
                if (child->isVisible() && (*steps)[i].matches(child)) next.push_back(child);
            }
        }
        found = std::move(next);
    }
    if (found.empty()) *reason = "node '" + path + "' not found (no visible match)";
    return found;
}

engine::Node* NodePath::resolve(engine::Node* root, const std::string& path, std::string* reason) {
    return topmost(root, matches(root, path, reason));
}

engine::Vec2 NodePath::centreOf(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
}

// Nodes of equal global z-order keep their order from the walk. If the walk gives A, B, C with
// z-orders 0, 1, 0, the sorted order is A, C, B, and B wins over C.
engine::Node* NodePath::topmost(engine::Node* root, const std::vector<engine::Node*>& nodes) {
    if (nodes.empty()) return nullptr;
    if (nodes.size() == 1 || !root) return nodes.back();
    // The drawing order that the renderer and the touch dispatch share: the walk of the visible tree,
    // then by global z-order, stable.
    std::vector<const engine::Node*> drawn;
    root->visitVisible([&drawn](engine::Node& node, const engine::Affine&) { drawn.push_back(&node); });
    std::stable_sort(drawn.begin(), drawn.end(), [](const engine::Node* a, const engine::Node* b) {
        return a->getGlobalZOrder() < b->getGlobalZOrder();
    });
    engine::Node* best = nodes.front();
    long bestIndex = -1;
    for (engine::Node* node : nodes) {
        auto at = std::find(drawn.begin(), drawn.end(), node);
        long index = at == drawn.end() ? -1 : static_cast<long>(at - drawn.begin());
        // Starting from -1 and accepting equality makes the last node of the list win when none of
        // them was drawn.
        if (index >= bestIndex) {
            best = node;
            bestIndex = index;
        }
    }
    return best;
}

}  // namespace desktop
