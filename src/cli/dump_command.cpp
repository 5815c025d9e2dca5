// varn3d-cli dump: loads a document, recomputes each page and prints its object table as
// JSON, the form the black-box tests compare.
#include "cli/dump_command.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/arguments.h"
#include "cli/json_writer.h"
#include "cli/open_document.h"
#include "computed/kind_routines.h"
#include "computed/value_label.h"
#include "document/label_text.h"
#include "document/members.h"
#include "document/pages.h"
#include "geometry/mesh_count.h"
#include "geometry/recompute.h"

namespace varn3d::cli {
namespace {

using Json = JsonWriter;

struct DumpOptions {
    std::string File;
    // Unset means every page is dumped; set only once PageNumber has accepted it.
    std::optional<int> Page;  // 1-based
    bool Geometry = false;    // add the vertices, polylines and slot points
};

// Unlike ParsePageToFile, each error returns at once with why already set.
std::optional<DumpOptions> ParseOptions(CommandArgs args, std::string& why) {
    DumpOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        // A trailing --page has no value and ends up reported as an unexpected argument, since it
        // starts with a dash.
        if (args[i] == "--page" && i + 1 < args.size()) {
            options.Page = PageNumber(args[++i], why);
            if (!options.Page) return std::nullopt;
        } else if (args[i] == "--geometry") {
            options.Geometry = true;
        } else if (options.File.empty() && !args[i].starts_with("-")) {
            options.File = std::string(args[i]);
        } else {
            why = "unexpected argument '" + std::string(args[i]) + "'";
            return std::nullopt;
        }
    }
    if (options.File.empty()) {
        why = "no FILE to dump";
        return std::nullopt;
    }
    return options;
}

// Each JSON form is chosen by the C++ type of the field, so Field works for every member through
// these overloads.
void Put(Json& json, int value) { json.Value(value); }
void Put(Json& json, long value) { json.Value(value); }
void Put(Json& json, float value) { json.Value(value); }
void Put(Json& json, bool value) { json.Value(value); }
void Put(Json& json, const std::string& text) { json.String(text); }

// All five values, the tag included, unlike PutVertex.
void Put(Json& json, const TPos& p) {
    json.Begin('[');
    for (const float v : {p.x, p.y, p.z, p.w, p.tag}) json.Value(v);
    json.End(']');
}

void Put(Json& json, const TColor& c) {
    json.Begin('[');
    for (const float v : {c.r, c.g, c.b, c.a}) json.Value(v);
    json.End(']');
}

void Put(Json& json, const TCutter& c) {
    json.Begin('[');
    // A cutter as [Id, Row, Side].
    for (const int v : {c.Id, c.Row, c.Side}) json.Value(v);
    json.End(']');
}

// Per-layer flags as one '0'/'1' character per layer.
void Put(Json& json, const std::array<bool, kLayerCount>& flags) {
    // Three layers on, off, on give "101"; this plain overload is preferred over the array
    // template for this exact type.
    std::string text;
    for (const bool on : flags) text += on ? '1' : '0';
    json.String(text);
}

// Each element goes through Put again, so arrays of strings, positions or colours nest as JSON
// arrays.
template <typename T, size_t N>
void Put(Json& json, const std::array<T, N>& items) {
    json.Begin('[');
    for (const T& item : items) Put(json, item);
    json.End(']');
}

// A vertex as drawn: its place and its w, without the fifth value.
void PutVertex(Json& json, const TPos& p) {
    json.Begin('[');
    for (const float v : {p.x, p.y, p.z, p.w}) json.Value(v);
    json.End(']');
}

// An empty vertex list prints [].
void PutVertices(Json& json, const TPosType& vertices) {
    json.Begin('[');
    for (const TPos& p : vertices) PutVertex(json, p);
    json.End(']');
}

template <typename T>
void Field(Json& json, std::string_view key, const T& value) {
    // Writes the key and then its value; callers open and close the enclosing object themselves.
    json.Key(key);
    Put(json, value);
}

// The label as one line: the mark before the script says whether it is drawn raised
// ("^") or lowered ("_"); a mark with nothing after it draws nothing.
std::string DrawnLabel(const TmyObject& o, int row) {
    // Name "A" with script "1" raised prints "A^1"; with an empty script only the name is printed,
    // whatever the superscript flag.
    const LabelText label = LabelTextOf(o, row);
    if (label.Script.empty()) return label.Name;
    return label.Name + (label.Superscript ? '^' : '_') + label.Script;
}

// The fields every earlier version printed, in their order.
void DumpFirstFields(Json& json, const ObjectTable& table, int row) {
    const TmyObject& o = table[row];
    Field(json, "row", row);
    Field(json, "id", o.Id);
    Field(json, "kind", o.Kind);
    Field(json, "subKind", o.SubKind);
    Field(json, "tag", o.Tag);
    Field(json, "undefined", o.Undefined);
    // Written as the negation of Alive(), so a live object reads false.
    Field(json, "deleted", !o.Alive());
    Field(json, "pos", o.Pos);
    Field(json, "ruleX", o.RuleX);
    Field(json, "ruleY", o.RuleY);
    Field(json, "param", o.Param);
    Field(json, "param1", o.Param1);
    Field(json, "ruleZ", o.RuleZ);
    Field(json, "planeEq", o.PlaneEq);
    Field(json, "transVec", o.TransVec);
    Field(json, "size", o.Size);
    Field(json, "width", o.Width);
    Field(json, "shape3", o.Shape3);
    Field(json, "angle", o.Angle);
    Field(json, "style", o.Style);
    json.Key("links");
    json.Begin('{');
    // Only non-zero slots appear, keyed by their slot number as text; an object without links
    // prints {}.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (o.Links[slot] != 0) Field(json, std::to_string(slot), o.Links[slot]);
    }
    json.End('}');
    // The count comes from the table's per-row vertex list, not from the object itself.
    Field(json, "vertCount", long(table.RowVerts[size_t(row)].size()));
}

