// fiveblades-data: the content tool.
//
//   fiveblades-data check [--password P] [DIR]  check the content folder (default: the
//                                               game's content folder); one line per
//                                               problem, exit 1 when there is any
//   fiveblades-data encrypt --password P        stdin -> AES text on stdout
//   fiveblades-data decrypt --password P        AES text on stdin -> plain text on stdout
//   fiveblades-data --help                      this text on stdout, exit 0
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "core/save/AES.h"
#include "core/save/GameFolders.h"
#include "core/save/MyUtils.h"
#include "data/check/ContentCheck.h"
#include "platform/store/Resources.h"
#include "services/ads/AdsSettings.h"
#include "services/moregames/MoregameCheck.h"

namespace {

constexpr const char* kUsage =
    "usage: fiveblades-data check [--password P] [DIR]\n"
    "       fiveblades-data encrypt --password P < plain > cipher\n"
    "       fiveblades-data decrypt --password P < cipher > plain\n"
    "       fiveblades-data --help\n"
    "\n"
    "check     reads every content file of DIR (default: the game's content folder) as\n"
    "          the game does (tables, level files, save seeds, skeletons, ads settings)\n"
    "          and prints one line per problem; exit 1 when there is any.\n"
    "          --password P reads the level files as AES text made with P.\n"
    "encrypt   the save-file cipher from standard input to standard output\n"
    "decrypt   and back\n";

int usage() {
    std::cerr << kUsage;
    return 2;
}

int help() {
    std::cout << kUsage;
    return 0;
}

int check(const std::vector<std::string>& args) {
    std::string password = fb::kSentinelPassword;
    std::vector<std::string> folders;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--password") {
            if (i + 1 >= args.size()) return usage();
            password = args[++i];
        } else {
            folders.push_back(args[i]);
        }
    }
    if (folders.size() > 1) return usage();
    const std::filesystem::path dir = folders.empty() ? fb::Resources::findContentRoot(fb::kGameContentMarker) : std::filesystem::path(folders[0]);
    if (!std::filesystem::is_directory(dir)) {
        std::cerr << "fiveblades-data: " << dir.string() << " is not a folder\n";
        return 2;
    }
    auto problems = fb::checkContent(dir, password);
    // The ads settings belong to the ads layer, which checks its own file.
    std::string adsError;
    if (!fb::readAdsSettings(fb::Resources(dir), &adsError)) {
        const std::string file = std::string(fb::kAdsSettingsResource) + ".json";
        problems.push_back({file, "", adsError.substr(file.size() + 2)});
    }
    // So do the more-games list and its icons.
    for (const fb::MoregameProblem& p : fb::moregamesProblems(dir)) problems.push_back({p.file, "", p.message});
    for (const fb::ContentProblem& p : problems) std::cout << p.line() << "\n";
    if (!problems.empty()) {
        std::cerr << problems.size() << " problem(s) in " << dir.string() << "\n";
        return 1;
    }
    std::cerr << "content OK: " << dir.string() << "\n";
    return 0;
}

int cipher(bool encrypt, const std::vector<std::string>& args) {
    if (args.size() != 2 || args[0] != "--password") return usage();
    const std::string input{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    std::string error;
    std::optional<std::string> out;
    if (encrypt) {
        out = fb::AES::Encrypt(input, args[1]);
    } else {
        // Tolerate the line break an editor or `echo` adds after the base64 text.
        std::string text = input;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        out = fb::AES::Decrypt(text, args[1], &error);
    }
    if (!out) {
        std::cerr << "fiveblades-data: " << (error.empty() ? "the cipher failed" : error) << "\n";
        return 1;
    }
    std::cout << *out;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    for (const std::string& a : args)
        if (a == "--help" || a == "-h") return help();
    if (command == "--help" || command == "-h") return help();
    if (command == "check") return check(args);
    if (command == "encrypt") return cipher(true, args);
    if (command == "decrypt") return cipher(false, args);
    return usage();
}
