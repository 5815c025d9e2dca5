// The object records of a page: every key line, the adjustments for older versions, and
// the checks that leave an invalid object out instead of letting it index anything.
#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <optional>
#include <utility>

#include "document/colors.h"
#include "io/disk_text.h"
#include "io/fixed_fields.h"
#include "io/sgf_object_context.h"
#include "io/text_codec.h"

namespace varn3d {
namespace {

// Length limit for the tag and the font name.
constexpr size_t kShortString = 255;
// Last index of Links and SlotPos; parameter rules may use slots 11 up to it.
constexpr int kLastParameterSlot = kSlotCount - 1;
// Shape3 given to a revolution surface whose stored angle is zero or negative.
constexpr float kFullTurn = 6.2831998f;
// Upper case, because ReadImage upper-cases the type before looking it up.
constexpr std::array<std::string_view, 4> kPictureTypes = {".JPG", ".GIF", ".PNG", ".BMP"};

using ObjectHandler = void (*)(ObjectContext& c, std::string_view line, std::string_view payload);

// Binds a key, as LineKey returns it, to its handler; HandlerOf needs an exact match.
struct ObjectKey {
    std::string_view Key;
    ObjectHandler Read;
};

using Body = std::vector<std::pair<std::string_view, std::string_view>>;

TPos ReadXyz(std::string_view line) {
    // Three F9 fields at columns 7, 16 and 25; w and tag are zero.
    return {ReadF9(line, 7), ReadF9(line, 16), ReadF9(line, 25), 0, 0};
}

// Fields of four characters from `column` to the end of the line, a short last one
// included.
int FieldCount(std::string_view line, size_t column) {
    // Example with column 7: length 14 gives (14 - 7 + 4) / 4 = 2 fields, length 15 gives 3 with a
    // one-character last field, length 6 gives 0.
    return line.size() < column ? 0 : int((line.size() - column + 4) / 4);
}

void ReadKind(ObjectContext& c, std::string_view line, std::string_view) {
    // ReadObject calls this before any other handler, so handlers that depend on the kind see it.
    c.O.Kind = ReadI4(line, 7);
    c.O.SubKind = ReadI4(line, 11);
}

void ReadTag(ObjectContext& c, std::string_view line, std::string_view) {
    c.O.Tag = ReadText(line, 7, kShortString);
}

void ReadTagPos(ObjectContext& c, std::string_view line, std::string_view) {
    // Four F9 fields at columns 7, 16, 25 and 34.
    for (size_t i = 0; i < 4; ++i) c.O.TagPos[i] = ReadF9(line, 7 + 9 * i);
    // The colour is written in full: the F9 limit would change every colour above it.
    const std::optional<float> color = ParseNumber(Column(line, 43, 9));
    if (!color) FailRead("no colour in columns 43..51");
    c.O.TagColor = RoundToInt(*color, 0, 0xFFFFFF);
}

void ReadTagStyle(ObjectContext& c, std::string_view line, std::string_view) {
    c.O.TagStyle = ReadText(line, 7, 4);
}

void ReadTagSize(ObjectContext& c, std::string_view line, std::string_view) {
    c.O.TagSize = ReadI4(line, 5, 7);
}

void ReadFont(ObjectContext& c, std::string_view line, std::string_view) {
    c.O.TagFont = ReadText(line, 7, kShortString);
}

TColor ReadColorAndAlpha(std::string_view line, int& packed) {
    // The packed colour starts at column 7 and the alpha is an F9 field from column 16.
    packed = ReadColor(line, 7);
    TColor color = ColorFromInt(packed);
    color.a = ReadF9(line, 16);
    return color;
}

void ReadMainColor(ObjectContext& c, std::string_view line, std::string_view) {
    int packed = 0;
    // Sets both colours, so an object without a ColorB line gets the same second colour; lines run
    // in file order, so a ColorB line after this one overrides it and one before it is
    // overwritten.
    c.O.Color = c.O.ColorB = ReadColorAndAlpha(line, packed);
    // The packed value is kept as a float in ColorNum as well.
    c.O.ColorNum() = float(packed);
}

void ReadSecondColor(ObjectContext& c, std::string_view line, std::string_view) {
    int packed = 0;
    c.O.ColorB = ReadColorAndAlpha(line, packed);
    // The packed value of the second colour is kept in RuleZ.w.
    c.O.RuleZ.w = float(packed);
}

void ReadColorByValue(ObjectContext& c, std::string_view line, std::string_view) {
    c.O.ColorVMode = ReadI4(line, 7);
    c.O.ColorVMin = ReadF9(line, 11);
    c.O.ColorVMax = ReadF9(line, 20);
}

void ReadShape(ObjectContext& c, std::string_view line, std::string_view) {
    // Size and Width from columns 7 and 16, Style from 25, Shape3 from 29; SawShape lets
    // OldFillStyles and OldPlaneShape act only on objects that had this line.
    c.O.Size = ReadF9(line, 7);
    c.O.Width = ReadF9(line, 16);
    c.O.Style = ReadI4(line, 25);
    c.O.Shape3 = ReadF9(line, 29);
    c.SawShape = true;
}

void ReadPoint(ObjectContext& c, std::string_view line, std::string_view) {
    // Pos.tag keeps its value.
    c.O.Pos = {ReadF9(line, 7), ReadF9(line, 16), ReadF9(line, 25), ReadF9(line, 34), c.O.Pos.tag};
}

void ReadThick(ObjectContext& c, std::string_view line, std::string_view) {
    c.O.Thick = ReadF9(line, 7);
}
void ReadTrans(ObjectContext& c, std::string_view line, std::string_view) {
    c.O.TransVec = ReadXyz(line);
}
void ReadAngle(ObjectContext& c, std::string_view line, std::string_view) {
    c.O.Angle = ReadNumber(line, 7, 20);
}

void ReadAngle0(ObjectContext& c, std::string_view line, std::string_view) {
    (c.O.Kind == Kind::Plane && c.O.SubKind == PlaneSub::Middle ? c.O.Angle0 : c.O.TransVec.x) =
        ReadF9(line, 7);
}

void ReadAngle1(ObjectContext& c, std::string_view line, std::string_view) {
    c.O.Angle0 = ReadF9(line, 7);
    c.O.TransVec.x = ReadF9(line, 16);
    c.O.TransVec.y = ReadF9(line, 25);
}

// Object numbers of files up to 2.63 started at 1; their links count from there too.
int OldLink(int value) { return value < 1 ? value : value < 249 ? value + 10 : value - 248; }

void ReadLinker(ObjectContext& c, std::string_view line, std::string_view) {
    const bool old = c.Page.Version.AtMost("2.63");
    // FieldCount includes a short last field; slots past kSlotCount may hold only zero.
    for (int slot = 0; slot < FieldCount(line, 7); ++slot) {
        int value = ReadI4(line, 7 + 4 * size_t(slot));
        // The old numbering is converted before the range checks, so the checks apply to the new
        // numbers.
        if (old) value = OldLink(value);
        if (slot >= kSlotCount) {
            if (value != 0) c.Fault("more parents than an object has slots");
        } else if (value < 0 || value > kMaxObjectId) {
            // A bad slot faults the object, but later slots are still read, so every bad number is
            // reported.
            c.Fault("parent number " + std::to_string(value) + " out of range");
        } else {
            c.O.Links[slot] = value;
        }
    }
    // OldArcLinks moves links only for objects that had this line.
    c.SawLinker = true;
}

void ReadSlope(ObjectContext& c, std::string_view line, std::string_view) {
    TPos& slope = c.O.Slope();
    // The file holds x, z, y, w in columns 7, 16, 25 and 34.
    slope.x = ReadF9(line, 7);
    slope.z = ReadF9(line, 16);
    slope.y = ReadF9(line, 25);
    slope.w = ReadF9(line, 34);
}

template <int Index>
void ReadString(ObjectContext& c, std::string_view line, std::string_view) {
    c.O.Strs[Index] = ReadText(line, 7);
}

template <TPos TmyObject::*Member>
void ReadRule(ObjectContext& c, std::string_view line, std::string_view) {
    c.O.*Member = ReadXyz(line);
}

void ReadParam1(ObjectContext& c, std::string_view line, std::string_view) {
    c.O.Param1.x = ReadF9(line, 7);
    c.O.Param1.y = ReadF9(line, 16);
    c.O.Param1.z = ReadF9(line, 25);
}

void ReadTexture(ObjectContext& c, std::string_view line, std::string_view) {
    // Function surfaces keep the texture in Strs[3], other kinds in Strs[0]; the choice relies on
    // the kind read first.
    c.O.Strs[c.O.Kind == Kind::FunctionSurface ? 3 : 0] = ReadText(line, 7);
}

bool IsHex(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)); });
}

