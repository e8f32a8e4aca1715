// bench_bare_window: the floor of the window figures. A bare SDL2 program that opens the window the
// game opens (same size rule, same flags, same renderer choice), clears it, presents once and then
// waits on events until it is closed. Cold start, idle CPU and peak memory of the game are compared
// with this program's in the same run (scripts/bench).
#include <SDL.h>

#include <algorithm>
#include <cmath>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Rect usable{0, 0, 0, 0};
    int width = 360, height = 640;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
        height = std::max(static_cast<int>(usable.h * 0.85), 284);
        width = std::max(static_cast<int>(std::lround(height * 640.0 / 1136.0)), 160);
    }
    SDL_Window* window = SDL_CreateWindow("Candy Forest", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Event event;
    while (SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT) break;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
