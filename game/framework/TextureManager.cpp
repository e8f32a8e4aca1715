#include "game/framework/TextureManager.h"

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "game/constants/CsvConstants.h"
#include "game/data/CsvData.h"

namespace {

TextureManager* instance = nullptr;
// Completions arrive frames later; each carries the generation of the instance that asked, so that a
// completion for a forgotten instance (tests) is dropped instead of counted by its successor.
unsigned generation = 0;

}  // namespace

TextureManager* TextureManager::getInstance() {
    if (!instance) instance = new TextureManager();
    return instance;
}

void TextureManager::resetForTests() {
    delete instance;
    instance = nullptr;
    ++generation;
}

TextureManager::TextureManager() {
    engine::RefPtr<CsvData> list = CsvData::create(CsvConstants::FileName::TEXTURE_LIST);
    if (list) {
        for (const std::string& file : list->getValues(CsvConstants::Keys::TextureList::FILE_NAME)) {
            if (!file.empty()) loadResource(file);
        }
    } else {
        engine::log("TextureManager: %s could not be read; only the sprite sheets are preloaded",
                    CsvConstants::FileName::TEXTURE_LIST);
    }
    loadResource(SHEET_1);
    loadResource(SHEET_2);
}

void TextureManager::loadResource(const std::string& file) {
    ++requested_;
    const unsigned asked = generation;
    engine::TextureCache::instance().addImageAsync(file, [asked](engine::Texture* texture) {
        if (asked == generation && instance) instance->didLoadResource(texture);
    });
}

void TextureManager::didLoadResource(engine::Texture* texture) {
    ++loaded_;
    engine::log("TextureManager: %d loaded", loaded_);
}
