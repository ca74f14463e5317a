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

using ChildWork = std::function<void(const std::function<void()>& _ready)>;

// Forks a child that runs _work until it is killed. _work calls the ready function it is handed
// once its first unit of work is safely done (a flush, a save); the parent then runs _whileReady
// and kills the child with SIGKILL — the crash a torn write would come from. _work must never
// return normally; if it does, the child exits with code 6.
inline KilledChild KillWhenReady(const ChildWork& _work, const std::function<void()>& _whileReady) {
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
    // Generous: only a stuck child takes this long, while a sanitizer build on a busy machine may
    // need many seconds to play its way to the ready point (a child that dies early ends the
    // wait at once).
    constexpr int ReadyTimeoutMilliseconds = 60'000;
    result.reachedReady = poll(&wait, 1, ReadyTimeoutMilliseconds) == 1;
    if (result.reachedReady) _whileReady();
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    result.killedBySignal = WIFSIGNALED(status);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
    return result;
}

// Kills the working child a random moment of up to _maxMicroseconds after it is ready.
inline KilledChild KillMidWork(const ChildWork& _work, engine::RandomStream& _random, int _maxMicroseconds) {
    return KillWhenReady(_work, [&] { usleep(static_cast<useconds_t>(_random.Range(0, _maxMicroseconds))); });
}

// Runs _beside in this process once the working child is ready, then kills the child. False when
// the child never got ready.
inline bool BesideWorkingChild(const ChildWork& _work, const std::function<void()>& _beside) {
    return KillWhenReady(_work, _beside).reachedReady;
}

}  // namespace testing_support
