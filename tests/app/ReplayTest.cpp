// Recording and replaying sessions with the real executable: a window session played with
// real X input replays headless to the same exit line and picture, a bug report (the F9 key,
// or a crash) replays to where it was written, and recordings that cannot be replayed are
// refused before anything runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "app/WindowRun.h"
#include "game/Recording.h"

namespace fb {

namespace {
using namespace e2e;

struct GameRun {
    int code = -1;       // exit code; 128 + N when a signal N ended it
    std::string out;     // standard output
    std::string err;     // standard error
};

GameRun runGame(const std::string& exe, const std::string& args, const fs::path& work) {
    fs::path err = work / "stderr.txt";
    std::string cmd = exe + " " + args + " 2>" + err.string();
    GameRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.err = fileText(err);
    return r;
}

// Every file under `folder` (recursively) with its bytes.
std::map<std::string, std::string> folderFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) files[fs::relative(e.path(), folder).string()] = fileText(e.path());
    return files;
}

// The exit line among a run's output lines (the JSON object that starts with "frames").
std::string exitLineOf(const std::string& text) {
    std::istringstream lines(text);
    std::string found;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("{\"frames\":", 0) == 0) found = line;
    return found;
}

std::string endLineOf(const fs::path& recording) {
    std::string text = fileText(recording);
    size_t at = text.rfind("# end ");
    if (at == std::string::npos) return {};
    std::string line = text.substr(at + 6);
    line = line.substr(line.find(' ') + 1);
    return line.substr(0, line.find('\n'));
}

const std::string kGame = FB_GAME_EXE;
const std::string kCrashTest = FB_CRASHTEST_EXE;
}  // namespace

// A person plays in a window (real X clicks and keys, with the F9 report key among them);
// the recording replays headless in a fresh folder to the same exit line, byte for byte,
// and the same last picture, and the folder it was recorded in is left as it was. The F9
// report replays to the moment it was written.
TEST(Replay, AWindowSessionWithRealInputReplaysHeadlessToTheSameLineAndPicture) {
    for (const char* tool : {"xvfb-run", "xdotool"})
        if (!haveCommand(tool)) GTEST_SKIP() << tool << " is not installed (scripts/setup installs it)";
    fs::path work = scratch("replay-window");
    fs::path data = work / "data";
    // A data folder with a little history, so the snapshot holds real saves.
    ASSERT_EQ(runGame(kGame, "--headless --frames 30 --data-dir " + data.string(), work).code, 0);

    fs::path recording = work / "session.fbrec";
    {
        // The session ends when its window is closed, wherever it is then.
        WindowRun game(work, "--seed 5 --renderer cpu --data-dir " + data.string() + " --record " + recording.string() +
                                 " --screenshot " + (work / "window.png").string());
        auto playShown = [](const json& l) {
            const json& b = l.value("buttons", json::object());
            return l["scene"] == 1 && b.contains("BtnPlay") && b["BtnPlay"] == json::array({640, 520});
        };
        ASSERT_TRUE(game.waitFor(playShown, 90)) << game.log();
        ASSERT_TRUE(game.click(640, 520));  // Play: the first-run tutorial
        ASSERT_TRUE(game.waitFor([](const json& l) { return l["scene"] == 2 && l["state"] == "playing"; }, 90))
            << game.log();
        ASSERT_TRUE(game.keyDown("d"));
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        ASSERT_TRUE(game.keyUp("d"));
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(game.key("j"));
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
        }
        ASSERT_TRUE(game.key("F9"));
        ASSERT_TRUE(game.key("k"));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ASSERT_EQ(game.stop(), 0) << game.log();
        EXPECT_EQ(exitLineOf(game.log()), endLineOf(recording)) << game.log();
        EXPECT_NE(game.log().find("Bug report saved: "), std::string::npos) << game.log();
    }
    std::string recordedLine = endLineOf(recording);
    ASSERT_FALSE(recordedLine.empty());
    EXPECT_NE(recordedLine.find("\"scene\":2"), std::string::npos) << recordedLine;
    std::string body = fileText(recording);
    for (const char* seen : {" pointer down ", " key down D", " key up D", " key down J", " key down F9"})
        EXPECT_NE(body.find(seen), std::string::npos) << seen;

    auto before = folderFiles(data);
    GameRun replay = runGame(kGame, "--headless --replay " + recording.string() + " --screenshot " + (work / "replay.png").string(), work);
    EXPECT_EQ(replay.code, 0) << replay.err;
    EXPECT_EQ(replay.out, recordedLine + "\n");
    EXPECT_NE(replay.err.find("replay: ends as the recording did"), std::string::npos) << replay.err;
    EXPECT_TRUE(fileText(work / "replay.png") == fileText(work / "window.png")) << "the last pictures differ";
    EXPECT_EQ(folderFiles(data), before) << "the replay touched the folder the session was recorded in";

    // The F9 report: its recording, log and screenshot, and it replays to its moment.
    std::vector<fs::path> reports;
    for (auto& e : fs::directory_iterator(data / "bug-reports")) reports.push_back(e.path());
    ASSERT_EQ(reports.size(), 1u);
    for (const char* file : {"session.fbrec", "log.txt", "screenshot.png"})
        EXPECT_TRUE(fs::exists(reports[0] / file)) << file;
    GameRun again = runGame(kGame, "--headless --replay " + (reports[0] / "session.fbrec").string(), work);
    EXPECT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(again.out, endLineOf(reports[0] / "session.fbrec") + "\n");
    fs::remove_all(work);
}

