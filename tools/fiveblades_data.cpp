// fiveblades-data: the content tool.
//
//   fiveblades-data check [DIR]               check the content folder (default: the
//                                             game's content folder); one line per
//                                             problem, exit 1 when there is any
//   fiveblades-data encrypt --password P      stdin -> AES text on stdout
//   fiveblades-data decrypt --password P      AES text on stdin -> plain text on stdout
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "core/save/AES.h"
#include "data/check/ContentCheck.h"
#include "platform/store/Resources.h"

namespace {

int usage() {
    std::cerr << "usage: fiveblades-data check [DIR]\n"
                 "       fiveblades-data encrypt --password P < plain > cipher\n"
                 "       fiveblades-data decrypt --password P < cipher > plain\n";
    return 2;
}

int check(const std::vector<std::string>& args) {
    if (args.size() > 1) return usage();
    const std::filesystem::path dir = args.empty() ? fb::Resources::findContentRoot() : std::filesystem::path(args[0]);
    if (!std::filesystem::is_directory(dir)) {
        std::cerr << "fiveblades-data: " << dir.string() << " is not a folder\n";
        return 2;
    }
    const auto problems = fb::checkContent(dir);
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
    if (command == "check") return check(args);
    if (command == "encrypt") return cipher(true, args);
    if (command == "decrypt") return cipher(false, args);
    return usage();
}
