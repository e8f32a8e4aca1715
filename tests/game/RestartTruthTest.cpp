// A restart or a re-opened view changes nothing the player sees. The walkthrough and the hunt are
// replayed step by step, the game closed and opened again on the same data folder after each step.
// After a sampled step every view of the catalogue is built on the play scene and dumped (shown,
// touchable, opacity, text, picture and place of every named node) in the running game, again there
// after another view over it was popped, and after the restart; so is the hub the player stands in,
// the one view that has lived through the step's taps. Within a sampled step, before each touch the view on top is held to the same view
// opened anew over it, and to itself once that one is gone (its refresh after a pop). A difference
// fails, naming the view, the step and the node, unless one of the game's reset rules (kResetRules)
// explains it; so do records that a view's opening changes otherwise after the restart than before.
//
// Off the scripts' way, seeded random taps (as the soft-lock explorer makes them) from a few states of
// both scripts get the same checks after every tap, and every view a restart where they led.
//
// The sample covers steps right after a lock is solved, a trade is made or the magic hand reaches
// something, over both scripts; RESTART_TRUTH_STEPS=all compares around every step and taps longer
// from more states instead (scripts/restart-truth).
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "WalkthroughFixture.h"
#include "desktop/scenario/StateDump.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace {

namespace fs = std::filesystem;

constexpr double kSettle = 3.0;     // a view's own opening plays out: a lid or a drawer opening by itself

// What the player can tell of one named node.
struct Look {
    bool shown = false;             // it and every node above it in the view are visible
    int opacity = 0;                // as drawn: its own times that of the ancestors it takes it from
    bool touch = false;
    std::string text;
    std::string picture;            // what an image, a button or a sprite draws
    std::string place;              // position, rotation and scale, as the dump rounds them
    bool operator==(const Look&) const = default;

    // As far as the player can tell: what is not drawn has no opacity, text or picture to see, and
    // what is neither drawn nor touchable has no place either.
    Look seen() const {
        const bool drawn = shown && opacity > 0;
        Look look{drawn, drawn ? opacity : 0, shown && touch, "", "", ""};
        if (drawn) look.text = text, look.picture = picture;
        if (drawn || look.touch) look.place = place;
        return look;
    }
};
using Seen = std::optional<Look>;               // absent: the node is not there
bool looksAlike(const Seen& a, const Seen& b) {
    const Look none;
    return (a ? a->seen() : none) == (b ? b->seen() : none);
}
using Dump = std::map<std::string, Look>;       // by the node's path of names below the view
using Dumps = std::map<std::string, Dump>;      // by view class

std::string describe(const Seen& look) {
    if (!look) return "(absent)";
    std::string text = look->shown ? "shown" : "hidden";
    text += ", opacity " + std::to_string(look->opacity) + (look->touch ? ", touchable" : ", not touchable");
    if (!look->text.empty()) text += ", \"" + look->text + "\"";
    if (!look->picture.empty()) text += ", " + look->picture;
    return text + ", at " + look->place;
}

// How the view came to be drawn again.
enum class Again { RESTARTED, REOPENED, BACK_ON_TOP };
const char* againName(Again again) {
    switch (again) {
    case Again::RESTARTED: return "after the restart";
    case Again::REOPENED: return "opened again";
    case Again::BACK_ON_TOP: return "back on top";
    }
    return "";
}

// One node that looks otherwise the second time.
struct Difference {
    Again again;
    std::string view, node;         // node: its path below the view
    Seen before, after;
    Seen reset;                     // after a restart: the running game's view with its run-kept input put back
    // The node is one of `names` on the view's face, or lies inside one.
    bool at(const std::vector<const char*>& names) const {
        const size_t face = node.find("/front/");
        if (face == std::string::npos) return false;
        const std::string onFace = node.substr(face + 7);
        return std::any_of(names.begin(), names.end(), [&onFace](const std::string& name) {
            return onFace == name || onFace.rfind(name + "/", 0) == 0;
        });
    }
    // Both there and alike but for `field`.
    template <class T>
    bool onlyIn(T Look::*field) const {
        if (!before || !after) return false;
        Look moved = *after;
        moved.*field = (*before).*field;
        return moved == *before;
    }
};

