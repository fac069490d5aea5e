/*
 * Stores named texts under a root folder so that a kill leaves either the old or the new text of a
 * file, not a mixture. Every write goes to a .tmp file that is flushed and then renamed over the
 * target, with the old text kept as a backup where asked. A group is first written as a journal,
 * then held in pending_ while its files are replaced one by one. Until that finishes, reads answer
 * from pending_, and later writes and removals must complete the group before their own work.
 */
#include "platform/store/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

#include "platform/store/RecordJson.h"

namespace fb {

FB_RECORD(FileText, name, text)

namespace {
// The journal of a group write.
struct Journal {
    std::vector<FileText> files;
};
FB_RECORD(Journal, files)
}  // namespace

namespace fs = std::filesystem;

namespace {

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Reads errno, so it has to run before any close or unlink that cleans up, since those may change
// it.
std::string errnoText(const char* what, const fs::path& p) {
    return std::string(what) + " " + p.string() + ": " + std::strerror(errno);
}

bool refuse(std::string_view name, std::string* error) {
    setError(error, "refused file name \"" + std::string(name) + "\"");
    return false;
}

// Writes all of `text` to a fresh file at `p` and flushes it to disk.
bool writeDurably(const fs::path& p, std::string_view text, std::string* error) {
    int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        setError(error, errnoText("cannot create", p));
        return false;
    }
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        // A signal that arrives before any byte is written is not a failure, so the call is
        // repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            setError(error, errnoText("cannot write", p));
            ::close(fd);
            return false;
        }
        // write may take only part of the data. If 4 of 10 bytes go out, the next round starts at
        // byte 4 with 6 left.
        data += n;
        left -= static_cast<size_t>(n);
    }
    // The data must reach the disk before the caller renames this file into place; otherwise a
    // power cut could leave the new name on incomplete contents.
    if (::fsync(fd) != 0) {
        setError(error, errnoText("cannot flush", p));
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        setError(error, errnoText("cannot close", p));
        return false;
    }
    return true;
}

// Makes renames and deletions in the folder durable. It is best effort: failures are not reported.
void syncFolder(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Makes `bak` a copy of `current`: a hard link when the file system has them,
// else a durable copy. Either way the step ends with a rename, so `bak` is always
// whole.
bool keepBackup(const fs::path& current, const fs::path& bak, std::string* error) {
    // The old staging name is removed first because link fails on an existing name. A leftover may
    // also be a hard link to `current`, and the copy below would then truncate the live file.
    fs::path staging = bak;
    staging += ".tmp";
    ::unlink(staging.c_str());
    // Sharing the data with `current` works because replace never writes into an existing target.
    // It renames a new file over it, and the backup name keeps the old contents.
    if (::link(current.c_str(), staging.c_str()) != 0) {
        std::string old;
        {
            std::FILE* f = std::fopen(current.c_str(), "rb");
            if (!f) {
                setError(error, errnoText("cannot read", current));
                return false;
            }
            char buf[65536];
            size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) old.append(buf, n);
            // fread stops the same way at the end and on an error; without this check a partly
            // read file could become the backup.
            bool bad = std::ferror(f);
            std::fclose(f);
            if (bad) {
                setError(error, errnoText("cannot read", current));
                return false;
            }
        }
        if (!writeDurably(staging, old, error)) return false;
    }
    if (::rename(staging.c_str(), bak.c_str()) != 0) {
        setError(error, errnoText("cannot rename", staging));
        return false;
    }
    return true;
}

}  // namespace

Files::Files(fs::path root) : root_(std::move(root)) {}

// Accepts relative names whose parts are all real names, so a name cannot climb out of the root
// through "..". "a/b" passes, while "/a", "a/", "a//b" and "a/../b" are refused.
bool Files::isSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (char c : part) {
            if (c == '\\' || c == '\0') return false;
        }
        start = end + 1;
    }
    return true;
}

const FileText* Files::pendingFile(std::string_view name) const {
    for (const FileText& f : pending_)
        if (f.name == name) return &f;
    return nullptr;
}

bool Files::exists(std::string_view name) const {
    if (!isSafeName(name)) return false;
    // A file of an unfinished group counts as existing even if it has not reached the disk yet.
    if (pendingFile(name)) return true;
    std::error_code ec;
    return fs::exists(pathOf(name), ec);
}

