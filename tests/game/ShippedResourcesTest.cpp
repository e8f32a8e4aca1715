// The shipped resources as the game finds them: by bare name through the 38 folders of the search path of
// the built res/ (committed files and the pictures the build draws from their SVG sources). Every base
// name is found in one folder only, no file lies where the search never looks, and every picture that a
// scene file names (a file, or a frame of a shipped sprite sheet) is there, and every scene file loads
// without a word from the loader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/loader/SceneReader.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/Node.h"
#include "support/TestSupport.h"
#include "game/constants/Constants.h"

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = CF_RES_PARENT;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Placeholders that keep an empty folder in the checkout are not resources.
bool isResource(const fs::directory_entry& entry) {
    return entry.is_regular_file() && entry.path().filename().string()[0] != '.';
}

// Base name → the folders (of the search path) that hold it.
std::map<std::string, std::vector<std::string>> filesByName() {
    std::map<std::string, std::vector<std::string>> found;
    for (const char* folder : Constants::SearchPath::LIST) {
        const fs::path dir = kRoot / folder;
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (isResource(entry)) found[entry.path().filename().string()].push_back(folder);
        }
    }
    return found;
}

std::set<std::string> spriteFrames(const std::map<std::string, std::vector<std::string>>& files) {
    std::set<std::string> frames;
    for (const auto& [name, folders] : files) {
        if (fs::path(name).extension() != ".plist") continue;
        std::optional<engine::Value> sheet = engine::Value::parse(readFile(kRoot / folders.front() / name));
        if (!sheet) continue;
        for (const auto& [frame, box] : (*sheet)["frames"].asObject()) frames.insert(frame);
    }
    return frames;
}

// Every picture name a node tree asks for: button states, images, particle textures.
void picturesOf(const engine::Value& node, std::vector<std::string>* out) {
    for (const char* key : {"image", "pressed", "disabled"}) {
        if (!node[key].asString().empty()) out->push_back(node[key].asString());
    }
    if (!node["particle"]["texture"].asString().empty()) out->push_back(node["particle"]["texture"].asString());
    for (const engine::Value& child : node["children"].asArray()) picturesOf(child, out);
}

}  // namespace

TEST(ShippedResourcesTest, EveryBaseNameIsInOneFolderOnly) {
    const auto files = filesByName();
    ASSERT_FALSE(files.empty()) << "no resources under " << kRoot;
    for (const auto& [name, folders] : files) {
        EXPECT_EQ(folders.size(), 1u) << name << " is in " << folders.front() << " and " << folders.back()
                                      << ": the first folder hides the other";
    }
}

TEST(ShippedResourcesTest, NoFileLiesOutsideTheSearchedFolders) {
    const std::set<std::string> searched(Constants::SearchPath::LIST.begin(), Constants::SearchPath::LIST.end());
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / "res")) {
        if (!isResource(entry)) continue;
        const std::string folder = entry.path().parent_path().lexically_relative(kRoot).generic_string();
        EXPECT_TRUE(searched.count(folder)) << entry.path().lexically_relative(kRoot).generic_string()
                                            << " is never found: its folder is not on the search path";
    }
}

TEST(ShippedResourcesTest, EveryPictureASceneFileNamesIsShipped) {
    const auto files = filesByName();
    const std::set<std::string> frames = spriteFrames(files);
    int sceneFiles = 0;
    for (const auto& [name, folders] : files) {
        if (fs::path(name).extension() != ".csb") continue;
        ++sceneFiles;
        std::string error;
        std::optional<engine::Value> root = engine::Value::parse(readFile(kRoot / folders.front() / name), &error);
        if (!root) {
            ADD_FAILURE() << name << " is not JSON: " << error;
            continue;
        }
        std::vector<std::string> pictures;
        picturesOf(*root, &pictures);
        for (const std::string& picture : pictures) {
            EXPECT_TRUE(files.count(picture) || frames.count(picture)) << name << " names the missing picture " << picture;
        }
    }
    EXPECT_GT(sceneFiles, 0);
}

TEST(ShippedResourcesTest, EverySceneFileLoadsWithoutAComplaint) {
    // The loader names the file in every line it writes (an unknown type or key, a value of the wrong
    // shape), and builds the rest: a content slip would otherwise only show as a log line at run time.
    testing_support::ScratchDir data;
    testing_support::resetEngine(data.path(), kRoot.string() + "/");
    engine::FileSystem::instance().setSearchPaths({Constants::SearchPath::LIST.begin(), Constants::SearchPath::LIST.end()});
    for (const auto& [name, folders] : filesByName()) {
        if (fs::path(name).extension() != ".csb") continue;
        engine::LogBook::takeNew();
        engine::Node* root = engine::SceneReader::load(name);
        EXPECT_NE(root, nullptr) << name;
        for (const std::string& line : engine::LogBook::takeNew()) {
            EXPECT_EQ(line.find(name), std::string::npos) << line;
        }
    }
    testing_support::resetEngine(data.path());
}
