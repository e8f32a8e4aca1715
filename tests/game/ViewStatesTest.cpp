// The screen tells the records' truth: each view is opened on a fresh disk in each of its states
// (ViewStateCases.h and ViewStateLocks.h: the records, the run's inputs, the taps of the opening), drawn
// offscreen, and held to four rules:
//  - two different states draw different pictures inside the compared node's box (a solved lock never
//    looks like an unsolved one, a character after the trade not like before it);
//  - a live pick-up (a tap at its middle picks it up) draws something;
//  - a drawn pick-up is live;
//  - a thing drawn where it cannot be taken leads, when tapped, to the view where it can.
// Cases that fail today while their view is being redrawn sit in kKnownFailures with the reason; a known
// failure that passes is reported, so the list can shrink. With VIEW_STATES_SHOTS=DIR set, each state's
// frame is written there as a PNG, to be looked at by eye.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CharacterFixture.h"
#include "ViewStateCases.h"
#include "ViewStateLocks.h"
#include "engine/core/Director.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "game/data/Condition.h"
#include "game/data/ProgressManager.h"

namespace {

using namespace view_states;

const std::vector<ViewCase>& cases() {
    static const std::vector<ViewCase> list = [] {
        std::vector<ViewCase> all;
        for (auto group : {boxesAndCharacters, devices, furniture, codeLocks, places, hub}) {
            for (ViewCase& c : group()) all.push_back(std::move(c));
        }
        return all;
    }();
    return list;
}

// "View: state: rule" (or "View: a / b: rule" for two states drawn alike), with why it fails today.
const std::map<std::string, std::string> kKnownFailures = {};

// The view's pixels of one frame, drawn as the screen would show it.
class Frame {
public:
    Frame() {
        const engine::Size design = engine::Director::instance().getDesignSize();
        width_ = static_cast<int>(design.width);
        height_ = static_cast<int>(design.height);
        renderer_ = engine::SdlRenderer::createOffscreen(width_, height_);
    }
    bool ready() const { return renderer_ != nullptr; }
    // The last frame drawn as DIR/name.png when VIEW_STATES_SHOTS=DIR is set.
    void keep(const std::string& name) const {
        if (const char* folder = std::getenv("VIEW_STATES_SHOTS"))
            renderer_->saveScreenshot(std::string(folder) + "/" + name + ".png");
    }

    // The pixels inside `node`'s box as it lies on the screen, row by row; the frame is drawn first.
    std::vector<uint32_t> inside(const engine::Node* node) {
        draw();
        const engine::Size size = node->getContentSize();
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        for (engine::Vec2 corner : {engine::Vec2{0, 0}, engine::Vec2{size.width, 0},
                                    engine::Vec2{0, size.height}, engine::Vec2{size.width, size.height}}) {
            const engine::Vec2 p = node->convertToWorldSpace(corner);
            left = std::min(left, p.x), right = std::max(right, p.x);
            bottom = std::min(bottom, p.y), top = std::max(top, p.y);
        }
        std::vector<uint32_t> pixels;
        for (int y = std::max(0, static_cast<int>(height_ - top));
             y < std::min(height_, static_cast<int>(height_ - bottom)); ++y) {
            for (int x = std::max(0, static_cast<int>(left)); x < std::min(width_, static_cast<int>(right));
                 ++x) {
                const engine::Color4B c = renderer_->pixelAt(x, y);
                pixels.push_back(uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a);
            }
        }
        return pixels;
    }

private:
    void draw() {
        auto& director = engine::Director::instance();
        engine::Renderer* previous = director.getRenderer();
        director.setRenderer(renderer_.get());
        director.drawFrame();
        director.setRenderer(previous);
    }

    int width_ = 0, height_ = 0;
    std::unique_ptr<engine::SdlRenderer> renderer_;
};

class ViewStatesTest : public CharacterFixture {
protected:
    // The view of `c` opened in `state`, settled. A fresh disk with the state's records is set up unless
    // the running play scene was started on the same records, nothing has changed them since and nothing
    // of the last state lingers (a block, hidden buttons, a finger down): then its views are popped and the
    // view opens on it again.
    ObjectLayer* openIn(const ViewCase& c, const State& state) {
        const bool idle = !touchDown_ && !blocked() && !buttonsHidden();
        if (restartedWith_ && same(*restartedWith_, state.records) && idle && saved() == afterRestart_) {
            while (game->getStack().size() > 1) game->removeObjectLayer();
        } else {
            restartWith(state.records);
            restartedWith_ = state.records;
            afterRestart_ = saved();
            touchDown_ = false;
        }
        ViewCatalog::resetRunInputs();
        if (state.run) state.run();
        ObjectLayer* view = push(c.view);
        for (int turn = 0; turn < c.face; ++turn) {
            view->switchThePoint(ObjectLayer::RIGHT);
            testing_support::advance(kTapGap);
        }
        if (c.warmUp > 0) testing_support::advance(c.warmUp);
        for (const Tap& tap : state.taps) {
            testing_support::advance(kTapGap);
            if (tap.holding) hold(tap.holding);
            if (tap.release) {
                tapTarget(view, tap.node);
            } else {
                touches().touchBegan(centre(widget(view, tap.node)));
                touchDown_ = true;
                testing_support::frames(1);
            }
        }
        if (state.settle > 0) testing_support::advance(state.settle);
        return view;
    }
    static constexpr double kTapGap = 1.0;  // longer than any block a tap lays

