// DemoScript: the scenario script that `candy-forest --demo` runs, compiled in from desktop/demo.scn.
// Needs: nothing (the build turns the script file into a string).
#pragma once

namespace desktop {

// The text of the built-in demo script.
const char* demoScript();

}  // namespace desktop
