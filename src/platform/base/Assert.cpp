#include "platform/base/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace fb {

void assertFailed(const char* condition, const char* message, const char* file, int line) {
    // Straight to standard error: a log sink a test installed must not swallow it.
    std::fprintf(stderr, "%s:%d: assertion failed: %s (%s)\n", file, line, message, condition);
    std::fflush(stderr);
    std::abort();
}

}  // namespace fb
