// Loading a file that may have been damaged: when the file cannot be read or its
// text is refused, it is moved aside (Files::moveAside) and the backup left by
// Files::writeAll is tried; a good backup is written back as the file. A missing file
// with a backup (a kill after the move aside) is recovered from the backup the same way.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/store/Files.h"

namespace fb {

// Takes a file's text; true when it is good (and then used), else false with a reason.
using AcceptText = std::function<bool(const std::string& text, std::string* reason)>;

struct RecoveryResult {
    enum class Source {
        File,    // the file was good
        Backup,  // the file was bad or missing; its backup was good and is now the file again
        None,    // no file and no backup (fresh), or no good one of them
    };
    Source source = Source::None;
    bool fileWasBad = false;      // the file existed but could not be used
    bool fileWasMissing = false;  // the file was missing but its backup was there
    std::string problem;      // why the file was refused
    std::string movedTo;      // where the bad file went (empty if it could not be moved)

    // Whether there is something to log: a bad file, or a missing one with a backup.
    bool noteworthy() const { return fileWasBad || fileWasMissing; }
    // One log line about a bad or missing file, ending with what happens next (`fallback` is
    // said when nothing could be recovered, e.g. "starting empty").
    std::string describe(std::string_view name, std::string_view fallback) const;
};

RecoveryResult loadOrRecover(Files& files, std::string_view name, const AcceptText& accept);

}  // namespace fb
