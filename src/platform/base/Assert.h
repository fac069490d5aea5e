// FB_ASSERT(cond, "what went wrong"): stops the program when a caller broke a rule of the
// code (a missing component, a call out of order, an index out of range). It is for
// programmer errors only: bad player data, content or files are handled and reported,
// never asserted. On in every build but an optimised release (CMake option FB_ASSERTS),
// so a test that breaks a rule dies loudly instead of passing over a silent return.
#pragma once

namespace fb {

// Prints the failed condition with its place and message, then aborts.
[[noreturn]] void assertFailed(const char* condition, const char* message, const char* file, int line);

}  // namespace fb

#if FB_ASSERTS
#define FB_ASSERT(cond, message) \
    ((cond) ? static_cast<void>(0) : ::fb::assertFailed(#cond, message, __FILE__, __LINE__))
#else
#define FB_ASSERT(cond, message) static_cast<void>(sizeof(!(cond)))
#endif
