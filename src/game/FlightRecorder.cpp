/*
 * Builds a session's recording as text while the game runs, so a report only has to write out
 * strings that already exist. begin formats the header and prepares the paths, record appends
 * events to body_ under the frame set by setFrame, and logged keeps a short tail of log lines.
 * Reports leave by two routes: writeReport uses streams, renames and a clock-based folder name,
 * while onSignal writes the same header, body and log with plain system calls. begin has to run
 * first, since an empty header_ makes record and the signal handler do nothing.
 */
#include "game/FlightRecorder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "platform/base/Clock.h"

namespace fb {

namespace fs = std::filesystem;

namespace {
// A signal handler receives no pointer of ours, so the recorder is reached through this global. It
// must stay alive until removeCrashHandler clears it.
FlightRecorder* gCrashTarget = nullptr;  // the recorder the signal handler writes
constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};

const char* signalName(int s) {
    switch (s) {
        case SIGSEGV: return "SIGSEGV";
        case SIGABRT: return "SIGABRT";
        case SIGFPE: return "SIGFPE";
        case SIGILL: return "SIGILL";
        case SIGBUS: return "SIGBUS";
        default: return "signal";
    }
}

// write(2) all of it, as far as it goes.
void writeAll(int fd, const char* data, size_t size) {
    // write may accept only part of the data, so the loop continues from the first unwritten byte
    // and gives up at the first error.
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n <= 0) return;
        data += n;
        size -= size_t(n);
    }
}

// Decimal digits of a non-negative number into `out` (no allocation).
size_t digits(long v, char* out) {
    char tmp[24];
    size_t n = 0;
    // The digits come out lowest first and are reversed below: 307 fills tmp with "703". The do
    // loop makes zero give "0". No terminator is written; the caller adds it using the returned
    // length.
    do {
        tmp[n++] = char('0' + v % 10);
        v /= 10;
    } while (v > 0 && n < sizeof tmp);
    for (size_t i = 0; i < n; ++i) out[i] = tmp[n - 1 - i];
    return n;
}

// Zero-padded with the largest unit first, so sorting report folders by name also sorts them by
// time.
std::string stamp() {
    LocalTime t = Clock::global().localNow();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return buf;
}
}  // namespace

// log_ is not cleared, so lines logged before the session starts still reach its reports. The
// crash folder's path is joined here because doing so allocates memory, which the signal handler
// must avoid.
void FlightRecorder::begin(const RecordingHeader& header, fs::path reportsFolder) {
    header_ = formatRecordingHeader(header);
    body_.clear();
    pendingMove_.reset();
    full_ = false;
    reports_ = std::move(reportsFolder);
    crashFolder_ = (reports_ / "crash").string();
}

// Uses pendingFrame_, not frame_, because the move may be flushed after the frame number has
// advanced.
void FlightRecorder::flushMove() {
    if (!pendingMove_) return;
    body_ += std::to_string(pendingFrame_) + " " + formatScriptEvent(*pendingMove_) + "\n";
    pendingMove_.reset();
}

void FlightRecorder::record(const ScriptEvent& e) {
    if (!active() || full_) return;
    if (e.kind == ScriptEvent::Kind::PointerMove) {
        // A held move is replaced only by a later one of the same pointer in the same frame. Two
        // moves of one pointer in frame 12 leave one line; a second pointer or frame 13 writes the
        // held one out first.
        if (pendingMove_ && (pendingFrame_ != frame_ || pendingMove_->pointer != e.pointer)) flushMove();
        pendingMove_ = e;
        pendingFrame_ = frame_;
        return;
    }
    // The held move happened before this event, so it has to enter the body first to keep the
    // replay's order.
    flushMove();
    body_ += std::to_string(frame_) + " " + formatScriptEvent(e) + "\n";
    // Tested after the append, so the event that crosses the limit is still kept whole and the
    // body never ends in half a line.
    if (body_.size() > kMaxBodyBytes) {
        full_ = true;
        logged("flight recorder: the session is too long to keep; later input is not recorded");
    }
}

void FlightRecorder::logged(std::string_view line) {
    log_.emplace_back(line);
    while (log_.size() > kLogLines) log_.pop_front();
}

std::string FlightRecorder::text(long frames, const std::string& exitLine) {
    flushMove();
    return header_ + body_ + formatRecordingEnd(frames, exitLine);
}

