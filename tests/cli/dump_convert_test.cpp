// varn3d-cli dump and convert as black boxes: the JSON of a document, usage errors, hostile
// files, and conversion that keeps every object.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using varn3d::testing::CliResult;
using varn3d::testing::RunCli;

std::string Fixture(const std::string& name) { return std::string(VARN3D_FIXTURES) + "/" + name; }

TEST(CliDump, PrintsTheObjectsOfEveryPage) {
    const CliResult r = RunCli({"dump", Fixture("two_pages.sgf")});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Err, "");
    // rfind at position 0 is a prefix test: the dump must begin with exactly this text, the first
    // page and its first object.
    EXPECT_EQ(r.Out.rfind("{\"pages\":[{\"name\":\"First page\",\"lastRow\":12,\"layerMax\":2,"
                          "\"currentLayer\":1,\"objects\":[{\"row\":11,"
                          "\"id\":11,\"kind\":1,\"subKind\":1,\"tag\":\"A\",\"undefined\":false,"
                          "\"deleted\":false,\"pos\":[0,0,0,0,0],",
                          0),
              0u)
        << r.Out;
    EXPECT_NE(r.Out.find("{\"name\":\"Second page\",\"lastRow\":12,\"layerMax\":1,"
                         "\"currentLayer\":0,"),
              std::string::npos);
    // A non-ASCII tag is printed as the character itself, not as an escape.
    EXPECT_NE(r.Out.find("\"tag\":\"α\""), std::string::npos);
    // links is printed as an object with string keys.
    EXPECT_NE(r.Out.find("\"links\":{\"0\":11},\"vertCount\":"), std::string::npos);
    EXPECT_TRUE(r.Out.ends_with("]}]}\n"));
}

