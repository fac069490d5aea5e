// The persistent data folder: whole-file text reads and crash-safe writes of files
// named relative to one root folder. Names come from game code and data, so every
// name is checked: it must be a plain file name or a path of plain sub-folder names
// ("a/b.json"); "..", ".", empty parts, absolute paths and backslashes are refused.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fb {

// One file of a group write: its name and its whole new text.
struct FileText {
    std::string name;
    std::string text;
};

class Files {
public:
    // Binds to `root`; the folder is created on the first write.
    explicit Files(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }

    // Whether `name` is a file name this store accepts.
    static bool isSafeName(std::string_view name);

    // A file of an unfinished group write (see writeGroup) counts with its new text.
    bool exists(std::string_view name) const;
    // The whole content of the file, or nothing (with `error`) when it is missing,
    // unreadable or `name` is refused.
    std::optional<std::string> readAll(std::string_view name, std::string* error = nullptr) const;
    // Replaces the file as one step: the text goes to "name.tmp" (flushed to disk),
    // the current file is kept as "name.bak", the new file is renamed over the old
    // one and the folder is flushed. A killed process leaves either the old or the
    // new file, never a partial one.
    bool writeAll(std::string_view name, std::string_view text, std::string* error = nullptr);
    // Replaces several files as one step. The new texts first go into the journal
    // (kJournalName, written as one file), then every file is written as writeAll does
    // and the journal is deleted. A process killed on the way leaves the journal, and
    // settleJournal at the next start writes its files again: either none of the group
    // lands or all of it. When a file cannot be written the journal stays, the group
    // reads as written (readAll gives the new texts) and every later write first tries
    // to finish it.
    bool writeGroup(const std::vector<FileText>& files, std::string* error = nullptr);
    // Finishes a group write left by a killed process or a failed write: writes the
    // journal's files and deletes it. True when no group is left unfinished. A journal
    // that cannot be read is moved aside (nothing of it is written).
    bool settleJournal(std::string* error = nullptr);
    // Deletes the file together with its backup. A missing file is not an error.
    bool remove(std::string_view name, std::string* error = nullptr);
    // Renames a bad file to "name.corrupt-<n>", n one above the newest such copy, kept
    // to be looked at; only the newest kKeptCorruptCopies of one file are kept, older
    // ones are deleted. Returns the new name, or nothing on failure.
    std::optional<std::string> moveAside(std::string_view name, std::string* error = nullptr);
    static constexpr int kKeptCorruptCopies = 3;
    static constexpr const char* kJournalName = "SaveJournal.json";

    // The name of the previous good version kept by writeAll.
    static std::string backupName(std::string_view name) { return std::string(name) + ".bak"; }

    // The process-wide data folder. Until setGlobalRoot is called its root is the
    // working folder; references to it stay valid when the root changes.
    static Files& global();
    static void setGlobalRoot(std::filesystem::path root);

private:
    std::filesystem::path pathOf(std::string_view name) const { return root_ / std::string(name); }
    // `flushFolder` false leaves flushing the folder (which makes the rename last) to the caller.
    bool replace(std::string_view name, std::string_view text, bool keepBackup, bool flushFolder, std::string* error);
    std::optional<std::string> readDisk(std::string_view name, std::string* error = nullptr) const;
    bool applyJournal(std::string* error);
    const FileText* pendingFile(std::string_view name) const;

    std::filesystem::path root_;
    std::vector<FileText> pending_;  // an unfinished group write (its journal is on disk)
};

// The data folder of the application `appName`: "$XDG_DATA_HOME/<appName>", else
// "$HOME/.local/share/<appName>", else "./<appName>-data" when neither variable is set.
std::filesystem::path defaultDataDir(std::string_view appName);

}  // namespace fb
