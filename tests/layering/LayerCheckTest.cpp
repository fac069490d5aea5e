// The layering check on fixture trees: a planted upward include on disk, and a table of
// small trees written to a temporary folder.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "LayerCheck.h"
#include "platform/store/StoreTestSupport.h"

namespace fb::layers {
namespace {

namespace fs = std::filesystem;

// Each violation becomes the text the tool prints for it, so that a plain vector comparison checks
// the count, the order and the wording of a whole tree's findings at once.
std::vector<std::string> formatted(const std::vector<Violation>& violations) {
    std::vector<std::string> out;
    for (const Violation& v : violations) out.push_back(v.format());
    return out;
}

// The whole list is compared, so a second finding in the planted tree fails this test as surely as
// a missing one.
TEST(LayerCheck, FailsOnThePlantedUpwardInclude) {
    const auto found = formatted(checkTree(fs::path(FB_TEST_DATA) / "layering/planted/src"));
    const std::vector<std::string> expected = {
        "platform/draw/Planted.h:4: includes \"core/sound/TypeClip.h\": platform may not include core (upward)"};
    EXPECT_EQ(found, expected);
}

TEST(LayerCheck, TheCommandFailsOnThePlantedTreeAndNamesTheInclude) {
    const std::string out = (fs::path(FB_BINARY_DIR) / "layering-planted.txt").string();
    // Both paths are quoted so that a folder with spaces reaches the shell as one argument. The
    // output goes to a file because std::system hands back only a status.
    const std::string command = std::string("\"") + FB_LAYERCHECK +
                                "\" \"" + (fs::path(FB_TEST_DATA) / "layering/planted/src").string() + "\" > \"" + out + "\"";
    const int status = std::system(command.c_str());
    // WEXITSTATUS has a meaning only for a command that exited normally, hence the check before
    // it. The status must be exactly 1: a shell that cannot find the program gives 127, which a
    // test for any non-zero value would take for a finding.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(out);
    // Only the first line is compared, so whatever the command prints after the finding may change
    // freely.
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "platform/draw/Planted.h:4: includes \"core/sound/TypeClip.h\": platform may not include core (upward)");
}

// The pairs cover each kind of answer. A lower folder is allowed even when layers lie between, a
// folder may use itself, and siblings refuse each other both ways, as heroes and enemies do. A
// name outside the map, here "rewards", is refused on either side.
TEST(LayerCheck, LayerOrder) {
    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    };
    const Case cases[] = {
        {"core", "platform", true},      {"platform", "core", false},  {"data", "core", true},
        {"services", "data", false},     {"data", "services", false},  {"combat", "data", true},
        {"combat", "services", true},    {"heroes", "combat", true},   {"enemies", "combat", true},
        {"enemies", "heroes", false},    {"heroes", "enemies", false}, {"combat", "heroes", false},
        {"level", "heroes", true},       {"level", "enemies", true},   {"level", "menu", false},
        {"menu", "level", false},        {"menu", "heroes", true},     {"game", "menu", true},
        {"game", "level", true},         {"app", "game", true},        {"game", "app", false},       {"level", "level", true},
        {"platform", "platform", true},  {"rewards", "platform", false}, {"core", "rewards", false},
    };
    for (const Case& c : cases) EXPECT_EQ(mayUse(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
}

// The word after "fb_" names the folder: "fb_platform_draw" gives "platform". "fb_base" is the
// exception, as it names no folder yet belongs to platform. Library targets without the prefix
// give an empty string, which is how a dependency on SDL2 passes the tree check below.
TEST(LayerCheck, ModuleNamesMapToTheirFolders) {
    EXPECT_EQ(folderOfModule("fb_base"), "platform");
    EXPECT_EQ(folderOfModule("fb_platform_draw"), "platform");
    EXPECT_EQ(folderOfModule("fb_core_save"), "core");
    EXPECT_EQ(folderOfModule("fb_combat_damage"), "combat");
    EXPECT_EQ(folderOfModule("fb_game"), "game");
    EXPECT_EQ(folderOfModule("SDL2::SDL2"), "");
    EXPECT_EQ(folderOfModule("nlohmann_json::nlohmann_json"), "");
}

// Builds a small source tree in a temporary folder. The files lie below "src" because checkTree
// takes that folder as its root and reads the first folder beneath it as the layer.
class LayerTree : public ::testing::Test {
protected:
    void write(const std::string& relative, const std::string& text) {
        fs::path path = dir.path() / "src" / relative;
        fs::create_directories(path.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before check() reads the tree.
        std::ofstream(path) << text;
    }
    std::vector<std::string> check() { return formatted(checkTree(dir.path() / "src")); }

    test::TempDir dir;
};

TEST_F(LayerTree, EveryKindOfProblemIsNamedWithItsLine) {
    struct Case {
        const char* file;
        const char* text;
        const char* problem;  // "" when the tree is clean
    };
    const Case cases[] = {
        {"core/a/A.h", "#include \"platform/x/X.h\"\n#include \"core/b/B.h\"\n", ""},
        {"enemies/a/A.cpp", "// x\n#include \"heroes/player/P.h\"\n",
         "enemies/a/A.cpp:2: includes \"heroes/player/P.h\": enemies may not include heroes (across)"},
        {"level/a/A.cpp", "#include <vector>\n#include \"menu/hub/W.h\"\n",
         "level/a/A.cpp:2: includes \"menu/hub/W.h\": level may not include menu (across)"},
        {"data/a/A.h", "#include \"combat/base/B.h\"\n",
         "data/a/A.h:1: includes \"combat/base/B.h\": data may not include combat (upward)"},
        {"heroes/a/A.cpp", "#include \"../../enemies/x.h\"\n",
         "heroes/a/A.cpp:1: includes \"../../enemies/x.h\": name it from the src/ root, without \"..\""},
        {"heroes/a/A.cpp", "#include \"A.h\"\n", "heroes/a/A.cpp:1: includes \"A.h\": name it from the src/ root"},
        {"rewards/a/A.h", "#pragma once\n", "rewards/a/A.h:0: lies outside the layer map (src/<layer folder>/...)"},
        {"platform/a/CMakeLists.txt", "fb_module(fb_platform_a DEPS fb_base SDL2::SDL2)\n", ""},
        {"platform/a/CMakeLists.txt", "fb_module(fb_platform_a DEPS fb_base\n          fb_core_sound)\n",
         "platform/a/CMakeLists.txt:2: depends on fb_core_sound: platform may not use core (upward)"},
        {"menu/a/CMakeLists.txt", "fb_module(fb_menu_a DEPS fb_level_hud fb_menu_b)\n",
         "menu/a/CMakeLists.txt:1: depends on fb_level_hud: menu may not use level (across)"},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty tree. Without this the enemies/a/A.cpp of one case would
        // still be reported in the next, and the exact comparison would fail.
        fs::remove_all(dir.path() / "src");
        write(c.file, c.text);
        const auto found = check();
        // The first character decides: an empty string holds just its terminator, which reads as
        // false and selects the clean branch.
        if (*c.problem) {
            EXPECT_EQ(found, std::vector<std::string>{c.problem}) << c.file;
        } else {
            EXPECT_TRUE(found.empty()) << c.file << ": " << (found.empty() ? "" : found[0]);
        }
    }
}

}  // namespace
}  // namespace fb::layers
