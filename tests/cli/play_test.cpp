// varn3d-cli play on documents with control buttons: where an animation stands after T ms,
// a movement ending exactly on its target, a button saved running, and bad arguments.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "cli/json_tree.h"
#include "document/pages.h"
#include "geometry/vectors.h"
#include "io/document_file.h"
#include "support/scratch_folder.h"
#include "support/table_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;
using testing::CliResult;
using testing::JsonNode;
using testing::JsonReader;
using testing::RunCli;

// A segment 10 long on x, a point on it at 0.3 stepping 0.25 over [0, 1] and animated by
// "Run" (one loop, 20 ms a tick); a free point moved onto (3, 4, 0) by "Go" (step 1).
std::string SaveLesson(bool savedRunning) {
    // Play reads the dump by position, taking items 3, 4 and 5 as the bound point, the Run button
    // and the mover, which is the order they are added here. Adding an object before them would
    // shift those indexes.
    Document doc;
    ObjectTable& t = doc.Table;
    const int a = AddObject(t, Kind::Point, PointSub::Free);
    const int b = AddObject(t, Kind::Point, PointSub::Free);
    t[b].Pos = MakeVec(10, 0, 0);
    const int segment = AddObject(t, Kind::Line, LineSub::TwoPoint, {a, b});
    const int bound = AddObject(t, Kind::Point, PointSub::Bound, {0, segment});
    t[bound].Size = 0.3f;
    t[bound].Shape3 = 0.25f;
    t[bound].RuleY = MakeVec(0, 0, 1);
    const int run = AddObject(t, Kind::Button, ButtonSub::Animation, {bound});
    const int mover = AddObject(t, Kind::Point, PointSub::Free);
    const int target = AddObject(t, Kind::Point, PointSub::Free);
    t[target].Pos = MakeVec(3, 4, 0);
    const int go = AddObject(t, Kind::Button, ButtonSub::Movement, {mover, target});
    // Both buttons get the same look. Tag holds the caption that --press names.
    for (const auto& [row, caption] : {std::pair{run, "Run"}, std::pair{go, "Go"}}) {
        t[row].Tag = caption;
        t[row].Style = 50;
        t[row].Width = 70;
        t[row].Shape3 = 24;
        t[row].TagFont = "Arial";
        t[row].TagSize = 9;
        t[row].TagStyle = "0000";
    }
    t[run].Sected = true;
    // The dump prints this as "return", which Play reads as whether the animation is running; the
    // running copy starts already animated.
    t[run].Return = savedRunning;
    t[go].Angle = 1;
    const std::string path =
        testing::ScratchFolder() + (savedRunning ? "/running.sgf" : "/lesson.sgf");
    // Not an ASSERT, because this helper returns a value. A failed save still returns the path,
    // and the runs that use it then fail.
    EXPECT_TRUE(SaveDocument(doc, path).Done);
    return path;
}

struct Played {
    double boundSize = 0;
    bool running = false;
    std::vector<double> moverPos;
};

// Prepends "play" to the arguments. The exit status is checked, but the output is still parsed;
// nullopt means only that the output was not JSON.
std::optional<Played> Play(const std::vector<std::string>& arguments) {
    std::vector<std::string> args = {"play"};
    args.insert(args.end(), arguments.begin(), arguments.end());
    const CliResult r = RunCli(args);
    EXPECT_EQ(r.Status, 0) << r.Err;
    JsonReader reader(r.Out);
    const std::optional<JsonNode> root = reader.Read();
    if (!root) return std::nullopt;
    const JsonNode& objects = *root->Find("pages")->Items[0].Find("objects");
    Played played;
    // The bound point's size is its place along the segment, which is what the animation steps.
    played.boundSize = std::stod(objects.Items[3].Find("size")->Raw);
    played.running = objects.Items[4].Find("return")->Raw == "true";
    for (const JsonNode& v : objects.Items[5].Find("pos")->Items)
        played.moverPos.push_back(std::stod(v.Raw));
    return played;
}