TEST(CliDump, PrintsOnePageOnRequest) {
    // With --page 2 only the second page is printed, and it opens the pages array.
    const CliResult r = RunCli({"dump", Fixture("two_pages.sgf"), "--page", "2"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out.find("First page"), std::string::npos);
    EXPECT_EQ(r.Out.rfind("{\"pages\":[{\"name\":\"Second page\"", 0), 0u);
}

TEST(CliDump, UsageErrorsExitWithOne) {
    // No file, an option with no file, page 0, a page that is not a number, --page with no value,
    // two files, convert with one path, and an unknown option.
    const std::vector<std::vector<std::string>> cases = {
        {"dump"},
        {"dump", "--geometry"},
        {"dump", Fixture("two_pages.sgf"), "--page", "0"},
        {"dump", Fixture("two_pages.sgf"), "--page", "two"},
        {"dump", Fixture("two_pages.sgf"), "--page"},
        {"dump", Fixture("two_pages.sgf"), Fixture("two_pages.sgf")},
        {"convert", Fixture("two_pages.sgf")},
        {"convert", "-x", "y"},
    };
    for (const auto& args : cases) {
        const CliResult r = RunCli(args);
        // The case is labelled by its argument count.
        EXPECT_EQ(r.Status, 1) << args.size();
        EXPECT_EQ(r.Out, "");
        EXPECT_NE(r.Err.find("usage: varn3d-cli"), std::string::npos);
    }
}

// A usage error says what was wrong before the usage line.
TEST(CliDump, UsageErrorsSayWhy) {
    // --page must lie from 1 to 24 whatever the file holds; render needs -o and a size of 1 to
    // 8192 each way.
    const struct {
        std::vector<std::string> Args;
        std::string Why;
    } cases[] = {
        {{"dump", Fixture("two_pages.sgf"), "--page", "0"},
         "--page 0: pages are numbered from 1 to 24"},
        {{"dump", Fixture("two_pages.sgf"), "--page", "25"},
         "--page 25: pages are numbered from 1 to 24"},
        {{"dump"}, "no FILE to dump"},
        {{"dump", "a.sgf", "b.sgf"}, "unexpected argument 'b.sgf'"},
        {{"convert", "a.sgf"}, "convert takes IN and OUT"},
        {{"render", "a.sgf"}, "no -o OUT to write"},
        {{"render", "a.sgf", "-o", "a.png", "--size", "0x5"},
         "--size 0x5: give WIDTHxHEIGHT, each from 1 to 8192"},
        {{"eval"}, "no FORMULA to evaluate"},
    };
    for (const auto& c : cases) {
        const CliResult r = RunCli(c.Args);
        EXPECT_EQ(r.Status, 1) << c.Why;
        // The reason comes first on its own line, then the usage line of that same command.
        EXPECT_EQ(r.Err.rfind("varn3d-cli: " + c.Why + "\nusage: varn3d-cli " + c.Args[0] + " ", 0),
                  0u)
            << r.Err;
    }
}

// --help and --version, for the program and for each command, on stdout.
TEST(CliHelp, SaysHowEachCommandIsUsed) {
    const CliResult help = RunCli({"--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_EQ(help.Err, "");
    // The overall help lists each command indented by two spaces; each command's own --help starts
    // with its usage line.
    for (const char* command : {"dump", "convert", "eval", "render"}) {
        EXPECT_NE(help.Out.find(std::string("  ") + command + " "), std::string::npos) << command;
        const CliResult one = RunCli({command, "--help"});
        EXPECT_EQ(one.Status, 0) << command;
        EXPECT_EQ(one.Err, "") << command;
        EXPECT_EQ(one.Out.rfind(std::string("usage: varn3d-cli ") + command + " ", 0), 0u)
            << one.Out;
    }
    EXPECT_NE(help.Out.find("Pages are numbered from 1."), std::string::npos);
    // The line break is part of the check: the help text is matched as wrapped.
    EXPECT_NE(help.Out.find("a formula that does not\ncompile"), std::string::npos);
    const CliResult version = RunCli({"--version"});
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Out, std::string("Varn3D ") + VARN3D_VERSION + "\n");
}

// With a platform that needs a display and no display to be had, the commands that draw
// nothing still run and say nothing: they never start the GUI platform.
TEST(CliDump, CommandsThatDrawNothingNeedNoDisplay) {
    const std::string out = varn3d::testing::ScratchFolder() + "/no_display.sgf";
    const std::vector<std::string> commands[] = {
        {"dump", Fixture("two_pages.sgf")},
        {"convert", Fixture("two_pages.sgf"), out},
        {"eval", "x+1", "x=2"},
    };
    for (const auto& args : commands) {
        const CliResult r = RunCli(args, varn3d::testing::kNoDisplay);
        EXPECT_EQ(r.Status, 0) << args[0];
        EXPECT_EQ(r.Err, "") << args[0];
    }
}

// Every file in fixtures/bad plus one that does not exist: each must exit 2 with nothing on stdout
// and a prefixed message.
TEST(CliDump, EveryBadFileEndsInAMessageAndExitTwo) {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(Fixture("bad"))) files.push_back(entry.path());
    files.push_back(Fixture("bad/no_such_file.sgf"));
    // Guards against an empty or missing folder letting the loop pass with nothing checked.
    ASSERT_GT(files.size(), 10u);
    for (const std::string& file : files) {
        const CliResult r = RunCli({"dump", file});
        EXPECT_EQ(r.Status, 2) << file;
        EXPECT_EQ(r.Out, "") << file;
        EXPECT_EQ(r.Err.rfind("varn3d-cli: ", 0), 0u) << file << ": " << r.Err;
    }
    // Page 3 lies within 1 to 24, so it is no usage error, but this document has two pages: exit
    // 2, not 1.
    EXPECT_EQ(RunCli({"dump", Fixture("two_pages.sgf"), "--page", "3"}).Status, 2);

    // A folder named like a document gets its own message naming the path.
    const std::string folder = varn3d::testing::ScratchFolder() + "/lesson.sgf";
    fs::create_directories(folder);
    const CliResult r = RunCli({"dump", folder});
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(r.Err, "varn3d-cli: This is a folder, not a file: " + folder + "\n");
}

TEST(CliConvert, ConvertedDocumentDumpsTheSame) {
    const std::string out = varn3d::testing::ScratchFolder() + "/converted.sgf";
    // The one output path is overwritten for each fixture and removed at the end.
    for (const char* name : {"old_245.sgf", "members.sgf", "texts.sgf", "dump_fields.sgf"}) {
        const CliResult converted = RunCli({"convert", Fixture(name), out});
        ASSERT_EQ(converted.Status, 0) << converted.Err;
        const CliResult before = RunCli({"dump", Fixture(name)});
        const CliResult after = RunCli({"dump", out});
        ASSERT_EQ(after.Status, 0) << after.Err;
        // Converting must change nothing that dump prints.
        EXPECT_EQ(after.Out, before.Out) << name;
    }
    fs::remove(out);
}

TEST(CliConvert, DamagedOrUnwritableEndsInExitTwo) {
    const std::string out = varn3d::testing::ScratchFolder() + "/never.sgf";
    fs::remove(out);
    // A document with a negative id: convert names the object left out, exits 2 and writes
    // nothing.
    const CliResult damaged = RunCli({"convert", Fixture("bad/negative_id.sgf"), out});
    EXPECT_EQ(damaged.Status, 2);
    EXPECT_NE(damaged.Err.find("object -12 was left out"), std::string::npos);
    EXPECT_FALSE(fs::exists(out));  // nothing is written that would lose the damaged part
    // A target in a folder that does not exist: the message names the path with the system's error
    // text in brackets.
    const CliResult unwritable = RunCli({"convert", Fixture("three_objects.sgf"),
                                         varn3d::testing::ScratchFolder() + "/no/such/dir/x.sgf"});
    EXPECT_EQ(unwritable.Status, 2);
    EXPECT_EQ(unwritable.Err, "varn3d-cli: Can not save file. " + varn3d::testing::ScratchFolder() +
                                  "/no/such/dir/x.sgf (No such file or directory)\n");
}

}  // namespace
