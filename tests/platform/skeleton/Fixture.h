// A tiny skeleton for the runtime tests: an arm with a hand on a root, a body circle, and a
// hitbox slot on the hand.
#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/skeleton/SkeletonLoader.h"

namespace fb::test {

// With no animation the arm's origin is (10, 0) and, as it points straight up, the hand's is (10,
// 10); tests rely on these numbers. Slot order matters too: body, glove and hitbox are indices 0,
// 1 and 2. The hitbox slot starts empty, and "swing" fills it at 0.25 and clears it with the
// nameless key at 0.5. The "red" skin holds only a body, which lets tests see the other slots fall
// back to the default skin.
inline const char* kArmJson = R"({
  "skeleton": {"name": "arm"},
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 10, "rotation": 90, "length": 10},
    {"name": "hand", "parent": "arm", "x": 10}
  ],
  "slots": [
    {"name": "body", "bone": "root", "color": "#ffffff", "attachment": "body"},
    {"name": "glove", "bone": "hand", "color": "#80ff80", "attachment": "glove"},
    {"name": "hitbox", "bone": "hand"}
  ],
  "skins": {
    "default": {
      "attachments": {
        "body": {"body": {"parts": [{"shape": "circle", "radius": 5, "fill": "#ff8000"}]}},
        "glove": {"glove": {"parts": [{"shape": "roundrect", "width": 4, "height": 2, "fill": "#ffffff80"}]}},
        "hitbox": {"blade": {"type": "boundingbox", "box": [5, 0, 10, 2]}}
      }
    },
    "red": {
      "attachments": {"body": {"body": {"parts": [{"shape": "circle", "radius": 8, "fill": "#ffffff"}]}}},
      "colors": {"body": "#ff0000"}
    }
  },
  "events": {"hit": {"int": 1}},
  "animations": {
    "swing": {
      "duration": 1,
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}},
      "slots": {"hitbox": {"attachment": [{"time": 0.25, "name": "blade"}, {"time": 0.5}]}},
      "events": [{"time": 0.375, "name": "hit", "float": 2.5}]
    },
    "pulse": {"duration": 0.5, "events": [{"time": 0.25, "name": "hit"}]},
    "poseA": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}]},
                        "hand": {"rotate": [{"time": 0, "angle": 40}]}}},
    "poseB": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 60}]}}},
    "fade": {"duration": 1, "slots": {"body": {"color": [{"time": 0, "color": "#ffffff"},
                                                         {"time": 1, "color": "#000000"}]}}}
  }
})";

// The JSON is parsed on the first call and the same data is shared by later callers, so a load
// failure is reported in whichever test calls first. The data is const: a test poses its own
// Skeleton and can't change what the next test reads.
inline std::shared_ptr<const SkeletonData> armData() {
    static std::shared_ptr<const SkeletonData> data = [] {
        SkeletonLoadResult r = loadSkeletonJson(kArmJson, "arm.json");
        EXPECT_TRUE(r) << r.error;
        return r.data;
    }();
    return data;
}

}  // namespace fb::test
