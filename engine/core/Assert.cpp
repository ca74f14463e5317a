#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/AppName.h"

namespace engine {

void AssertFailed(const char* _condition, const std::string& _message, const char* _file, int _line) {
    const std::string& app = AppName::Get();
    std::fprintf(stderr, "%s%sassertion failed: %s (%s) at %s:%d\n", app.c_str(), app.empty() ? "" : " ", _message.c_str(),
                 _condition, _file, _line);
    std::abort();
}

}  // namespace engine
