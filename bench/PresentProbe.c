/* libpresent_probe.so: preloaded into a window program by scripts/bench (LD_PRELOAD), it watches
 * SDL_RenderPresent without changing the program:
 *   CF_PROBE_EXIT_AT=N       exit (status 0) right after the N-th present: the cold start's end
 *   CF_PROBE_COUNT_FILE=F    after every present, F holds the number of presents so far
 * Each present is passed on to SDL first. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

typedef struct SDL_Renderer SDL_Renderer;

static long presents;

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*real)(SDL_Renderer*);
    if (!real) real = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    ++presents;
    const char* countFile = getenv("CF_PROBE_COUNT_FILE");
    if (countFile) {
        int fd = open(countFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            char text[32];
            int n = snprintf(text, sizeof text, "%ld\n", presents);
            if (write(fd, text, (size_t)n) < 0) {}
            close(fd);
        }
    }
    const char* exitAt = getenv("CF_PROBE_EXIT_AT");
    if (exitAt && presents >= atol(exitAt)) _exit(0);
}
