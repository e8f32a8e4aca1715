// The view catalogue: every registered view builds on a play scene from its own scene file, under its
// class name, with every node its code looks up present in that file; every view class of the sources
// that has a scene file is listed; the entries carry the run-state resets of the views that keep one.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "PlayFixture.h"
#include "game/rooms/RoomResets.h"
#include "game/rooms/furniture/Corn.h"
#include "game/rooms/locks/ToolBoxInput.h"

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = CF_SOURCE_DIR;

std::string readAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every class of game/ that derives from ObjectLayer, directly or through a helper base, read from the
// headers' `class X : public Y` lines.
std::set<std::string> viewClassesInSources() {
    std::map<std::string, std::string> baseOf;
    const std::regex declaration(R"(\bclass\s+(\w+)\s*(?:final\s*)?:\s*public\s+(\w+))");
    for (const auto& file : fs::recursive_directory_iterator(kRoot / "game")) {
        if (file.path().extension() != ".h") continue;
        const std::string text = readAll(file.path());
        for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it) {
            baseOf[(*it)[1]] = (*it)[2];
        }
    }
    std::set<std::string> views;
    for (const auto& [name, base] : baseOf) {
        std::string up = base;
        for (int depth = 0; depth < 10 && up != "ObjectLayer" && baseOf.count(up); ++depth) up = baseOf[up];
        if (up == "ObjectLayer") views.insert(name);
    }
    return views;
}

// The base names of the shipped scene files under `folder` of res/ ("HomeLayer" for HomeLayer.csb).
std::set<std::string> sceneFilesUnder(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& file : fs::recursive_directory_iterator(kRoot / "res" / folder)) {
        if (file.path().extension() == ".csb") names.insert(file.path().stem().string());
    }
    return names;
}

// Lines of the look-ups that found no node (or one of another kind).
bool isLookupFault(const std::string& line) {
    return line.find("missing node") != std::string::npos || line.find("not of the kind") != std::string::npos;
}

}  // namespace

class ViewCatalogTest : public PlayFixture {};

TEST_F(ViewCatalogTest, EveryViewBuildsUnderItsNameWithEveryNodeItLooksUp) {
    ASSERT_FALSE(ViewCatalog::entries().empty());
    for (const ViewCatalog::Entry& entry : ViewCatalog::entries()) {
        SCOPED_TRACE(entry.name);
        restartPlay();
        GameScene* game = runReturningGame();
        engine::LogBook::takeNew();

        ObjectLayer* view = ViewCatalog::create(entry.name);
        ASSERT_NE(view, nullptr) << "its init failed";
        game->addObjectLayer(view);
        testing_support::frames(2);
        EXPECT_EQ(GameInspector::className(*view), entry.name);
        EXPECT_EQ(view->getSceneFileName(), std::string(entry.name) + ".csb");
        EXPECT_FALSE(view->faces.empty());
        // A view's box is one screen's width of the play area, 640 x 736; the hub's holds its four walls.
        const bool hub = std::string(entry.name) == "HomeLayer";
        EXPECT_EQ(view->getPosition(), engine::Vec2(0, 0));
        EXPECT_EQ(view->getContentSize(), engine::Size(hub ? 2560 : 640, 736));
        for (const std::string& line : engine::LogBook::takeNew()) EXPECT_FALSE(isLookupFault(line)) << line;
    }
}

TEST_F(ViewCatalogTest, NamesAreUniqueAndUnknownNamesGiveNothing) {
    std::set<std::string> names;
    for (const ViewCatalog::Entry& entry : ViewCatalog::entries()) {
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name << " is listed twice";
        EXPECT_EQ(ViewCatalog::find(entry.name), &entry);
    }
    EXPECT_EQ(ViewCatalog::find("NoSuchView"), nullptr);
    EXPECT_EQ(ViewCatalog::create("NoSuchView"), nullptr);
    EXPECT_EQ(ViewCatalog::find("homelayer"), nullptr) << "names are exact";
}

TEST_F(ViewCatalogTest, EveryViewClassWithASceneFileIsListed) {
    const std::set<std::string> views = viewClassesInSources();
    ASSERT_GT(views.size(), 70u) << "the scan of game/'s headers found too few view classes";
    const std::set<std::string> sceneFiles = sceneFilesUnder("");
    for (const std::string& view : views) {
        if (!sceneFiles.count(view)) continue;                  // a helper base such as CodeLock
        EXPECT_NE(ViewCatalog::find(view), nullptr)
            << view << " has a scene file but no line in game/rooms/ViewCatalog.cpp";
    }
    // Every scene file of the views' folder belongs to a listed view, however its class is declared.
    for (const std::string& name : sceneFilesUnder("ObjectLayers")) {
        EXPECT_NE(ViewCatalog::find(name), nullptr) << "res/ObjectLayers has " << name << ".csb but no view lists it";
    }
}

TEST_F(ViewCatalogTest, TheCodeLocksAndTheCornStandCarryTheirResetsInCatalogueOrder) {
    const std::vector<std::string> expected = {
        "GirlSuitcaseInput", "ToolBoxInput", "TreasureBoxInput", "YellowDrawerInputCenter",
        "YellowDrawerInputBottom", "AtmInputTop", "AtmInputBottom", "StreetPhoneInput",
        "BlueDrawerInputTop", "BlueDrawerInputCenter", "BlueDrawerInputBottom", "Corn",
    };
    std::vector<std::string> withReset;
    for (const ViewCatalog::Entry& entry : ViewCatalog::entries()) {
        if (entry.reset) withReset.push_back(entry.name);
    }
    EXPECT_EQ(withReset, expected);

    Corn::currentScrewFlgs[0] = Corn::currentScrewFlgs[1] = false;
    ToolBoxInput::currentBarList = {1, 2, 3, 4};
    RoomResets::restoreAll();
    EXPECT_TRUE(Corn::currentScrewFlgs[0] && Corn::currentScrewFlgs[1]);
    EXPECT_EQ(ToolBoxInput::currentBarList, std::vector<int>(4, 0));
}
