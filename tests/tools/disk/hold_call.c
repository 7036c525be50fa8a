// Holds one call of the disk for a while, as a network disk whose server has gone does, to see whether a frame waits
// for it. Loaded into the game with LD_PRELOAD:
//
//     cc -shared -fPIC -O1 -o hold_call.so tests/tools/disk/hold_call.c -ldl
//     HOLD_CALL=fsync HOLD_PATH=save_0.dat HOLD_SECONDS=12 LD_PRELOAD=./hold_call.so build/release/fizzwick ...
//
// HOLD_CALL is "fsync" or "openat2"; the first such call on a file whose path holds HOLD_PATH, after HOLD_SKIP others
// (0 by default), sleeps HOLD_SECONDS before it goes on. With HOLD_WHOLE=1 the path must end with HOLD_PATH as a whole
// name, so that "master.key" is not "master.key.copy". It writes a line to standard error as it holds and lets go.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdarg.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

static atomic_int seen = 0;

/// Whether the path ends with the name, whole: all of the path, or after a "/".
static int EndsWithName(const char* path, const char* name) {
    const size_t pathLength = strlen(path);
    const size_t nameLength = strlen(name);
    if (nameLength > pathLength || strcmp(path + pathLength - nameLength, name) != 0) {
        return 0;
    }
    return nameLength == pathLength || path[pathLength - nameLength - 1] == '/';
}

static int Wanted(const char* call, const char* path) {
    const char* heldCall = getenv("HOLD_CALL");
    const char* heldPath = getenv("HOLD_PATH");
    const char* whole = getenv("HOLD_WHOLE");
    if (!heldCall || strcmp(heldCall, call) != 0 || !path) {
        return 0;
    }
    if (heldPath && (whole && strcmp(whole, "1") == 0 ? !EndsWithName(path, heldPath) : !strstr(path, heldPath))) {
        return 0;
    }
    const char* skip = getenv("HOLD_SKIP");
    return atomic_fetch_add(&seen, 1) == (skip ? atoi(skip) : 0);
}

static void Hold(const char* call, const char* path) {
    const char* seconds = getenv("HOLD_SECONDS");
    const struct timespec pause = {seconds ? atoi(seconds) : 12, 0};
    fprintf(stderr, "hold_call: holding %s of %s\n", call, path);
    nanosleep(&pause, NULL);
    fprintf(stderr, "hold_call: let go of %s of %s\n", call, path);
}

int fsync(int fd) {
    static int (*real)(int) = NULL;
    if (!real) {
        real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
    }
    char link[64];
    char path[4096] = "";
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    path[length > 0 ? length : 0] = '\0';
    if (Wanted("fsync", path)) {
        Hold("fsync", path);
    }
    return real(fd);
}

int fdatasync(int fd) {
    static int (*real)(int) = NULL;
    if (!real) {
        real = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
    }
    char link[64];
    char path[4096] = "";
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    path[length > 0 ? length : 0] = '\0';
    if (Wanted("fsync", path)) {
        Hold("fsync", path);
    }
    return real(fd);
}

// openat2 has no wrapper in the C library: the game calls it through syscall(). Its path is the name beneath the
// folder that it opens in, which is what HOLD_PATH is matched against.
long syscall(long number, ...) {
    static long (*real)(long, ...) = NULL;
    if (!real) {
        real = (long (*)(long, ...))dlsym(RTLD_NEXT, "syscall");
    }
    va_list arguments;
    va_start(arguments, number);
    long values[6];
    for (int index = 0; index < 6; ++index) {
        values[index] = va_arg(arguments, long);
    }
    va_end(arguments);
    if (number == SYS_openat2 && Wanted("openat2", (const char*)values[1])) {
        Hold("openat2", (const char*)values[1]);
    }
    return real(number, values[0], values[1], values[2], values[3], values[4], values[5]);
}
