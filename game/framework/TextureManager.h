// TextureManager: warms the texture cache once at start-up from "FileName.csv" and the two sprite sheets,
// counting the loads as they complete.
// Needs: CsvData, engine TextureCache.
#pragma once

#include <string>

namespace engine {
class Texture;
}

class TextureManager {
public:
    static constexpr const char* SHEET_1 = "SpriteSheet11.plist";
    static constexpr const char* SHEET_2 = "SpriteSheet12.plist";

    static TextureManager* getInstance();               // starts the preload on creation
    void loadResource(const std::string& file);         // an asynchronous load
    void didLoadResource(engine::Texture* texture);     // completion: counts and logs
    int getLoadedCount() const { return loaded_; }
    int getRequestedCount() const { return requested_; }   // loads asked for so far

    // --- Tests only -----------------------------------------------------------------------------------
    // Forgets the instance; completions of its loads still under way are dropped.
    static void resetForTests();

private:
    TextureManager();
    int loaded_ = 0;
    int requested_ = 0;
};
