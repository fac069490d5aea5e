// Reads skeleton JSON (the files in content/skeletons/) into shared SkeletonData.
// Malformed input never throws: the result carries a message naming the file and the place.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/skeleton/SkeletonData.h"

namespace fb {

struct SkeletonLoadResult {
    std::shared_ptr<const SkeletonData> data;  // null on failure
    std::string error;                         // empty on success

    explicit operator bool() const { return data != nullptr; }
};

// `source` names the input in error messages (usually the file name).
SkeletonLoadResult loadSkeletonJson(std::string_view text, std::string_view source = "skeleton");
SkeletonLoadResult loadSkeletonFile(const std::string& path);

}  // namespace fb