void ReadImage(ObjectContext& c, std::string_view line, std::string_view payload) {
    // The type comes from columns 9..13, trimmed and upper-cased, so ".png" is looked up as
    // ".PNG".
    std::string type(Trim(Column(line, 9, 5)));
    for (char& ch : type) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    const std::string about = "object " + std::to_string(c.O.Id) + ": ";
    // A bad picture gives a note, not a fault: the object is kept without an image.
    if (std::find(kPictureTypes.begin(), kPictureTypes.end(), type) == kPictureTypes.end()) {
        c.Page.Note(about + "a picture of unknown type \"" + type + "\" was left out");
    } else if (!IsHex(payload)) {
        c.Page.Note(about + "picture data that is not hexadecimal was left out");
    } else {
        c.O.Image = {type, std::string(payload)};
    }
}

void ReadParameterRule(ObjectContext& c, std::string_view line, std::string_view) {
    // File slot n goes to Links[n + 10], so slot 1 lands in 11; valid n run from 1 to
    // kLastParameterSlot - 10.
    const int slot = ReadI4(line, 7) + 10;
    const int link = ReadI4(line, 11);
    if (slot <= 10 || slot > kLastParameterSlot) {
        c.Fault("parameter rule slot " + std::to_string(slot - 10) + " out of range");
    } else if (link < 0 || link > kMaxObjectId) {
        c.Fault("parameter rule number " + std::to_string(link) + " out of range");
    } else {
        c.O.Links[slot] = link;
        // Four F9 fields at columns 15, 24, 33 and 42; the tag of the slot position stays.
        c.O.SlotPos[slot] = {ReadF9(line, 15), ReadF9(line, 24), ReadF9(line, 33), ReadF9(line, 42),
                             c.O.SlotPos[slot].tag};
    }
}

