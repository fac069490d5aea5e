/*
 * Sends each line to the installed sink, or to standard error while none is set.
 */
#include "platform/base/Log.h"

#include <cstdio>

namespace fb {

namespace {
LogSink& sink() {
    static LogSink s;
    return s;
}
}  // namespace

void logLine(std::string_view line) {
    if (sink()) {
        sink()(line);
        return;
    }
    // A string_view may lack a terminating zero, hence the explicit length.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

LogSink setLogSink(LogSink s) {
    LogSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

}  // namespace fb
