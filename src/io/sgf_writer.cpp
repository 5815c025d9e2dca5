// The document writer: header, page list and each page's scene section.
#include "io/sgf_writer.h"

#include <algorithm>
#include <vector>

#include "document/members.h"
#include "io/disk_text.h"
#include "io/fixed_fields.h"
#include "io/sgf_write_context.h"

namespace varn3d {
namespace {

// Same width as the reader's page name, so what is written reads back whole.
constexpr size_t kPageNameBytes = 60;
constexpr int kSceneFlagCount = 19;

// Each label becomes two disk bytes, eight in all, which the reader splits back into rows 1 to 4.
std::string AxisLabels(const TObjType& rows) {
    std::string labels;
    for (int row = 1; row <= 4; ++row) labels += DiskLabel(rows[row].Tag, 2);
    return labels;
}

// Flag n, numbered from 1, goes to character n−1, where the reader looks for it.
std::string SceneFlags(const TmyObject& scene) {
    std::string flags(kSceneFlagCount, '0');
    for (int i = 0; i < kSceneFlagCount; ++i) flags[i] = SceneFlag(scene, i + 1) ? '1' : '0';
    return flags;
}

std::string Fives(const TPos& pos) {
    return F9(pos.x) + F9(pos.y) + F9(pos.z) + F9(pos.w) + F9(pos.tag);
}

// Clamped to −999..9999, so every value fits four columns.
int Rounded(float value) { return RoundToInt(value, -999, 9999); }

void WriteScene(SgfOut& out, const PageSlot& page, bool first, const SgfContent& content) {
    const TObjType& rows = page.Rows;
    const TmyObject& scene = rows[1];
    // The number fills columns 7–10 and two spaces put the name at column 13, where the reader
    // expects it.
    out.Text("PageNm" + I4(page.Number) + "  ", page.Name, kPageNameBytes);
    std::string colors;
    for (int i = 0; i < 8; ++i) colors += C9(scene.Links[i]);
    out.Line("Color " + colors);
    out.Line("Transp" + F9(scene.RuleZ.x) + F9(scene.RuleZ.y) + F9(scene.RuleZ.z));
    std::string modes;
    for (int row = 5; row <= 7; ++row) modes += I4(rows[row].Style) + I4(Rounded(rows[row].Shape3));
    out.Line("Mode  " + modes);
    out.Line("Origin" + Fives(scene.Param));
    out.Line("Origi " + I4(Rounded(scene.Width)) + I4(scene.Style) + C9(scene.Links[1]));
    out.Line("Length" + Fives(scene.PlaneEq) + F9(scene.Param1.tag));
    std::string axes;
    for (int row = 2; row <= 4; ++row)
        axes += I4(Rounded(rows[row].Width)) + I4(Rounded(rows[row].Shape3));
    out.Line("Axis  " + axes);
    out.Line("AxiTag" + AxisLabels(rows));
    // Written only while tick marks are on. The reader turns them off for a page without this
    // line, so the flag survives reading back.
    if (SceneFlag(scene, 11)) out.Line(std::string("Mark  ") + (SceneFlag(scene, 12) ? "1" : "0"));
    out.Line("Deep  " + F9(scene.Param1.x) + F9(scene.Param1.y));
    out.Line("Scene " + SceneFlags(scene));
    // Only the first written page carries the window line; the reader uses it only on the first
    // page.
    if (first) {
        std::string window;
        for (int i = 20; i < 24; ++i) window += I4(scene.Parents[i]);
        out.Line("Window" + window);
    }
    // The reader takes these two numbers as the highest and the current layer.
    out.Line("Pages " + I4(rows[0].Kind) + I4(rows[0].SubKind));
    // The spin settings belong to the whole content, so every page repeats them.
    if (content.Spin) out.Line("Spin  " + I4(content.Spin->First) + I4(content.Spin->Second));
    if (rows[0].AuxInt1 > 0 && rows[0].AuxInt2 > 0) {
        out.Line("Trans8" + I4(rows[0].AuxInt1) + I4(rows[0].AuxInt2));
    }
}

void WritePage(SgfOut& out, const PageSlot& page, bool first, const SgfContent& content) {
    WriteScene(out, page, first, content);
    // Ends the scene section. The object records follow, then "Finish" ends the page.
    out.Line("End");
    for (int row = kFirstObjectRow; row < int(page.Rows.size()); ++row) {
        const TmyObject& o = page.Rows[row];
        // Deleted rows, generated members and intersection members are not written.
        if (o.Alive() && !IsGeneratedMember(o) && !IsIntersectionMember(o))
            WriteObject(out, page.Rows, row);
    }
    out.Line("Finish");
}

}  // namespace

void SgfOut::Line(std::string_view text) {
    // Every line ends with CR LF.
    bytes_ += text;
    bytes_ += "\r\n";
}

void SgfOut::Text(std::string_view key, std::string_view utf8, size_t maxBytes) {
    Line(std::string(key) + DiskField(utf8, maxBytes));
}

std::string WriteSgf(const SgfContent& content) {
    SgfOut out;
    out.Line(std::string("Varn3D v") + VARN3D_VERSION + " ");
    // A page without its reserved rows has no scene to write.
    std::vector<const PageSlot*> pages;
    for (const PageSlot& page : content.Pages) {
        if (page.Rows.size() >= size_t(kFirstObjectRow)) pages.push_back(&page);
    }
    const int count = int(pages.size());
    // The page line holds the count and the current page counted from 1. The upper bound is kept
    // at 0 or more so std::clamp never gets it below the lower one. For example, no pages write 0
    // and 1, and three pages with CurrentPage 7 write 3 and 3.
    out.Line("Page  " + I4(count) +
             I4(std::clamp(content.CurrentPage, 0, std::max(count - 1, 0)) + 1));
    // page == 0 marks the first written page, which carries the window line.
    for (int page = 0; page < count; ++page) WritePage(out, *pages[page], page == 0, content);
    // Closes the file after the last page's "Finish".
    out.Line("Termination");
    return out.Bytes();
}

}  // namespace varn3d