template <bool TmyObject::*Flag>
void SetFlag(ObjectContext& c, std::string_view, std::string_view) {
    c.O.*Flag = true;
}

// Flags that an explicit "   0" after the key turns off.
template <bool TmyObject::*Flag>
void SetFlagUnlessZero(ObjectContext& c, std::string_view line, std::string_view) {
    // Anything in columns 7..10 other than exactly "   0", a missing field included, turns the
    // flag on.
    c.O.*Flag = Column(line, 7, 4) != "   0";
}

void ReadDegree(ObjectContext& c, std::string_view line, std::string_view payload) {
    SetFlag<&TmyObject::Degree>(c, line, payload);
    c.SawDegree = true;
}

void ReadCutters(ObjectContext& c, std::string_view line, std::string_view) {
    // Column 7 holds the single Sected digit; cutter fields of four columns start at column 8.
    c.O.Sected = Column(line, 7, 1) == "1";
    int used = 0;
    for (int field = 0; field < FieldCount(line, 8); ++field) {
        int id = ReadI4(line, 8 + 4 * size_t(field));
        // Zero fields are skipped and take no cutter place.
        if (id == 0) continue;
        int side = 0;
        // Example: 7012 gives object 12 on side 2, 4012 gives 12 on side 1, 12 gives 12 on side 0;
        // the range check is made on the number after the offset is removed.
        if (id >= 7001) {
            side = 2;
            id -= 7000;
        } else if (id >= 4001) {
            side = 1;
            id -= 4000;
        }
        if (id < 1 || id > kMaxObjectId) {
            c.Fault("cutter number " + std::to_string(id) + " out of range");
        } else if (used == kCutterCount) {
            c.Fault("more than six cutters");
        } else {
            // Cutters fill from index 0 in file order; places not reached keep their previous
            // value.
            c.O.Cutters[used++] = TCutter{id, 0, side};
        }
    }
}

