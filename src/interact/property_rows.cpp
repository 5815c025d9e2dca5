// The property panel's rows per kind and subtype: visibility, caption keys, the fields
// the value rows read and edit with their drag steps and ranges, and the check boxes.
#include "interact/property_rows.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "interact/property_facts.h"
#include "interact/property_fill.h"
#include "interact/property_kind_rows.h"

namespace varn3d {
namespace {

using namespace panel_fill;
using Visibility = bool (*)(const PanelFacts&);

// Which rows show, in display order; the header, name, selectable and family rows always.
constexpr std::array<Visibility, kPanelRowCount> kVisible = {
    [](const PanelFacts&) { return true; },
    [](const PanelFacts&) { return true; },
    [](const PanelFacts& f) {
        // This row has its own rule, unlike the two always-shown rows before it: it hides whenever
        // f.K matches the five listed codes.
        return !f.K({8, 10, 11, 13, 14});
    },
    // X, Y
    [](const PanelFacts& f) {
        // X and Y use the same rule, so they show and hide as a pair. FillPoint and FillSolid
        // write values into these rows whether or not this rule shows them, so a change to either
        // side must be matched on the other.
        return f.PointAbove9() || f.KS(6, 1) || f.K({10, 11, 14});
    },
    [](const PanelFacts& f) {
        return f.PointAbove9() || f.KS(6, 1) || f.K({10, 11, 14});
    },
    [](const PanelFacts& f) {
        // Z does not copy the X and Y rule: it drops 14, and its f.k == 6 term admits two
        // subtypes. Z can therefore show without X and Y, and the other way round.
        return f.PointAbove9() || f.K({10, 11}) || (f.k == 6 && f.S({1, 2}));
    },
    // W
    [](const PanelFacts& f) {
        // f.s == 11 is tested with no kind, so subtype 11 shows W under any kind. The same
        // kind-free subtype tests recur in the rows below.
        return f.K({1, 2, 3, 5, 15, 16, 17, 19}) || f.KS(9, 3) || (f.k == 6 && !f.S({5, 6})) ||
               (f.k == 4 && f.PlaneWithEdges()) || f.s == 11 || f.K({14, 18});
    },
    // L
    [](const PanelFacts& f) {
        return (f.KS(1, 2) && f.pk1 > 1) ||
               (f.k == 2 && (f.s != 6 || (f.pk1 == 4 && (f.pk0 == 3 || f.pk0 == 4)))) ||
               (f.k == 4 && f.PlaneWithEdges()) ||
               (f.KS(7, 1) && (f.pk0 == 2 || (f.pk0 == 3 && f.ps0 < 5))) ||
               (f.KS(7, 4) && f.pk0 == 3) || (f.k == 6 && f.S({1, 2, 3, 4, 6, 15})) ||
               f.KS(10, 2) || f.KS(17, 1) || f.KS(18, 2) || f.K({3, 5, 8, 11, 13, 15, 16, 19}) ||
               f.s == 11;
    },
    // S
    [](const PanelFacts& f) {
        // Besides the object's own codes, this rule reads the parent's codes, the table row and q,
        // so moving the object or changing its first parent can change whether S shows.
        return (f.KS(1, 2) && (In(f.pk1, {2, 5, 15, 16, 17, 19}) || (f.pk1 == 4 && f.o.Mask) ||
                               (f.pk1 == 3 && !f.o.Mask))) ||
               (f.KS(2, 2) && f.row > 9 && f.q < 2) || f.KS(4, 6) ||
               (f.k == 6 && f.S({1, 2, 3, 4, 6, 15})) ||
               (f.k == 7 && (f.s == 1 || (f.s == 2 && f.pk1 == 2 && (f.pk0 == 1 || f.pk0 == 2)))) ||
               (f.k == 11 && (f.s == 2 || (f.s == 13 && f.pk1 == 2))) ||
               (f.k == 14 && f.S({1, 2})) || f.KS(18, 1) || f.KS(10, 1) || f.s == 11;
    },
    // H
    [](const PanelFacts& f) {
        return (f.KS(2, 2) && f.q == 1 && f.row > 10) || (f.k == 3 && f.S({1, 3})) || f.KS(5, 1) ||
               (f.k == 4 && f.S({3, 5})) ||
               (f.k == 6 && (f.s == 1 || (f.S({2, 3, 4}) && (f.s != 3 || f.o.Style > 5)))) ||
               f.KS(17, 1) || f.KS(7, 1) || f.K({14, 16, 18, 19});
    },
    // R
    [](const PanelFacts& f) {
        return (f.KS(1, 2) && In(f.pk1, {2, 3, 4, 5, 6, 15, 16, 17, 19})) ||
               (f.KS(2, 2) && (f.q < 2 || f.row < 5)) || (f.KS(2, 3) && f.pk1 == 4) ||
               (f.KS(2, 4) && f.pk0 == 1 && f.pk1 <= 2) || f.KS(2, 5) || f.KS(3, 1) ||
               (f.k == 4 && f.PlaneWithEdges()) ||
               (f.k == 4 && f.S({1, 2}) && !(f.pk0 == 2 && f.pk1 == 2)) || f.KS(7, 1) ||
               (f.k == 6 && f.S({1, 2, 3, 4, 6})) ||
               (f.k == 11 && (f.s == 2 || (f.s == 13 && f.pk1 == 2))) || f.KS(14, 2) ||
               f.KS(17, 2) || f.K({10, 18}) || f.S({7, 10, 11, 12}) || (f.S({9, 15}) && f.k != 11);
    },
    // shape
    [](const PanelFacts& f) {
        return (f.KS(4, 1) && f.row > 10) || (f.KS(4, 2) && !(f.pk0 == 2 && f.pk1 == 2)) ||
               (f.k == 11 && f.S({15, 16, 17})) || (f.KS(2, 2) && f.row > 10) || f.k == 1 ||
               f.KS(17, 2);
    },
    // radios
    [](const PanelFacts& f) {
        return (f.KS(1, 2) && (f.pk1 == 2 || (f.pk1 == 3 && f.ps1 <= 4))) ||
               (f.k == 2 && f.row > 9 &&
                (f.s == 2 || (f.s == 3 && f.pk1 == 4) || (f.s == 4 && f.pk1 <= 2))) ||
               (f.k == 3 && f.S({1, 3})) || (f.k == 4 && f.PlaneWithEdges()) ||
               (f.k == 6 && f.S({1, 2, 3, 4, 6})) || f.KS(7, 1) || f.KS(18, 2) || f.KS(11, 6) ||
               (f.s == 9 && f.k != 11) || f.s == 12;
    },
    // fill
    [](const PanelFacts& f) {
        // lround makes the parent's width match as a whole number: 2.6 and 3.4 both round to 3 and
        // pass, 3.6 does not.
        return (f.KS(1, 5) && f.pk0 == 4 && f.ps0 == 1 && std::lround(f.p0Width) == 3) ||
               (f.k == 2 && f.row > 9) || f.K({3, 4, 5, 15, 16, 17, 19});
    },
    // A
    [](const PanelFacts& f) {
        // The second list works as a negation: every code outside those seven shows A. The listed
        // ones show it only through the other terms, for example past subtype 6.
        return (f.K({1, 2}) && f.row > 9) || f.KS(17, 1) || !f.K({1, 2, 8, 11, 13, 14, 17}) ||
               (f.K({1, 2, 8, 13, 14, 17}) && f.s > 6);
    },
    // T
    [](const PanelFacts& f) {
        return (f.KS(1, 2) && In(f.pk1, {2, 3, 4, 5, 15, 16, 17, 19})) || f.k == 3 ||
               (f.k == 4 && (f.s != 6 || f.o.Invert)) ||
               (f.k == 6 && (f.S({2, 4}) || (f.s == 3 && f.o.Style == 6))) || f.K({10, 18}) ||
               f.s == 7 || f.KS(11, 2);
    },
    // cheColor
    [](const PanelFacts& f) {
        return (f.k == 1 && f.S({4, 7})) ||
               (f.KS(1, 2) && In(f.pk1, {2, 3, 4, 5, 15, 16, 17, 19})) ||
               (f.k == 2 && f.S({1, 3, 4, 5}) && f.row > 10) || f.KS(2, 19) || f.KS(3, 3) ||
               (f.KS(3, 15) && (f.pk0 == 2 || (f.pk0 == 3 && In(f.ps0, {3, 4})))) ||
               (f.KS(4, 6) && f.o.Invert) || (f.k == 4 && f.S({1, 2, 5}) && f.row >= 11) ||
               (f.k == 6 && (f.s == 3 || (f.s == 4 && f.o.Style <= 99))) ||
               (f.k == 14 && f.s <= 4) || f.K({5, 10, 13, 16}) || (f.k == 7 && f.s <= 6) ||
               f.KS(17, 1) || f.KS(18, 2) || (f.s == 9 && f.k != 11);
    },
    // cheSolid
    [](const PanelFacts& f) {
        return f.K({3, 4, 5, 6, 7, 9, 13, 15, 16, 17, 18, 19}) || f.KS(11, 2) ||
               (f.KS(1, 2) && In(f.pk1, {2, 3, 4, 5, 15, 16, 17, 19}));
    },
    // cheMask
    [](const PanelFacts& f) {
        return (f.KS(1, 2) && ((f.pk1 == 3 && f.ps1 < 3) || f.pk1 == 4)) ||
               (f.k == 4 && f.bs != 6 && f.row > 10) || f.K({6, 7, 11, 13}) ||
               (f.k == 2 && f.S({1, 4, 5, 19})) ||
               (f.k == 2 && f.s < 6 && f.s != 3 && f.pk1 == 4) || f.KS(5, 1) ||
               (f.k == 9 && f.s < 13) || f.KS(10, 2);
    },
    // cheWay
    [](const PanelFacts& f) {
        return (f.k == 2 && f.row >= 11 && f.S({1, 3, 4, 5, 6})) || f.KS(2, 19) ||
               (f.k == 3 && f.S({3, 4})) || (f.k == 6 && f.S({2, 3})) ||
               (f.KS(6, 4) && f.o.Style > 0) || (f.KS(6, 1) && f.pk1 == 1) || f.s == 7 ||
               f.KS(17, 1) || (f.k == 19 && f.s != 2) || f.KS(7, 4) || f.KS(18, 2) ||
               (f.k == 11 && f.S({6, 16, 17, 18, 19}));
    },
    // cheSec
    [](const PanelFacts& f) {
        return (f.k == 2 && f.row > 9 && f.s != 13) || (f.k == 4 && f.row > 10) || f.KS(11, 1) ||
               (f.k == 14 && f.s <= 3) || f.KS(18, 2) || f.k == 13 ||
               !f.K({1, 2, 4, 10, 11, 14, 18});
    },
    // cheBlock
    [](const PanelFacts& f) {
        return (f.KS(1, 2) && f.pk1 != 6) || (f.k == 2 && (f.s <= 12 || f.s == 19) && f.row > 10) ||
               f.K({3, 4, 5, 6, 15, 16, 19}) || f.KS(17, 1) || f.KS(11, 2) || f.KS(18, 2) ||
               f.KS(14, 3);
    },
    // cheLock
    [](const PanelFacts& f) {
        // As in W, the f.S terms with no kind test apply to every kind. Subtype 15 shows Lock for
        // every kind except 11, and kind 11 shows it for every subtype except 15.
        return (f.k == 1 && f.s <= 2) || (f.k == 2 && (f.s <= 6 || f.s == 19)) ||
               (f.k == 3 && f.S({1, 3})) || (f.k == 4 && f.PlaneWithEdges()) ||
               (f.k == 6 && f.s <= 4) || f.KS(7, 4) || f.KS(5, 1) || f.K({8, 10, 14, 18}) ||
               (f.k == 11 && f.s != 15) || f.S({7, 9, 10, 11}) || (f.s == 15 && f.k != 11);
    },
    [](const PanelFacts&) { return true; },
    [](const PanelFacts& f) { return f.row > 10; },
    // cheTrace
    [](const PanelFacts& f) { return f.TraceShown(); },
    [](const PanelFacts& f) { return (f.TraceShown() && f.k != 6) || f.k == 18; },
    [](const PanelFacts& f) { return f.row >= 11 && f.k == 2 && f.s != 6; },
    [](const PanelFacts& f) {
        return f.K({7, 9});
    },
    [](const PanelFacts& f) { return f.k == 11 || f.KS(18, 2); },
    [](const PanelFacts&) { return true; },
};

// Default caption keys, one per row and in the same order as kVisible. Caption and Put calls in
// the fill functions replace them afterwards.
constexpr std::array<const char*, kPanelRowCount> kDefaultCaptions = {
    "",        "labTag",   "labColor", "labX",     "labY",         "labZ",
    "labW",    "labL",     "labS",     "labH",     "labR",         "labShape",
    "",        "labFill",  "labA",     "labT",     "cheColor",     "cheSolid",
    "cheMask", "cheWay",   "cheSec",   "cheBlock", "cheLock",      "cheSel",
    "cheShow", "cheTrace", "labTrace", "labArrow", "labColorFull", "labAccuracy",
    ""};

// Sets the bindings shared by all kinds. PanelLayoutOf runs it before FillKind, so any kind
// function that rebinds or recaptions a row replaces what is set here.
void FillCommon(const PanelFacts& f, PanelLayout& p) {
    Check(p, R::PointColour, &TmyObject::Shadow);
    // The Solid check always edits Return; only its caption key changes, to Wire for the listed
    // kinds and an empty key otherwise.
    Check(p, R::Solid, &TmyObject::Return, f.K({5, 15, 16, 17, 19}) ? "Wire" : "");
    Check(p, R::Mask, &TmyObject::Invert);
    Check(p, R::Way, &TmyObject::Return);
    Check(p, R::Section, &TmyObject::Sected);
    Check(p, R::Block, &TmyObject::Mask);
    Check(p, R::Lock, &TmyObject::Locked);
    Check(p, R::Selectable, &TmyObject::NoSel, "", true);
    // The Show row is bound to the layer rather than to an object member, so it carries no member
    // pointer.
    p[R::Show].Check = CheckField{CheckTarget::Layer, nullptr, false};
    Check(p, R::Trace, &TmyObject::Trace);
    // Alpha is read from and written to the a channel of Color through the Colour and Channel
    // pointers that ReadField and WriteField follow.
    FieldRef alpha;
    alpha.Colour = &TmyObject::Color;
    alpha.Channel = &TColor::a;
    Put(p, R::A, "", Value(alpha, 12, 0.001f, 0.02f, 1));
    // Typed is widened after Value builds the field, so a typed alpha may go down to 0 while
    // dragging stops at 0.02.
    p[R::A].Value->Typed = {0, 1};
    ValueField trace = Natural(Value(Integer(&TmyObject::TraceLen), -1, 1, 0, 200, 0));
    trace.Horizontal = true;
    Put(p, R::TraceLength, "", trace);
    // The trace length can be edited only while the Trace check is set.
    p[R::TraceLength].Enabled = f.o.Trace;
    p.Accuracy = {
        Integer(&TmyObject::Style), {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, true};
    // Inversion images of every kind but calculations edit Angle as the inverse ratio, 0 to 20.
    // FillKind runs later and may replace this: FillCircle only recaptions R, and FillSolid skips
    // R for inversions, so there the value set here stays.
    if (f.s == SubKind::Inversion && f.k != Kind::Calculation) {
        Put(p, R::R, "InverseRatio", Value(Scalar(&TmyObject::Angle), 2, 0.001f, 0, 20));
        Caption(p, R::Lock, "NegativePower");
    }
}

// Reached from FillPoint only for bound points, after that function's own rows. Start and Finish
// always edit RuleY.x and RuleY.z; their ranges and the L and R rows depend on the parent kind
// pk1, its subtype ps1, Mask and Invert.
void FillBoundPoint(const PanelFacts& f, PanelLayout& p) {
    const TmyObject& o = f.o;
    Caption(p, R::PointColour, "Limit");
    Caption(p, R::Solid, "Bidirectional");
    Caption(p, R::Mask, "OnTheEdge");
    const bool onLine = f.pk1 == Kind::Line, onCircle = f.pk1 == Kind::Circle;
    const bool onPlane = f.pk1 == Kind::Plane;
    const FieldRef start = Part(&TmyObject::RuleY, &TPos::x);
    const FieldRef finish = Part(&TmyObject::RuleY, &TPos::z);
    // Start is a free coordinate (±999) on a line or an unmasked plane, an angle (±2π) on an
    // unmasked circle, and a fraction 0 to 1 in every other case, for example on a masked circle.
    if (onLine || (onPlane && !o.Mask)) {
        Put(p, R::S, "Start", Value(start, 3, 0.01f, -999, 999));
    } else if (onCircle && !o.Mask) {
        Put(p, R::S, "Start", Value(start, 3, 0.01f, -kTwoPi, kTwoPi));
    } else {
        Put(p, R::S, "Start", Value(start, 3, 0.001f, 0, 1));
    }
    // On an unmasked circle Finish runs 0 to 360, while Start above runs ±2π.
    if (onCircle && !o.Mask) {
        Put(p, R::R, "Finish", Value(finish, 4, 0.01f, 0, 360));
    } else if (onLine) {
        Put(p, R::R, "Finish", Value(finish, 4, 0.01f, -999, 999));
    } else {
        Put(p, R::R, "Finish", Value(finish, 4, 0.001f, 0, 1));
    }
    // The drag step is ten times coarser while Invert is set (0.001 against 0.0001). Typed is
    // widened to ±5 beyond the ±1 drag range.
    ValueField step = Value(Scalar(&TmyObject::Shape3), 0, o.Invert ? 0.001f : 0.0001f, -1, 1);
    step.Typed = {-5, 5};
    Put(p, R::T, "labT", step);
    // The step value is greyed out while Rand is set; Rand is the Random check bound just below.
    p[R::T].Enabled = !o.Rand;
    // For every parent kind except solids, the Block check is rebound from Mask to Rand.
    if (f.pk1 != Kind::Solid) Check(p, R::Block, &TmyObject::Rand, "Random");
    const FieldRef size = Scalar(&TmyObject::Size);
    // On lines and circles, L edits Size as a distance when Invert is set and as a ratio
    // otherwise; the radios bound to Invert switch between the two.
    if (onLine || onCircle) {
        Put(p, R::L, o.Invert ? "Distance" : "Ratio", Value(size, 2, 0.01f, -999, 999));
        // Circle subtypes 3 and 4 get ratio-or-arc radios like a line. Other circles get degree
        // radios and a Mask check, and once masked, R edits Angle as a radius instead of Finish.
        if (onLine || f.ps1 == 3 || f.ps1 == 4) {
            Radios(p, &TmyObject::Invert, "selRatio", onLine ? "selDistance" : "selArc");
        } else {
            DegreeRadios(p);
            Caption(p, R::L, o.Degree ? "Angle" : "Arc");
            Check(p, R::Mask, &TmyObject::Mask, "", true);
            if (o.Mask)
                Put(p, R::R, "Radius", Value(Scalar(&TmyObject::Angle), 3, 0.01f, 0, kTwoPi));
        }
    } else if (onPlane) {
        Check(p, R::Mask, &TmyObject::Mask);
        // On a plane, the OnTheEdge box works only while Shadow, the Limit check captioned above,
        // is set.
        p[R::Mask].Enabled = o.Shadow;
        // An unmasked plane point splits its place into dX in Size and dY in Angle. A masked one
        // uses Size alone as a ratio and leaves R as Finish.
        Put(p, R::L, o.Mask ? "Ratio" : "dX", Value(size, 2, 0.01f, -999, 999));
        if (!o.Mask) Put(p, R::R, "dY", Value(Scalar(&TmyObject::Angle), 5, 0.01f, -999, 999));
    } else if (In(f.pk1, {5, 15, 16, 17, 19})) {
        Put(p, R::L, "Ratio", Value(size, 2, 0.001f, 0, 1));
    } else if (f.pk1 == Kind::Solid) {
        // On a sphere both L and R are angles from 0 to 2π. On other solids R becomes a height of
        // ±20.
        const bool sphere = f.ps1 == SolidSub::Sphere;
        Put(p, R::L, "Longitude", Value(size, 2, 0.01f, 0, kTwoPi));
        Put(p, R::R, sphere ? "Latitude" : "Height",
            sphere ? Value(Scalar(&TmyObject::Angle), 5, 0.001f, 0, kTwoPi)
                   : Value(Scalar(&TmyObject::Angle), 5, 0.001f, -20, 20));
    } else if (f.pk1 == Kind::Iteration) {
        // max with 1 keeps the subtraction from wrapping the unsigned count when the parent has no
        // vertices, giving the range 0..0. With 5 vertices the position runs 0 to 4.
        const float last = float(std::max<size_t>(f.p1Verts, 1) - 1);
        Put(p, R::L, "Position", Natural(Value(size, 2, 0.1f, 0, last, 0)));
    }
}

// Fills a point's size, coordinates and shape. It hands bound points to FillBoundPoint last, so
// that function's captions and values win.
void FillPoint(const PanelFacts& f, PanelLayout& p) {
    const TmyObject& o = f.o;
    // Generated points may be larger, 1 to 40, than others, 0.5 to 20.
    Put(p, R::W, "Size",
        Natural(o.SubKind == SubKind::Generated
                    ? Value(Scalar(&TmyObject::Width), -1, 0.01f, 1, 40)
                    : Value(Scalar(&TmyObject::Width), -1, 0.01f, 0.5f, 20)));
    constexpr std::array<float TPos::*, 3> kAxes = {&TPos::x, &TPos::y, &TPos::z};
    constexpr std::array<R, 3> kRows = {R::X, R::Y, R::Z};
    // Only free points get editable coordinates, with slots 0, 1 and 2 for x, y and z. Every other
    // subtype shows its position read-only.
    for (size_t i = 0; i < 3; ++i) {
        const FieldRef axis = Part(&TmyObject::Pos, kAxes[i]);
        Put(p, kRows[i], "",
            f.s == PointSub::Free ? Value(axis, int(i), 0.001f, -20, 20) : Shown(axis));
    }
    p.Shape = {Integer(&TmyObject::Style), {"Circle", "Sphere", "Diamond", "Cube"}};
    if (f.S({4, 7})) Caption(p, R::PointColour, "Limit");
    if (f.s == PointSub::Bound) FillBoundPoint(f, p);
}

// Called from FillLine for the vector subtype, after FillLine's own rows, so the R, S, H, L and
// shape settings here replace them. q picks the mode, and table rows 2 to 4 are handled apart, as
// FillLine also does for length.
void FillVector(const PanelFacts& f, PanelLayout& p) {
    const FieldRef ruleX = Part(&TmyObject::RuleY, &TPos::x);
    const FieldRef ruleY = Part(&TmyObject::RuleY, &TPos::y);
    const FieldRef ruleZ = Part(&TmyObject::RuleY, &TPos::z);
    if (f.row >= 2 && f.row <= 4) {
        Put(p, R::R, "Negative", Value(Scalar(&TmyObject::Angle), -1, 0.01f, 0, 99));
    } else {
        Put(p, R::R, "ZAngle",
            f.q == 0 ? Value(ruleZ, 5, 0.001f, -360, 360) : Value(ruleZ, 5, 0.001f, -99, 99));
    }
    // q == 0 edits the plate angle in degrees. q == 1 edits the three components of RuleY, but
    // only past table row 10; CompK there overwrites the ZAngle value written a few lines up, on
    // the same field.
    if (f.q == 0) {
        Put(p, R::S, "PlateAngle", Value(ruleX, 3, 0.001f, -360, 360));
        DegreeRadios(p);
    } else if (f.q == 1 && f.row > 10) {
        Put(p, R::S, "CompI", Value(ruleX, 3, 0.001f, -99, 99));
        Put(p, R::H, "CompJ", Value(ruleY, 4, 0.001f, -99, 99));
        Put(p, R::R, "CompK", Value(ruleZ, 5, 0.001f, -99, 99));
    }
    p[R::L].Enabled = f.q == 0;
    Caption(p, R::Shape, f.q > 1 ? "Calculate" : "Mode");
    if (f.q > 1) {
        // With Offset 2 the combo index is Angle minus 2: an Angle of 2 shows VectorSum and 4
        // shows CrossProduct, and picking an item writes the index plus 2 back.
        p.Shape = {Scalar(&TmyObject::Angle), {"VectorSum", "VectorDiff", "CrossProduct"}};
        p.Shape.Field.Offset = 2;
    } else {
        // Stored as 1 - index: the angle vector is 0.
        p.Shape = {Scalar(&TmyObject::Angle), {"Vector", "AngleVector"}};
        p.Shape.Field.Factor = -1;
        p.Shape.Field.Offset = 1;
    }
}

// Line rows: width, length, and captions chosen by subtype. FillVector runs near the end, so
// vector lines take its rows over.
void FillLine(const PanelFacts& f, PanelLayout& p) {
    const TmyObject& o = f.o;
    Put(p, R::W, "LineWidth", Natural(Value(Scalar(&TmyObject::Width), -1, 0.01f, 0.5f, 40)));
    // Subtypes up to 6 bind the length to parent slot 2. Later ones pass slot -1, which BoundRow
    // treats as never bound.
    ValueField length = Value(Scalar(&TmyObject::Size), f.s <= 6 ? 2 : -1, 0.001f, 0.00001f, 20);
    // For table rows 2 to 4, the length cannot go below Angle plus 0.5: with Angle 3 it stays at
    // 3.5 or more. Copying Lo into Typed applies the same floor to typed input.
    if (f.row >= 2 && f.row <= 4) length.Drag.Lo = o.Angle + 0.5f;
    length.Typed.Lo = length.Drag.Lo;
    Put(p, R::L, "Length", length);
    Check(p, R::Way, &TmyObject::Return, "Line");
    if (f.S({1, 4, 19})) Check(p, R::Mask, &TmyObject::Invert, "Ray");
    if (f.s == LineSub::MidLine) Check(p, R::Mask, &TmyObject::Invert, "ExteriorAngle");
    if (f.s == LineSub::TwoPoint) Caption(p, R::PointColour, "PointColour");
    if (f.S({3, 4, 5})) Caption(p, R::PointColour, "Reverse");
    if (f.S({3, 4})) {
        Put(p, R::R, "labR", AngleValue(o, Scalar(&TmyObject::Angle), 3));
        DegreeRadios(p);
    }
    if (f.s == LineSub::MidLine) {
        Put(p, R::R, "AngleRatio", Value(Scalar(&TmyObject::Angle), 4, 0.01f, 0, 1));
    }
    if (f.s == LineSub::Vector) FillVector(f, p);
    // A tangent's length can be edited only while Return or Invert is set; these are the flags
    // behind the Line check and, for some subtypes, the Ray check.
    if (f.s == LineSub::Tangent) {
        if (f.pk1 == Kind::Circle || f.pk1 == Kind::Conic) Caption(p, R::Lock, "Inside");
        if (f.pk1 == Kind::Circle || (f.pk1 == Kind::Conic && f.ps1 > 0)) {
            Caption(p, R::PointColour, "Exchange");
        }
        p[R::L].Enabled = o.Return || o.Invert;
    }
}

// Circle rows. Many rows are enabled or disabled by bands of Style, and subtypes 3 and 4 (arcs)
// get their own H and Sector handling.
void FillCircle(const PanelFacts& f, PanelLayout& p) {
    const TmyObject& o = f.o;
    Put(p, R::W, "LineWidth", Natural(Value(Scalar(&TmyObject::Width), -1, 0.01f, 0.5f, 20)));
    // Style 10 to 19 disables the width. Above 9 the Frame check turns on, and only Style 4
    // enables the Mask check.
    p[R::W].Enabled = o.Style < 10 || o.Style > 19;
    Put(p, R::L, "Radius", Shown(Scalar(&TmyObject::Size)));
    Caption(p, R::R, f.s == SubKind::Inversion ? "InverseRatio" : "RotateAngle");
    Caption(p, R::H, "Ellipticity");
    ValueField thick = Natural(Value(Scalar(&TmyObject::Thick), 5, 0.001f, -99, 99));
    Put(p, R::T, "Thickness", thick);
    Caption(p, R::Fill, "Style");
    Caption(p, R::PointColour, f.s == SubKind::Inversion ? "ArcFlag" : "Inverse");
    Check(p, R::Solid, &TmyObject::Return, "Frame");
    p[R::Solid].Enabled = o.Style > 9;
    p[R::Mask].Enabled = o.Style == 4;
    // The Way check is bound to the sector target rather than to an object field.
    p[R::Way].Check = CheckField{CheckTarget::Sector, nullptr, false};
    // For this subtype, L, R and H become editable Size, Angle and Shape3 fields; the empty keys
    // are what Put receives for these rows.
    if (f.s == CircleSub::PointNormal) {
        Put(p, R::L, "", Value(Scalar(&TmyObject::Size), 2, 0.001f, -10, 10));
        Put(p, R::R, "", Value(Scalar(&TmyObject::Angle), 4, 0.001f, -999, 999));
        Put(p, R::H, "", Value(Scalar(&TmyObject::Shape3), 3, 0.001f, 0, 1));
    }
    if (f.S({3, 4})) {
        Radios(p, &TmyObject::Invert, "selLimitAngle", "selLimitArc");
        if (f.s == CircleSub::PointNormalArc) {
            Put(p, R::L, "", Value(Scalar(&TmyObject::Size), -1, 0.001f, 0.00001f, 20));
            Put(p, R::H, "", Value(Scalar(&TmyObject::Shape3), 3, 0.001f, 0, 30));
        } else {
            Put(p, R::H, "", Shown(Scalar(&TmyObject::Shape3)));
        }
        Caption(p, R::H, o.Invert ? "ArcLength" : "ArcAngle");
        Caption(p, R::Way, "Sector");
        // The Sector check uses only the last two digits of Style: 104 gives 4 and enables it, 103
        // gives 3 and does not.
        p[R::Way].Enabled = o.Style % 100 > 3;
    } else {
        Radios(p, &TmyObject::Invert, "selLimitAngle", "selLimitArc");
    }
    if (f.S({1, 9})) DegreeRadios(p);
    if (f.s == SubKind::Inversion) p[R::L].Enabled = false;
}

// Called from FillPlane for polygons after FillPlane's W, L and R, so these values replace those.
// regular comes from FillPlane's test on Invert and Width.
void FillPolygon(const PanelFacts& f, PanelLayout& p, bool regular) {
    const TmyObject& o = f.o;
    if (o.Invert) {
        ValueField edge = Value(Scalar(&TmyObject::Shape3), 4, 0.001f, 0.01f, 99);
        // A zero step while slot 2 is bound to a parent row makes the edge a value that does not
        // move with dragging. W is also disabled then, unless Width is 99 or more.
        if (BoundRowOf(f, 2) > 0) edge.Step = 0;
        Put(p, R::W, regular ? "EdgeNum" : "labW", edge);
        p[R::W].Enabled = !(BoundRowOf(f, 2) > 0 && o.Width < 99);
    } else {
        Put(p, R::W, "labW", Shown(Scalar(&TmyObject::Width)));
    }
    FieldRef sides = Scalar(&TmyObject::Width);
    // Widths above 100 store the side count plus 100, so a Width of 106 reads as 6 sides. Only
    // then does the field get step 1 and become enabled; otherwise its step is 0.
    sides.Offset = o.Width > 100 ? 100 : 0;
    ValueField count = Value(sides, 10, o.Width > 100 ? 1 : 0, 3, 99, 0);
    count.Horizontal = true;
    Put(p, R::S, "Sides", Natural(count));
    p[R::S].Enabled = o.Width > 100;
    // An irregular polygon's length gets step 0, and a regular one's radius is disabled once slot
    // 4 is bound to a parent.
    ValueField radius = Value(Scalar(&TmyObject::Size), 2, regular ? 0.001f : 0, 0.01f, 20);
    Put(p, R::L, regular ? "Radius" : "Length", radius);
    p[R::L].Enabled = !(regular && BoundRowOf(f, 4) > 0);
    Put(p, R::R, f.s > 2 ? "Rotate" : "Scale", AngleValue(o, Scalar(&TmyObject::Angle), 3));
}

// Plane rows. Base values for W, L and R are set first; FillPolygon then replaces them for
// polygons, and the Parallel and Middle subtypes add their own H row.
void FillPlane(const PanelFacts& f, PanelLayout& p) {
    const TmyObject& o = f.o;
    const bool polygon = f.s == PlaneSub::Polygon;
    // A Width from 99 to 100 marks the rectangle case (see the header key below), so an inverted
    // polygon with that width is not treated as regular.
    const bool regular = polygon && o.Invert && !(o.Width >= 99 && o.Width <= 100);
    Put(p, R::W, "labW", Value(Scalar(&TmyObject::Shape3), 4, 0.001f, 0.01f, 10));
    // Subtypes 3 to 5 bind the length to slot 3 with a 0.01 floor. The rest use slot 2 and a floor
    // of 0.00001.
    const int lengthSlot = f.S({3, 4, 5}) ? 3 : 2;
    Put(p, R::L, "Length",
        Value(Scalar(&TmyObject::Size), lengthSlot, 0.001f, f.S({3, 4, 5}) ? 0.01f : 0.00001f, 20));
    Put(p, R::R, f.s > 2 ? "Rotate" : "Scale", AngleValue(o, Scalar(&TmyObject::Angle), 7));
    if (polygon) FillPolygon(f, p, regular);
    if (f.s == PlaneSub::Parallel) {
        Put(p, R::H, "LineFaceAngle", AngleValue(o, Part(&TmyObject::TransVec, &TPos::x), 2));
    }
    if (f.s == PlaneSub::Middle) {
        Put(p, R::H, "AngleRatio", Natural(Value(Scalar(&TmyObject::Angle0), -1, 0.001f, 0, 1)));
    }
    if (f.S({3, 4}) || (polygon && o.Invert)) {
        Caption(p, R::PointColour, "Vertex");
        DegreeRadios(p);
    } else {
        Caption(p, R::PointColour,
                f.s == PlaneSub::Middle && f.pk0 != Kind::Point ? "Exterior" : "VertexColour");
    }
    Caption(p, R::Fill, "Style");
    Check(p, R::Solid, &TmyObject::Return, "Frame");
    // The Frame check works for polygons, for Style above 3, or when any thickness is set.
    p[R::Solid].Enabled = polygon || o.Style > 3 || o.Thick != 0;
    Check(p, R::Mask, &TmyObject::Invert, "Texture");
    p.Shape = {Scalar(&TmyObject::Size), {"Triangle", "Rhombus", "Quadrilateral", "Rectangle"}};
    Put(p, R::T, "Thickness", Natural(Value(Scalar(&TmyObject::Thick), 5, 0.001f, -99, 99)));
    // Rounding means a stored width of 98.6 also selects the Rectangle header.
    if (polygon)
        p.HeaderKey = std::lround(o.Width) == 99 ? "Rectangle"
                      : o.Invert                 ? "RegularPolygon"
                                                 : "Polygon";
}

// Faces of the regular polyhedra by type 1..6.
constexpr std::array<int, 7> kFaces = {0, 4, 6, 8, 12, 20, 6};

// Sets W for solids: the caption, the range and whether it can be edited follow the subtype, Style
// (6 marks a cuboid) and the base subtype bs.
void FillSolidWidth(const PanelFacts& f, PanelLayout& p) {
    const TmyObject& o = f.o;
    const bool cuboid = f.s == SolidSub::Polyhedron && o.Style == 6;
    const FieldRef width = Scalar(&TmyObject::Width);
    const char* caption = f.s == SolidSub::Sphere                      ? "Ellipticity"
                          : f.S({2, 4})                                ? "TaperRatio"
                          : f.s == SolidSub::Polyhedron && o.Style > 5 ? "labW"
                          : f.s == SolidSub::Polyhedron                ? "EdgeLength"
                                                                       : "labW";
    // Ranges by case: a cuboid 0 to 20, other polyhedra 0.1 to 99, subtypes 7 and up with bs 3 or
    // 4 0 to 10, and 0 to 1 for everything else.
    ValueField v = cuboid                           ? Value(width, 5, 0.001f, 0, 20)
                   : f.s == SolidSub::Polyhedron    ? Value(width, 5, 0.001f, 0.1f, 99)
                   : (f.s >= 7 && In(f.bs, {3, 4})) ? Value(width, 5, 0.001f, 0, 10)
                                                    : Value(width, 5, 0.001f, 0, 1);
    Put(p, R::W, caption, Natural(v));
    // This overrides the caption chosen above for subtypes 7 to 13, leaving 14 and up with that
    // caption.
    if (f.s >= 7 && f.s <= 13 && In(f.bs, {3, 4})) Caption(p, R::W, "EdgeWidth");
    p[R::W].Enabled = f.S({1, 2, 4, 6}) || cuboid ||
                      (f.s == SolidSub::Polyhedron && BoundRowOf(f, 2) == 0) ||
                      (f.s >= 7 && In(f.bs, {3, 4}));
}

// Sets the S row as a count: faces for polyhedra, sides for pyramids, roundness or edge number
// otherwise.
void FillSolidCount(const PanelFacts& f, PanelLayout& p) {
    const TmyObject& o = f.o;
    const char* caption = f.S({1, 2, 6}) ? "Roundness" : f.s == 3 ? "FaceNumber" : "EdgeNumber";
    if (f.s == SolidSub::Polyhedron) {
        // Clamping keeps the kFaces index inside 0 to 6 whatever Style holds: Style 3 shows 8, and
        // a negative Style shows 0. The row becomes plain disabled text, and the early return
        // skips the editable field.
        const int type = std::clamp(o.Style, 0, 6);
        p[R::S].Caption = caption;
        p[R::S].Text = std::to_string(kFaces[size_t(type)]);
        p[R::S].Enabled = false;
        return;
    }
    // A frustum with Style above 100 is a pyramid whose side count is Style minus 100, editable 3
    // to 99 and bound to slot 8. Other subtypes edit Style directly, from 2 to 15, unbound.
    const bool pyramid = f.s == SolidSub::Frustum && o.Style > 100;
    FieldRef style = Integer(&TmyObject::Style);
    style.Offset = pyramid ? 100 : 0;
    ValueField v = pyramid ? Value(style, 8, 1, 3, 99, 0) : Value(style, -1, 1, 2, 15, 0);
    v.Horizontal = true;
    Put(p, R::S, caption, Natural(v));
    p[R::S].Enabled = f.S({1, 2, 6, 15}) || pyramid;
}

// Solid rows. L comes first, then W and S from the two helpers, then H and R, and lastly the
// checks and the T text.
void FillSolid(const PanelFacts& f, PanelLayout& p) {
    const TmyObject& o = f.o;
    if (f.S({1, 2})) {
        // Each gap's maximum is 1 minus the other gap, so the two never sum past 1: with a bottom
        // of 0.3 the top can reach 0.7. The max with 0 keeps the upper bound from going negative
        // when the other gap already exceeds 1.
        const float top = o.TransVec.x, bottom = o.TransVec.y;
        Put(p, R::X, "TopGap",
            Natural(Value(Part(&TmyObject::TransVec, &TPos::x), 9, 0.001f, 0,
                          std::max(0.f, 1 - bottom))));
        Put(p, R::Y, "BottomGap",
            Natural(Value(Part(&TmyObject::TransVec, &TPos::y), 11, 0.001f, 0,
                          std::max(0.f, 1 - top))));
        Put(p, R::Z, "GapAngle",
            Natural(o.Degree ? Value(Scalar(&TmyObject::Angle0), 10, 1, 0, 360)
                             : Value(Scalar(&TmyObject::Angle0), 10, 0.001f, 0, kTwoPi)));
    }
    const bool cuboid = f.s == SolidSub::Polyhedron && o.Style == 6;
    Put(p, R::L, cuboid ? "Length" : "Radius", Value(Scalar(&TmyObject::Size), 2, 0.001f, 0, 20));
    // For a sphere, radius and flatness are disabled while Trace is set, which is the TwoPoint
    // check bound on Way below.
    if (f.s == SolidSub::Sphere) p[R::L].Enabled = !o.Trace;
    // A non-cuboid polyhedron's radius is editable only while slot 5 has no bound parent row.
    if (f.s == SolidSub::Polyhedron && !cuboid) p[R::L].Enabled = BoundRowOf(f, 5) == 0;
    FillSolidWidth(f, p);
    FillSolidCount(f, p);
    Put(p, R::H, f.s == SolidSub::Sphere ? "Flatness" : "Height",
        Value(Scalar(&TmyObject::Shape3), 4, 0.001f, -20, 20));
    if (f.s == SolidSub::Sphere) p[R::H].Enabled = !o.Trace;
    // Inversions skip R so the InverseRatio field from FillCommon stays.
    if (f.s != SubKind::Inversion) {
        Put(p, R::R, "RotateAngle", AngleValue(o, Scalar(&TmyObject::Angle), 3));
    }
    DegreeRadios(p);
    Caption(p, R::PointColour, "Vertexes");
    Check(p, R::Way, &TmyObject::Trace,
          cuboid                    ? "Corner"
          : f.s == SolidSub::Sphere ? "TwoPoint"
                                    : "Bottom");
    Check(p, R::Mask, &TmyObject::Invert, In(f.bs, {1, 2, 6}) ? "Texture" : "Edge");
    // For bs 4, the Mask check is disabled only when Style is above 100 and Return is clear.
    p[R::Mask].Enabled = !(f.bs == 4 && o.Style > 100 && !o.Return);
    Check(p, R::Trace, &TmyObject::Rand, "Colourful");
    p[R::T].Caption = "Offset";
    // T shows the p9Name text as an offset label.
    p[R::T].Text = f.p9Name;
    if (f.s == SolidSub::Polyhedron) p.HeaderKey = o.Style < 6 ? "Polyhedron" : "Cuboid";
}

// Calculation rows. FillScreenPlace places the value on screen first, then L shows or edits Size.
// Parameters (subtype 2) gain a slider range, tracking and random options.
void FillCalculation(const PanelFacts& f, PanelLayout& p) {
    const TmyObject& o = f.o;
    const bool parameter = f.s == 2;
    FillScreenPlace(f, p);
    FieldRef value = Scalar(&TmyObject::Size);
    // 57.29578 is the number of degrees in a radian: ReadField shows 1.5708 as about 90, and
    // WriteField divides the typed degrees back to radians.
    if (f.s == CalculationSub::Angle && o.Degree) value.Factor = 57.29578f;
    // A parameter's range is its own Start and Finish. Copying Drag into Typed bounds typing the
    // same way. ValueRange::Clamp orders the bounds, so Start 5 with Finish -5 still clamps to
    // -5..5.
    ValueField v = parameter ? Value(value, -1, 0.001f, o.RuleY.x, o.RuleY.z) : Shown(value);
    v.Typed = v.Drag;
    Put(p, R::L, f.s == CalculationSub::Angle ? (o.Degree ? "Angle" : "selRadian") : "Value", v);
    // For subtypes 1 and 7 with Return set, L shows a fixed text in place of the number.
    if (f.S({1, 7}) && o.Return) p[R::L].Text = "\xE2\x88\x9E";
    Put(p, R::S, "Start", Value(Part(&TmyObject::RuleY, &TPos::x), 3, 0.01f, -999, 999));
    Put(p, R::R, "Finish", Value(Part(&TmyObject::RuleY, &TPos::z), 4, 0.001f, -990, 990));
    Put(p, R::T, "labT", Value(Scalar(&TmyObject::Shape3), 0, 0.0001f, -10, 10));
    Check(p, R::Mask, &TmyObject::Mask, "Abridge");
    if (f.s == CalculationSub::Calculator) Check(p, R::Section, &TmyObject::Sected, "Express");
    if (parameter) {
        Check(p, R::Solid, &TmyObject::Return, "Bidirectional");
        Check(p, R::Trace, &TmyObject::Trace, "Track");
        // For parameters, the TraceLength row becomes the slider length, 50 to 500, replacing
        // FillCommon's 0 to 200 trace length.
        ValueField length = Natural(Value(Integer(&TmyObject::TraceLen), -1, 1, 50, 500, 0));
        length.Horizontal = true;
        Put(p, R::TraceLength, "SliderLength", length);
        Check(p, R::Block, &TmyObject::Rand, "Random");
        p[R::T].Enabled = !o.Rand;
        // Start and Finish can be edited only while Shadow is set. Shadow is the field behind the
        // PointColour check from FillCommon.
        p[R::S].Enabled = p[R::R].Enabled = o.Shadow;
    }
    if (f.s == CalculationSub::Angle) {
        // Angle calculations bind Way to Shadow as well, so this check and the PointColour check
        // edit the same field.
        Check(p, R::Way, &TmyObject::Shadow, "Supplementary");
        DegreeRadios(p);
    }
    if (f.S({15, 16, 17})) {
        Check(p, R::Way, &TmyObject::Shadow, "Format");
        // The Format check works only when the first parent is a point or a line.
        p[R::Way].Enabled = f.pk0 == Kind::Point || f.pk0 == Kind::Line;
        Caption(p, R::Shape, f.s == 17 ? "Operations" : "Form");
        p.Shape = f.s == 17 ? ComboField{Scalar(&TmyObject::Angle),
                                         {"Sum", "Difference", "CrossProduct", "DotProduct"}}
                            : ComboField{Scalar(&TmyObject::Angle), {"x,y,z", "x", "y", "z"}, true};
    }
}

// Rows shared by loci, intersection curves and function curves.
void FillCurve(const PanelFacts& f, PanelLayout& p) {
    Put(p, R::W, "LineWidth", Natural(Value(Scalar(&TmyObject::Width), -1, 0.01f, 0.5f, 20)));
    Put(p, R::L, "Length", Shown(Scalar(&TmyObject::Size)));
    Caption(p, R::Shape, "Style");
    Put(p, R::H, "Threshold", Natural(Value(Scalar(&TmyObject::Shape3), -1, 0.01f, 0.1f, 16)));
    if (f.k == Kind::FunctionCurve) Caption(p, R::PointColour, "Limit");
    if (f.KS(5, 1)) {
        Check(p, R::Mask, &TmyObject::Invert, "Following");
        Caption(p, R::Lock, "SimpleControl");
    }
}

// The images of other objects: their transformation's values replace the kind's rows.
void FillTransformed(const PanelFacts& f, PanelLayout& p) {
    // Runs after the kind's fill for every non-calculation object, so its writes to L, S, R, T,
    // Way and PointColour replace the kind's. Subtypes not listed leave the rows as they are.
    const TmyObject& o = f.o;
    const FieldRef angle = Scalar(&TmyObject::Angle);
    switch (f.s) {
        case SubKind::Projection:
            Put(p, R::R, "ProjectionRatio", Value(angle, 3, 0.001f, -999, 999));
            Check(p, R::Way, &TmyObject::Shadow, "PointLight");
            // The PointLight check works only when the third parent is a line.
            p[R::Way].Enabled = f.pk2 == Kind::Line;
            p[R::T].Caption = "Light";
            // Clearing the value leaves T showing only the light object's name, p2Name.
            p[R::T].Value.reset();
            p[R::T].Text = f.p2Name;
            break;
        case SubKind::Rotation:
            p[R::L].Enabled = false;
            Put(p, R::R, "RotateAngle", AngleValue(o, angle, 3));
            Check(p, R::PointColour, &TmyObject::Shadow, "Inverse");
            DegreeRadios(p);
            break;
        case SubKind::Scaling:
            Put(p, R::R, "ScaleRatio", Value(angle, 3, 0.001f, -999, 999));
            break;
        case SubKind::Translation:
            // Translation edits TransVec through L, S and R, bound to slots 1, 2 and 3, under the
            // captions dX, dY and dZ.
            Put(p, R::L, "dX", Value(Part(&TmyObject::TransVec, &TPos::x), 1, 0.01f, -20, 20));
            Put(p, R::S, "dY", Value(Part(&TmyObject::TransVec, &TPos::y), 2, 0.01f, -20, 20));
            Put(p, R::R, "dZ", Value(Part(&TmyObject::TransVec, &TPos::z), 3, 0.01f, -20, 20));
            break;
        case SubKind::VectorTransform: {
            // The images move by a distance while Degree is set, whatever their kind.
            const bool distance = o.Degree;
            Put(p, R::R, distance ? "Distance" : "Ratio", Value(angle, 3, 0.001f, -999, 999));
            Radios(p, &TmyObject::Degree, "selRatio", "selDistance");
            break;
        }
        case SubKind::CustomTransform:
            if (f.pk0 == Kind::Line || f.pk0 == Kind::Plane) {
                // Custom transforms get an accuracy of 2 to 20 only when the first parent is a
                // line or a plane.
                Put(p, R::R, "Accuracy", Natural(Value(angle, -1, 0.1f, 2, 20, 0)));
            }
            break;
        default:
            break;
    }
}

// Dispatches to one kind's fill; kinds with no case here go to FillKindRows. Transformation rows
// are applied afterwards for all kinds but calculations.
void FillKind(const PanelFacts& f, PanelLayout& p) {
    switch (f.k) {
        case Kind::Point:
            FillPoint(f, p);
            break;
        case Kind::Line:
            FillLine(f, p);
            break;
        case Kind::Circle:
            FillCircle(f, p);
            break;
        case Kind::Plane:
            FillPlane(f, p);
            break;
        case Kind::Solid:
            FillSolid(f, p);
            break;
        case Kind::Calculation:
            FillCalculation(f, p);
            break;
        case Kind::Locus:
        case Kind::IntersectionCurve:
        case Kind::FunctionCurve:
            FillCurve(f, p);
            break;
        default:
            FillKindRows(f, p);
            break;
    }
    if (f.k != Kind::Calculation) FillTransformed(f, p);
}

}  // namespace

// Each member pointer that is set is read in turn, so if several are set, the last in the order
// Scalar, Point, Integer, Colour, Quad wins. The result is (v − Offset) × Factor: a Width of 106
// with Offset 100 shows 6.
float ReadField(const TmyObject& o, const FieldRef& field) {
    float v = 0;
    if (field.Scalar) v = o.*field.Scalar;
    if (field.Point) v = (o.*field.Point).*field.Part;
    if (field.Integer) v = float(o.*field.Integer);
    if (field.Colour) v = (o.*field.Colour).*field.Channel;
    if (field.Quad) v = (o.*field.Quad)[field.Index];
    return (v - field.Offset) * field.Factor;
}

// The inverse of ReadField: stored = shown ÷ Factor + Offset, so Factor must not be 0. With Factor
// -1 and Offset 1, a shown 1 stores 0. Integer fields round: a shown 6.4 with Offset 100 stores
// 106.
void WriteField(TmyObject& o, const FieldRef& field, float shown) {
    const float v = shown / field.Factor + field.Offset;
    if (field.Scalar) o.*field.Scalar = v;
    if (field.Point) (o.*field.Point).*field.Part = v;
    if (field.Integer) o.*field.Integer = int32_t(std::lround(v));
    if (field.Colour) (o.*field.Colour).*field.Channel = v;
    if (field.Quad) (o.*field.Quad)[field.Index] = v;
}

float ValueRange::Clamp(float v) const {
    // Sorting the bounds first lets a field whose Lo is above Hi, such as a parameter with Finish
    // below Start, clamp as expected.
    const float lo = std::min(Lo, Hi), hi = std::max(Lo, Hi);
    return std::clamp(v, lo, hi);
}

int BoundRow(const ObjectTable& table, int row, const ValueField& field) {
    // Fields with no slot, such as slot -1, and fields with a slot out of range are never bound
    // and give 0.
    if (field.Slot < 0 || field.Slot >= kSlotCount) return 0;
    const int p = table[row].Parents[size_t(field.Slot)];
    // A parent counts only when it lies in an earlier row, is within LastRow and is alive.
    // Otherwise the result is 0, which callers read as "not bound".
    return p >= 1 && p < row && p <= table.LastRow && table[p].Alive() ? p : 0;
}

// Builds the full panel for one table row. Rows that don't exist, or are below 1, give a layout
// that has only Row set.
PanelLayout PanelLayoutOf(const ObjectTable& table, int row, PanelClient client) {
    PanelLayout p;
    p.Row = row;
    if (!table.IsRow(row) || row < 1) return p;
    PanelFacts f = FactsOf(table, row);
    f.client = client;
    // Visibility and default captions are set before any fill, so the fill functions can only
    // recaption or rebind rows, not hide them.
    for (int i = 0; i < kPanelRowCount; ++i) {
        p.Rows[size_t(i)].Visible = kVisible[size_t(i)](f);
        p.Rows[size_t(i)].Caption = kDefaultCaptions[size_t(i)];
    }
    // The order matters: FillCommon's defaults first, then FillKind's replacements.
    FillCommon(f, p);
    FillKind(f, p);
    p.Picture = f.k == 4 || f.k == 7 || (f.k == 6 && In(f.bs, {1, 2, 6})) ||
                (f.k == 9 && f.s < 13) || f.KS(10, 2);
    p.Cutters = f.K({2, 3, 4, 5, 6, 7, 9, 13, 15, 16, 19}) || f.KS(17, 1);
    // Applied after all fills, so the Way check stays disabled for base kinds outside this list,
    // whatever a fill function set.
    p[R::Way].Enabled = p[R::Way].Enabled && In(f.bk, {2, 3, 4, 5, 6, 7, 9, 15, 16, 17, 19});
    return p;
}

}  // namespace varn3d
