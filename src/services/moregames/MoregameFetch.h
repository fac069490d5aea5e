// Downloads for the more-games list and its icons. This machine has no network, so the
// addresses are answered by a local host that serves a content folder, through the same
// path a download takes: the run's outcome first (`fiveblades --moregames ok|fail|slow|noicons`),
// then the host, then the body cap. Waiting is the caller's (`latencySeconds`, real time).
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace fb {

// How downloads answer, for a whole run or set by a test at any moment.
enum class MoregamesOutcome {
    ok,       // every address the host has answers, quickly
    fail,     // nothing answers: "No connection."
    slow,     // as ok, after a long wait
    noicons,  // the list answers, every icon fails
};

// "ok", "fail", "slow" or "noicons"; nothing for any other text.
std::optional<MoregamesOutcome> parseMoregamesOutcome(std::string_view text);

struct FetchResult {
    bool ok = false;
    std::string body;   // the bytes (only when ok)
    std::string error;  // why not (only when not ok)
};

// Answers addresses (a web server would).
class WebHost {
public:
    virtual ~WebHost() = default;
    virtual FetchResult get(const std::string& url) = 0;
};

// The local stand-in for the list's and icons' hosts, serving `folder`
// (content/moregames): an https address of the spreadsheet export ("/spreadsheet/ccc"
// with `key` and `gid`) is the file "sheet_<key>_<gid>.csv"; any other https address
// is its last path segment under "icons/", as the file itself or, for "<name>.png",
// painted from the recipe "icons/<name>.json" (MoregameIcons.h). Anything else: not found.
class LocalWebHost : public WebHost {
public:
    explicit LocalWebHost(std::filesystem::path folder) : folder_(std::move(folder)) {}
    FetchResult get(const std::string& url) override;

private:
    std::filesystem::path folder_;
};

class WebFetch {
public:
    // The run's downloads (the local host on content/moregames until `setHost`).
    static WebFetch& global();

    MoregamesOutcome outcome = MoregamesOutcome::ok;

    void setHost(std::shared_ptr<WebHost> host) { host_ = std::move(host); }
    // How long an answer takes, in real seconds, under the outcome in force.
    float latencySeconds() const;
    // The answer for `url`, now: the outcome's, else the host's; a body above `maxBytes`
    // is refused ("Body too large.").
    FetchResult get(const std::string& url, size_t maxBytes, bool isIcon);

private:
    std::shared_ptr<WebHost> host_;
};

}  // namespace fb
