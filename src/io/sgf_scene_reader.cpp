// The scene section of a page: its name and number, the scene colours, view, axes,
// planes and flags, its layers, and the scene lines of older versions.
#include <algorithm>
#include <array>
#include <iterator>

#include "io/disk_text.h"
#include "io/fixed_fields.h"
#include "io/sgf_read_context.h"

namespace varn3d {
namespace {

// Must match the writer's page-name width, so a name written cut to 60 bytes reads back whole.
constexpr size_t kPageNameBytes = 60;
// Flags are numbered from 1, so flag n is character n−1 of the string a "Scene" line holds.
constexpr int kSceneFlagCount = 19;
constexpr int kTickMarksFlag = 11, kRadiansFlag = 12;

using SceneHandler = void (*)(std::string_view line, PageState& page);

// Maps a line's key to its handler. ReadScene matches keys exactly, so "Origin" and "Origi" reach
// different handlers, and lines with unknown keys are skipped.
struct SceneKey {
    std::string_view Key;
    SceneHandler Read;
};

// Row 1 of the page's table is the scene itself. The handlers below treat rows 2 to 4 as the axes
// and rows 5 to 7 as the planes.
TmyObject& Scene(PageState& page) { return page.Table[1]; }

// Fields sit where the writer puts them. The six-character key fills columns 1–6, the four-column
// number starts at column 7, and after two spaces the name starts at column 13.
void ReadPageName(std::string_view line, PageState& page) {
    page.Slot.Number = ReadI4(line, 7);
    page.Slot.Name = std::string(Trim(ReadText(line, 13, kPageNameBytes)));
}

void ReadColors(std::string_view line, PageState& page) {
    TmyObject& scene = Scene(page);
    scene.Links[0] = ReadColor(line, 7);
    // Black axes and planes keep their colour; only the background may be black.
    for (int i = 1; i < 8; ++i) {
        if (const int color = ReadColor(line, 7 + 9 * i)) scene.Links[i] = color;
    }
}

void ReadTransparency(std::string_view line, PageState& page) {
    TPos& t = Scene(page).RuleZ;
    t.x = ReadF9(line, 7);
    t.y = ReadF9(line, 16);
    t.z = ReadF9(line, 25);
}

// Each plane takes eight columns: a style, then a shape number. For example, plane 2 (row 7) reads
// columns 23 and 27.
void ReadPlaneModes(std::string_view line, PageState& page) {
    for (int plane = 0; plane < 3; ++plane) {
        page.Table[5 + plane].Style = ReadI4(line, 7 + 8 * plane);
        page.Table[5 + plane].Shape3 = float(ReadI4(line, 11 + 8 * plane));
    }
}

// Reads five nine-column numbers at columns 7, 16, 25, 34 and 43, in the order x, y, z, w, tag
// that the writer's Fives uses.
TPos ReadFive(std::string_view line) {
    return {ReadF9(line, 7), ReadF9(line, 16), ReadF9(line, 25), ReadF9(line, 34),
            ReadF9(line, 43)};
}

void ReadView(std::string_view line, PageState& page) { Scene(page).Param = ReadFive(line); }

void ReadOriginLook(std::string_view line, PageState& page) {
    TmyObject& scene = Scene(page);
    scene.Width = float(ReadI4(line, 7));
    scene.Style = ReadI4(line, 11);
    scene.Links[1] = ReadColor(line, 15);
}

void ReadAxisLengths(std::string_view line, PageState& page) {
    TmyObject& scene = Scene(page);
    scene.PlaneEq = ReadFive(line);
    // A sixth nine-column number follows the five, at column 52.
    scene.AuxValue() = ReadF9(line, 52);
}

void ReadAxes(std::string_view line, PageState& page) {
    // Axis lines of files at or below 2.820 are skipped, so the axis rows keep whatever they
    // already hold.
    if (page.Version.AtMost("2.820")) return;
    for (int axis = 0; axis < 3; ++axis) {
        page.Table[2 + axis].Width = float(ReadI4(line, 7 + 8 * axis));
        page.Table[2 + axis].Shape3 = float(ReadI4(line, 11 + 8 * axis));
    }
}

void ReadAxisLabels(std::string_view line, PageState& page) {
    // The field holds eight disk bytes, two per label. The raw field is kept whole as well as
    // split.
    const std::string_view labels = Column(line, 7, 8);
    Scene(page).Strs[2] = DiskToUtf8(labels);
    // If the field is shorter than one label, the tags of rows 1 to 4 stay as they were.
    if (labels.size() < 2) return;
    for (int row = 1; row <= 4; ++row) {
        // Labels are cut from the disk bytes before conversion, so a two-byte character stays
        // whole. Row 1 takes bytes 1–2 and row 4 takes bytes 7–8.
        std::string label = DiskToUtf8(Column(labels, size_t(2 * row - 1), 2));
        while (!label.empty() && label.back() == ' ') label.pop_back();
        page.Table[row].Tag = label;
    }
}

void ReadTickMarks(std::string_view line, PageState& page) {
    // The line's presence alone turns tick marks on. ReadScene turns them off first, so a page
    // without this line has none.
    SetSceneFlag(Scene(page), kTickMarksFlag, true);
    // A '1' in column 7 means radians; any other character means not.
    SetSceneFlag(Scene(page), kRadiansFlag, Column(line, 7, 1) == "1");
}

void ReadDepth(std::string_view line, PageState& page) {
    Scene(page).Param1.x = ReadF9(line, 7);
    Scene(page).Param1.y = ReadF9(line, 16);
}

void ReadFlags(std::string_view line, PageState& page) {
    // Flags 11 and 12 belong to the tick-mark line, which may come before or after.
    const bool ticks = SceneFlag(Scene(page), kTickMarksFlag);
    const bool radians = SceneFlag(Scene(page), kRadiansFlag);
    std::string flags(kSceneFlagCount, '0');
    const std::string_view read = Column(line, 7, kSceneFlagCount);
    // Any character but '1' counts as off. For example, "1x1" gives "101" followed by sixteen
    // zeros, because missing characters stay '0'.
    for (size_t i = 0; i < read.size(); ++i) flags[i] = read[i] == '1' ? '1' : '0';
    Scene(page).Strs[0] = flags;
    SetSceneFlag(Scene(page), kTickMarksFlag, ticks);
    SetSceneFlag(Scene(page), kRadiansFlag, radians);
}

void ReadWindow(std::string_view line, PageState& page) {
    // Only the first page's window line is used; the writer writes it only for the first page.
    if (!page.FirstPage) return;
    for (int i = 0; i < 4; ++i) Scene(page).Parents[20 + i] = ReadI4(line, 7 + 4 * size_t(i));
}

void ReadLayers(std::string_view line, PageState& page) {
    const int highest = ReadI4(line, 7);
    const int current = ReadI4(line, 11);
    // Both values are clamped, the current layer to the clamped highest. For example, highest 3
    // and current 5 give current 3, and one note names the page.
    page.LayerMax = std::clamp(highest, 0, kLayerCount - 1);
    page.CurrentLayer = std::clamp(current, 0, page.LayerMax);
    if (highest != page.LayerMax || current != page.CurrentLayer) {
        page.Note("page " + page.Slot.Name + ": layer numbers out of range");
    }
}

void ReadSpin(std::string_view line, PageState& page) {
    page.Spin = SpinSettings{ReadI4(line, 7), ReadI4(line, 11)};
}

void ReadCustomTransform(std::string_view line, PageState& page) {
    page.Table[0].AuxInt1 = ReadI4(line, 7);
    page.Table[0].AuxInt2 = ReadI4(line, 11);
}

void ReadShowAxes(std::string_view line, PageState& page) {
    // Only the value 1 turns the setting on; any other number turns it off. The grid and origin
    // lines below work the same way.
    Scene(page).Invert = ReadI4(line, 7) == 1;
}
void ReadShowGrid(std::string_view line, PageState& page) {
    Scene(page).Shadow = ReadI4(line, 7) == 1;
}
void ReadShowOrigin(std::string_view line, PageState& page) {
    Scene(page).Locked = ReadI4(line, 7) == 1;
}

// The lines of a section may come in any order, and each is handled as it arrives. The "Color" and
// "Origi" lines both set Links[1], so whichever comes later wins.
constexpr SceneKey kSceneKeys[] = {
    {"PageNm", ReadPageName},        {"Color", ReadColors},   {"Transp", ReadTransparency},
    {"Mode", ReadPlaneModes},        {"Origin", ReadView},    {"Origi", ReadOriginLook},
    {"Length", ReadAxisLengths},     {"Axis", ReadAxes},      {"AxiTag", ReadAxisLabels},
    {"Mark", ReadTickMarks},         {"Deep", ReadDepth},     {"Scene", ReadFlags},
    {"Window", ReadWindow},          {"Pages", ReadLayers},   {"Spin", ReadSpin},
    {"Trans8", ReadCustomTransform}, {"ShowA", ReadShowAxes}, {"ShowG", ReadShowGrid},
    {"ShowO", ReadShowOrigin},
};

}  // namespace

void ReadScene(SgfLines& lines, PageState& page) {
    // Tick marks are off unless the page's tick-mark line turns them on.
    SetSceneFlag(Scene(page), kTickMarksFlag, false);
    SetSceneFlag(Scene(page), kRadiansFlag, false);
    for (;;) {
        const std::string_view line = lines.Expect("the end of the scene section");
        // A blank line fails the whole read rather than ending the section early.
        if (Trim(line).empty()) FailRead("a blank line in the scene section");
        const std::string_view key = LineKey(line);
        if (key == "End") break;
        const auto entry = std::find_if(std::begin(kSceneKeys), std::end(kSceneKeys),
                                        [&](const SceneKey& k) { return k.Key == key; });
        if (entry != std::end(kSceneKeys)) entry->Read(line, page);
    }
    // Files below 2.820 make the highest layer the current one after all lines are read,
    // overriding the "Pages" line. Exactly 2.820 keeps the read value, although its axis line is
    // skipped.
    if (page.Version.Below("2.820")) page.CurrentLayer = page.LayerMax;
}

}  // namespace varn3d