    // What the records hold now: items got and used, conditions complete.
    struct Saved {
        Snapshot items;
        std::vector<bool> conditions;  // complete or not, in the table's order
        bool operator==(const Saved& other) const = default;
    };
    static Saved saved() {
        Saved now{snapshot(), {}};
        for (const auto& condition : ProgressManager::getInstance()->getConditions()) {
            now.conditions.push_back(condition->isComplate());
        }
        return now;
    }
    static bool same(const Records& a, const Records& b) {
        return a.got == b.got && a.used == b.used && a.conditions == b.conditions && a.hunt == b.hunt;
    }
    std::optional<Records> restartedWith_;
    Saved afterRestart_;
    bool touchDown_ = false;  // a tap of the last state keeps its finger down
    engine::Node* boxOf(ObjectLayer* view, const ViewCase& c) {
        return c.box.empty() ? view->faces[c.face].get() : node(view, c.box);
    }

    // Records a broken rule, unless it is a known failure (then a passing one is reported).
    void check(bool holds, const std::string& key, const std::string& detail) {
        const bool known = kKnownFailures.count(key) > 0;
        if (known && holds)
            std::cout << "known failure now passes (remove it from kKnownFailures): " << key << "\n";
        if (!known && !holds) ADD_FAILURE() << key << ": " << detail;
    }
};

TEST_F(ViewStatesTest, DifferentStatesDrawDifferentPictures) {
    Frame frame;
    ASSERT_TRUE(frame.ready()) << "no offscreen renderer";
    for (const ViewCase& c : cases()) {
        std::vector<std::vector<uint32_t>> drawn;
        for (const State& state : c.states) {
            ObjectLayer* view = openIn(c, state);
            drawn.push_back(frame.inside(boxOf(view, c)));
            frame.keep(std::string(c.view) + " - " + state.name);
        }
        for (size_t a = 0; a < drawn.size(); ++a) {
            for (size_t b = a + 1; b < drawn.size(); ++b) {
                if (std::string(c.states[b].sameLookAs) == c.states[a].name) continue;
                check(
                    drawn[a] != drawn[b],
                    std::string(c.view) + ": " + c.states[a].name + " / " + c.states[b].name +
                        ": same picture",
                    "both draw the same pixels inside " + (c.box.empty() ? std::string("the face") : c.box));
            }
        }
    }
}

TEST_F(ViewStatesTest, APickupIsDrawnExactlyWhenATapPicksItUp) {
    int picked = 0;  // the rules held somewhere, not vacuously
    Frame frame;
    ASSERT_TRUE(frame.ready()) << "no offscreen renderer";
    for (const ViewCase& c : cases()) {
        for (const State& state : c.states) {
            for (const Pickup& pickup : c.pickups) {
                const auto& got = state.records.got;
                if (std::find(got.begin(), got.end(), pickup.item) != got.end()) continue;
                ObjectLayer* view = openIn(c, state);
                if (isGot(pickup.item)) continue;  // nothing left to pick up in this state
                engine::Node* spot = node(view, pickup.node);
                const auto shown = frame.inside(spot);
                const bool visible = spot->isVisible();
                spot->setVisible(false);
                const bool drawn = frame.inside(spot) != shown;
                spot->setVisible(visible);
                tapNode(spot);
                testing_support::advance(2.0);
                const bool live = isGot(pickup.item);
                picked += live;
                const std::string key = std::string(c.view) + ": " + state.name + ": " + pickup.node;
                check(!live || drawn, key + " live but not drawn",
                      "a tap on it picks it up, yet nothing shows there");
                check(!drawn || live, key + " drawn but not live",
                      "it shows, yet a tap on its middle picks nothing");
            }
        }
    }
    EXPECT_GE(picked, 9) << "each view's pick-ups are live in its open state";
}

TEST_F(ViewStatesTest, ADrawnThingThatCannotBeTakenLeadsToWhereItCan) {
    for (const Scenery& thing : scenery()) {
        restartWith(thing.records);
        ObjectLayer* view = push(thing.view);
        engine::Node* picture = node(view, thing.node);
        const std::string key = std::string(thing.view) + ": " + thing.node;
        if (!picture->isVisible()) {
            ADD_FAILURE() << key << ": not drawn in the state the table gives";
            continue;
        }
        tapNode(picture);
        testing_support::advance(1.0);
        const std::vector<std::string> views = viewNames(game);
        check(!views.empty() && views.back() == thing.opens, key + " leads nowhere",
              "a tap on it opens " + (views.empty() ? std::string("nothing") : views.back()) + ", not " +
                  thing.opens);
    }
}

}  // namespace
