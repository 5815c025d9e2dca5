// varn3d-cli dump, field by field: every object carries every field of the record under
// its fixed name, the values match the document, --geometry adds the polylines, and the
// output is strict JSON.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "cli/json_tree.h"

namespace {

using varn3d::testing::CliResult;
using varn3d::testing::JsonNode;
using varn3d::testing::JsonReader;
using varn3d::testing::RunCli;

std::string Fixture(const std::string& name) { return std::string(VARN3D_FIXTURES) + "/" + name; }

// Keys() results are compared as whole vectors, so names and order must both match.
const std::vector<std::string> kPageKeys = {"name", "lastRow", "layerMax", "currentLayer",
                                            "objects"};

// Every object field, in the order the dump prints them.
const std::vector<std::string> kObjectKeys = {
    "row",        "id",      "kind",    "subKind",   "tag",        "undefined",  "deleted",
    "pos",        "ruleX",   "ruleY",   "param",     "param1",     "ruleZ",      "planeEq",
    "transVec",   "size",    "width",   "shape3",    "angle",      "style",      "links",
    "vertCount",  "listNo",  "tagFont", "tagSize",   "tagColor",   "tagStyle",   "tagScreenX",
    "tagScreenY", "tagPixW", "tagPixH", "tagPos",    "screenX",    "screenY",    "tagTexS",
    "tagTexT",    "auxPos",  "color",   "colorB",    "colorVMode", "colorVMin",  "colorVMax",
    "thick",      "angle0",  "baseRow", "traceSlot", "traceLen",   "parents",    "scanU",
    "scanV",      "invert",  "return",  "shadow",    "sected",     "degree",     "noSel",
    "rand",       "locked",  "mask",    "reversing", "trace",      "dirty",      "marked",
    "selected",   "objShow", "tagShow", "runFlags",  "strs",       "cutters",    "delTag",
    "auxInt1",    "auxInt2", "depMark", "image",     "text",       "curveCount", "triangles",
    "members"};

// Printed only with --geometry, after all the record fields.
const std::vector<std::string> kGeometryKeys = {"slotPos", "verts", "curves"};

// The parsed dump of a fixture; a failed run or invalid JSON fails the test.
JsonNode Dump(const std::string& fixture, bool geometry = false) {
    std::vector<std::string> args = {"dump", Fixture(fixture)};
    if (geometry) args.push_back("--geometry");
    const CliResult r = RunCli(args);
    // EXPECT, not ASSERT, because this function returns a value; on a failure the empty node
    // returned below makes later lookups fail too.
    EXPECT_EQ(r.Status, 0) << fixture << ": " << r.Err;
    JsonReader reader(r.Out);
    const std::optional<JsonNode> root = reader.Read();
    EXPECT_TRUE(root) << fixture << ": " << reader.Error();
    return root.value_or(JsonNode{});
}

// Objects of the first page only. A missing pages key or an empty array gives a static empty
// vector, so a reference can still be returned.
const std::vector<JsonNode>& Objects(const JsonNode& root) {
    static const std::vector<JsonNode> none;
    const JsonNode* pages = root.Find("pages");
    if (pages == nullptr || pages->Items.empty()) return none;
    const JsonNode* objects = pages->Items[0].Find("objects");
    return objects != nullptr ? objects->Items : none;
}

const JsonNode& Object(const JsonNode& root, int row) {
    static const JsonNode none;
    for (const JsonNode& o : Objects(root)) {
        // Rows are matched on their printed text: 11 against "11".
        if (o.Find("row") != nullptr && o.Find("row")->Raw == std::to_string(row)) return o;
    }
    // A missing row fails the test and returns an empty node, whose fields then read as (missing).
    ADD_FAILURE() << "no row " << row;
    return none;
}

// A field as printed, or "(missing)".
std::string Field(const JsonNode& root, int row, const std::string& key) {
    const JsonNode* value = Object(root, row).Find(key);
    return value != nullptr ? value->Raw : "(missing)";
}

// A quoted 24-character string: the given leading digits, then zeros; Flags("101") is "101"
// followed by 21 zeros.
std::string Flags(const std::string& first) {
    return '"' + first + std::string(24 - first.size(), '0') + '"';
}

// A JSON array of 49 numbers, the given ones first and zeros after: Parents({11, 12, 13}) is
// [11,12,13,0,…,0].
std::string Parents(const std::vector<int>& first) {
    std::string text = "[";
    for (size_t i = 0; i < 49; ++i)
        text += (i ? "," : "") + std::to_string(i < first.size() ? first[i] : 0);
    return text + "]";
}

// Old and new documents alike must print every key in order, with and without --geometry.
TEST(CliDumpFields, EveryObjectHasEveryFieldUnderItsName) {
    for (const char* fixture : {"dump_fields.sgf", "members.sgf", "pictures.sgf", "two_pages.sgf",
                                "texts.sgf", "parameter.sgf", "old_245.sgf", "old_2810.sgf"}) {
        for (const bool geometry : {false, true}) {
            std::vector<std::string> keys = kObjectKeys;
            // With --geometry the three extra keys follow the record's keys.
            if (geometry) keys.insert(keys.end(), kGeometryKeys.begin(), kGeometryKeys.end());
            const JsonNode root = Dump(fixture, geometry);
            // The root holds nothing but pages.
            ASSERT_EQ(root.Keys(), std::vector<std::string>{"pages"}) << fixture;
            for (const JsonNode& page : root.Find("pages")->Items) {
                ASSERT_EQ(page.Keys(), kPageKeys) << fixture;
                for (const JsonNode& o : page.Find("objects")->Items)
                    ASSERT_EQ(o.Keys(), keys) << fixture << " row " << o.Find("row")->Raw;
            }
        }
    }
}

TEST(CliDumpFields, PrintsTheRecordOfEachObject) {
    struct Case {
        const char* Fixture;
        int Row;
        const char* Key;
        std::string Raw;
    };
    // Values are compared as raw JSON text, so a colour such as 0.5019608 must be printed to
    // exactly those digits.
    const Case cases[] = {
        // Label, colours and flags as read.
        {"dump_fields.sgf", 11, "text", R"("P_1")"},
        {"dump_fields.sgf", 11, "tagFont", R"("Arial")"},
        {"dump_fields.sgf", 11, "tagSize", "12"},
        {"dump_fields.sgf", 11, "tagStyle", R"("1010")"},
        {"dump_fields.sgf", 11, "tagColor", "255"},
        {"dump_fields.sgf", 11, "tagPos", "[-16,1,0,0]"},
        {"dump_fields.sgf", 11, "color", "[1,0,0,0.5]"},
        {"dump_fields.sgf", 11, "colorB", "[0,1,0,1]"},
        {"dump_fields.sgf", 11, "thick", "0.25"},
        {"dump_fields.sgf", 11, "angle", "30"},
        {"dump_fields.sgf", 11, "traceLen", "25"},
        {"dump_fields.sgf", 11, "baseRow", "11"},
        {"dump_fields.sgf", 11, "objShow", Flags("101")},
        {"dump_fields.sgf", 11, "tagShow", Flags("011")},
        {"dump_fields.sgf", 11, "runFlags", Flags("")},
        {"dump_fields.sgf", 11, "image", R"({"type":"","hexLength":0})"},
        {"dump_fields.sgf", 16, "color", "[0,0.5019608,0,1]"},
        {"dump_fields.sgf", 15, "objShow", Flags("11")},
        {"dump_fields.sgf", 15, "tagShow", Flags("0011")},
        // The label as drawn: scripts keep their mark, an unnamed row shows its number.
        {"dump_fields.sgf", 15, "text", R"("s^2")"},
        {"dump_fields.sgf", 13, "tag", R"("  ")"},
        {"dump_fields.sgf", 13, "text", R"("13^#")"},
        // Parents, cutters and strings.
        {"dump_fields.sgf", 14, "parents", Parents({11, 12, 13})},
        {"dump_fields.sgf", 20, "parents", Parents({18, 17, 19})},
        {"dump_fields.sgf", 15, "cutters", "[[14,14,1],[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0]]"},
        {"dump_fields.sgf", 16, "strs", R"(["t","t*t","\"q\"",""])"},
        {"dump_fields.sgf", 11, "strs", R"(["","","",""])"},
        {"pictures.sgf", 14, "image", R"({"type":".PNG","hexLength":140})"},
        // Derived counts.
        {"dump_fields.sgf", 14, "vertCount", "5"},
        {"dump_fields.sgf", 17, "curveCount", "1"},
        {"dump_fields.sgf", 14, "curveCount", "0"},
        {"dump_fields.sgf", 17, "triangles", "0"},
        {"dump_fields.sgf", 19, "members", "1"},
        {"dump_fields.sgf", 20, "members", "0"},
        {"members.sgf", 15, "members", "20"},
        {"members.sgf", 39, "members", "60"},
        {"members.sgf", 16, "members", "0"},
        {"members.sgf", 15, "cutters", "[[14,14,1],[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0]]"},
    };
    // Each fixture is dumped once and kept, since many cases share one.
    std::map<std::string, JsonNode> dumps;
    for (const Case& c : cases) {
        if (!dumps.contains(c.Fixture)) dumps[c.Fixture] = Dump(c.Fixture);
        EXPECT_EQ(Field(dumps[c.Fixture], c.Row, c.Key), c.Raw)
            << c.Fixture << " row " << c.Row << " " << c.Key;
    }
}

TEST(CliDumpFields, FlagsAreBooleansByName) {
    const JsonNode root = Dump("dump_fields.sgf");
    // Each flag is a boolean under its own name; for each listed row only the named flags are
    // true, and row 12 has none.
    const std::vector<std::string> flags = {"invert", "return", "shadow", "sected", "degree",
                                            "noSel",  "rand",   "locked", "mask",   "trace"};
    const std::map<int, std::vector<std::string>> set = {
        {11, {"degree", "noSel", "rand", "locked", "mask", "trace"}},
        {15, {"invert", "return", "shadow", "sected"}},
        {12, {}}};
    for (const auto& [row, on] : set) {
        for (const std::string& flag : flags) {
            const bool expected = std::find(on.begin(), on.end(), flag) != on.end();
            EXPECT_EQ(Field(root, row, flag), expected ? "true" : "false")
                << "row " << row << " " << flag;
        }
    }
}

TEST(CliDumpFields, PagesCarryTheirLayers) {
    const JsonNode root = Dump("dump_fields.sgf");
    ASSERT_EQ(root.Find("pages")->Items.size(), 1u);
    const JsonNode& page = root.Find("pages")->Items[0];
    // layerMax and currentLayer are printed as plain numbers.
    EXPECT_EQ(page.Find("layerMax")->Raw, "3");
    EXPECT_EQ(page.Find("currentLayer")->Raw, "1");
}

TEST(CliDumpFields, GeometryAddsVerticesAndPolylinesAndChangesNothingElse) {
    const JsonNode plain = Dump("dump_fields.sgf");
    const JsonNode geometry = Dump("dump_fields.sgf", true);
    const std::vector<JsonNode>& plainObjects = Objects(plain);
    const std::vector<JsonNode>& objects = Objects(geometry);
    // Objects are paired by index, so both dumps must hold the same objects in the same order.
    ASSERT_EQ(objects.size(), plainObjects.size());
    ASSERT_FALSE(objects.empty());
    for (size_t k = 0; k < objects.size(); ++k) {
        const JsonNode& o = objects[k];
        ASSERT_EQ(o.Keys().size(), kObjectKeys.size() + kGeometryKeys.size());
        // Every plain field keeps its value: geometry only adds keys.
        for (const std::string& key : plainObjects[k].Keys())
            EXPECT_EQ(o.Find(key)->Raw, plainObjects[k].Find(key)->Raw) << key;
        const JsonNode& verts = *o.Find("verts");
        // vertCount and curveCount must equal the lengths of the arrays they count, and each
        // vertex has four numbers.
        EXPECT_EQ(std::to_string(verts.Items.size()), o.Find("vertCount")->Raw);
        for (const JsonNode& v : verts.Items) EXPECT_EQ(v.Items.size(), 4u);
        EXPECT_EQ(std::to_string(o.Find("curves")->Items.size()), o.Find("curveCount")->Raw);
        // slotPos has 49 entries, as parents does.
        EXPECT_EQ(o.Find("slotPos")->Items.size(), 49u);
    }
    // The circle's band runs beside its 257 vertices; each vertex carries its length.
    const JsonNode& circle = Object(geometry, 17);
    EXPECT_EQ(circle.Find("curves")->Items.at(0).Items.size(), 257u);
    EXPECT_EQ(circle.Find("verts")->Items.at(0).Items.at(3).Raw, "0");
    // Row 14's first vertex is printed as [1,2,3,0].
    EXPECT_EQ(Object(geometry, 14).Find("verts")->Items.at(0).Raw, "[1,2,3,0]");
}

}  // namespace
