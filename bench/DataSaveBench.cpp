// The cost of progress on disk: a save after one change (an item picked up), a save with nothing
// changed, and a start that loads the three tables and picks the current hint.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/Ref.h"
#include "engine/platform/FileSystem.h"
#include "game/data/CsvData.h"
#include "game/data/CsvManager.h"
#include "game/data/Hint.h"
#include "game/data/ProgressManager.h"

namespace {

// A scratch data folder and the shipped tables as resources.
struct Folders {
    Folders() {
        std::string pattern = (std::filesystem::temp_directory_path() / "cf-bench-XXXXXX").string();
        dir = std::string(mkdtemp(pattern.data())) + "/";
        std::string source = __FILE__;
        engine::FileSystem::instance().setResourceRoot(source.substr(0, source.rfind("/bench/")) + "/res/CsvData");
        engine::FileSystem::instance().setWritableDir(dir);
    }
    ~Folders() {
        ProgressManager::resetForTests();
        CsvManager::resetForTests();
        engine::AutoreleasePool::current().drain();
        std::filesystem::remove_all(dir);
    }
    std::string dir;
};

void loadAll() {
    CsvManager* store = CsvManager::getInstance();
    store->getCsvData("Item.csv");
    store->getCsvData("Condition.csv");
    store->saveAll();
}

void BM_SaveAfterOneChange(benchmark::State& state) {
    Folders folders;
    loadAll();
    CsvData* items = CsvManager::getInstance()->getCsvData("Item.csv");
    int flip = 0;
    for (auto _ : state) {
        items->setValue("1010", "isGet", flip ^= 1);
        benchmark::DoNotOptimize(CsvManager::getInstance()->saveAll());
    }
}
BENCHMARK(BM_SaveAfterOneChange)->Unit(benchmark::kMillisecond);

void BM_SaveWithNothingChanged(benchmark::State& state) {
    Folders folders;
    loadAll();
    for (auto _ : state) benchmark::DoNotOptimize(CsvManager::getInstance()->saveAll());
}
BENCHMARK(BM_SaveWithNothingChanged)->Unit(benchmark::kMicrosecond);

void BM_StartAndPickTheHint(benchmark::State& state) {
    Folders folders;
    loadAll();
    for (auto _ : state) {
        ProgressManager::resetForTests();
        CsvManager::resetForTests();
        benchmark::DoNotOptimize(ProgressManager::getInstance()->getHint()->getHintId());
        engine::AutoreleasePool::current().drain();
    }
}
BENCHMARK(BM_StartAndPickTheHint)->Unit(benchmark::kMillisecond);

}  // namespace
