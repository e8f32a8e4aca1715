/* libbench_probe.so: preloaded into a program by scripts/bench (LD_PRELOAD), it watches without changing
 * what the program does:
 *   CF_PROBE_EXIT_AT=N       exit (status 0) right after the N-th SDL_RenderPresent: the cold start's end
 *   CF_PROBE_COUNT_FILE=F    after every present, F holds the number of presents so far
 *   CF_PROBE_FSYNC_FILE=F    at exit, F holds the number of fsync and fdatasync calls made
 * Each call is passed on first. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

typedef struct SDL_Renderer SDL_Renderer;

static long presents;
static long syncs;

static void writeNumber(const char* file, long n) {
    int fd = open(file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    char text[32];
    int length = snprintf(text, sizeof text, "%ld\n", n);
    if (write(fd, text, (size_t)length) < 0) {
        /* nothing to do: the figure is missing and scripts/bench says so */
    }
    close(fd);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*real)(SDL_Renderer*);
    if (!real) real = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    ++presents;
    const char* countFile = getenv("CF_PROBE_COUNT_FILE");
    if (countFile) writeNumber(countFile, presents);
    const char* exitAt = getenv("CF_PROBE_EXIT_AT");
    if (exitAt && presents >= atol(exitAt)) _exit(0);
}

int fsync(int fd) {
    static int (*real)(int);
    if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
    ++syncs;
    return real(fd);
}

int fdatasync(int fd) {
    static int (*real)(int);
    if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
    ++syncs;
    return real(fd);
}

__attribute__((destructor)) static void reportSyncs(void) {
    const char* file = getenv("CF_PROBE_FSYNC_FILE");
    if (file) writeNumber(file, syncs);
}
