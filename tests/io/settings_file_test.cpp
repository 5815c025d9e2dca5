// The settings file: where it lives, what survives writing and reading, and what a
// damaged file cannot do.
#include "io/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "document/pages.h"
#include "io/record_text.h"
#include "support/scratch_folder.h"

namespace varn3d {
namespace {

namespace fs = std::filesystem;

// Each test gets its own emptied folder, so files left by an earlier run cannot change the result.
fs::path Folder(const std::string& name) {
    const fs::path folder = fs::path(varn3d::testing::ScratchFolder()) / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void WriteText(const fs::path& path, const std::string& text) {
    // Binary mode writes the CR LF line ends exactly as given.
    std::ofstream(path, std::ios::binary) << text;
}

TEST(SettingsFile, LivesInTheUsersConfigFolder) {
    // As with the recovery folder, only an absolute environment path is used; without one the home
    // folder's .config is used, and with neither the path is empty.
    EXPECT_EQ(SettingsPath("/x/cfg", "/home/u"), "/x/cfg/varn3d/Varn3D.ini");
    EXPECT_EQ(SettingsPath(nullptr, "/home/u"), "/home/u/.config/varn3d/Varn3D.ini");
    EXPECT_EQ(SettingsPath("", "/home/u"), "/home/u/.config/varn3d/Varn3D.ini");
    EXPECT_EQ(SettingsPath("relative", "/home/u"), "/home/u/.config/varn3d/Varn3D.ini");
    EXPECT_EQ(SettingsPath(nullptr, nullptr), "");
}

TEST(SettingsFile, NoFileKeepsTheFactoryDefaults) {
    AppSettings settings;
    // A missing file is no problem: nothing is reported and the defaults, compared field by field
    // through RecordText, stay as the factory left them.
    EXPECT_TRUE(ReadSettings((Folder("none") / "Varn3D.ini").string(), settings).empty());
    EXPECT_EQ(testing::RecordText(settings.Defaults), testing::RecordText(FactoryDefaults()));
    EXPECT_EQ(settings.InterfaceLanguage, Language::Simplified);
    EXPECT_TRUE(settings.Recent.empty());
}

// A folder where the settings file should be is named, never read as an empty file.
TEST(SettingsFile, AFolderInItsPlaceIsNamed) {
    const fs::path path = Folder("folder_in_place") / "Varn3D.ini";
    // A directory is put where the file should be.
    fs::create_directory(path);
    AppSettings settings;
    EXPECT_EQ(ReadSettings(path.string(), settings),
              (std::vector<FileProblem>{{MessageId::IsFolder, path.string()}}));
    EXPECT_EQ(testing::RecordText(settings.Defaults), testing::RecordText(FactoryDefaults()));
}

TEST(SettingsFile, WrittenSettingsReadBack) {
    const fs::path folder = Folder("round");
    // The sub and varn3d folders do not exist yet, so a successful WriteSettings must create them.
    const fs::path path = folder / "sub" / "varn3d" / "Varn3D.ini";
    const std::string doc1 = (folder / "a.sgf").string(), doc2 = (folder / "文档.sgf").string();
    WriteText(doc1, "x");
    WriteText(doc2, "x");
    AppSettings settings;
    // Only gone.sgf is never created.
    settings.Recent = {doc2, doc1, (folder / "gone.sgf").string()};
    settings.InterfaceLanguage = Language::English;
    settings.RestoreDesktopEffects = true;
    TmyObject& d = settings.Defaults;
    d.RuleX = TPos{7.5f, 3, 2.25f, 1.5f, 2};
    d.Parents[1] = 123456;
    d.Parents[10] = 65280;
    d.TagPos[2] = 12;
    // A non-ASCII font name and negative or large numbers test the encoding and width of the
    // fields.
    d.Strs[1] = "宋体";
    d.TagStyle = "1010";
    d.TagSize = 20;
    d.Links[0] = 16777215;
    d.RuleZ = TPos{0.25f, 0.5f, 0.75f, 3, 0};
    d.TransVec = TPos{20, 0, 30, 0, 0};
    d.Param = TPos{1.5f, -2.5f, 100, 200, 45};
    d.PlaneEq = TPos{-13, 10, 8.4f, 4.5f, 3};
    d.Strs[2] = "O X Y Z ";
    d.Param1 = TPos{40, 30, 0, 0, 2.5f};
    d.Parents[20] = -20;
    d.Parents[23] = 700;
    ASSERT_EQ(WriteSettings(path.string(), settings), std::nullopt);

    AppSettings read;
    EXPECT_TRUE(ReadSettings(path.string(), read).empty());
    EXPECT_EQ(read.Recent, (std::vector<std::string>{doc2, doc1}));  // the missing one goes
    EXPECT_EQ(read.InterfaceLanguage, Language::English);
    EXPECT_TRUE(read.RestoreDesktopEffects);
    const TmyObject& r = read.Defaults;
    EXPECT_EQ(r.RuleX, d.RuleX);
    EXPECT_EQ(r.Parents[1], 123456);
    EXPECT_EQ(r.Parents[10], 65280);
    EXPECT_EQ(r.TagPos[2], 12);
    EXPECT_EQ(r.Strs[1], "宋体");
    EXPECT_EQ(r.TagStyle, "1010");
    EXPECT_EQ(r.TagSize, 20);
    EXPECT_EQ(r.Links[0], 16777215);
    EXPECT_EQ(r.RuleZ, d.RuleZ);
    EXPECT_EQ(r.TransVec, d.TransVec);
    EXPECT_EQ(r.Param, d.Param);
    EXPECT_EQ(r.PlaneEq, d.PlaneEq);
    EXPECT_EQ(r.Strs[2], "O X Y Z ");
    EXPECT_EQ(r.Param1, d.Param1);
    EXPECT_EQ(r.Parents[20], -20);
    EXPECT_EQ(r.Parents[23], 700);
    // A field left alone keeps its factory value after the round trip.
    EXPECT_EQ(r.Strs[0], FactoryDefaults().Strs[0]);
}

TEST(SettingsFile, HandWrittenValues) {
    const fs::path path = Folder("hand") / "Varn3D.ini";
    // Entries sit between an End line and a Finish line; 13.60 is rounded to 14, and the Taiwan
    // line chooses the Traditional interface.
    WriteText(path,
              "End\r\nTagSiz13.60       255\r\nTaiwan \r\nScene 0000000000000000011\r\nFinish\r\n");
    AppSettings settings;
    EXPECT_TRUE(ReadSettings(path.string(), settings).empty());
    EXPECT_EQ(settings.Defaults.TagPos[2], 14);
    EXPECT_EQ(settings.InterfaceLanguage, Language::Traditional);
    EXPECT_EQ(settings.Defaults.Strs[0], "0000000000000000010");  // flag 19 is not read back
}

TEST(SettingsFile, ValuesOutsideTheirFieldKeepTheDefaults) {
    const fs::path path = Folder("wide") / "Varn3D.ini";
    // A size too wide for its five columns pushed the colour out of place.
    WriteText(path, "End\r\nPoint 123.456      255  1\r\nTransp 5.00 0.50 0.50\r\nFinish\r\n");
    AppSettings settings;
    const std::vector<FileProblem> problems = ReadSettings(path.string(), settings);
    // Three problems are counted: the size and the colour it pushed out of place keep their
    // defaults, and 5.00 is not taken, leaving RuleZ.x at 0.1.
    EXPECT_EQ(problems.size(), 3u);
    EXPECT_EQ(settings.Defaults.RuleX.x, 6);
    EXPECT_EQ(settings.Defaults.Parents[1], 255);
    EXPECT_EQ(settings.Defaults.RuleZ.x, 0.1f);
    EXPECT_EQ(settings.Defaults.RuleZ.y, 0.5f);
}

// The autosave interval is written only when the user changed it; a value outside one
// second to an hour keeps the default.
TEST(SettingsFile, AutosaveInterval) {
    const fs::path folder = Folder("autosave");
    const struct {
        const char* Name;
        int Seconds;
        bool Written;
    } written[] = {{"default", 60, false}, {"changed", 300, true}};
    for (const auto& c : written) {
        AppSettings settings;
        settings.AutosaveSeconds = c.Seconds;
        const fs::path path = folder / (std::string(c.Name) + ".ini");
        ASSERT_EQ(WriteSettings(path.string(), settings), std::nullopt);
        std::ifstream file(path, std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(file), {});
        // The default of 60 seconds leaves no AutoSv line, and 300 is written right-aligned in its
        // field; both read back unchanged.
        EXPECT_EQ(text.find("AutoSv  300\r\n") != std::string::npos, c.Written) << c.Name;
        AppSettings read;
        EXPECT_TRUE(ReadSettings(path.string(), read).empty()) << c.Name;
        EXPECT_EQ(read.AutosaveSeconds, c.Seconds) << c.Name;
    }
    const struct {
        const char* Line;
        int Expected;
        size_t Problems;
    } read[] = {{"AutoSv    5", 5, 0},
                {"AutoSv    0", 60, 1},
                {"AutoSv 9999", 60, 1},
                {"AutoSv  abc", 60, 1}};
    for (const auto& c : read) {
        const fs::path path = folder / "hand.ini";
        WriteText(path, std::string("End\r\n") + c.Line + "\r\nFinish\r\n");
        AppSettings settings;
        // 0 and 9999 lie outside one second to an hour and abc is no number; each gives one
        // problem and keeps 60.
        EXPECT_EQ(ReadSettings(path.string(), settings).size(), c.Problems) << c.Line;
        EXPECT_EQ(settings.AutosaveSeconds, c.Expected) << c.Line;
    }
}

TEST(SettingsFile, WideValuesNeverPushTheNextField) {
    const fs::path path = Folder("widewrite") / "Varn3D.ini";
    AppSettings settings;
    // Both values are too wide for their columns, so the writer must clamp them; the fields after
    // them must still read back as 255 and 300.
    settings.Defaults.RuleX.x = 123456;
    settings.Defaults.Param.z = 123456.7f;
    ASSERT_EQ(WriteSettings(path.string(), settings), std::nullopt);
    AppSettings read;
    ReadSettings(path.string(), read);
    EXPECT_EQ(read.Defaults.Parents[1], 255);
    EXPECT_EQ(read.Defaults.Param.w, 300);
}

TEST(SettingsFile, RecentListMovesAndCuts) {
    std::vector<std::string> recent;
    // The list keeps at most ten entries, newest first, so after twelve additions it starts with
    // "/d/11".
    for (int i = 0; i < 12; ++i) AddRecent(recent, "/d/" + std::to_string(i), false);
    EXPECT_EQ(recent.size(), 10u);
    EXPECT_EQ(recent.front(), "/d/11");
    // Adding an entry that is already there moves it to the front with no duplicate and no change
    // in length.
    AddRecent(recent, "/d/5", false);
    EXPECT_EQ(recent.front(), "/d/5");
    EXPECT_EQ(std::count(recent.begin(), recent.end(), "/d/5"), 1);
    EXPECT_EQ(recent.size(), 10u);
    const std::vector<std::string> before = recent;
    // With the last argument true, the list stays exactly as it was.
    AddRecent(recent, "/d/5", true);
    EXPECT_EQ(recent, before);
    // Paths are compared case-sensitively, so "/D/5" is a separate entry ahead of "/d/5".
    AddRecent(recent, "/D/5", false);  // another file on this system
    EXPECT_EQ(recent.front(), "/D/5");
    EXPECT_EQ(recent[1], "/d/5");
}

TEST(SettingsFile, DefaultsButtonsTouchNoPageNumber) {
    Document document;
    NewPage(document);
    TmyObject defaults = FactoryDefaults();
    document.Table[2].Size = 20;  // the user lengthened the X axis
    // SaveDefaults takes the axis length from Table[2].Size into PlaneEq.x.
    SaveDefaults(document.Table, defaults);
    EXPECT_EQ(defaults.Id, 8);
    EXPECT_EQ(defaults.PlaneEq.x, 20);
    EXPECT_EQ(document.Pages[1].Number, 1);
    defaults.Links[0] = 4242;
    // RestoreDefaults copies Links[0] into Table[1] but leaves its Id and the X axis length as
    // they were; neither call changes the page number.
    RestoreDefaults(document.Table, defaults);
    EXPECT_EQ(document.Table[1].Id, 1);
    EXPECT_EQ(document.Table[1].Links[0], 4242);
    EXPECT_EQ(document.Table[2].Size, 20);
    EXPECT_EQ(document.Pages[1].Number, 1);
}

}  // namespace
}  // namespace varn3d
