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
    static TextureManager* getInstance();               // starts the preload on creation
    void loadResource(const std::string& file);         // an asynchronous load
    void didLoadResource(engine::Texture* texture);     // completion: counts and logs
    int getLoadedCount() const { return loaded_; }

private:
    TextureManager();
    int loaded_ = 0;
};
