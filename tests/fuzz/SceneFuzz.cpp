// Fuzz target: the scene-file reader (engine/loader/SceneReader) on any bytes, as the text of a scene
// file. The resource root is an empty folder, so pictures are placeholders and no image is decoded; the
// textures are dropped after each input so that a long run does not grow. In memory but for the
// look-ups of picture names.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "engine/base/Ref.h"
#include "engine/loader/SceneReader.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"

namespace {
std::unique_ptr<fuzz::ScratchFolder> resources;    // removed at exit
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    resources = std::make_unique<fuzz::ScratchFolder>("scene");
    engine::FileSystem::instance().setResourceRoot(resources->path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Node* root = engine::SceneReader::loadFromText(text, "fuzz.csb");
    if (!root) fuzz::fail("SceneReader::loadFromText returned null");
    engine::AutoreleasePool::current().drain();
    engine::TextureCache::instance().removeAll();
    fuzz::forgetLog();
    return 0;
}
