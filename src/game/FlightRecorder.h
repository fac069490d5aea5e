// The flight recorder: the session so far, kept in memory as a recording (see Recording.h),
// ready to be written as a bug report when the player presses the report key, an assert
// fails or the game crashes. Nothing leaves the machine: reports go into the data folder.
#pragma once
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "game/Recording.h"
#include "platform/input/InputScript.h"

namespace fb {

class FlightRecorder {
public:
    static constexpr size_t kMaxBodyBytes = 64u << 20;  // about ten hours of busy play
    static constexpr size_t kLogLines = 300;              // lines of the log a report keeps

    // Starts a session: its header (seed, clock, options, the data folder at start) and
    // where reports go (`<data folder>/bug-reports`).
    void begin(const RecordingHeader& header, std::filesystem::path reportsFolder);
    bool active() const { return !header_.empty(); }

    // The frame the app is taking input for, and then stepping.
    void setFrame(long frame) { frame_ = frame; }
    // The frame's input is all in: what it recorded is in the body before the frame steps.
    void endIntake() { flushMove(); }
    // One raw input event of the current frame. Consecutive moves of one pointer within a
    // frame keep only the last (nothing reads the pointer between them).
    void record(const ScriptEvent& e);
    // A line of the log, kept for reports (the newest kLogLines).
    void logged(std::string_view line);

    // The whole recording so far, closed with `frames` and the exit line.
    std::string text(long frames, const std::string& exitLine);
    // Writes `text` atomically to `file`; false with `error` when it could not.
    static bool writeFile(const std::filesystem::path& file, const std::string& text, std::string& error);

    // Writes a report folder (session.fbrec, log.txt, and screenshot.png when `screenshot`
    // writes one) named after the wall clock and `reason`. Returns the folder, or nullopt
    // with `error`.
    std::optional<std::filesystem::path> writeReport(const std::string& reason, long frames,
                                                     const std::string& exitLine,
                                                     const std::function<bool(const std::filesystem::path&)>& screenshot,
                                                     std::string& error);

    // Writes a report from a fatal signal (abort, segmentation fault...) and lets the signal
    // take the process down. Uses only what was prepared before, as far as that can be.
    void installCrashHandler();
    void removeCrashHandler();

private:
    void flushMove();
    static void onSignal(int signal);

    std::string header_;
    std::string body_;
    std::optional<ScriptEvent> pendingMove_;  // the frame's last pointer move, not yet in body_
    long pendingFrame_ = 0;
    bool full_ = false;                       // body_ reached kMaxBodyBytes: later input is dropped
    long frame_ = 0;
    std::deque<std::string> log_;
    std::filesystem::path reports_;
    std::string crashFolder_;                 // prepared for the signal handler
};

}  // namespace fb