// A recording that cannot be replayed stops the run before it starts, with one clear line
// and exit code 2: a wrong first line, a header cut short, a body without its end line, a
// snapshot that does not match its hash or does not decode, a snapshot file that would land
// outside the folder, and a replay into a folder that already holds data.
TEST(Replay, RecordingsThatCannotBeReplayedAreRefused) {
    fs::path work = scratch("replay-bad");
    fs::path data = work / "data";
    ASSERT_EQ(runGame(kGame, "--headless --frames 20 --data-dir " + data.string(), work).code, 0);
    fs::path good = work / "good.fbrec";
    GameRun made = runGame(kGame, "--headless --seed 4 --frames 90 --data-dir " + data.string() + " --record " + good.string(), work);
    ASSERT_EQ(made.code, 0) << made.err;
    std::string text = fileText(good);
    ASSERT_EQ(runGame(kGame, "--headless --replay " + good.string(), work).code, 0);

    auto replace = [&](const std::string& from, const std::string& to) {
        std::string t = text;
        size_t at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? t : t.replace(at, from.size(), to);
    };
    size_t file = text.find("# file ");
    ASSERT_NE(file, std::string::npos);
    std::string fileLine = text.substr(file, text.find('\n', file) - file);
    std::string name = fileLine.substr(7, fileLine.find(' ', 7) - 7);
    std::string flipped = fileLine;
    flipped[flipped.size() - 3] = flipped[flipped.size() - 3] == 'A' ? 'B' : 'A';
    struct Case {
        const char* what;
        std::string text;
        const char* says;
    };
    const Case cases[] = {
        {"wrong first line", replace("# fiveblades recording 1", "# some other file"), "its first line is not"},
        {"header cut short", text.substr(0, text.find("# args")), "its header is incomplete"},
        {"no end line", text.substr(0, text.rfind("# end ")), "it was cut short"},
        {"snapshot changed", replace(fileLine, flipped), "does not match its hash"},
        {"snapshot not base64", replace(fileLine, fileLine + "*"), "does not parse"},
        {"file outside the folder", replace("# file " + name + " ", "# file ../" + name + " "), "outside its folder"},
        {"options not a list", replace("# args [", "# args {"), "its options are not a list"},
    };
    for (const Case& c : cases) {
        fs::path bad = work / "bad.fbrec";
        std::ofstream(bad, std::ios::binary) << c.text;
        GameRun r = runGame(kGame, "--headless --replay " + bad.string(), work);
        EXPECT_EQ(r.code, 2) << c.what;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.what << ": " << r.err;
        EXPECT_EQ(r.out, "") << c.what;
    }
    GameRun busy = runGame(kGame, "--headless --replay " + good.string() + " --data-dir " + data.string(), work);
    EXPECT_EQ(busy.code, 2);
    EXPECT_NE(busy.err.find("is not empty"), std::string::npos) << busy.err;
    fs::remove_all(work);
}

