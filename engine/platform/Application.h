// Application: the callbacks a game implements and a host calls (launch, background, foreground, and the
// graphics-context attributes asked for before any window exists).
// Needs: nothing.
#pragma once

namespace engine {

struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

class Application {
public:
    virtual ~Application() = default;

    virtual void initContextAttributes(ContextAttributes& attributes) {}   // before the graphics context
    virtual bool applicationDidFinishLaunching() = 0;                       // start-up; false aborts
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    static Application* instance();                 // the one installed by its host (null before)
    static void install(Application* app);          // hosts only
};

}  // namespace engine