void ReadTrace(ObjectContext& c, std::string_view line, std::string_view) {
    // The Trace line turns tracing on and sets its length; TraceN sets only the length.
    c.O.Trace = true;
    c.O.TraceLen = ReadI4(line, 7);
}

void ReadTraceLength(ObjectContext& c, std::string_view line, std::string_view) {
    c.O.TraceLen = ReadI4(line, 7);
}

template <std::array<bool, kLayerCount> TmyObject::*Flags>
void ReadLayerFlags(ObjectContext& c, std::string_view line, std::string_view) {
    const std::string_view flags = Column(line, 7, kLayerCount);
    // Up to kLayerCount characters, one per layer; a short line leaves the later layers as they
    // were, and any character other than '1' clears.
    for (size_t layer = 0; layer < flags.size(); ++layer) (c.O.*Flags)[layer] = flags[layer] == '1';
}

template <std::string_view MemberLines::*Field>
void KeepMemberLine(ObjectContext& c, std::string_view line, std::string_view) {
    // Keeps a view into the body line, which stays valid while ReadObject holds the body,
    // BuildMembers included.
    c.Members.*Field = line;
}

void KeepMemberTag(ObjectContext& c, std::string_view line, std::string_view) {
    c.Members.MemberTags.push_back(line);
}

// Keys absent from the table are ignored, and Kind is handled apart in ReadObject. Spin shares
// ReadAngle; FuncX, Block and Links all fill Strs[0], so the last of them in the file wins.
constexpr ObjectKey kObjectKeys[] = {
    {"Tag", ReadTag},
    {"TagPos", ReadTagPos},
    {"TagSty", ReadTagStyle},
    {"TagS", ReadTagSize},
    {"Font", ReadFont},
    {"Color", ReadMainColor},
    {"ColorB", ReadSecondColor},
    {"ColorV", ReadColorByValue},
    {"Shape", ReadShape},
    {"Point", ReadPoint},
    {"Thick", ReadThick},
    {"Trans", ReadTrans},
    {"Angle", ReadAngle},
    {"Angle0", ReadAngle0},
    {"Angle1", ReadAngle1},
    {"Spin", ReadAngle},
    {"Linker", ReadLinker},
    {"Slope", ReadSlope},
    {"FuncX", ReadString<0>},
    {"FuncY", ReadString<1>},
    {"FuncZ", ReadString<2>},
    {"Block", ReadString<0>},
    {"Links", ReadString<0>},
    {"RuleX", ReadRule<&TmyObject::RuleX>},
    {"RuleY", ReadRule<&TmyObject::RuleY>},
    {"RuleZ", ReadRule<&TmyObject::RuleZ>},
    {"Param", ReadRule<&TmyObject::Param>},
    {"Param1", ReadParam1},
    {"Textur", ReadTexture},
    {"Image", ReadImage},
    {"Parame", ReadParameterRule},
    {"Locked", SetFlag<&TmyObject::Locked>},
    {"Mask", SetFlag<&TmyObject::Mask>},
    {"Rand", SetFlag<&TmyObject::Rand>},
    {"noSel", SetFlag<&TmyObject::NoSel>},
    {"Degree", ReadDegree},
    {"Invert", SetFlagUnlessZero<&TmyObject::Invert>},
    {"Return", SetFlagUnlessZero<&TmyObject::Return>},
    {"Shadow", SetFlagUnlessZero<&TmyObject::Shadow>},
    {"Sected", SetFlagUnlessZero<&TmyObject::Sected>},
    {"Cutter", ReadCutters},
    {"Trace", ReadTrace},
    {"TraceN", ReadTraceLength},
    {"ObjSho", ReadLayerFlags<&TmyObject::ObjShow>},
    {"TagSho", ReadLayerFlags<&TmyObject::TagShow>},
    {"Croses", KeepMemberLine<&MemberLines::Croses>},
    {"CroShw", KeepMemberLine<&MemberLines::CroShw>},
    {"Edges", KeepMemberLine<&MemberLines::Edges>},
    {"EdgesW", KeepMemberLine<&MemberLines::EdgesW>},
    {"Names", KeepMemberLine<&MemberLines::Names>},
    {"VctObj", KeepMemberLine<&MemberLines::VctObj>},
    {"VctTag", KeepMemberLine<&MemberLines::VctTag>},
    {"MemTag", KeepMemberTag},
};

