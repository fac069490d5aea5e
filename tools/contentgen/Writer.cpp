/*
 * Puts a finished text on disk, replacing any earlier file, and reports the outcome as a bool that
 * the caller folds into its exit code.
 */
#include "Writer.h"

#include <fstream>
#include <iostream>

namespace fb::contentgen {

bool writeText(const std::filesystem::path& root, const std::string& relative, const std::string& text) {
    const std::filesystem::path path = root / relative;
    std::error_code ec;
    // The error code is deliberately not read: without the folder the open below fails, and the
    // stream test reports it.
    std::filesystem::create_directories(path.parent_path(), ec);
    // Binary mode keeps "\n" as one byte on Windows too.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        std::cerr << "fiveblades-contentgen: cannot write " << path << "\n";
        return false;
    }
    return true;
}

}  // namespace fb::contentgen
