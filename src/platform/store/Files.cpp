#include "platform/store/Files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace fb {

namespace fs = std::filesystem;

namespace {

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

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
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            setError(error, errnoText("cannot write", p));
            ::close(fd);
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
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
    fs::path staging = bak;
    staging += ".tmp";
    ::unlink(staging.c_str());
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

bool Files::exists(std::string_view name) const {
    if (!isSafeName(name)) return false;
    std::error_code ec;
    return fs::exists(pathOf(name), ec);
}

std::optional<std::string> Files::readAll(std::string_view name, std::string* error) const {
    if (!isSafeName(name)) {
        refuse(name, error);
        return std::nullopt;
    }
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
    if (fs::is_regular_file(target, ec) && !keepBackup(target, pathOf(backupName(name)), error)) {
        ::unlink(staging.c_str());
        return false;
    }
    if (::rename(staging.c_str(), target.c_str()) != 0) {
        setError(error, errnoText("cannot rename", staging));
        ::unlink(staging.c_str());
        return false;
    }
    syncFolder(dir);
    return true;
}

bool Files::remove(std::string_view name, std::string* error) {
    if (!isSafeName(name)) return refuse(name, error);
    for (const fs::path& p : {pathOf(name), pathOf(backupName(name))}) {
        if (::unlink(p.c_str()) != 0 && errno != ENOENT) {
            setError(error, errnoText("cannot delete", p));
            return false;
        }
    }
    return true;
}

std::optional<std::string> Files::moveAside(std::string_view name, std::string* error) {
    if (!isSafeName(name)) {
        refuse(name, error);
        return std::nullopt;
    }
    std::error_code ec;
    for (int n = 1; n < 100000; ++n) {
        std::string aside = std::string(name) + ".corrupt-" + std::to_string(n);
        if (fs::exists(pathOf(aside), ec)) continue;
        if (::rename(pathOf(name).c_str(), pathOf(aside).c_str()) != 0) {
            setError(error, errnoText("cannot rename", pathOf(name)));
            return std::nullopt;
        }
        syncFolder(pathOf(name).parent_path());
        return aside;
    }
    setError(error, "no free name to move " + std::string(name) + " aside");
    return std::nullopt;
}

Files& Files::global() {
    // Never destroyed: the preferences flush into it from their own exit-time destructor.
    static Files* files = new Files(defaultDataDir());
    return *files;
}

void Files::setGlobalRoot(fs::path root) { global().root_ = std::move(root); }

fs::path defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return fs::path(xdg) / "fiveblades";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local/share/fiveblades";
    return fs::path("fiveblades-data");
}

}  // namespace fb