// The flight recorder writes a report when the game crashes (a test build aborts on purpose
// at a frame, as a failed assert does), and replaying the report crashes again at that frame.
// The shipped game refuses the report: it was made with an option only tests have.
TEST(Replay, ACrashLeavesABugReportThatReplaysToTheCrash) {
    fs::path work = scratch("replay-crash");
    fs::path data = work / "data";
    GameRun crash = runGame(kCrashTest, "--headless --seed 2 --autopilot --start-level 0:0 --crash-at-frame 240 --data-dir " + data.string(), work);
    EXPECT_NE(crash.code, 0);
    EXPECT_NE(crash.err.find("a bug report was written to"), std::string::npos) << crash.err;
    fs::path report = data / "bug-reports" / "crash";
    ASSERT_TRUE(fs::exists(report / "session.fbrec")) << crash.err;
    EXPECT_NE(fileText(report / "log.txt").find("test crash at frame 240"), std::string::npos);
    EXPECT_EQ(endLineOf(report / "session.fbrec"), "{\"crash\":\"SIGABRT\"}");

    GameRun again = runGame(kCrashTest, "--headless --replay " + (report / "session.fbrec").string(), work);
    EXPECT_NE(again.code, 0);
    EXPECT_NE(again.err.find("test crash at frame 240"), std::string::npos) << again.err;
    EXPECT_EQ(again.out, "");

    GameRun shipped = runGame(kGame, "--headless --replay " + (report / "session.fbrec").string(), work);
    EXPECT_EQ(shipped.code, 2);
    EXPECT_NE(shipped.err.find("options this game does not take"), std::string::npos) << shipped.err;
    fs::remove_all(work);
}

// ---- The recording file itself

TEST(RecordingFile, HeaderBodyAndEndReadBackAsWritten) {
    RecordingHeader h;
    h.version = "fiveblades 9";
    h.seed = 77;
    h.clockStart = 1767225600;
    h.args = {"--start-level", "0:3", "--autopilot"};
    h.data.files = {{"DataCoin.json", "{\"coin\":5}"}, {"empty.json", ""}, {"prefs.json", std::string("\0\xff", 2)}};
    std::string text = formatRecordingHeader(h) + "0 key down D\n12 pointer down 1.5 2 id=1\n" +
                       formatRecordingEnd(40, "{\"frames\":40}");
    std::string error;
    auto r = Recording::parse(text, error);
    ASSERT_TRUE(r) << error;
    EXPECT_EQ(r->header.version, h.version);
    EXPECT_EQ(r->header.seed, 77u);
    EXPECT_EQ(r->header.clockStart, h.clockStart);
    EXPECT_EQ(r->header.args, h.args);
    ASSERT_EQ(r->header.data.files.size(), 3u);
    EXPECT_EQ(r->header.data.files[2].bytes, h.data.files[2].bytes);
    EXPECT_EQ(r->body, "0 key down D\n12 pointer down 1.5 2 id=1\n");
    EXPECT_EQ(r->frames, 40);
    EXPECT_EQ(r->exitLine, "{\"frames\":40}");
}

TEST(RecordingFile, SnapshotsRestoreOnlyIntoFreshFolders) {
    fs::path work = scratch("snapshot");
    std::ofstream(work / "a.json") << "A";
    fs::create_directories(work / "bug-reports");
    std::ofstream(work / "bug-reports" / "x.txt") << "not data";
    std::string error;
    auto snap = takeSnapshot(work, error);
    ASSERT_TRUE(snap) << error;
    ASSERT_EQ(snap->files.size(), 1u);  // sub-folders are not data
    EXPECT_FALSE(restoreSnapshot(*snap, work, error));
    EXPECT_NE(error.find("not empty"), std::string::npos);
    ASSERT_TRUE(restoreSnapshot(*snap, work / "fresh", error)) << error;
    EXPECT_EQ(fileText(work / "fresh" / "a.json"), "A");
    DataSnapshot evil{{{"../escape.json", "x"}}};
    EXPECT_FALSE(restoreSnapshot(evil, work / "fresh2", error));
    EXPECT_FALSE(fs::exists(work / "escape.json"));
    EXPECT_FALSE(takeSnapshot(work, error, 0)) << "a folder over the size cap is refused";
    fs::remove_all(work);
}

}  // namespace fb