// What every opening of its view shows in its first state: lids, drawers, doors and covers shut (the
// items inside hidden with them, the knob back on the shut door), the scale's reading at 0, the keypad's
// entry cleared, the pot's lid back on until the oil is taken, no donut counted. The player opens, turns,
// types or counts again.
const std::map<std::string, std::vector<const char*>> kFirstLookAtOpening = {
    {"PostView", {"open", "item"}},
    {"GirlSuitcase", {"open", "item", "chocolate"}},
    {"ToolBox", {"open", "item"}},
    {"TreasureBox", {"open", "item"}},
    {"YellowDrawer", {"1", "2", "3", "item1", "item2", "item3"}},
    {"BlueDrawer", {"1", "2", "3", "item1", "item2", "item3"}},
    {"Atm", {"1", "2", "item1", "item2"}},
    {"SweetHouseDoor", {"open", "doorknob"}},
    {"Fireplace", {"open", "xxx/close", "window", "pizza_close", "pizza_open", "hand_close", "hand_open"}},
    {"FireplaceLookup", {"open", "lid", "item", "oleo", "smoke"}},
    {"CornOleo", {"open", "oleo", "bread"}},
    {"StreetSuitcase", {"open"}},
    {"Scale", {"0", "1", "2", "needle"}},
    {"AtmInputTop", {"label"}},
    {"Donuts", {"1", "2", "3", "4", "5"}},
};

// What may look otherwise the second time, and why. A difference that none explains is a fault.
struct ResetRule {
    const char* name;
    const char* reason;
    std::function<bool(const Difference&)> explains;
};
const std::vector<ResetRule> kResetRules = {
    {"run-kept input",
     "code locks keep their wheels, bars, keys and dials, and the corn stand its screws, for the program run only",
     [](const Difference& d) { return d.again == Again::RESTARTED && looksAlike(d.after, d.reset); }},
    {"first look at every opening",
     "a view opens with its lids shut, its dial at rest and its entry cleared; what was taken stays taken",
     [](const Difference& d) {
         auto first = kFirstLookAtOpening.find(d.view);
         return d.again != Again::BACK_ON_TOP && first != kFirstLookAtOpening.end() && d.at(first->second);
     }},
    {"lamp show",
     "the vending machine's lamps play their show over and over from each opening; a lamp's glow is a moment of it",
     [](const Difference& d) {
         return (d.view == "VendingMachine" || d.view == "VendingMachineEx") &&
                d.at({"1/1", "1/2", "1/3", "2/1", "2/2", "2/3", "3/1", "3/2", "3/3"}) && d.onlyIn(&Look::opacity);
     }},
    {"the rabbit's close look",
     "the fed rabbit is seen close up until the player leaves; her view opens at its usual distance",
     [](const Difference& d) {
         return d.again == Again::REOPENED && d.view == "RabbitBasket" && d.node == "RabbitBasket/front" &&
                d.onlyIn(&Look::place);
     }},
};

bool explained(const Difference& d) {
    return std::any_of(kResetRules.begin(), kResetRules.end(), [&d](const ResetRule& rule) { return rule.explains(d); });
}

// Every node of `view` that looks otherwise in `after` than in `before` and that no rule explains.
std::vector<Difference> unexplained(Again again, const std::string& view, const Dump& before, const Dump& after,
                                    const Dump* reset = nullptr) {
    std::set<std::string> nodes;
    for (const Dump* dump : {&before, &after}) {
        for (const auto& [node, look] : *dump) nodes.insert(node);
    }
    auto lookIn = [](const Dump* dump, const std::string& node) -> Seen {
        if (!dump) return std::nullopt;
        auto found = dump->find(node);
        return found == dump->end() ? std::nullopt : Seen(found->second);
    };
    std::vector<Difference> found;
    for (const std::string& node : nodes) {
        Difference d{again, view, node, lookIn(&before, node), lookIn(&after, node), lookIn(reset, node)};
        if (!looksAlike(d.before, d.after) && !explained(d)) found.push_back(d);
    }
    return found;
}

// The hub the player stands in (not a new one), the one view that lives through the steps' taps.
const std::string kPlayersHub = "the player's own HomeLayer";

const std::set<std::string> kNotBuilt = {
    "Opening", "Ending",            // the story's own screens: they take over the play scene
    "PlayTestView",                 // never opened by the game
};

// The sampled steps, by the hint current before them (the step that completes that hint's record):
// the dumps follow the step.
const std::set<int> kWalkthroughSample = {
    3000,   // the post box's code
    3009,   // the girl's suitcase
    3013,   // the cash machine's lower code
    3019,   // the treasure box
    3025,   // the blue chest's last drawer
    3029,   // the bank card and the cash machine's upper code
    3031,   // the elephant takes the money
    3034,   // the witch on the forklift takes the broom
    3044,   // the magic hand takes the match box from the raised cage
    3045,   // the magic hand takes the photo stick from the branch
    3057,   // the hungry girl takes the bread
};
const std::set<int> kHuntSample = {
    3065,   // the elephant paid again
    3070,   // the witch given the second broom
};