// Six ticks of 20 ms bring the point back to 0.3 (0.55, 0.8, 1, 0, 0.25, 0.3), where the
// one loop ends.
TEST(CliPlay, AnAnimationStandsWhereItsTicksTookIt) {
    const std::string lesson = SaveLesson(false);
    const std::string running = SaveLesson(true);
    // Ticks fall at 20, 40, 60 ms and so on, so at 59 ms two ticks have taken 0.3 to 0.8, and at
    // 60 ms the third reaches 1. Two presses leave the point stopped where it began. A file saved
    // running behaves at 60 ms like a single press.
    const struct {
        std::string file;
        std::vector<std::string> presses;
        std::string ms;
        double size;
        bool running;
    } cases[] = {
        {lesson, {}, "1000", 0.3, false},
        {lesson, {"Run"}, "0", 0.3, true},
        {lesson, {"Run"}, "59", 0.8, true},
        {lesson, {"Run"}, "60", 1, true},
        {lesson, {"Run"}, "120", 0.3, false},
        {lesson, {"Run"}, "5000", 0.3, false},
        {lesson, {"Run", "Run"}, "100", 0.3, false},
        {running, {}, "60", 1, true},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {c.file, "--ms", c.ms};
        // Each press becomes its own "--press NAME" pair after --ms, so the order of options is
        // free.
        for (const std::string& p : c.presses) args.insert(args.end(), {"--press", p});
        SCOPED_TRACE(c.file + " " + c.ms + " ms, " + std::to_string(c.presses.size()) + " clicks");
        const std::optional<Played> played = Play(args);
        ASSERT_TRUE(played);
        EXPECT_NEAR(played->boundSize, c.size, 1e-6);
        EXPECT_EQ(played->running, c.running);
    }
}

// 5 away in steps of 1: five ticks, and the last lands on the target exactly.
TEST(CliPlay, AMovementEndsExactlyOnItsTarget) {
    const std::string lesson = SaveLesson(false);
    // 40 ms is two ticks of 1 along (3, 4, 0) / 5 = (0.6, 0.8), which gives (1.2, 1.6).
    const std::optional<Played> halfway = Play({lesson, "--press", "Go", "--ms", "40"});
    ASSERT_TRUE(halfway);
    EXPECT_NEAR(halfway->moverPos[0], 1.2, 1e-5);
    EXPECT_NEAR(halfway->moverPos[1], 1.6, 1e-5);
    const std::optional<Played> done = Play({lesson, "--press", "Go", "--ms", "1000"});
    ASSERT_TRUE(done);
    // An exact comparison with no tolerance: 1000 ms is far past the five ticks, and the last tick
    // must land on (3, 4, 0) itself.
    EXPECT_EQ(done->moverPos[0], 3);
    EXPECT_EQ(done->moverPos[1], 4);
    EXPECT_EQ(done->moverPos[2], 0);
}

// Usage errors exit with 1. A well-formed run that names a page or button the file lacks exits
// with 2. Neither prints anything on stdout.
TEST(CliPlay, BadArgumentsAndUnknownButtonsAreRefused) {
    const std::string lesson = SaveLesson(false);
    const struct {
        std::vector<std::string> args;
        int status;
        std::string says;
    } cases[] = {
        {{"play", lesson}, 1, "no --ms T"},
        {{"play", "--ms", "10"}, 1, "no FILE"},
        {{"play", lesson, "--ms", "-5"}, 1, "--ms -5"},
        {{"play", lesson, "--ms", "ten"}, 1, "--ms ten"},
        {{"play", lesson, "--ms"}, 1, "--ms needs a value"},
        {{"play", lesson, "--page", "2", "--ms", "10"}, 2, "no page 2"},
        {{"play", lesson, "--press", "Nothing", "--ms", "10"}, 2, "no button 'Nothing'"},
    };
    for (const auto& c : cases) {
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.Status, c.status) << r.Err;
        // Only a fragment is matched, so the rest of the message may vary.
        EXPECT_NE(r.Err.find(c.says), std::string::npos) << r.Err;
        EXPECT_TRUE(r.Out.empty());
    }
}

}  // namespace
}  // namespace varn3d