// Adjustments for files of older versions, applied once all lines of an object are read.
struct VersionGate {
    bool AtMost;  // the gate holds for versions up to and including, else below
    std::string_view Version;
    void (*Apply)(ObjectContext& c);
};

void OldPointSubtypes(ObjectContext& c) {
    // Point subkinds 3, 5 and 6 become 7, 8 and 9; the return ends the loop after the first match.
    constexpr std::array<std::pair<int, int>, 3> kRenamed = {{{3, 7}, {5, 8}, {6, 9}}};
    if (c.O.Kind != Kind::Point) return;
    for (const auto& [from, to] : kRenamed) {
        if (c.O.SubKind == from) {
            c.O.SubKind = to;
            return;
        }
    }
}

void OldFillStyles(ObjectContext& c) {
    // Example: style 4 becomes 10 and 5 becomes 20; styles below 4 stay.
    if (c.SawShape && (c.O.Kind == Kind::Circle || c.O.Kind == Kind::Plane) && c.O.Style >= 4)
        c.O.Style = 10 * c.O.Style - 30;
}

void OldPlaneShape(ObjectContext& c) {
    if (c.SawShape && c.O.Kind == Kind::Plane && c.O.SubKind >= PlaneSub::Parallel &&
        c.O.SubKind <= PlaneSub::Middle && c.O.Shape3 == 0) {
        c.O.Shape3 = 3;
    }
}

void MiddlePlaneAngle(ObjectContext& c) {
    // Every Middle plane of 2.863 or older gets Angle0 = 0.5, replacing any value read from the
    // file.
    if (c.O.Kind == Kind::Plane && c.O.SubKind == PlaneSub::Middle) c.O.Angle0 = 0.5f;
}

void OldAngles(ObjectContext& c) {
    // Planes with a subkind below Parallel get Angle 1; vector transforms get Angle 1 and Invert
    // off.
    if (c.O.Kind == Kind::Plane && c.O.SubKind < PlaneSub::Parallel) c.O.Angle = 1;
    if (c.O.SubKind == SubKind::VectorTransform) {
        c.O.Angle = 1;
        c.O.Invert = false;
    }
}

void MidLineAngle(ObjectContext& c) {
    if (c.O.Kind == Kind::Line && c.O.SubKind == LineSub::MidLine) c.O.Angle = 0.5f;
}

void OldVectorTransformDegree(ObjectContext& c) {
    // Acts only when the file had a Degree line.
    if (c.SawDegree && c.O.SubKind == SubKind::VectorTransform) c.O.Degree = false;
}

void OldArcLinks(ObjectContext& c) {
    // The arc's link moves from slot 2 to slot 3, only when a Linker line was read and slot 2 is
    // set.
    if (c.SawLinker && c.O.Kind == Kind::Circle && c.O.SubKind == CircleSub::PointNormalArc &&
        c.O.Links[2] >= 1) {
        c.O.Links[3] = c.O.Links[2];
        c.O.Links[2] = 0;
    }
}

void OldBoundValueSlope(ObjectContext& c) {
    // A zero z slope becomes 1.
    if (c.O.Kind == Kind::Calculation && c.O.SubKind == CalculationSub::BoundValue &&
        c.O.Slope().z == 0)
        c.O.Slope().z = 1;
}

