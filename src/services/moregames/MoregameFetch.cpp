/*
 * Answers web requests from a local folder, so that no real connection is made. WebFetch applies
 * the simulated outcome and the caller's size limit around a LocalWebHost, which maps an address
 * to a spreadsheet copy, an icon file or an icon painted from a recipe. Requests are answered at
 * once; the delay is only reported by latencySeconds(), for the caller to wait out. Names taken
 * from an address must pass isPlainName() before they become part of a file path.
 */
#include "services/moregames/MoregameFetch.h"

#include <cctype>
#include <fstream>

#include "platform/store/Resources.h"
#include "services/moregames/MoregameIcons.h"

namespace fb {

namespace {

constexpr float kQuickSeconds = 0.2f;
constexpr float kSlowSeconds = 4.0f;
constexpr std::string_view kHttps = "https://";
constexpr size_t kMaxFileBytes = 4 * 1024 * 1024;  // the host never reads more than this

// Letters, digits, '_', '-', '.' and no "..": a name that stays inside the folder.
bool isPlainName(std::string_view s) {
    if (s.empty() || s.size() > 128 || s.find("..") != std::string_view::npos) return false;
    for (unsigned char c : s)
        if (!std::isalnum(c) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

std::optional<std::string> readFile(const std::filesystem::path& p) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(p, ec)) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    // One byte more than the limit is asked for, so a larger file comes back cut to 4194305 bytes
    // and still fails a caller's cap of 4 MiB or less.
    std::string out(kMaxFileBytes + 1, '\0');
    in.read(out.data(), static_cast<std::streamsize>(out.size()));
    out.resize(static_cast<size_t>(in.gcount()));
    return out;
}

// The value of `name` in the query "a=1&b=2".
std::string queryValue(std::string_view query, std::string_view name) {
    size_t pos = 0;
    // For "gid" in "key=abc&gid=0" the first pair does not match, the search goes on at position
    // 8, and "gid=0" gives "0".
    while (pos <= query.size()) {
        size_t end = query.find('&', pos);
        if (end == std::string_view::npos) end = query.size();
        std::string_view pair = query.substr(pos, end - pos);
        // The '=' must follow the name directly, so "gid" does not match "gid2=5"; the size test
        // keeps that index inside the pair. The value is returned as written, without decoding.
        if (pair.size() > name.size() && pair.substr(0, name.size()) == name && pair[name.size()] == '=')
            return std::string(pair.substr(name.size() + 1));
        pos = end + 1;
    }
    return {};
}

FetchResult notFound() { return {false, {}, "Not found."}; }

}  // namespace

std::optional<MoregamesOutcome> parseMoregamesOutcome(std::string_view text) {
    if (text == "ok") return MoregamesOutcome::ok;
    if (text == "fail") return MoregamesOutcome::fail;
    if (text == "slow") return MoregamesOutcome::slow;
    if (text == "noicons") return MoregamesOutcome::noicons;
    return std::nullopt;
}

FetchResult LocalWebHost::get(const std::string& url) {
    std::string_view u(url);
    if (u.substr(0, kHttps.size()) != kHttps) return notFound();
    u.remove_prefix(kHttps.size());
    // The host name before this slash is skipped without a check, so the same path gives the same
    // answer for every host.
    const size_t slash = u.find('/');
    if (slash == std::string_view::npos) return notFound();
    std::string_view path = u.substr(slash), query;
    if (size_t q = path.find('?'); q != std::string_view::npos) {
        query = path.substr(q + 1);
        path = path.substr(0, q);
    }
    if (path == "/spreadsheet/ccc") {
        const std::string name = "sheet_" + queryValue(query, "key") + "_" + queryValue(query, "gid") + ".csv";
        // The check covers the finished name, so a slash or ".." in either query value is refused.
        if (!isPlainName(name)) return notFound();
        auto text = readFile(folder_ / name);
        return text ? FetchResult{true, *text, {}} : notFound();
    }
    // Folders in the path are dropped and only the last part counts. A path that ends in a slash
    // leaves an empty name, which is refused.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    if (!isPlainName(name)) return notFound();
    // A real file wins over a recipe: "gem.png" is painted from "gem.json" only when the icons
    // folder has no "gem.png".
    if (auto bytes = readFile(folder_ / "icons" / std::string(name))) return {true, *bytes, {}};
    const std::string stem(name.substr(0, name.rfind('.')));
    if (name.size() > 4 && name.substr(name.size() - 4) == ".png") {
        if (auto recipe = readFile(folder_ / "icons" / (stem + ".json"))) {
            std::string error;
            std::string png = paintMoregameIcon(*recipe, &error);
            // A recipe that cannot be painted gives its own error instead of "Not found.", which
            // shows that the recipe was there.
            if (png.empty()) return {false, {}, "Icon recipe " + stem + ": " + error};
            return {true, std::move(png), {}};
        }
    }
    return notFound();
}

WebFetch& WebFetch::global() {
    static WebFetch fetch;
    return fetch;
}

float WebFetch::latencySeconds() const { return outcome == MoregamesOutcome::slow ? kSlowSeconds : kQuickSeconds; }

FetchResult WebFetch::get(const std::string& url, size_t maxBytes, bool isIcon) {
    if (outcome == MoregamesOutcome::fail || (isIcon && outcome == MoregamesOutcome::noicons))
        return {false, {}, "No connection."};
    // The host is made on the first request that gets this far, and keeps the resource root as it
    // was then.
    if (!host_) host_ = std::make_shared<LocalWebHost>(Resources::global().root() / "moregames");
    FetchResult r = host_->get(url);
    // A body of exactly maxBytes still passes.
    if (r.ok && r.body.size() > maxBytes) return {false, {}, "Body too large."};
    return r;
}

}  // namespace fb