void DumpLabelFields(Json& json, const TmyObject& o) {
    Field(json, "listNo", o.ListNo);
    Field(json, "tagFont", o.TagFont);
    Field(json, "tagSize", o.TagSize);
    Field(json, "tagColor", o.TagColor);
    Field(json, "tagStyle", o.TagStyle);
    Field(json, "tagScreenX", o.TagScreenX);
    Field(json, "tagScreenY", o.TagScreenY);
    Field(json, "tagPixW", o.TagPixW);
    Field(json, "tagPixH", o.TagPixH);
    Field(json, "tagPos", o.TagPos);
    Field(json, "screenX", o.ScreenX);
    Field(json, "screenY", o.ScreenY);
    Field(json, "tagTexS", o.TagTexS);
    Field(json, "tagTexT", o.TagTexT);
}

void DumpShapeFields(Json& json, const TmyObject& o) {
    Field(json, "auxPos", o.AuxPos);
    Field(json, "color", o.Color);
    Field(json, "colorB", o.ColorB);
    Field(json, "colorVMode", o.ColorVMode);
    Field(json, "colorVMin", o.ColorVMin);
    Field(json, "colorVMax", o.ColorVMax);
    Field(json, "thick", o.Thick);
    Field(json, "angle0", o.Angle0);
    Field(json, "baseRow", o.BaseRow);
    Field(json, "traceSlot", o.TraceSlot);
    Field(json, "traceLen", o.TraceLen);
    Field(json, "parents", o.Parents);
    Field(json, "scanU", o.ScanU);
    Field(json, "scanV", o.ScanV);
}

void DumpFlags(Json& json, const TmyObject& o) {
    Field(json, "invert", o.Invert);
    Field(json, "return", o.Return);
    Field(json, "shadow", o.Shadow);
    Field(json, "sected", o.Sected);
    Field(json, "degree", o.Degree);
    Field(json, "noSel", o.NoSel);
    Field(json, "rand", o.Rand);
    Field(json, "locked", o.Locked);
    Field(json, "mask", o.Mask);
    Field(json, "reversing", o.Reversing);
    Field(json, "trace", o.Trace);
    Field(json, "dirty", o.Dirty);
    Field(json, "marked", o.Marked);
    Field(json, "selected", o.Selected);
    Field(json, "objShow", o.ObjShow);
    Field(json, "tagShow", o.TagShow);
    Field(json, "runFlags", o.RunFlags);
}

void DumpRemainingFields(Json& json, const TmyObject& o) {
    Field(json, "strs", o.Strs);
    Field(json, "cutters", o.Cutters);
    Field(json, "delTag", o.DelTag);
    Field(json, "auxInt1", o.AuxInt1);
    Field(json, "auxInt2", o.AuxInt2);
    Field(json, "depMark", o.DepMark);
    json.Key("image");  // the bytes themselves would swamp the output
    json.Begin('{');
    Field(json, "type", o.Image.Type);
    // The length of the hex text, in characters.
    Field(json, "hexLength", long(o.Image.Hex.size()));
    json.End('}');
}

