// DataFixture: the common ground of the data-layer tests: a fresh writable folder, a resource folder of
// the test's own (or the shipped tables), fresh data singletons, and "restart" for a new process on the
// same disk.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileSystem.h"
#include "game/data/CsvManager.h"
#include "game/data/DataManager.h"
#include "game/data/ProgressManager.h"
#include "support/TestSupport.h"

class DataFixture : public ::testing::Test {
protected:
    // The shipped tables.
    static std::string shippedTables() { return std::string(CF_SOURCE_DIR) + "/res/CsvData/"; }
    // A folder of fixture tables under tests/fixtures/data/.
    static std::string fixtureTables(const std::string& folder) {
        return std::string(CF_SOURCE_DIR) + "/tests/fixtures/data/" + folder + "/";
    }

    void SetUp() override {
        resources = res.path();
        restart();
    }

    void TearDown() override {
        forgetSingletons();
        engine::FileSystem::instance().setFaultHook(nullptr);
        engine::AutoreleasePool::current().drain();
    }

    // Uses `folder` as the resource root from the next restart() on.
    void useResources(const std::string& folder) {
        resources = folder;
        restart();
    }

    // A new process on the same disk: no singletons, no fault hook, settings read again.
    void restart() {
        forgetSingletons();
        testing_support::resetEngine(data.path(), resources);
    }

    static void forgetSingletons() {
        ProgressManager::resetForTests();
        CsvManager::resetForTests();
        DataManager::resetForTests();
        engine::AutoreleasePool::current().drain();
    }

    testing_support::ScratchDir data;   // the writable folder
    testing_support::ScratchDir res;    // a resource folder the test may fill
    std::string resources;
};