// Where random taps start, each from the state before that hint's step: in scripts/test the first of
// each pair, kRandomTaps from each; with RESTART_TRUTH_STEPS=all the second, kRandomTapsLong from each.
struct RandomStarts {
    std::set<int> sampled, all;
};
const RandomStarts kRandomStarts = {{3000, 3024, 3041, 3060},
                                    {3000, 3006, 3012, 3018, 3024, 3033, 3041, 3044, 3047, 3054, 3060}};
const RandomStarts kHuntRandomStarts = {{3064, 3071}, {3064, 3066, 3069, 3071}};
constexpr int kRandomTaps = 120;
constexpr int kRandomTapsLong = 1000;

bool everyStep() {
    const char* steps = std::getenv("RESTART_TRUTH_STEPS");
    return steps && std::string(steps) == "all";
}

Look lookOf(const engine::Node* node, bool parentShown) {
    const engine::Value state = desktop::StateDump::nodeState(node);
    std::string picture;
    if (const auto* image = dynamic_cast<const engine::ImageView*>(node)) picture = image->getPicture();
    if (const auto* button = dynamic_cast<const engine::Button*>(node)) picture = button->getShownPicture();
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node)) picture = sprite->getPicture();
    const std::string place = state["pos"].dump() + " " + state["rotation"].dump() + " " + state["scale"].dump();
    return {parentShown && node->isVisible(), node->getDisplayedOpacity(), state["touch"].asBool(),
            state["text"].asString(), picture, place};
}

// Every named node below `node`, keyed by the names on its way down; a repeated path gets "#2", "#3".
void collect(const engine::Node* node, const std::string& path, Dump* out, bool shown = true) {
    for (const engine::Node* child : node->getChildren()) {
        std::string childPath = path;
        if (!child->getName().empty()) {
            childPath = path.empty() ? child->getName() : path + "/" + child->getName();
            const std::string plain = childPath;
            for (int n = 2; out->count(childPath); ++n) childPath = plain + "#" + std::to_string(n);
            (*out)[childPath] = lookOf(child, shown);
        }
        collect(child, childPath, out, shown && child->isVisible());
    }
}

}  // namespace

class RestartTruthTest : public WalkthroughFixture {
protected:
    void SetUp() override {
        WalkthroughFixture::SetUp();
        std::string dir = data.path();
        if (!dir.empty() && dir.back() == '/') dir.pop_back();
        saved = dir + "-saved";
        start = dir + "-start";
    }
    void TearDown() override {
        WalkthroughFixture::TearDown();
        fs::remove_all(saved);
        fs::remove_all(start);
    }

    static std::vector<std::string> views() {
        std::vector<std::string> names;
        for (const ViewCatalog::Entry& entry : ViewCatalog::entries()) {
            if (!kNotBuilt.count(entry.name)) names.push_back(entry.name);
        }
        return names;
    }
    static std::vector<std::string> viewsWithRunInput() {
        std::vector<std::string> names;
        for (const ViewCatalog::Entry& entry : ViewCatalog::entries()) {
            if (entry.reset) names.push_back(entry.name);
        }
        return names;
    }
    static std::string records() {
        std::string text;
        using namespace CsvConstants::FileName;
        for (const char* table : {ITEM, CONDITION, HINT}) {
            text += CsvManager::getInstance()->getCsvData(table)->toText();
        }
        return text;
    }

    // What the views showed, and the records after each view was built (a view may change them by
    // being opened: the witch leaves for the sweet room once the player passes the sweet house).
    struct Pass {
        Dumps dumps;
        Dumps refreshed;                        // when asked: each view again after a view over it was popped
        std::vector<std::pair<std::string, std::string>> records;   // view, the records after it
    };
    // Each view built on the play scene as a tap would push it, settled, dumped and taken off again;
    // the views the player stands in stay below.
    Pass dumpViews(const std::string& step, const std::vector<std::string>& names, bool refresh = false) {
        Pass pass;
        // The hub the player stands in, when it shows its front wall with nothing over it, as every start
        // shows it.
        auto* here = SceneManager::getInstance()->currentSceneAs<GameScene>();
        if (here && here->getStack().size() == 1 && here->getTopView()->currentFace == 0) {
            collect(here->getTopView(), "", &pass.dumps[kPlayersHub]);
        }
        for (const std::string& name : names) {
            auto* game = SceneManager::getInstance()->currentSceneAs<GameScene>();
            if (!game) {
                ADD_FAILURE() << step << ": the play scene is gone before " << name << " is built";
                break;
            }
            const size_t below = game->getStack().size();
            engine::RefPtr<ObjectLayer> view(open(game, name));
            testing_support::advance(kSettle);
            collect(view.get(), "", &pass.dumps[name]);
            if (refresh) {
                // Another view over it and gone again: its refresh after a pop.
                open(game, "PlayTestView");
                testing_support::frames(1);
                game->removeObjectLayer();
                settle();
                collect(view.get(), "", &pass.refreshed[name]);
            }
            while (game->getStack().size() > below) game->removeObjectLayer();
            settle();
            pass.records.emplace_back(name, records());
        }
        return pass;
    }

