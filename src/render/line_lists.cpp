// The lists of lines, segments, rays and vectors: a stippled GL line with arrow heads,
// or a lit tube for styles 4 to 7; the dashed hidden part and the highlight.
#include <cmath>
#include <numbers>

#include "geometry/lines.h"
#include "render/draw_style.h"
#include "render/frame_math.h"
#include "render/list_context.h"

namespace varn3d {
namespace {

// This is the distance each arrowed end of a thin line is pulled back along the line, so the
// stroke stops short of the head's tip.
constexpr float kArrowPull = 0.2f;

struct Ends {
    TPos A, B;  // drawn from A to B
    TPos Dir;   // unit A → B
    double Length = 0;
};

Ends EndsOf(const TmyObject& o) {
    // A line runs from Pos to RuleX.
    Ends e{o.Pos, o.RuleX, TPos{}, 0};
    const double dx = e.B.x - e.A.x, dy = e.B.y - e.A.y, dz = e.B.z - e.A.z;
    e.Length = std::sqrt(dx * dx + dy * dy + dz * dz);
    // A zero-length line falls back to PlaneEq's xyz as its direction, so RotateZOnto still gets
    // an axis.
    if (e.Length > 0)
        e.Dir = TPos{float(dx / e.Length), float(dy / e.Length), float(dz / e.Length), 0, 0};
    else
        e.Dir = TPos{o.PlaneEq.x, o.PlaneEq.y, o.PlaneEq.z, 0, 0};
    return e;
}

// Shape3 holds arrow bits: 1 puts a head at A, 2 at B, and 3 at both. For example, 2.0 rounds to
// 2, giving a head at B only.
int ArrowEnds(const TmyObject& o) { return int(std::lround(o.Shape3)); }

TPos Moved(const TPos& p, const TPos& d, double t) {
    return TPos{float(p.x + t * d.x), float(p.y + t * d.y), float(p.z + t * d.z), p.w, p.tag};
}

// Two colours are used only for a two-point line with Shadow set and both parents inside the
// table, so the parent lookups below stay in range.
bool TwoColoured(const ObjectTable& t, const TmyObject& o) {
    return o.SubKind == LineSub::TwoPoint && o.Shadow && o.Parents[0] > 0 && o.Parents[1] > 0 &&
           o.Parents[0] < t.Capacity() && o.Parents[1] < t.Capacity();
}

void ArrowHead(const ListContext& c, const TmyObject& o, const TPos& tip, const TPos& dir) {
    // The head grows with line width and zoom. For example, width 2 and zoom 30 give 0.2 + 1 =
    // 1.2.
    const double scale = o.Width / 10.0 + c.View.viewZoom / 30.0;
    glPushMatrix();
    glTranslatef(tip.x, tip.y, tip.z);
    // The arrow list is built along z, and turning z onto `dir` points the head along the line.
    RotateZOnto(dir);
    glScaled(scale, scale, scale);
    glCallList(c.ArrowList());
    glPopMatrix();
}

// A style of −1 leaves the stipple as the caller set it (the dashed mark of candidates).
void EmitThinLine(const ListContext& c, const TmyObject& o, int style, bool arrows) {
    const Ends e = EndsOf(o);
    const int ends = ArrowEnds(o);
    TPos a = e.A, b = e.B;
    // Ends are pulled back only when Size exceeds 1.
    if (arrows && o.Size > 1) {
        if (ends & 1) a = Moved(a, e.Dir, kArrowPull);
        if (ends & 2) b = Moved(b, e.Dir, -kArrowPull);
    }
    glLineWidth(LineWidthOf(o.Width));
    if (style >= 0) ApplyLineStipple(style);
    const bool twoColoured = TwoColoured(c.Table, o);
    glBegin(GL_LINES);
    // Each vertex takes the colour of its own parent point.
    if (twoColoured) SetColor(c.Table[o.Parents[0]].Color);
    glVertex3f(a.x, a.y, a.z);
    if (twoColoured) SetColor(c.Table[o.Parents[1]].Color);
    glVertex3f(b.x, b.y, b.z);
    glEnd();
    // The stipple is ended only when it was applied here, which leaves a caller's stipple in place
    // for style −1.
    if (style >= 0) EndLineStipple();
    // Heads are skipped when arrows are off, when Size is at most 0.6, or when the arrow list has
    // no name yet.
    if (!arrows || o.Size <= 0.6f || c.ArrowList() == 0) return;
    // The head at A points away from B.
    const TPos back{-e.Dir.x, -e.Dir.y, -e.Dir.z, 0, 0};
    if (ends & 1) {
        if (twoColoured) SetColor(c.Table[o.Parents[0]].Color);
        ArrowHead(c, o, e.A, back);
    }
    if (ends & 2) {
        if (twoColoured) SetColor(c.Table[o.Parents[1]].Color);
        ArrowHead(c, o, e.B, e.Dir);
    }
}

// Tubes are drawn in a frame whose origin is the start and whose z axis is the line.
void TubeSection(double z0, double z1, double r) {
    glBegin(GL_QUAD_STRIP);
    // Nine steps of 45° close the octagon, with the last pair repeating the first.
    for (int k = 0; k <= 8; ++k) {
        const double a = k * std::numbers::pi / 4;
        const double x = std::cos(a), y = std::sin(a);
        glNormal3d(x, y, 0);
        glVertex3d(r * x, r * y, z0);
        glVertex3d(r * x, r * y, z1);
    }
    glEnd();
}

// An octagonal cone with its tip at z = tip, opening towards z = tip − 10·r·sense.
void TubeArrow(double tip, double r, double sense) {
    // The cone's base lies 10·r behind the tip, with radius 2r. For example, r = 0.04 puts the
    // base 0.4 from the tip, 0.08 in radius.
    const double base = tip - sense * 10 * r;
    glBegin(GL_QUAD_STRIP);
    for (int k = 0; k <= 8; ++k) {
        const double a = k * std::numbers::pi / 4;
        const double x = std::cos(a), y = std::sin(a);
        // Normals lean by 0.2 along the axis towards the tip, which roughly follows the cone's
        // slope for lighting.
        glNormal3d(x, y, 0.2 * sense);
        glVertex3d(2 * r * x, 2 * r * y, base);
        glVertex3d(0, 0, tip);
    }
    glEnd();
    // The fan caps the base, with its normal facing away from the tip.
    glBegin(GL_TRIANGLE_FAN);
    glNormal3d(0, 0, -sense);
    glVertex3d(0, 0, base);
    for (int k = 0; k <= 8; ++k) {
        const double a = k * std::numbers::pi / 4;
        glVertex3d(2 * r * std::cos(a), 2 * r * std::sin(a), base);
    }
    glEnd();
}

// The tube body between start and start + length: one piece, dashes, dots, or dash and
// dot by style.
void TubeBody(int style, double start, double length, double r) {
    // TubePieces splits the body by style. Piece starts are relative, so they are shifted by
    // `start`.
    for (const TubePiece& piece : TubePieces(style, length, r)) {
        TubeSection(start + piece.Start, start + piece.Start + piece.Length, r);
    }
}

void EmitTube(const TmyObject& o, int style) {
    const Ends e = EndsOf(o);
    // For example, width 2 gives a radius of 0.04.
    const double r = o.Width / 50.0;
    const int ends = ArrowEnds(o);
    glEnable(GL_LIGHTING);
    SetColor(o.Color);
    glLineWidth(1);
    // Front faces are filled and back faces are drawn as lines.
    glPolygonMode(GL_FRONT, GL_FILL);
    glPolygonMode(GL_BACK, GL_LINE);
    glPushMatrix();
    glTranslatef(e.A.x, e.A.y, e.A.z);
    RotateZOnto(e.Dir);
    const double arrow = 10 * r;
    double start = 0, length = e.Length;
    // Each arrowed end takes 10·r off the body, and a head at A also moves the body's start. For
    // example, length 1, r 0.04 and both ends give a body from 0.4 of length 0.2.
    if (ends & 1) {
        TubeArrow(0, r, -1);
        start += arrow;
        length -= arrow;
    }
    if (ends & 2) {
        TubeArrow(e.Length, r, 1);
        length -= arrow;
    }
    TubeBody(style, start, length, r);
    glPopMatrix();
    // Fill mode is restored and lighting is turned off, so later lists start from plain state.
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDisable(GL_LIGHTING);
}

void EmitTubeHighlight(const ListContext& c, const TmyObject& o) {
    const Ends e = EndsOf(o);
    // The highlight lines lie 10% outside the tube radius, so the tube does not hide them.
    const double r = 1.1 * o.Width / 50.0;
    SetColor(c.Highlight());
    glLineWidth(1);
    glPushMatrix();
    glTranslatef(e.A.x, e.A.y, e.A.z);
    RotateZOnto(e.Dir);
    glBegin(GL_LINES);
    // There are four lengthwise lines at 0°, 45°, 90° and 135°.
    for (int k = 0; k < 4; ++k) {
        const double a = k * std::numbers::pi / 4;
        glVertex3d(r * std::cos(a), r * std::sin(a), 0);
        glVertex3d(r * std::cos(a), r * std::sin(a), e.Length);
    }
    glEnd();
    glPopMatrix();
}

bool IsTube(const TmyObject& o) { return o.Style >= 4 && o.Style <= 7; }

void EmitLine(const ListContext& c, const TmyObject& o) {
    glDisable(GL_LIGHTING);
    // Tubes draw lit in their own colour, so the thin-line colour is not set for them.
    if (IsTube(o)) return EmitTube(o, o.Style);
    SetColor(o.Color);
    EmitThinLine(c, o, o.Style, true);
}

}  // namespace

void EmitLineMain(const ListContext& c, int row) { EmitLine(c, c.Table[row]); }

void CompileLineLists(ListContext& c, int row) {
    const TmyObject& o = c.Table[row];
    CompileMainList(c, row, [&] { EmitLine(c, o); });
    // The hidden part is drawn dashed: tubes with style 5, and thin lines with stipple 1 and no
    // arrows.
    CompileList(c.Gl.Ensure(row, ListSlot::Hidden), [&] {
        glDisable(GL_LIGHTING);
        if (IsTube(o)) return EmitTube(o, 5);
        SetColor(o.Color);
        EmitThinLine(c, o, 1, false);
    });
    CompileList(c.Gl.Ensure(row, ListSlot::High), [&] {
        glDisable(GL_LIGHTING);
        if (IsTube(o)) return EmitTubeHighlight(c, o);
        SetColor(c.Highlight());
        // A copy keeps the table row unchanged. Clearing Shadow keeps the highlight one colour,
        // and style −1 leaves the stipple as it stands.
        TmyObject wide = o;
        wide.Width = LineWidthOf(o.Width) + c.HighlightExtra();
        wide.Shadow = false;
        EmitThinLine(c, wide, -1, false);
    });
}

}  // namespace varn3d
