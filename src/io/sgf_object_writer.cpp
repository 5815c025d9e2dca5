// The object record of the document writer: key lines in the order of the format, and
// the member block of intersection groups, solids and polygons.
#include <algorithm>
#include <array>

#include "document/colors.h"
#include "document/member_rows.h"
#include "document/members.h"
#include "io/disk_text.h"
#include "io/fixed_fields.h"
#include "io/member_visibility.h"
#include "io/sgf_write_context.h"

namespace varn3d {
namespace {

// Byte limit on disk for the tag, font and member name fields.
constexpr size_t kShortString = 255;
// Parameter slots run from 11 up to kSlotCount - 1, and each is written with the number slot - 10,
// so slot 11 is parameter 1.
constexpr int kFirstParameterSlot = 11;

// The layer view of the page, taken from row 0 in WriteObject and clamped there, so the per-layer
// arrays can be indexed with CurrentLayer and LayerMax.
struct Page {
    const TObjType& Rows;
    int CurrentLayer;
    int LayerMax;
};

// Nine-character fields in the order x, y, z; Xyzw adds w as a fourth field.
std::string Xyz(const TPos& pos) { return F9(pos.x) + F9(pos.y) + F9(pos.z); }
std::string Xyzw(const TPos& pos) { return Xyz(pos) + F9(pos.w); }
// Clamped to -999..9999, the range an I4 field carries, which is also the range ReadI4 clamps to.
int Rounded(float value) { return RoundToInt(value, -999, 9999); }

std::string Trimmed(const std::string& text) { return std::string(Trim(text)); }

// Kinds whose picture name is in Strs[0] and whose Invert shows the picture.
bool ShowsPicture(const TmyObject& o) {
    // A text shows a picture only as the Picture sub-kind; the other kinds listed need Invert set.
    if (o.Kind == Kind::Text) return o.SubKind == TextSub::Picture;
    return o.Invert && (o.Kind == Kind::Plane || o.Kind == Kind::Solid || o.Kind == Kind::Surface ||
                        o.Kind == Kind::FunctionSurface);
}

// A function surface keeps its three function texts in Strs[0] to Strs[2], so its picture name is
// in Strs[3].
int PictureNameSlot(const TmyObject& o) { return o.Kind == Kind::FunctionSurface ? 3 : 0; }

// The alive plane of the page with number `id`, as a cutter may name it.
bool IsPlane(const TObjType& rows, int id) {
    // Rows below 5 and rows 8 to 10 are skipped. The first row carrying the id decides the result,
    // so a dead or non-plane row there gives false.
    for (int row = 5; row < int(rows.size()); ++row) {
        if (row >= 8 && row <= 10) continue;
        if (rows[row].Id == id) return rows[row].Alive() && rows[row].Kind == Kind::Plane;
    }
    return false;
}

// One character per layer from 0 to layerMax inclusive, so layerMax 3 gives four characters such
// as "1011".
std::string Flags(const std::array<bool, kLayerCount>& flags, int layerMax) {
    std::string text;
    for (int layer = 0; layer <= layerMax; ++layer) text += flags[layer] ? '1' : '0';
    return text;
}

void WriteLooks(SgfOut& out, const TmyObject& o) {
    out.Line("Kind  " + I4(o.Kind) + I4(o.SubKind));
    out.Text("Tag   ", o.Tag, kShortString);
    // Four F9 fields followed by the tag colour, clamped to 0..0xFFFFFF and written without a
    // fixed width as the last field.
    out.Line("TagPos" + F9(o.TagPos[0]) + F9(o.TagPos[1]) + F9(o.TagPos[2]) + F9(o.TagPos[3]) +
             std::to_string(std::clamp(o.TagColor, 0, 0xFFFFFF)));
    // "0000" is left out like an empty style, and at most 4 bytes are written.
    if (!o.TagStyle.empty() && o.TagStyle != "0000") out.Text("TagSty", o.TagStyle, 4);
    if (o.TagSize > 0) out.Line("TagS  " + I4(o.TagSize));
    if (!o.TagFont.empty()) out.Text("Font  ", o.TagFont, kShortString);
    out.Line("Color " + C9(ColorToInt(o.Color)) + F9(o.Color.a));
    out.Line("ColorB" + C9(ColorToInt(o.ColorB)) + F9(o.ColorB.a));
    // The ColorV line is written only when Links[6] names an object.
    if (o.Links[6] > 0) out.Line("ColorV" + I4(o.ColorVMode) + F9(o.ColorVMin) + F9(o.ColorVMax));
    out.Line("Shape " + F9(o.Size) + F9(o.Width) + I4(o.Style) + F9(o.Shape3));
}

void WriteGeometry(SgfOut& out, const TmyObject& o) {
    const bool freePoint = o.Kind == Kind::Point && o.SubKind == PointSub::Free;
    // Among points, only the free sub-kind writes a position of its own.
    if (freePoint || o.Kind == Kind::Text || o.Kind == Kind::Calculation || o.Kind == Kind::Button)
        out.Line("Point " + Xyzw(o.Pos));
    if (o.Thick != 0) out.Line("Thick " + F9(o.Thick));
    if (o.SubKind == SubKind::Translation) out.Line("Trans " + Xyz(o.TransVec));
    if (o.Angle != 0) out.Line("Angle " + F9(o.Angle));
    if (o.Kind == Kind::Plane && o.SubKind == PlaneSub::Parallel && o.TransVec.x != 0)
        out.Line("Angle0" + F9(o.TransVec.x));
    if (o.Kind == Kind::Plane && o.SubKind == PlaneSub::Middle) out.Line("Angle0" + F9(o.Angle0));
    // Solid sub-kinds below Polyhedron write Angle0 followed by TransVec.x and TransVec.y on the
    // Angle1 line.
    if (o.Kind == Kind::Solid && o.SubKind < SolidSub::Polyhedron) {
        out.Line("Angle1" + F9(o.Angle0) + F9(o.TransVec.x) + F9(o.TransVec.y));
    }
    // Slots after the last positive link are dropped. With links only in slots 0 and 2, three I4
    // fields are written; with none, the single field for slot 0 is still written.
    int highest = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (o.Links[slot] > 0) highest = slot;
    }
    std::string links;
    for (int slot = 0; slot <= highest; ++slot) links += I4(o.Links[slot]);
    out.Line("Linker" + links);
    if (o.Kind == Kind::Point || o.Kind == Kind::Line || o.Kind == Kind::Text ||
        o.Kind == Kind::Calculation) {
        const TPos& s = o.RuleY;
        // RuleY goes to disk in the order x, z, y, w.
        out.Line("Slope " + F9(s.x) + F9(s.z) + F9(s.y) + F9(s.w));
    }
}

void WriteTexts(SgfOut& out, const TmyObject& o) {
    if (o.Kind == Kind::FunctionSurface || o.Kind == Kind::FunctionCurve) {
        out.Text("FuncX ", Trimmed(o.Strs[0]));
        out.Text("FuncY ", Trimmed(o.Strs[1]));
        out.Text("FuncZ ", Trimmed(o.Strs[2]));
        out.Line("RuleX " + Xyz(o.RuleX));
        out.Line("RuleY " + Xyz(o.RuleY));
        out.Line("RuleZ " + Xyz(o.RuleZ));
        out.Line("Param " + Xyz(o.Param));
        out.Line("Param1" + Xyz(o.Param1));
    }
    // A plain text keeps its text in Strs[1] and writes it untrimmed.
    if (o.Kind == Kind::Text && o.SubKind == TextSub::Text) out.Text("FuncY ", o.Strs[1]);
    const std::string& pictureName = o.Strs[PictureNameSlot(o)];
    // A function surface writes Textur whenever Strs[3] holds a name, even without Invert; other
    // kinds write it only when ShowsPicture is true.
    if ((o.Kind == Kind::FunctionSurface || ShowsPicture(o)) && !Trim(pictureName).empty()) {
        out.Text("Textur", Trimmed(pictureName));
    }
    // Embedded picture data is written only when there is no picture name; the hex text goes on
    // its own line after the Image key.
    if (ShowsPicture(o) && Trim(pictureName).empty() && !o.Image.Type.empty() &&
        !o.Image.Hex.empty()) {
        out.Text("Image   ", o.Image.Type, 5);
        out.Line(o.Image.Hex);
    }
    if (o.Kind == Kind::Calculation) {
        out.Text("FuncX ", Trimmed(o.Strs[0]));
        out.Text("FuncY ", Trimmed(o.Strs[1]));
    }
    if (o.Kind == Kind::Button && o.SubKind == ButtonSub::Link)
        out.Text("Links ", Trimmed(o.Strs[0]));
    if (o.Kind == Kind::Calculation && o.SubKind == CalculationSub::Parameter) {
        for (int slot = kFirstParameterSlot; slot < kSlotCount; ++slot) {
            if (o.Links[slot] <= 0) continue;
            // A link in slot 12 with position p gives I4(2), then the linked id, then the four
            // coordinates of SlotPos[12].
            out.Line("Parame" + I4(slot - 10) + I4(o.Links[slot]) + Xyzw(o.SlotPos[slot]));
        }
    }
}

void WriteFlags(SgfOut& out, const TmyObject& o, const Page& page) {
    const std::array<std::pair<const char*, bool>, 7> flags = {{{"Locked", o.Locked},
                                                                {"Mask", o.Mask},
                                                                {"Rand", o.Rand},
                                                                {"Invert", o.Invert},
                                                                {"Return", o.Return},
                                                                {"Shadow", o.Shadow},
                                                                {"Sected", o.Sected}}};
    // Each flag that is set becomes a bare key line; a flag that is not set writes nothing.
    for (const auto& [key, set] : flags) {
        if (set) out.Line(key);
    }
    std::string cutters;
    for (const TCutter& cutter : o.Cutters) {
        // A cutter is kept only when its id names an alive plane of the page. Side 1 adds 4000 and
        // side 2 adds 7000, so plane 25 on side 2 is written as 7025.
        if (cutter.Id <= 0 || !IsPlane(page.Rows, cutter.Id)) continue;
        cutters += I4(cutter.Id + (cutter.Side == 1 ? 4000 : cutter.Side == 2 ? 7000 : 0));
    }
    // The character right after the key carries the Sected flag, and the cutter numbers follow it.
    if (!cutters.empty()) out.Line(std::string("Cutter") + (o.Sected ? "1" : "0") + cutters);
    if (o.Degree) out.Line("Degree");
    if (o.NoSel) out.Line("noSel ");
    // "Trace " also turns the trace on when read, so a length alone goes on "TraceN".
    const bool keepsLength =
        o.Kind == Kind::Marker ||
        (o.Kind == Kind::Button &&
         (o.SubKind == ButtonSub::Movement || (o.SubKind == ButtonSub::Link && o.TraceLen > 0)));
    if (o.Trace) {
        out.Line("Trace " + I4(o.TraceLen));
    } else if (keepsLength) {
        out.Line("TraceN" + I4(o.TraceLen));
    }
    out.Line("ObjSho" + Flags(o.ObjShow, page.LayerMax));
    out.Line("TagSho" + Flags(o.TagShow, page.LayerMax));
}

// A member name as one word of a member list; a name a word cannot carry (empty, or with
// spaces) is written again whole on a line of its own.
std::string MemberWord(const std::string& name) {
    // Truncated the same way as NeedsExactName checks, with spaces turned into underscores, so "a
    // b" becomes the word "a_b".
    std::string word = DiskField(name, kShortString);
    std::replace(word.begin(), word.end(), ' ', '_');
    return word;
}

bool NeedsExactName(const std::string& name) {
    const std::string disk = DiskField(name, kShortString);
    return disk.empty() || disk.find(' ') != std::string::npos;
}

void WriteMemberNames(SgfOut& out, std::string_view key, const TObjType& rows,
                      const std::vector<int>& members) {
    std::string words;
    // Each word is preceded by one space, so the words follow the key in member order.
    for (const int row : members) words += " " + MemberWord(rows[row].Tag);
    out.Line(std::string(key) + words);
}

void WriteExactNames(SgfOut& out, const TObjType& rows, const std::vector<int>& members) {
    for (size_t k = 0; k < members.size(); ++k) {
        const std::string& name = rows[members[k]].Tag;
        // The number after MemTag is the member's 1-based position in the list, the same position
        // its word has on the names line.
        if (NeedsExactName(name)) out.Text("MemTag" + I4(int(k) + 1), name, kShortString);
    }
}

std::vector<int> IntersectionMembers(const TObjType& rows, int owner) {
    std::vector<int> members;
    // Shape3 holds the member count, rounded and clamped to 0..kMaxObjectId. The rows must follow
    // the owner directly with Links[2] equal to the owner's Id, and the first row that does not
    // match ends the group, even if fewer than the count were found.
    const int count = RoundToInt(rows[owner].Shape3, 0, kMaxObjectId);
    for (int row = owner + 1; row < int(rows.size()) && int(members.size()) < count; ++row) {
        if (!IsIntersectionMember(rows[row]) || rows[row].Links[2] != rows[owner].Id) break;
        members.push_back(row);
    }
    return members;
}

std::vector<int> BlockMembers(const TObjType& rows, int owner) {
    std::vector<int> members;
    for (int row = owner + 1; row < int(rows.size()); ++row) {
        // Block members follow the owner directly and name it in Links[0]. There is no count, so
        // the first row that does not match ends the block.
        if (!IsGeneratedMember(rows[row]) || rows[row].Links[0] != rows[owner].Id) break;
        members.push_back(row);
    }
    return members;
}

void WriteIntersectionGroup(SgfOut& out, const TObjType& rows, int owner, const Page& page) {
    const std::vector<int> members = IntersectionMembers(rows, owner);
    if (members.empty()) return;  // a listing, even an empty one, would make members
    WriteMemberNames(out, "Croses", rows, members);
    std::string shown;
    for (size_t k = 0; k < members.size(); ++k) {
        // Holds the 1-based positions of the members shown on the current layer; if members 1 and
        // 3 are shown, the line carries I4(1) then I4(3).
        if (rows[members[k]].ObjShow[page.CurrentLayer]) shown += I4(int(k) + 1);
    }
    if (!shown.empty()) out.Line("CroShw" + shown);
    WriteExactNames(out, rows, members);
}

void WriteMemberBlock(SgfOut& out, const TObjType& rows, int owner, const Page& page) {
    const std::vector<int> members = BlockMembers(rows, owner);
    if (members.empty()) return;
    WriteMemberNames(out, "Edges ", rows, members);
    const TmyObject* edge = nullptr;
    const TmyObject* vertex = nullptr;
    std::string numbers;
    std::vector<bool> shown, labelled;
    for (const int row : members) {
        const TmyObject& m = rows[row];
        // The first line member supplies the edge looks and the first point member the vertex
        // looks.
        if (m.Kind == Kind::Line && !edge) edge = &m;
        if (m.Kind == Kind::Point && !vertex) vertex = &m;
        numbers += I4(m.Id);
        shown.push_back(m.ObjShow[page.CurrentLayer]);
        labelled.push_back(m.TagShow[page.CurrentLayer]);
    }
    // When no member of a kind exists, a default-constructed object supplies its width, colour and
    // style.
    const TmyObject none;
    const TmyObject& e = edge ? *edge : none;
    const TmyObject& v = vertex ? *vertex : none;
    out.Line("EdgesW" + I4(Rounded(e.Width)) + I4(Rounded(v.Width)) + C9(ColorToInt(e.Color)) +
             C9(ColorToInt(v.Color)) + I4(e.Style));
    out.Line("Names " + numbers);
    // Per-member shown and labelled flags are packed for the current layer only.
    out.Line("VctObj" + PackMemberFlags(shown));
    out.Line("VctTag" + PackMemberFlags(labelled));
    WriteExactNames(out, rows, members);
}

}  // namespace

void WriteObject(SgfOut& out, const TObjType& rows, int row) {
    const TmyObject& o = rows[row];
    // Row 0 keeps the current layer in SubKind and the highest layer in Kind, the values ReadPage
    // stores there. Both are clamped to 0..kLayerCount-1 so that no layer index goes out of range.
    const Page page{rows, std::clamp(rows[0].SubKind, 0, kLayerCount - 1),
                    std::clamp(rows[0].Kind, 0, kLayerCount - 1)};
    // A record opens with the id alone on a line and closes with End.
    out.Line(std::to_string(o.Id));
    WriteLooks(out, o);
    WriteGeometry(out, o);
    WriteTexts(out, o);
    WriteFlags(out, o, page);
    if (IsIntersectionOwner(o)) WriteIntersectionGroup(out, rows, row, page);
    if (OwnsMemberRows(o)) WriteMemberBlock(out, rows, row, page);
    out.Line("End");
}

}  // namespace varn3d