std::optional<std::string> Files::readAll(std::string_view name, std::string* error) const {
    if (!isSafeName(name)) {
        refuse(name, error);
        return std::nullopt;
    }
    // While a group is unfinished its files are read from memory, so callers see the new texts and
    // not a half-replaced set.
    if (const FileText* f = pendingFile(name)) return f->text;
    return readDisk(name, error);
}

// Looks only at the disk and ignores pending_. applyJournal depends on this: through readAll each
// file would compare equal to its own pending text and none would be written.
std::optional<std::string> Files::readDisk(std::string_view name, std::string* error) const {
    fs::path p = pathOf(name);
    int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        setError(error, errnoText("cannot open", p));
        return std::nullopt;
    }
    std::string text;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            setError(error, errnoText("cannot read", p));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return text;
}

bool Files::writeAll(std::string_view name, std::string_view text, std::string* error) {
    if (!isSafeName(name)) return refuse(name, error);
    // An unfinished group goes first, so that it can never overwrite this newer text.
    if (!pending_.empty() && !applyJournal(error)) return false;
    return replace(name, text, true, true, error);
}

// The new text is complete on disk before the target is touched, and the last rename is the
// switch. A failure or kill before it leaves the old text in place. With flushFolder false the
// caller must flush the folder itself.
bool Files::replace(std::string_view name, std::string_view text, bool backup, bool flushFolder, std::string* error) {
    fs::path target = pathOf(name);
    fs::path dir = target.parent_path();
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        setError(error, "cannot create folder " + dir.string() + ": " + ec.message());
        return false;
    }
    fs::path staging = target;
    staging += ".tmp";
    if (!writeDurably(staging, text, error)) {
        ::unlink(staging.c_str());
        return false;
    }
    // A first write has no old file, so no backup is made.
    if (backup && fs::is_regular_file(target, ec) && !keepBackup(target, pathOf(backupName(name)), error)) {
        ::unlink(staging.c_str());
        return false;
    }
    if (::rename(staging.c_str(), target.c_str()) != 0) {
        setError(error, errnoText("cannot rename", staging));
        ::unlink(staging.c_str());
        return false;
    }
    if (flushFolder) syncFolder(dir);
    return true;
}

bool Files::writeGroup(const std::vector<FileText>& files, std::string* error) {
    // All names are checked before anything is written, so one bad name rejects the whole group.
    // The journal's own name is refused because such a file would overwrite the journal.
    for (const FileText& f : files)
        if (!isSafeName(f.name) || f.name == kJournalName) return refuse(f.name, error);
    if (!pending_.empty() && !applyJournal(error)) return false;
    Journal journal{files};
    // Once this succeeds the group is committed: false from the later steps means it is not
    // finished yet, not that it was dropped.
    if (!replace(kJournalName, toJson(journal), false, true, error)) return false;
    pending_ = files;
    return applyJournal(error);
}

