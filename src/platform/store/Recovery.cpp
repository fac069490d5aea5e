#include "platform/store/Recovery.h"

namespace fb {

std::string RecoveryResult::describe(std::string_view name, std::string_view fallback) const {
    std::string line;
    if (fileWasMissing) {
        line = std::string(name) + " is missing";
    } else {
        line = std::string(name) + " is unreadable (" + problem + ")";
        line += movedTo.empty() ? ", could not move it aside" : ", moved to " + movedTo;
    }
    if (source == Source::Backup) {
        line += "; restored " + Files::backupName(name);
    } else {
        line += "; ";
        line += fallback;
    }
    return line;
}

RecoveryResult loadOrRecover(Files& files, std::string_view name, const AcceptText& accept) {
    RecoveryResult result;
    const std::string bak = Files::backupName(name);
    if (!files.exists(name)) {
        // A kill between moving a bad file aside and restoring its backup leaves only
        // the backup; a fresh folder has neither.
        if (!files.exists(bak)) return result;
        result.fileWasMissing = true;
    } else {
        std::string problem;
        if (auto text = files.readAll(name, &problem)) {
            if (accept(*text, &problem)) {
                result.source = RecoveryResult::Source::File;
                return result;
            }
        }
        result.fileWasBad = true;
        result.problem = problem;
        std::string moveError;
        if (auto aside = files.moveAside(name, &moveError)) result.movedTo = *aside;
    }

    if (auto text = files.readAll(bak)) {
        std::string ignored;
        if (accept(*text, &ignored)) {
            // With the bad file still in place, writing would make it the backup.
            if (result.fileWasMissing || !result.movedTo.empty()) files.writeAll(name, *text);
            result.source = RecoveryResult::Source::Backup;
        }
    }
    return result;
}

}  // namespace fb
