#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "engine/core/Random.h"

namespace testing_support {

// How a child run by KillMidWork ended.
struct KilledChild {
    bool reachedReady = false;
    bool killedBySignal = false;
    int exitCode = 0;
};

// Forks a child that runs _work until it is killed. _work calls the ready function it is handed
// once its first unit of work is safely done (a flush, a save); the parent then lets it run on for
// a random moment of up to _maxMicroseconds and kills it with SIGKILL — the crash a torn write
// would come from. _work must never return normally; if it does, the child exits with code 6.
inline KilledChild KillMidWork(const std::function<void(const std::function<void()>& _ready)>& _work,
                               engine::RandomStream& _random, int _maxMicroseconds) {
    KilledChild result;
    int ready[2];
    if (pipe(ready) != 0) return result;
    const pid_t child = fork();
    if (child < 0) return result;
    if (child == 0) {
        close(ready[0]);
        bool told = false;
        _work([&] {
            if (told) return;
            const char byte = 1;
            if (write(ready[1], &byte, 1) != 1) _exit(5);
            told = true;
        });
        _exit(6);
    }
    close(ready[1]);
    pollfd wait{ready[0], POLLIN, 0};
    result.reachedReady = poll(&wait, 1, 5000) == 1;
    if (result.reachedReady) usleep(static_cast<useconds_t>(_random.Range(0, _maxMicroseconds)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    result.killedBySignal = WIFSIGNALED(status);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
    return result;
}

// Forks a child that runs _work (as KillMidWork does), runs _beside in this process once the child
// is ready, then kills the child with SIGKILL. False when the child never got ready.
inline bool BesideWorkingChild(const std::function<void(const std::function<void()>& _ready)>& _work,
                               const std::function<void()>& _beside) {
    int ready[2];
    if (pipe(ready) != 0) return false;
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        close(ready[0]);
        bool told = false;
        _work([&] {
            if (told) return;
            const char byte = 1;
            if (write(ready[1], &byte, 1) != 1) _exit(5);
            told = true;
        });
        _exit(6);
    }
    close(ready[1]);
    pollfd wait{ready[0], POLLIN, 0};
    const bool reachedReady = poll(&wait, 1, 5000) == 1;
    if (reachedReady) _beside();
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    return reachedReady;
}

}  // namespace testing_support
