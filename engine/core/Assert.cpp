#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void AssertFailed(const char* _condition, const std::string& _message, const char* _file, int _line) {
    std::fprintf(stderr, "skerry assertion failed: %s (%s) at %s:%d\n", _message.c_str(), _condition, _file, _line);
    std::abort();
}

}  // namespace engine
