// Loading a file that may have been damaged: when the file cannot be read or its
// text is refused, it is moved aside (kept, never deleted) and the backup left by
// Files::writeAll is tried; a good backup is written back as the file.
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
        Backup,  // the file was bad; its backup was good and is now the file again
        None,    // no file (fresh), or the file and its backup were both bad
    };
    Source source = Source::None;
    bool fileWasBad = false;  // the file existed but could not be used
    std::string problem;      // why the file was refused
    std::string movedTo;      // where the bad file went (empty if it could not be moved)

    // One log line about a bad file, ending with what happens next (`fallback` is
    // said when nothing could be recovered, e.g. "starting empty").
    std::string describe(std::string_view name, std::string_view fallback) const;
};

RecoveryResult loadOrRecover(Files& files, std::string_view name, const AcceptText& accept);

}  // namespace fb
