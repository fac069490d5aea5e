// The engine log: plain lines on standard error, and a sink tests can read.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace fb {

void logLine(std::string_view line);
// Replaces where lines go (nullptr restores standard error). Returns the old sink.
using LogSink = std::function<void(std::string_view)>;
LogSink setLogSink(LogSink sink);

}  // namespace fb