// AtMost includes the named version and Below excludes it: a 2.858 file skips OldAngles (below
// 2.858) but gets MiddlePlaneAngle (up to 2.863).
constexpr std::array<VersionGate, 9> kVersionGates = {{
    {true, "2.5", OldPointSubtypes},
    {false, "2.846", OldFillStyles},
    {false, "2.857", OldPlaneShape},
    {true, "2.863", MiddlePlaneAngle},
    {false, "2.858", OldAngles},
    {false, "2.854", MidLineAngle},
    {false, "2.859", OldVectorTransformDegree},
    {false, "2.860", OldArcLinks},
    {false, "2.837", OldBoundValueSlope},
}};

void ApplyVersionGates(ObjectContext& c) {
    const VersionText& version = c.Page.Version;
    for (const VersionGate& gate : kVersionGates) {
        // Each gate whose version test holds runs once, in table order, after every line of the
        // object is read.
        if (gate.AtMost ? version.AtMost(gate.Version) : version.Below(gate.Version)) gate.Apply(c);
    }
}

// Repairs every version gets.
void ApplyFixups(ObjectContext& c) {
    TmyObject& o = c.O;
    // A picture linked to an object (Links[0] >= 1) copies its x and y position into its slope.
    if (o.Kind == Kind::Text && o.SubKind == TextSub::Picture && o.Links[0] >= 1) {
        o.Slope().x = o.Pos.x;
        o.Slope().y = o.Pos.y;
    }
    // Every point, so that a point written without a slope reads back as it was written.
    if (o.Kind == Kind::Point && o.Slope().z == 0) o.Slope().z = 1;
    if (o.Kind == Kind::Surface && o.SubKind == SurfaceSub::Revolution && o.Shape3 <= 0)
        o.Shape3 = kFullTurn;
    // An empty font name becomes Arial.
    if (o.TagFont.empty()) o.TagFont = "Arial";
    // No font has a size below one point; a damaged size would also vanish on writing.
    if (o.TagSize <= 0) o.TagSize = 9;
}

void DecodeStoredText(ObjectContext& c) {
    TmyObject& o = c.O;
    if (o.Kind != Kind::Text || o.SubKind != TextSub::Text) return;
    // Strs[1] holds the encoded text; on success the decoded text goes to Strs[2].
    if (const std::optional<std::string> text = DecodeText(o.Strs[1])) {
        o.Strs[2] = *text;
        return;
    }
    c.Page.Note("object " + std::to_string(o.Id) + ": its text is damaged");
    o.Strs[2].clear();
    // Strs[2] is cleared and Strs[1] re-encoded from the empty text, so the two strings stay in
    // step.
    o.Strs[1] = EncodeText(o.Strs[2]);
}

IdState StateOf(const PageState& page, int id) {
    // Numbers out of range, 0 and negatives included, read as Free, so an empty link slot never
    // counts as left out.
    return id >= 0 && id <= kMaxObjectId ? page.Ids[id] : IdState::Free;
}

void Validate(ObjectContext& c, long long number) {
    TmyObject& o = c.O;
    // All tests run without stopping, so every fault is reported together.
    if (number < kFirstObjectRow || number > kMaxObjectId) {
        c.Fault("object number out of range");
    } else if (StateOf(c.Page, int(number)) != IdState::Free) {
        c.Fault("object number used twice");
    }
    if (o.Kind < 1 || o.Kind > kKindCount || o.SubKind < 1 || o.SubKind > kSubKindCount) {
        c.Fault("kind " + std::to_string(o.Kind) + "/" + std::to_string(o.SubKind) + " unknown");
    }
    if (o.TraceLen < 0) c.Fault("negative trace length");
    // Only the first left-out parent is reported.
    for (const int link : o.Links) {
        if (StateOf(c.Page, link) == IdState::LeftOut) {
            c.Fault("built on object " + std::to_string(link) + ", which was left out");
            break;
        }
    }
    // A cutter built on a left-out object is only dropped with a note; the object is kept.
    for (TCutter& cutter : o.Cutters) {
        if (cutter.Id > 0 && StateOf(c.Page, cutter.Id) == IdState::LeftOut) {
            c.Page.Note("object " + std::to_string(o.Id) +
                        ": a cutter that was left out is dropped");
            cutter = TCutter{};
        }
    }
}

