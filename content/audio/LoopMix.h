#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "content/audio/Synth.h"

namespace content::synth {

// Adds into a loop from a start second, wrapping past its end, so what rings on past the last
// bar lands on the first and the loop has no seam.
class LoopMix {
public:
    LoopMix(std::vector<float>& _loop, double _startSecond) : loop(_loop), at(SamplesFor(_startSecond) % _loop.size()) {}
    void Add(float _value) {
        loop[at] += _value;
        if (++at == loop.size()) at = 0;
    }

private:
    std::vector<float>& loop;
    std::size_t at;
};

// Runs the filter over the loop's last tenth of a second first, so it enters the first sample
// in the state it leaves the last one (it forgets older input within milliseconds).
template <class Process>
void FilterLoop(std::vector<float>& _loop, Process&& _process) {
    const std::size_t warmUp = std::min(_loop.size(), SamplesFor(0.1));
    for (std::size_t i = _loop.size() - warmUp; i < _loop.size(); ++i) _process(_loop[i], i, true);
    for (std::size_t i = 0; i < _loop.size(); ++i) _loop[i] = _process(_loop[i], i, false);
}

}  // namespace content::synth