bool FlightRecorder::writeFile(const fs::path& file, const std::string& text, std::string& error) {
    fs::path tmp = file;
    // The temporary file sits beside its target, so the rename stays within one file system and
    // replaces the target in one step. The inner block closes the stream before that rename.
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(text.data(), std::streamsize(text.size()));
        out.flush();
        if (!out) {
            error = "cannot write " + file.string();
            std::error_code ec;
            fs::remove(tmp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, file, ec);
    if (ec) {
        error = "cannot write " + file.string() + ": " + ec.message();
        return false;
    }
    return true;
}

std::optional<fs::path> FlightRecorder::writeReport(const std::string& reason, long frames, const std::string& exitLine,
                                                    const std::function<bool(const fs::path&)>& screenshot,
                                                    std::string& error) {
    std::error_code ec;
    fs::path folder = reports_ / (stamp() + "-" + reason);
    // The stamp counts whole seconds, so a second report with the same reason in the same second
    // gets "-2", the next "-3".
    for (int n = 2; fs::exists(folder, ec); ++n) folder = reports_ / (stamp() + "-" + reason + "-" + std::to_string(n));
    fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot make " + folder.string() + ": " + ec.message();
        return std::nullopt;
    }
    if (!writeFile(folder / "session.fbrec", text(frames, exitLine), error)) return std::nullopt;
    std::string log;
    for (const std::string& l : log_) log += l + "\n";
    if (!writeFile(folder / "log.txt", log, error)) return std::nullopt;
    // A missing screenshot does not fail the report. log.txt is already written by now, so this
    // line can only show up in a later report.
    if (screenshot && !screenshot(folder / "screenshot.png")) logged("flight recorder: no screenshot for the report");
    return folder;
}

void FlightRecorder::installCrashHandler() {
    // Set before the handlers are installed, so a signal arriving in between finds its recorder.
    gCrashTarget = this;
    struct sigaction sa {};
    sa.sa_handler = &FlightRecorder::onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESETHAND;  // a second fault inside the handler ends the process
    for (int s : kFatalSignals) sigaction(s, &sa, nullptr);
}

void FlightRecorder::removeCrashHandler() {
    // Only the recorder that installed the handlers last may remove them; another one's call
    // changes nothing.
    if (gCrashTarget != this) return;
    gCrashTarget = nullptr;
    for (int s : kFatalSignals) signal(s, SIG_DFL);
}

void FlightRecorder::onSignal(int sig) {
    FlightRecorder* r = gCrashTarget;
    // Cleared first: SA_RESETHAND resets only the signal being handled, so a different fatal
    // signal during the report enters here again, finds no target and goes straight to raise.
    gCrashTarget = nullptr;
    if (r && r->active()) {
        // The folder is "crash" (then "crash-2"...): no clock reading, no allocation.
        char folder[4096];
        // The 40 bytes held back leave room for a suffix up to "-999", the longest file name and
        // its terminator.
        size_t n = std::min(r->crashFolder_.size(), sizeof folder - 40);
        std::memcpy(folder, r->crashFolder_.data(), n);
        folder[n] = 0;
        ::mkdir(r->reports_.c_str(), 0755);
        // Each failed mkdir moves on to the next name: "crash", "crash-2", "crash-3". After
        // "crash-999" the loop stops and that folder is used as it is.
        for (long k = 2; ::mkdir(folder, 0755) != 0 && k < 1000; ++k) {
            folder[n] = '-';
            folder[n + 1 + digits(k, folder + n + 1)] = 0;
        }
        size_t len = std::strlen(folder);
        // The 15 bytes include the terminator, which open needs; the same goes for the 9 of the
        // log's name below.
        std::memcpy(folder + len, "/session.fbrec", 15);
        int fd = ::open(folder, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            writeAll(fd, r->header_.data(), r->header_.size());
            writeAll(fd, r->body_.data(), r->body_.size());
            char end[128] = "# end ";
            // "# end " is 6 characters long. With frame_ at 41 and a segmentation fault the line
            // becomes: # end 42 {"crash":"SIGSEGV"}
            size_t e = 6 + digits(r->frame_ + 1, end + 6);  // the frame that was running
            const char* name = signalName(sig);
            const char* pre = " {\"crash\":\"";
            std::memcpy(end + e, pre, std::strlen(pre));
            e += std::strlen(pre);
            std::memcpy(end + e, name, std::strlen(name));
            e += std::strlen(name);
            std::memcpy(end + e, "\"}\n", 3);
            writeAll(fd, end, e + 3);
            ::close(fd);
        }
        // Cuts the path back to the folder so the next name can be appended.
        folder[len] = 0;
        std::memcpy(folder + len, "/log.txt", 9);
        fd = ::open(folder, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            for (const std::string& l : r->log_) {
                writeAll(fd, l.data(), l.size());
                writeAll(fd, "\n", 1);
            }
            ::close(fd);
        }
        folder[len] = 0;
        const char* msg = "fiveblades: crashed; a bug report was written to ";
        writeAll(2, msg, std::strlen(msg));
        writeAll(2, folder, len);
        writeAll(2, "\n", 1);
    }
    ::raise(sig);  // the handler was reset: the default action ends the process
}

}  // namespace fb