    // The player leaves the game: it saves as it does on going to the background, and the tables are kept.
    void leave(const fs::path& kept) {
        CsvManager::getInstance()->saveAll();
        if (auto* game = SceneManager::getInstance()->currentSceneAs<GameScene>()) game->save();
        fs::remove_all(kept);
        fs::copy(data.path(), kept, fs::copy_options::recursive);
    }
    // ... and opens it again: a new process on the kept tables, the run's own state gone with the old one.
    void reopen(const fs::path& kept) {
        endRun();
        data.clear();
        for (const auto& entry : fs::directory_iterator(kept)) {
            fs::copy(entry.path(), fs::path(data.path()) / entry.path().filename(), fs::copy_options::recursive);
        }
        ViewCatalog::resetRunInputs();
        comeBack();
    }

    // Every view before and after a restart here; each unexplained difference fails.
    void compareAcrossRestart(const std::string& step) {
        leave(saved);
        const Pass before = dumpViews(step, views(), true);
        ViewCatalog::resetRunInputs();
        const Pass inputReset = dumpViews(step, viewsWithRunInput());
        reopen(saved);
        const Pass after = dumpViews(step + ", restarted", views());
        for (size_t i = 0; i < std::min(before.records.size(), after.records.size()); ++i) {
            if (before.records[i] == after.records[i]) continue;
            const std::string& was = before.records[i].second;
            const std::string& is = after.records[i].second;
            ADD_FAILURE() << "after " << step << " the records differ once " << after.records[i].first
                          << " is built; before the restart:\n" << changedLines(is, was) << "after it:\n"
                          << changedLines(was, is);
            break;
        }
        std::vector<std::string> compared = views();
        if (before.dumps.count(kPlayersHub)) compared.push_back(kPlayersHub);
        for (const std::string& view : compared) {
            auto in = [&view](const Pass& pass) {
                static const Dump none;
                auto found = pass.dumps.find(view);
                return found == pass.dumps.end() ? &none : &found->second;
            };
            const Dump* reset = inputReset.dumps.count(view) ? in(inputReset) : nullptr;
            report(step, unexplained(Again::RESTARTED, view, *in(before), *in(after), reset));
            if (auto refreshed = before.refreshed.find(view); refreshed != before.refreshed.end()) {
                report(step, unexplained(Again::BACK_ON_TOP, view, *in(before), refreshed->second));
            }
        }
        reopen(saved);
    }

    // The view the player is about to touch, against the same view opened anew over it and against
    // itself once that one is gone (its refresh after a pop).
    void compareReopened(const std::string& step) {
        testing_support::advance(kSettle);
        auto* game = SceneManager::getInstance()->currentSceneAs<GameScene>();
        if (!game) return;
        engine::RefPtr<ObjectLayer> live(game->getTopView());
        const std::string name = GameInspector::className(*live);
        if (kNotBuilt.count(name)) return;
        Dump shown, reopened, refreshed;
        collect(live.get(), "", &shown);
        const size_t below = game->getStack().size();
        engine::RefPtr<ObjectLayer> view(open(game, name));
        testing_support::advance(kSettle);
        collect(view.get(), "", &reopened);
        while (game->getStack().size() > below) game->removeObjectLayer();
        settle();
        collect(live.get(), "", &refreshed);
        report(step, unexplained(Again::REOPENED, name, shown, reopened));
        report(step, unexplained(Again::BACK_ON_TOP, name, shown, refreshed));
    }
    static void report(const std::string& step, const std::vector<Difference>& differences) {
        for (const Difference& d : differences) {
            ADD_FAILURE() << d.view << " in " << step << ", " << againName(d.again) << ": node " << d.node << " was "
                          << describe(d.before) << ", now " << describe(d.after);
        }
    }

