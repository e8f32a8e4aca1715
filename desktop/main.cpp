// candy-forest: plays the game in a window, or runs a scenario script headless.
#include <cstdio>

int main(int argc, char** argv) {
    std::puts("candy-forest: the hosts are not built yet");
    return 0;
}
