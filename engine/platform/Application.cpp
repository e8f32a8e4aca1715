/*
 * Holds one process-wide pointer to the game's callbacks, stored without taking ownership.
 */
#include "engine/platform/Application.h"

namespace engine {

namespace {
Application* installed = nullptr;
}  // namespace

Application* Application::instance() { return installed; }

void Application::install(Application* app) { installed = app; }

}  // namespace engine