Body ReadBody(SgfLines& lines) {
    Body body;
    for (;;) {
        // Reads lines until "End"; reaching "Finish" first means the page ended inside the object,
        // and FailRead is called.
        const std::string_view line = lines.Expect("the end of an object");
        const std::string_view trimmed = Trim(line);
        if (trimmed == "End") return body;
        if (trimmed == "Finish") FailRead("an object without its end line");
        // The line after an Image line is its data, kept as the payload, so it is never looked up
        // as a key.
        const bool picture = LineKey(line) == "Image";
        body.emplace_back(line, picture ? lines.Expect("picture data", true) : std::string_view{});
    }
}

ObjectHandler HandlerOf(std::string_view key) {
    const auto entry = std::find_if(std::begin(kObjectKeys), std::end(kObjectKeys),
                                    [&](const ObjectKey& k) { return k.Key == key; });
    return entry == std::end(kObjectKeys) ? nullptr : entry->Read;
}

void ReadObject(PageState& page, long long number, const Body& body) {
    ObjectTable& table = page.Table;
    // The row is appended even for an object left out later; it stays in the table marked by
    // DelTag.
    const int row = table.LastRow + 1;
    BlankRow(table, row);
    table.LastRow = row;
    TmyObject& o = table[row];
    // The clamp is only for storage; Validate gets the number unclamped, so an out-of-range number
    // still faults.
    o.Id = int(std::clamp<long long>(number, -99999, 99999));
    o.TagStyle = "0000";
    o.BaseRow = row;
    ObjectContext c{page, row, o};
    // Lines that depend on the kind may come before the kind line.
    for (const auto& [line, payload] : body) {
        if (LineKey(line) == "Kind") ReadKind(c, line, payload);
    }
    // The second pass runs in file order and skips Kind; keys without a handler are ignored.
    for (const auto& [line, payload] : body) {
        const std::string_view key = LineKey(line);
        if (key == "Kind") continue;
        if (const ObjectHandler read = HandlerOf(key)) read(c, line, payload);
    }
    // Version gates, fixups and text decoding come first, so Validate checks the final values;
    // members are built only for an object with no fault.
    ApplyVersionGates(c);
    ApplyFixups(c);
    DecodeStoredText(c);
    Validate(c, number);
    // BuildMembers can add faults, so the test is repeated after it.
    if (c.Faults.empty()) BuildMembers(c);
    if (c.Faults.empty()) {
        // Validate proved the number in range and free, so o.Id equals number here.
        page.Ids[o.Id] = IdState::Taken;
        return;
    }
    o.DelTag = kSuppressedTag;
    // Marking the number LeftOut makes later objects linking to it fault in Validate; a number out
    // of range cannot be marked.
    if (number >= 0 && number <= kMaxObjectId) page.Ids[size_t(number)] = IdState::LeftOut;
    std::string why;
    // Faults are joined with "; ".
    for (const std::string& fault : c.Faults) why += (why.empty() ? "" : "; ") + fault;
    page.Note("object " + std::to_string(number) + " was left out: " + why);
}

}  // namespace

void ReadObjects(SgfLines& lines, PageState& page) {
    // Object numbers of files up to 2.63 are shifted by 10, so object 1 is read as 11; OldLink
    // shifts their links the same way.
    const int offset = page.Version.AtMost("2.63") ? 10 : 0;
    for (;;) {
        const std::string_view first = lines.Expect("Finish");
        if (Trim(first) == "Finish") return;
        const std::optional<int> number = ParseInteger(first);
        if (!number) FailRead("an object number was expected");
        const Body body = ReadBody(lines);
        // Checked before each object, so an overflowing page calls FailRead instead of leaving one
        // object out.
        if (page.Table.LastRow >= kMaxObjectId) FailRead("more objects than a page holds");
        // Widened to long long before the offset, so adding 10 cannot overflow int.
        ReadObject(page, (long long)*number + offset, body);
    }
}

}  // namespace varn3d
