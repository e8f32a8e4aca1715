// The cost of progress on disk: a save after one change (an item picked up), a save with nothing
// changed, a settings change, and a start that loads the three tables and picks the current hint.
// The floor of each save: one durable atomic replace (write a temporary file, fsync it, rename it over
// the old one, fsync the folder) of a file the size of the one the save writes, in plain POSIX calls.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/Ref.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Settings.h"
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

// One durable atomic replace of `path` with `bytes`.
void replaceDurably(const std::string& folder, const std::string& path, const std::string& bytes) {
    const std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0)
        std::abort();
    ::close(fd);
    if (::rename(temp.c_str(), path.c_str()) != 0) std::abort();
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(dir);
    ::close(dir);
}

void replaceLike(benchmark::State& state, const std::string& name) {
    Folders folders;
    loadAll();
    engine::Settings::instance().setInt("bench", 1);
    const std::string path = folders.dir + name;
    const std::string bytes(std::filesystem::file_size(path), 'x');
    state.counters["bytes"] = static_cast<double>(bytes.size());
    for (auto _ : state) replaceDurably(folders.dir, folders.dir + "floor", bytes);
}

void BM_DurableReplaceLikeItemTable(benchmark::State& state) { replaceLike(state, "Item.csv"); }
BENCHMARK(BM_DurableReplaceLikeItemTable)->Unit(benchmark::kMillisecond);

void BM_DurableReplaceLikeSettings(benchmark::State& state) { replaceLike(state, "settings.json"); }
BENCHMARK(BM_DurableReplaceLikeSettings)->Unit(benchmark::kMillisecond);

void BM_SettingsChange(benchmark::State& state) {
    Folders folders;
    engine::Settings::instance().load();
    int flip = 0;
    for (auto _ : state) engine::Settings::instance().setInt("bench", flip ^= 1);
}
BENCHMARK(BM_SettingsChange)->Unit(benchmark::kMillisecond);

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
