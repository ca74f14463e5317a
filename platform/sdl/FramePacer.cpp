#include "platform/sdl/FramePacer.h"

namespace platform {

double FramePacer::Wait(double _now, double _frameSeconds) {
    due = due < 0.0 ? _now + _frameSeconds : due + _frameSeconds;
    if (due < _now - _frameSeconds) due = _now;
    return due > _now ? due - _now : 0.0;
}

}  // namespace platform