void DumpDerived(Json& json, const ObjectTable& table, int row) {
    // Calculation objects print their value label text, in English; all other objects print their
    // drawn label.
    const bool valueObject = table[row].Kind == Kind::Calculation;
    Field(
        json, "text",
        valueObject ? ValueLabelText(table, row, Language::English) : DrawnLabel(table[row], row));
    Field(json, "curveCount", long(table.RowCurves[size_t(row)].size()));
    Field(json, "triangles", TriangleCount(table, row));
    Field(json, "members", OwnedMemberRows(table, row));
}

void DumpGeometry(Json& json, const ObjectTable& table, int row) {
    Field(json, "slotPos", table[row].SlotPos);
    json.Key("verts");
    PutVertices(json, table.RowVerts[size_t(row)]);
    json.Key("curves");
    json.Begin('[');
    for (const TPosType& curve : table.RowCurves[size_t(row)]) PutVertices(json, curve);
    json.End(']');
}

// The order of these groups fixes the order of keys in each object's JSON.
void DumpObject(Json& json, const ObjectTable& table, int row, bool geometry) {
    const TmyObject& o = table[row];
    json.Begin('{');
    DumpFirstFields(json, table, row);
    DumpLabelFields(json, o);
    DumpShapeFields(json, o);
    DumpFlags(json, o);
    DumpRemainingFields(json, o);
    DumpDerived(json, table, row);
    // The geometry keys come last and only with --geometry.
    if (geometry) DumpGeometry(json, table, row);
    json.End('}');
}

}  // namespace

// Dumps the page held in the document's table as one JSON object with its name, row bound, layers
// and objects.
void DumpPage(Json& json, Document& document, bool geometry) {
    ObjectTable& table = document.Table;
    // The page is recomputed before anything is written, so the derived fields and geometry match
    // the table as loaded.
    ComputeContext context{table, StandardKindRoutines(), nullptr};
    RecomputePage(context);
    json.Begin('{');
    // The name is looked up by CurrentPage, which the caller must have set to the page now in the
    // table.
    Field(json, "name", document.Pages[size_t(document.CurrentPage)].Name);
    Field(json, "lastRow", table.LastRow);
    Field(json, "layerMax", document.LayerMax);
    Field(json, "currentLayer", table.CurrentLayer);
    json.Key("objects");
    json.Begin('[');
    // Rows below kFirstObjectRow are never printed; LastRow is included.
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row)
        DumpObject(json, table, row, geometry);
    json.End(']');
    json.End('}');
}

namespace {

int RunDump(CommandArgs args) {
    std::string why;
    const std::optional<DumpOptions> options = ParseOptions(args, why);
    // Status 1 for bad arguments, 2 when the file cannot be opened or lacks the asked page, 0
    // otherwise.
    if (!options) return UsageError(kDumpCommand, why);
    Document document;
    // A load that OpenDocument rejects ends with status 2 and no JSON at all.
    if (!OpenDocument(options->File, document, Repairs::Refuse)) return 2;
    const int pages = int(document.Pages.size());
    // PageNumber only checked 1..kMaxPages; here a document of three pages with --page 5 is
    // refused.
    if (options->Page && *options->Page > pages) {
        std::fprintf(stderr, "varn3d-cli: the document has no page %d\n", *options->Page);
        return 2;
    }
    Json json;
    // The output always has a pages array, even when --page selects a single page.
    json.Begin('{');
    json.Key("pages");
    json.Begin('[');
    for (int page = 0; page < pages; ++page) {
        // The option is 1-based and page 0-based: --page 2 matches page = 1.
        if (options->Page && *options->Page != page + 1) continue;
        // ShowPage is called for each page before it is dumped, as DumpPage reads only the
        // document's table.
        ShowPage(document, page);
        DumpPage(json, document, options->Geometry);
    }
    json.End(']');
    json.End('}');
    // The whole document is printed in one call after all pages are written.
    std::printf("%s\n", json.Text().c_str());
    return 0;
}

}  // namespace

// The usage text is what UsageError shows after the reason.
const Command kDumpCommand{"dump", "dump FILE [--page N] [--geometry]",
                           "print the object table of each page (or of page N) as JSON", RunDump};

}  // namespace varn3d::cli
