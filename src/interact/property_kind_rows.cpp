// The property panel's rows of surfaces, marks, function surfaces, texts and pictures,
// iterations, buttons, paths, markers and conics: fields, steps, ranges and captions.
#include "interact/property_kind_rows.h"

#include "interact/property_fill.h"

namespace varn3d {
namespace {

using namespace panel_fill;

// A row of whole units that follows the horizontal movement only.
ValueField Counter(FieldRef field, float step, float lo, float hi) {
    // Slot −1 means no binding, and 0 decimals gives whole units; typing is held to the same range
    // as dragging.
    ValueField v = Natural(Value(field, -1, step, lo, hi, 0));
    v.Horizontal = true;
    return v;
}

// A line width between 0.5 and 20, in steps of 0.01, for both typing and dragging.
ValueField LineWidth() { return Natural(Value(Scalar(&TmyObject::Width), -1, 0.01f, 0.5f, 20)); }

// Lengths no other rule names.
ValueField PlainLength() { return Value(Scalar(&TmyObject::Size), -1, 0.001f, 0.00001f, 20); }

// Texture and colour-with-line boxes are set for every surface subtype before the subtype's own
// rows.
void FillSurface(const PanelFacts& f, PanelLayout& p) {
    const TmyObject& o = f.o;
    Check(p, R::Mask, &TmyObject::Invert, "Texture");
    Check(p, R::PointColour, &TmyObject::Shadow, "ColorWithLine");
    const FieldRef style = Integer(&TmyObject::Style);
    switch (f.s) {
        case SurfaceSub::Revolution: {
            // Slices (Size, 1 to 64) and roundness (Style, 4 to 128) are held to the same ranges
            // when typed.
            Put(p, R::L, "Slices", Natural(Value(Scalar(&TmyObject::Size), -1, 1, 1, 64, 0)));
            Put(p, R::S, "Roundness", Natural(Value(style, -1, 1, 4, 128, 0)));
            // The start angle binds through slot 3, the rotate angle through slot 2.
            Put(p, R::R, "StartAngle", AngleValue(o, Scalar(&TmyObject::Angle), 3));
            const FieldRef turn = Scalar(&TmyObject::Shape3);
            Put(p, R::H, "RotateAngle",
                o.Degree ? Value(turn, 2, 1, 0, 360) : Value(turn, 2, 0.001f, -kTwoPi, kTwoPi));
            DegreeRadios(p);
            break;
        }
        case SurfaceSub::Ruled:
            Put(p, R::S, "Slices", Natural(Value(style, -1, 1, 4, 128, 0)));
            break;
        case SurfaceSub::LocusSurface:
            // The "Slices" caption is set only when P0 is a circle; otherwise Put leaves the row's
            // caption as it was.
            Put(p, R::L, f.pk0 == Kind::Circle ? "Slices" : "",
                Natural(Value(Scalar(&TmyObject::Size), -1, 1, 8, 64, 0)));
            Caption(p, R::Lock, "Curves");
            Check(p, R::Way, &TmyObject::Mask, "Following");
            break;
        default:
            break;
    }
}

void FillMark(const PanelFacts& f, PanelLayout& p) {
    // The ratio is dragged between −4 and 4 and binds through slot 2; typed values take the wide
    // default range.
    Put(p, R::L, "Ratio", Value(Scalar(&TmyObject::Size), 2, 0.001f, -4, 4));
    Put(p, R::R, "RotateAngle", AngleValue(f.o, Scalar(&TmyObject::Angle), 3));
}

void FillFunctionSurface(PanelLayout& p) {
    Put(p, R::W, "", LineWidth());
    Check(p, R::Mask, &TmyObject::Invert, "Texture");
}

void FillText(const PanelFacts& f, PanelLayout& p) {
    FillScreenPlace(f, p);
    Put(p, R::L, "TextScale", PlainLength());
    Put(p, R::S, "Spacing", Counter(Integer(&TmyObject::Style), 1, 0, 20));
    // HiddenAt and DisplayAt bind through slots 1 and 2.
    Put(p, R::R, "HiddenAt", Value(Scalar(&TmyObject::Angle), 1, 0.001f, -20, 20));
    Put(p, R::T, "DisplayAt", Value(Scalar(&TmyObject::Shape3), 2, 0.0001f, -10, 10));
    Check(p, R::PointColour, &TmyObject::Shadow, "Forward");
    Check(p, R::Mask, &TmyObject::Invert, "Background");
}

void FillIteration(PanelLayout& p) {
    FieldRef page = Scalar(&TmyObject::Size);
    page.Offset = -1;  // pages count from 1 on screen
    Put(p, R::L, "Page", Shown(page, 0));
    Put(p, R::S, "Views", Shown(Integer(&TmyObject::Style), 0));
    // Page and view count are shown only, so both rows are disabled.
    p[R::L].Enabled = p[R::S].Enabled = false;
    Check(p, R::PointColour, &TmyObject::Shadow, "Random");
    Check(p, R::Solid, &TmyObject::Return, "IncludePoint");
    Check(p, R::Mask, &TmyObject::Invert, "LastImage");
}

void FillButton(const PanelFacts& f, PanelLayout& p) {
    // The y ranges follow the client height: at a height of 600, dragging spans 50 to 600 and
    // typing 0 to 600.
    const float height = float(f.client.Height);
    ValueField x = Natural(Value(Part(&TmyObject::Pos, &TPos::x), -1, 1, 0, 999, 0));
    ValueField y = Value(Part(&TmyObject::Pos, &TPos::y), -1, 1, 50, height, 0);
    y.Typed = {0, height};
    Put(p, R::X, "", x);
    Put(p, R::Y, "", y);
    Put(p, R::W, "ButtonWidth", Natural(Value(Scalar(&TmyObject::Width), -1, 1, 60, 999, 0)));
    Put(p, R::H, "ButtonHeight", Natural(Value(Scalar(&TmyObject::Shape3), -1, 1, 20, height, 0)));
    // A step of 0 makes this row refuse drags (ValueDrag::Begin needs a positive step); it takes
    // typed values only.
    Put(p, R::R, "labT", Value(Scalar(&TmyObject::Angle), -1, 0, -999, 9999));
    Put(p, R::S, "Frequency", Counter(Integer(&TmyObject::Style), 10, 1, 1000));
    Caption(p, R::Colour, "Font");
    if (f.S({ButtonSub::Animation, ButtonSub::Movement, ButtonSub::Series})) {
        Caption(p, R::PointColour, "Order");
    }
    if (f.s == ButtonSub::Animation) Caption(p, R::Section, "Single");
    if (f.s == ButtonSub::Movement) Caption(p, R::Section, "Follow");
    // Show/hide buttons put the order caption on Block, since PointColour carries ShowFlag.
    if (f.s == ButtonSub::HideShow) {
        Caption(p, R::Section, "HideFlag");
        Caption(p, R::PointColour, "ShowFlag");
        Caption(p, R::Block, "Order");
    }
}

void FillPath(const PanelFacts& f, PanelLayout& p) {
    Put(p, R::W, "LineWidth", LineWidth());
    // The path subtype returns after its own rows; every other subtype gets the projection rows
    // below.
    if (f.s == PathSub::Path) {
        Put(p, R::L, "Length", PlainLength());
        Put(p, R::H, "Density", Counter(Scalar(&TmyObject::Shape3), 1, 1, 10));
        Caption(p, R::PointColour, "InheritVector");
        Check(p, R::Way, &TmyObject::Invert, "Smooth");
        Caption(p, R::Shape, "PathStyle");
        return;
    }
    Put(p, R::R, "ProjectionRatio", Value(Scalar(&TmyObject::Angle), 0, 0.001f, -1, 1));
    Caption(p, R::Solid, "Rays");
    Caption(p, R::Shape, "ShadowPlane");
    // The shadow-plane combo writes Size, choosing one of four views.
    p.Shape = {Scalar(&TmyObject::Size), {"ThreeView", "yOzView", "xOyView", "xOzView"}};
}

// An angle marker's direction-angle box works only between two lines lying flat; elsewhere
// it shows clear and cannot be ticked, whatever the record holds.
void FillAngleMarker(const PanelFacts& f, PanelLayout& p) {
    const TmyObject& o = f.o;
    // The direction angle is in effect only when both lines lie flat and Rand is set.
    const bool direction = f.horizontalP1P2 && o.Rand;
    // The caption follows Invert; the value itself is computed and shown only.
    Put(p, R::L, o.Invert ? "Angle" : "selRadian", Shown(Scalar(&TmyObject::Size)));
    Check(p, R::PointColour, &TmyObject::Rand, "DirectionAngle");
    if (!f.horizontalP1P2) p[R::PointColour].Check->Flag = nullptr;
    p[R::PointColour].Enabled = f.horizontalP1P2;
    Check(p, R::Section, &TmyObject::Sected, "MajorAngle");
    Check(p, R::Way, &TmyObject::Shadow, "Supplementary");
    Check(p, R::Block, &TmyObject::Mask, "Opposite");
    // While the direction angle is in effect, the major-angle and opposite boxes are disabled.
    p[R::Section].Enabled = p[R::Block].Enabled = !direction;
    DegreeRadios(p);
}

void FillMarker(const PanelFacts& f, PanelLayout& p) {
    Put(p, R::W, "LineWidth", LineWidth());
    Put(p, R::S, "Edges", Natural(Value(Integer(&TmyObject::Style), -1, 1, 2, 6, 0)));
    Put(p, R::R, "RadiusRatio", Natural(Value(Scalar(&TmyObject::Angle), -1, 0.001f, 0.1f, 2)));
    Put(p, R::H, "Gap", Natural(Value(Scalar(&TmyObject::Shape3), -1, 0.001f, 0, 1)));
    FieldRef position;
    // The position is component 2 of the TagPos quad.
    position.Quad = &TmyObject::TagPos;
    position.Index = 2;
    Put(p, R::T, "Position",
        Natural(f.s == MarkerSub::Line ? Value(position, -1, 0.0001f, 0, 1)
                                       : Value(position, -1, 0.0001f, -20, 20)));
    Put(p, R::TraceLength, "Nick", Counter(Integer(&TmyObject::TraceLen), 1, 1, 6));
    p[R::TraceLength].Enabled = true;
    Caption(p, R::Solid, "cheSolid");
    Caption(p, R::Trace, "MarkLabel");
    // Angle markers then overwrite some of the common rows, such as L and PointColour.
    if (f.s == MarkerSub::Angle) FillAngleMarker(f, p);
}

void FillConic(PanelLayout& p) {
    Put(p, R::W, "LineWidth", LineWidth());
    Put(p, R::L, "Length", PlainLength());
    Check(p, R::Way, &TmyObject::Shadow, "SingleSide");
    // The density counts whole units from 8 to 1024 and follows horizontal movement only.
    Put(p, R::H, "Density", Counter(Scalar(&TmyObject::Shape3), 1, 8, 1024));
}

}  // namespace

void FillScreenPlace(const PanelFacts& f, PanelLayout& p) {
    const FieldRef place[2] = {Part(&TmyObject::Pos, &TPos::x), Part(&TmyObject::Pos, &TPos::y)};
    // With no name in slot 10, X and Y are a place in client pixels. Once bound, they edit the y
    // and w parts of RuleY within fixed ranges.
    if (f.p10Name.empty()) {
        Put(p, R::X, "", Natural(Value(place[0], -1, 1, 0, float(f.client.Width), 0)));
        Put(p, R::Y, "", Natural(Value(place[1], -1, 1, 0, float(f.client.Height), 0)));
    } else {
        Put(p, R::X, "", Natural(Value(Part(&TmyObject::RuleY, &TPos::y), -1, 1, -400, 200, 0)));
        Put(p, R::Y, "", Natural(Value(Part(&TmyObject::RuleY, &TPos::w), -1, 1, -200, 100, 0)));
    }
    p[R::Z].Caption = "Bound";
    // The Z row shows the bound object's name as text; it stays empty when unbound.
    p[R::Z].Text = f.p10Name;
}

void FillKindRows(const PanelFacts& f, PanelLayout& p) {
    // Kinds not listed leave the layout as it was.
    switch (f.k) {
        case Kind::Surface:
            FillSurface(f, p);
            break;
        case Kind::Mark:
            FillMark(f, p);
            break;
        case Kind::FunctionSurface:
            FillFunctionSurface(p);
            break;
        case Kind::Text:
            FillText(f, p);
            break;
        case Kind::Iteration:
            FillIteration(p);
            break;
        case Kind::Button:
            FillButton(f, p);
            break;
        case Kind::Path:
            FillPath(f, p);
            break;
        case Kind::Marker:
            FillMarker(f, p);
            break;
        case Kind::Conic:
            FillConic(p);
            break;
        default:
            break;
    }
}

}  // namespace varn3d