    // The lines of `text` that `other` lacks.
    static std::string changedLines(const std::string& other, const std::string& text) {
        std::set<std::string> known;
        std::istringstream in(other), lines(text);
        std::string line, out;
        while (std::getline(in, line)) known.insert(line);
        while (std::getline(lines, line)) {
            if (!known.count(line)) out += "  " + line + "\n";
        }
        return out;
    }
    // Plays `steps` to the clear scene, restarting after each; compares around the sampled ones.
    void replay(const Steps& steps, const std::set<int>& sample) {
        const bool all = everyStep();
        int compared = 0;
        for (int guard = 0; guard < 200 && !clearSceneIsOn(); ++guard) {
            const int hint = currentHint();
            const std::string step = "the step of hint " + std::to_string(hint);
            if (all || sample.count(hint)) beforeTouch = [this, step] { compareReopened(step); };
            else beforeTouch = nullptr;
            ASSERT_EQ(playStep(steps), "") << "the script itself does not play";
            if (clearSceneIsOn()) break;
            if (all || sample.count(hint)) {
                compareAcrossRestart(step);
                ++compared;
            } else {
                leave(saved);
                reopen(saved);
            }
        }
        EXPECT_TRUE(clearSceneIsOn());
        if (!all) {
            EXPECT_EQ(compared, static_cast<int>(sample.size())) << "every sampled step lies on the script's way";
        }
    }

    // Plays `steps`, restarting after each; from the state before each hint of the starts, seeded random
    // taps, each followed by the checks of the view on top, then every view to a restart; the script
    // goes on from the state before the taps.
    void tapAtRandomAlong(const Steps& steps, const RandomStarts& list) {
        const int taps = everyStep() ? kRandomTapsLong : kRandomTaps;
        const std::set<int>& starts = everyStep() ? list.all : list.sampled;
        int tried = 0;
        for (int guard = 0; guard < 200 && !clearSceneIsOn(); ++guard) {
            const int hint = currentHint();
            if (starts.count(hint)) {
                const std::string from = "random taps from hint " + std::to_string(hint);
                leave(start);
                std::mt19937 random(static_cast<unsigned>(hint));
                for (int i = 0; i < taps && SceneManager::getInstance()->currentSceneAs<GameScene>(); ++i) {
                    const std::string what = randomAction(random);
                    auto* game = SceneManager::getInstance()->currentSceneAs<GameScene>();
                    if (game && game->getStack().size() > 1 && !topOverlay()) compareReopened(from + ", after " + what);
                }
                if (SceneManager::getInstance()->currentSceneAs<GameScene>()) compareAcrossRestart(from);
                reopen(start);
                ++tried;
            }
            ASSERT_EQ(playStep(steps), "") << "the script itself does not play";
            if (!clearSceneIsOn()) {
                leave(saved);
                reopen(saved);
            }
        }
        EXPECT_EQ(tried, static_cast<int>(starts.size())) << "every start lies on the script's way";
    }

    fs::path saved;                             // the tables a restart comes back to
    fs::path start;                             // the tables before random taps
};

TEST_F(RestartTruthTest, TheWalkthroughLooksTheSameAfterEveryRestart) {
    const Steps steps = readSteps("walkthrough.scn");
    ASSERT_FALSE(steps.order.empty());
    comeBack();
    replay(steps, kWalkthroughSample);
}

TEST_F(RestartTruthTest, RandomTapsInTheFirstPlaythroughLeaveNoLookANewViewWouldNotShow) {
    const Steps steps = readSteps("walkthrough.scn");
    ASSERT_FALSE(steps.order.empty());
    comeBack();
    tapAtRandomAlong(steps, kRandomStarts);
}

TEST_F(RestartTruthTest, RandomTapsInTheHuntLeaveNoLookANewViewWouldNotShow) {
    const Steps steps = readSteps("hunt.scn");
    ASSERT_FALSE(steps.order.empty());
    GameInspector::install();
    ASSERT_EQ(runScript(steps.tables), "");
    comeBack();
    tapAtRandomAlong(steps, kHuntRandomStarts);
}

TEST_F(RestartTruthTest, TheHuntLooksTheSameAfterEveryRestart) {
    const Steps steps = readSteps("hunt.scn");
    ASSERT_FALSE(steps.order.empty());
    GameInspector::install();
    ASSERT_EQ(runScript(steps.tables), "");
    comeBack();
    replay(steps, kHuntSample);
}