// Writes every pending file whose text differs from the disk (a file written before a
// kill keeps its backup of the old text), flushes their folders once, then deletes the
// journal. A kill before the folders are flushed leaves the journal, which writes the
// files again at the next start.
bool Files::applyJournal(std::string* error) {
    std::vector<fs::path> folders;
    for (const FileText& f : pending_) {
        if (auto onDisk = readDisk(f.name); onDisk && *onDisk == f.text) continue;
        if (!replace(f.name, f.text, true, false, error)) return false;
        fs::path folder = pathOf(f.name).parent_path();
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    for (const fs::path& folder : folders) syncFolder(folder);
    // A journal that is already gone counts as deleted.
    if (::unlink(pathOf(kJournalName).c_str()) != 0 && errno != ENOENT) {
        setError(error, errnoText("cannot delete", pathOf(kJournalName)));
        return false;
    }
    syncFolder(root_);
    // Reached only when everything succeeded. Each earlier return keeps pending_, so the next
    // write, removal or settleJournal tries the group again.
    pending_.clear();
    return true;
}

bool Files::settleJournal(std::string* error) {
    // With a group still in memory the journal need not be read again; the work just resumes.
    if (pending_.empty()) {
        std::error_code ec;
        if (!fs::exists(pathOf(kJournalName), ec)) return true;
        std::string why;
        Journal journal;
        auto text = readDisk(kJournalName, &why);
        bool good = text && fromJson(*text, journal, &why);
        // Every name from the journal is checked before any file is written, so one refused name
        // rejects the group as a whole.
        for (const FileText& f : journal.files)
            if (good && (!isSafeName(f.name) || f.name == kJournalName)) {
                why = "refused file name \"" + f.name + "\"";
                good = false;
            }
        if (!good) {
            // Moving the bad journal out of the way keeps the next start from failing on it again.
            auto aside = moveAside(kJournalName);
            setError(error, std::string(kJournalName) + " is unreadable (" + why + "), " +
                                (aside ? "moved to " + *aside : "could not move it aside"));
            return false;
        }
        pending_ = std::move(journal.files);
    }
    return applyJournal(error);
}

bool Files::remove(std::string_view name, std::string* error) {
    if (!isSafeName(name)) return refuse(name, error);
    // An unfinished group goes first, or applying it later could bring the removed file back.
    if (!pending_.empty() && !applyJournal(error)) return false;
    for (const fs::path& p : {pathOf(name), pathOf(backupName(name))}) {
        // A missing file is no error, so removing something twice succeeds.
        if (::unlink(p.c_str()) != 0 && errno != ENOENT) {
            setError(error, errnoText("cannot delete", p));
            return false;
        }
    }
    return true;
}

// Renames a file to the next free numbered name and returns that name, so the contents stay
// available while the original name becomes free.
std::optional<std::string> Files::moveAside(std::string_view name, std::string* error) {
    if (!isSafeName(name)) {
        refuse(name, error);
        return std::nullopt;
    }
    // The copies already kept, by number.
    const std::string prefix = std::string(fs::path(std::string(name)).filename()) + ".corrupt-";
    const fs::path dir = pathOf(name).parent_path();
    std::vector<long> kept;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (!file.starts_with(prefix)) continue;
        const std::string digits = file.substr(prefix.size());
        // At most 9 digits are accepted, which keeps stol within the range of long. Names with
        // another ending are ignored and do not affect the numbering.
        if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        kept.push_back(std::stol(digits));
    }
    // Numeric order puts the newest copy last and lets the trimming below start with the oldest.
    // With 4 copies kept and a limit of 3, the two oldest go, leaving two plus the new one.
    std::sort(kept.begin(), kept.end());
    // Gaps are not refilled: after 3 and 7 comes 8, so a higher number means a later copy.
    const long next = kept.empty() ? 1 : kept.back() + 1;
    if (next > 999999999) {
        setError(error, "no free name to move " + std::string(name) + " aside");
        return std::nullopt;
    }
    std::string aside = std::string(name) + ".corrupt-" + std::to_string(next);
    if (::rename(pathOf(name).c_str(), pathOf(aside).c_str()) != 0) {
        setError(error, errnoText("cannot rename", pathOf(name)));
        return std::nullopt;
    }
    // Only the newest few copies stay: a file that keeps coming back bad cannot fill the disk.
    for (size_t i = 0; i + kKeptCorruptCopies <= kept.size(); ++i)
        ::unlink(pathOf(std::string(name) + ".corrupt-" + std::to_string(kept[i])).c_str());
    syncFolder(dir);
    return aside;
}

Files& Files::global() {
    // Never destroyed: the preferences flush into it from their own exit-time destructor.
    static Files* files = new Files(fs::path());
    return *files;
}

void Files::setGlobalRoot(fs::path root) {
    global().root_ = std::move(root);
    // Only the list in memory is dropped; the group's journal stays in the old folder and can be
    // settled when that folder is opened again.
    global().pending_.clear();  // a group of the old folder
}

fs::path defaultDataDir(std::string_view appName) {
    const std::string name(appName);
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored. For the name "demo" and HOME=/home/u the next choice is
    // /home/u/.local/share/demo, and with neither variable usable it is demo-data, relative to the
    // working folder.
    if (xdg && *xdg == '/') return fs::path(xdg) / name;
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local/share" / name;
    return fs::path(name + "-data");
}

}  // namespace fb
