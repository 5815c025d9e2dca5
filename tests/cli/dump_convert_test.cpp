// varn3d-cli dump and convert as black boxes: the JSON of a document, usage errors, hostile
// files, and conversion that keeps every object.
#include <gtest/gtest.h>

#include <filesystem>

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
    EXPECT_EQ(
        r.Out.rfind("{\"pages\":[{\"name\":\"First page\",\"lastRow\":12,\"objects\":[{\"row\":11,"
                    "\"id\":11,\"kind\":1,\"subKind\":1,\"tag\":\"A\",\"undefined\":false,"
                    "\"deleted\":false,\"pos\":[0,0,0,0,0],",
                    0),
        0u)
        << r.Out;
    EXPECT_NE(r.Out.find("{\"name\":\"Second page\",\"lastRow\":12,"), std::string::npos);
    EXPECT_NE(r.Out.find("\"tag\":\"α\""), std::string::npos);
    EXPECT_NE(r.Out.find("\"links\":{\"0\":11},\"vertCount\":"), std::string::npos);
    EXPECT_TRUE(r.Out.ends_with("]}]}\n"));
}

TEST(CliDump, PrintsOnePageOnRequest) {
    const CliResult r = RunCli({"dump", Fixture("two_pages.sgf"), "--page", "2"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out.find("First page"), std::string::npos);
    EXPECT_EQ(r.Out.rfind("{\"pages\":[{\"name\":\"Second page\"", 0), 0u);
}

TEST(CliDump, UsageErrorsExitWithOne) {
    const std::vector<std::vector<std::string>> cases = {
        {"dump"},
        {"dump", Fixture("two_pages.sgf"), "--page", "0"},
        {"dump", Fixture("two_pages.sgf"), "--page", "two"},
        {"dump", Fixture("two_pages.sgf"), "--page"},
        {"dump", Fixture("two_pages.sgf"), Fixture("two_pages.sgf")},
        {"convert", Fixture("two_pages.sgf")},
        {"convert", "-x", "y"},
    };
    for (const auto& args : cases) {
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.Status, 1) << args.size();
        EXPECT_EQ(r.Out, "");
        EXPECT_NE(r.Err.find("usage: varn3d-cli"), std::string::npos);
    }
}

TEST(CliDump, EveryBadFileEndsInAMessageAndExitTwo) {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(Fixture("bad"))) files.push_back(entry.path());
    files.push_back(Fixture("bad/no_such_file.sgf"));
    ASSERT_GT(files.size(), 10u);
    for (const std::string& file : files) {
        const CliResult r = RunCli({"dump", file});
        EXPECT_EQ(r.Status, 2) << file;
        EXPECT_EQ(r.Out, "") << file;
        EXPECT_EQ(r.Err.rfind("varn3d-cli: ", 0), 0u) << file << ": " << r.Err;
    }
    EXPECT_EQ(RunCli({"dump", Fixture("two_pages.sgf"), "--page", "3"}).Status, 2);

    const std::string folder = varn3d::testing::ScratchFolder() + "/lesson.sgf";
    fs::create_directories(folder);
    const CliResult r = RunCli({"dump", folder});
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(r.Err, "varn3d-cli: This is a folder, not a file: " + folder + "\n");
}

TEST(CliConvert, ConvertedDocumentDumpsTheSame) {
    const std::string out = varn3d::testing::ScratchFolder() + "/converted.sgf";
    for (const char* name : {"old_245.sgf", "members.sgf", "texts.sgf"}) {
        const CliResult converted = RunCli({"convert", Fixture(name), out});
        ASSERT_EQ(converted.Status, 0) << converted.Err;
        const CliResult before = RunCli({"dump", Fixture(name)});
        const CliResult after = RunCli({"dump", out});
        ASSERT_EQ(after.Status, 0) << after.Err;
        EXPECT_EQ(after.Out, before.Out) << name;
    }
    fs::remove(out);
}

TEST(CliConvert, DamagedOrUnwritableEndsInExitTwo) {
    const std::string out = varn3d::testing::ScratchFolder() + "/never.sgf";
    fs::remove(out);
    const CliResult damaged = RunCli({"convert", Fixture("bad/negative_id.sgf"), out});
    EXPECT_EQ(damaged.Status, 2);
    EXPECT_NE(damaged.Err.find("object -12 was left out"), std::string::npos);
    EXPECT_FALSE(fs::exists(out));  // nothing is written that would lose the damaged part
    const CliResult unwritable = RunCli({"convert", Fixture("three_objects.sgf"),
                                         varn3d::testing::ScratchFolder() + "/no/such/dir/x.sgf"});
    EXPECT_EQ(unwritable.Status, 2);
    EXPECT_NE(unwritable.Err.find("Can not save file."), std::string::npos);
}

}  // namespace
