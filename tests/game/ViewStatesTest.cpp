// The screen tells the records' truth: each view below is opened on a fresh disk in each of its states
// (items got and used, conditions complete), drawn offscreen, and held to three rules:
//  - two different states draw different pictures inside the compared node's box (a solved lock never
//    looks like an unsolved one, a character after the trade not like before it);
//  - a live pick-up (a tap at its middle picks it up) draws something;
//  - a drawn pick-up is live.
// Cases that fail today while their view is being redrawn sit in kKnownFailures with the reason; a known
// failure that passes is reported, so the list can shrink. With VIEW_STATES_SHOTS=DIR set, each state's
// frame is written there as a PNG, to be looked at by eye.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CharacterFixture.h"
#include "engine/core/Director.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "game/aids/BonusListLayer.h"

namespace {

using Items = ItemManager;
using Progress = ProgressManager;
using Bonus = BonusListLayer;
using Records = PlayFixture::Records;

struct State {
    const char* name;
    Records records;
    float settle = 0;               // seconds to let the view play out before it is drawn
    const char* sameLookAs = "";    // an earlier state the player need not tell apart from this one
};
struct Pickup {
    const char* node;
    int item;                       // the item, or the gingerbread location, a tap on it gets
};
struct ViewCase {
    const char* view;
    const char* box;                // the node whose box the states must draw differently; "" = the face
    std::vector<State> states;
    std::vector<Pickup> pickups;    // checked in every state (a character's trade goods are not pick-ups)
};

// What the first playthrough has done by the time the hunt starts, as far as these views read it.
Records hunt(std::vector<int> used = {}) {
    Records records{{Items::PIZZA_CUTTER, Items::MATCH_STICK, Items::PIZZA_PEEL},
                    {Items::FORK, Items::MONEY, Items::CARROT, Items::BROOM},
                    {Progress::CANDLES_LIT},
                    true};
    records.used.insert(records.used.end(), used.begin(), used.end());
    return records;
}

// A box behind a code lock: shut and locked, shut over a solved lock (the lid shuts at every opening),
// and opening by itself once just solved.
ViewCase lockedBox(const char* view, Progress::ConditionType unlock, Progress::ConditionType opened,
                   std::vector<Pickup> contents) {
    return {view,
            "open",
            {{"locked", {}},
             {"solved, lid shut", {{}, {}, {unlock, opened}}},
             {"just solved, lid open", {{}, {}, {unlock}}, 1.5f}},
            std::move(contents)};
}

const std::vector<ViewCase>& cases() {
    static const std::vector<ViewCase> list = {
        lockedBox("ToolBox", Progress::TOOL_BOX_UNLOCK, Progress::TOOL_BOX_OPEN, {{"item", Items::ROLLER_WHITE}}),
        lockedBox("TreasureBox", Progress::TREASURE_BOX_UNLOCK, Progress::TREASURE_BOX_OPEN,
                  {{"item", Items::HAMMER}}),
        lockedBox("PostView", Progress::POST_UNLOCK, Progress::POST_OPEN, {{"item", Items::DUMBBELL}}),
        lockedBox("GirlSuitcase", Progress::GIRL_SUITCASE_UNLOCK, Progress::GIRL_SUITCASE_OPEN,
                  {{"item", Items::STRAWBERRY}, {"chocolate", Items::CHOCOLATE}}),
        {"YellowDrawer",
         "",
         {{"locked", {}},
          {"top solved, shut", {{}, {}, {Progress::YELLOW_DRAWER_TOP_UNLOCK, Progress::YELLOW_DRAWER_TOP_OPEN}}},
          {"top just solved, open", {{}, {}, {Progress::YELLOW_DRAWER_TOP_UNLOCK}}, 1.5f}},
         {{"item1", Items::MAGIC}}},
        {"BlueDrawer",
         "",
         {{"locked", {}},
          {"top solved, shut", {{}, {}, {Progress::BLUE_DRAWER_TOP_UNLOCK, Progress::BLUE_DRAWER_TOP_OPEN}}},
          {"top just solved, open", {{}, {}, {Progress::BLUE_DRAWER_TOP_UNLOCK}}, 1.5f}},
         {{"item1", Items::CARROT}}},
        {"Atm",
         "",
         {{"locked", {}},
          {"top solved, shut", {{}, {}, {Progress::ATM_TOP_UNLOCK, Progress::ATM_TOP_OPEN}}},
          {"top just solved, open", {{}, {}, {Progress::ATM_TOP_UNLOCK}}, 1.5f}},
         {{"item1", Items::MONEY}}},
        {"Cage",
         "",
         {{"locked", {}}, {"opened", {{}, {Items::KEY}}}, {"bread taken", {{Items::BREAD}, {Items::KEY}}}},
         {{"bread", Items::BREAD}}},
        {"Cage",
         "",
         {{"hunt: figure waiting", hunt({Items::KEY, Items::BREAD})},
          {"hunt: figure found", hunt({Items::KEY, Items::BREAD, Bonus::LOCATION_CAGE})}},
         {{"bread", Bonus::LOCATION_CAGE}}},
        {"SweetHouseDoor",
         "",
         {{"shut", {}},
          {"girl on the step", {{}, {Items::ROLLER_RED}}},
          {"knob just fitted, opening", {{}, {Items::CANDY}}, 2.5f},
          {"opened before", {{}, {Items::CANDY}, {Progress::SWEET_HOUSE_DOOR_OPEN}}, 0, "knob just fitted, opening"}},
         {}},
        {"Witch",
         "",
         {{"with her broom", {{}, {}, {Progress::CANDLES_LIT}}},
          {"defeated", {{}, {Items::FORK}, {}}},
          {"in the hunt", hunt()},
          {"given the second broom", hunt({Items::BROOM_2, Bonus::LOCATION_WITCH})}},
         {}},
        {"ForkliftWitch",
         "",
         {{"nothing yet", {}},
          {"with the peel", {{}, {}, {Progress::GIRL_SUITCASE_UNLOCK}}},
          {"with her broom", {{}, {Items::BROOM}, {Progress::GIRL_SUITCASE_UNLOCK}}},
          {"gone to the sweet room", {{}, {Items::BROOM}, {Progress::GIRL_SUITCASE_UNLOCK, Progress::CANDLES_LIT}}}},
         {}},
        {"IceMan",
         "",
         {{"first playthrough", {}}, {"in the hunt", hunt()},
          {"figure found", hunt({Bonus::LOCATION_ICE_MAN}), 0, "first playthrough"}},
         {}},
        {"Unicorn", "", {{"first playthrough", {}}, {"in the hunt", hunt()}, {"fed", hunt({Bonus::LOCATION_UNICORN})}}, {}},
        {"UnicornView", "", {{"in the hunt", hunt()}, {"fed", hunt({Bonus::LOCATION_UNICORN})}}, {}},
        {"Giraffe",
         "",
         {{"with the fork", {}}, {"without it", {{Items::FORK}}}, {"in the hunt", hunt()},
          {"figure found", hunt({Bonus::LOCATION_GIRAFFE}), 0, "without it"}},
         {}},
        {"Elephant",
         "",
         {{"with the cutter", {}}, {"without it", {{Items::PIZZA_CUTTER}}}, {"in the hunt", hunt()},
          {"paid twice", hunt({Items::MONEY_2}), 0, "without it"}},
         {}},
        {"FireplaceLookup",
         "smoke",
         {{"over the fire", {}}, {"fire put out", {{}, {Items::WATER}}}},
         {}},
        {"RabbitBasket",
         "",
         {{"hiding by the match", {}}, {"fed", {{}, {Items::CARROT}}}, {"hiding again in the hunt", hunt()},
          {"figure found", hunt({Bonus::LOCATION_RABBIT_BASKET}), 0, "fed"}},
         {}},
    };
    return list;
}

// "View: state: rule" (or "View: a / b: rule" for two states drawn alike), with why it fails today.
const std::map<std::string, std::string> kKnownFailures = {
};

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
        if (const char* folder = std::getenv("VIEW_STATES_SHOTS")) renderer_->saveScreenshot(std::string(folder) + "/" + name + ".png");
    }

    // The pixels inside `node`'s box as it lies on the screen, row by row; the frame is drawn first.
    std::vector<uint32_t> inside(const engine::Node* node) {
        draw();
        const engine::Size size = node->getContentSize();
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        for (engine::Vec2 corner : {engine::Vec2{0, 0}, engine::Vec2{size.width, 0}, engine::Vec2{0, size.height},
                                    engine::Vec2{size.width, size.height}}) {
            const engine::Vec2 p = node->convertToWorldSpace(corner);
            left = std::min(left, p.x), right = std::max(right, p.x);
            bottom = std::min(bottom, p.y), top = std::max(top, p.y);
        }
        std::vector<uint32_t> pixels;
        for (int y = std::max(0, static_cast<int>(height_ - top)); y < std::min(height_, static_cast<int>(height_ - bottom)); ++y) {
            for (int x = std::max(0, static_cast<int>(left)); x < std::min(width_, static_cast<int>(right)); ++x) {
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
    // The view of `c` opened in `state`, settled.
    ObjectLayer* openIn(const ViewCase& c, const State& state) {
        restartWith(state.records);
        ObjectLayer* view = push(c.view);
        if (state.settle > 0) testing_support::advance(state.settle);
        return view;
    }
    engine::Node* boxOf(ObjectLayer* view, const ViewCase& c) {
        return *c.box ? node(view, c.box) : view->faces[0].get();
    }

    // Records a broken rule, unless it is a known failure (then a passing one is reported).
    void check(bool holds, const std::string& key, const std::string& detail) {
        const bool known = kKnownFailures.count(key) > 0;
        if (known && holds) std::cout << "known failure now passes (remove it from kKnownFailures): " << key << "\n";
        if (!known && !holds) ADD_FAILURE() << key << ": " << detail;
    }
};

TEST_F(ViewStatesTest, DifferentStatesDrawDifferentPictures) {
    for (const ViewCase& c : cases()) {
        std::vector<std::vector<uint32_t>> drawn;
        for (const State& state : c.states) {
            ObjectLayer* view = openIn(c, state);
            Frame frame;
            ASSERT_TRUE(frame.ready()) << "no offscreen renderer";
            drawn.push_back(frame.inside(boxOf(view, c)));
            frame.keep(std::string(c.view) + " - " + state.name);
        }
        for (size_t a = 0; a < drawn.size(); ++a) {
            for (size_t b = a + 1; b < drawn.size(); ++b) {
                if (std::string(c.states[b].sameLookAs) == c.states[a].name) continue;
                check(drawn[a] != drawn[b],
                      std::string(c.view) + ": " + c.states[a].name + " / " + c.states[b].name + ": same picture",
                      std::string("both draw the same pixels inside ") + (*c.box ? c.box : "the face"));
            }
        }
    }
}

TEST_F(ViewStatesTest, APickupIsDrawnExactlyWhenATapPicksItUp) {
    int picked = 0;                                     // the rules held somewhere, not vacuously
    for (const ViewCase& c : cases()) {
        for (const Pickup& pickup : c.pickups) {
            for (const State& state : c.states) {
                ObjectLayer* view = openIn(c, state);
                if (isGot(pickup.item)) continue;       // nothing left to pick up in this state
                engine::Node* spot = node(view, pickup.node);
                Frame frame;
                ASSERT_TRUE(frame.ready()) << "no offscreen renderer";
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
                check(!live || drawn, key + " live but not drawn", "a tap on it picks it up, yet nothing shows there");
                check(!drawn || live, key + " drawn but not live", "it shows, yet a tap on its middle picks nothing");
            }
        }
    }
    EXPECT_GE(picked, 9) << "each view's pick-ups are live in its open state";
}

}  // namespace
