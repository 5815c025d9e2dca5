// The lists of solids: the lit mesh in the main list, its wire of grid lines, rings and
// face outlines in the edge, highlight and dashed hidden lists, the faces in the depth list.
#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

#include "geometry/solid_faces.h"
#include "geometry/solid_mesh.h"
#include "geometry/solids.h"
#include "geometry/vectors.h"
#include "render/draw_style.h"
#include "render/list_context.h"
#include "render/picture_fill.h"
#include "render/tessellator.h"

namespace varn3d {
namespace {

// The faces of a colourful polyhedron take these in turn, with the alpha of its colour.
constexpr TColor kRandColors[] = {{1, 0, 0, 1}, {0, 1, 0, 1},       {1, 1, 0, 1},
                                  {0, 0, 1, 1}, {1, 0.5f, 0.5f, 1}, {0, 1, 1, 1}};

struct Solid {
    const ObjectTable& Table;
    int Row;
    const TmyObject& O;
    const TLocaType& Curves;
    SolidForm Form;
};

Solid SolidOf(const ObjectTable& t, int row) {
    return {t, row, t[row], t.RowCurves[size_t(row)], FormOf(t, row)};
}

void Vertex(const TPos& v) { glVertex3f(v.x, v.y, v.z); }
void Normal(const TPos& n) { glNormal3f(n.x, n.y, n.z); }

// Row 1's default size of solids, for every line a solid draws.
float SolidLineWidth(const ObjectTable& t) { return LineWidthOf(t[1].RuleY.x); }

// ---- Faces ----

// A picture wraps along each polyline (s, a hair inside the edges) and across the
// polylines (t, from the first polyline to the last).
void PictureCoord(const TLocaType& curves, size_t polyline, size_t vertex, PictureExtent extent) {
    const size_t along = std::max<size_t>(curves[polyline].size(), 2) - 1;
    const size_t across = std::max<size_t>(curves.size(), 2) - 1;
    glTexCoord2f(float(double(vertex) * 0.98 * extent.S / double(along) + 0.01),
                 float(double(polyline) * 0.98 * extent.T / double(across)));
}

// Strips between neighbouring polylines with their front faces outwards. Triangle strips,
// not quad strips: Mesa's selection mode crashes replaying quad strips from a list.
template <typename NormalAt>
void Strips(const TLocaType& curves, NormalAt normalAt,
            const std::optional<PictureExtent>& picture = std::nullopt) {
    const bool outward = StripsTurnOutward(curves);
    for (size_t i = 0; i + 1 < curves.size(); ++i) {
        const size_t first = outward ? i : i + 1, second = outward ? i + 1 : i;
        const TPosType& a = curves[first];
        const TPosType& b = curves[second];
        glBegin(GL_TRIANGLE_STRIP);
        for (size_t j = 0; j < a.size() && j < b.size(); ++j) {
            Normal(normalAt(j, a[j]));
            if (picture) PictureCoord(curves, first, j, *picture);
            Vertex(a[j]);
            Normal(normalAt(j, b[j]));
            if (picture) PictureCoord(curves, second, j, *picture);
            Vertex(b[j]);
        }
        glEnd();
    }
}

void Triangles(std::span<const Triangle> triangles) {
    if (triangles.empty()) return;
    glBegin(GL_TRIANGLES);
    for (const Triangle& t : triangles) {
        Normal(LoopNormal(t));
        for (const TPos& v : t) Vertex(v);
    }
    glEnd();
}

void Face(const SolidFace& f) {
    Normal(f.Normal);
    if (f.Cap) {
        TessellatePolygon(f.Loop, f.Normal);  // the base of a frustum may be concave
        return;
    }
    glBegin(GL_POLYGON);
    for (const TPos& v : f.Loop) Vertex(v);
    glEnd();
}

// Caps close cones and frustums only with the solid switch.
void FlatFaceFill(const Solid& s) {
    const std::vector<SolidFace> faces = FlatFaces(s.Table, s.Row);
    for (size_t i = 0; i < faces.size(); ++i) {
        if (faces[i].Cap && !s.O.Trace) continue;
        if (s.O.Rand) {
            const TColor& c = kRandColors[i % std::size(kRandColors)];
            SetColor(TColor{c.r, c.g, c.b, s.O.Color.a});
        }
        Face(faces[i]);
    }
}

// Spheres shade smoothly with normals from the centre; a cone's side with normals away
// from its axis, taken from the base ring.
void Surface(const Solid& s) {
    const TPos& centre = s.O.Pos;
    SetColor(s.O.Color);
    switch (s.Form) {
        case SolidForm::Round:
            Strips(s.Curves, [&](size_t, const TPos& v) { return VecSub(v, centre); });
            Triangles(SphereCutTriangles(s.Table, s.Row));
            break;
        case SolidForm::Ring:
            Strips(s.Curves,
                   [&](size_t j, const TPos&) { return VecSub(s.Curves.front()[j], centre); });
            FlatFaceFill(s);
            break;
        default:
            FlatFaceFill(s);
            break;
    }
}

// Faces pushed back a little, so that lines drawn on them (grid, outline, edges and the
// edges of other objects) stay in front of them.
template <typename F>
void PushedBack(F&& draw) {
    glPolygonOffset(1, 1);
    glEnable(GL_POLYGON_OFFSET_FILL);
    draw();
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// A translucent solid draws its far side first and its near side over it, so that the
// near side never hides the far one, whatever order the faces come in.
void Fill(const Solid& s) {
    glEnable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    if (s.O.Color.a >= 1) return PushedBack([&] { Surface(s); });
    glEnable(GL_CULL_FACE);
    for (const GLenum culled : {GL_FRONT, GL_BACK}) {
        glCullFace(culled);
        PushedBack([&] { Surface(s); });
    }
    glDisable(GL_CULL_FACE);
}

// A sphere or cone showing its picture: its curved side, whatever the solid switch says.
void PictureFill(const Solid& s, PictureExtent picture) {
    const TPos& centre = s.O.Pos;
    glEnable(GL_LIGHTING);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    PushedBack([&] {
        if (s.Form == SolidForm::Round) {
            Strips(
                s.Curves, [&](size_t, const TPos& v) { return VecSub(v, centre); }, picture);
        } else {
            Strips(
                s.Curves,
                [&](size_t j, const TPos&) { return VecSub(s.Curves.front()[j], centre); },
                picture);
        }
    });
}

// ---- Wire ----

void LineStrip(std::span<const TPos> line) {
    glBegin(GL_LINE_STRIP);
    for (const TPos& v : line) Vertex(v);
    glEnd();
}

// Vertex j of every meridian.
void Parallel(const TLocaType& meridians, size_t j) {
    glBegin(GL_LINE_STRIP);
    for (const TPosType& m : meridians) {
        if (j < m.size()) Vertex(m[j]);
    }
    glEnd();
}

// Index k of `steps` even steps from 0 to `last`, rounded.
size_t EvenStep(size_t k, size_t steps, size_t last) {
    return (2 * k * last + steps) / (2 * steps);
}

// Meridians and generators of the grid: Style rounded down to even, plus 2, steps.
size_t GridSteps(const TmyObject& o) { return size_t(MeshStyle(o.Style) / 2 * 2 + 2); }

void RoundGrid(const Solid& s) {
    if (s.Curves.empty() || s.Curves.front().empty()) return;
    const size_t parallels = size_t(MeshStyle(s.O.Style));
    const size_t top = s.Curves.front().size() - 1;
    for (size_t k = 0; k <= parallels; ++k) Parallel(s.Curves, EvenStep(k, parallels, top));
    const size_t steps = GridSteps(s.O);
    for (size_t k = 0; k <= steps; ++k) {
        LineStrip(s.Curves[EvenStep(k, steps, s.Curves.size() - 1)]);
    }
}

void RingGrid(const Solid& s) {
    for (const TPosType& ring : s.Curves) LineStrip(ring);
    if (s.Curves.size() != 2 || s.Curves[0].empty()) return;
    const TPosType &base = s.Curves[0], &top = s.Curves[1];
    const size_t steps = GridSteps(s.O);
    glBegin(GL_LINES);
    for (size_t k = 0; k <= steps; ++k) {
        const size_t i = EvenStep(k, steps, base.size() - 1);
        if (i >= top.size()) continue;
        Vertex(base[i]);
        Vertex(top[i]);
    }
    if (s.O.Trace && !s.O.Return) {  // the axis of a wire cone with its caps
        Vertex(s.O.Pos);
        Vertex(s.O.RuleX);
    }
    glEnd();
}

void FaceOutlines(const Solid& s) {
    for (const SolidFace& f : FlatFaces(s.Table, s.Row)) {
        glBegin(GL_LINE_STRIP);
        for (const TPos& v : f.Loop) Vertex(v);
        Vertex(f.Loop.front());
        glEnd();
    }
}

// The mesh in lines, whatever its resolution: a coarse grid for round solids.
void Wire(const Solid& s) {
    switch (s.Form) {
        case SolidForm::Round:
            return RoundGrid(s);
        case SolidForm::Ring:
            return RingGrid(s);
        default:
            return FaceOutlines(s);
    }
}

// A sphere's outline is its middle parallel, the equator of a whole sphere.
void Outline(const Solid& s) {
    if (s.Form != SolidForm::Round || s.Curves.empty() || s.Curves.front().empty()) return;
    Parallel(s.Curves, (s.Curves.front().size() - 1) / 2);
}

template <typename F>
void InLines(const TColor& color, float width, bool dashed, F&& draw) {
    glDisable(GL_LIGHTING);
    SetColor(Opaque(color));
    glLineWidth(width);
    if (dashed) ApplyLineStipple(1);
    draw();
    if (dashed) EndLineStipple();
}

// ---- Lists ----

// Faces filled with the solid switch Return, else the wire in the solid's colour; a
// sphere or cone with a picture shows it.
void Main(const Solid& s, const RowGl& gl) {
    const float width = SolidLineWidth(s.Table);
    const bool curved = s.Form == SolidForm::Round || s.Form == SolidForm::Ring;
    const auto picture = curved ? BindPictureFill(s.Table, s.Row, gl) : std::nullopt;
    if (picture) {
        PictureFill(s, *picture);
        UnbindPictureFill();
    } else if (s.O.Return) {
        Fill(s);
    } else {
        InLines(s.O.Color, width, false, [&] { Wire(s); });
    }
    InLines(s.O.ColorB, width, false, [&] { Outline(s); });
}

void Highlight(const ListContext& c, const Solid& s) {
    const bool primary = s.O.SubKind < SubKind::Projection;  // not a transformed image
    const bool outlined = s.O.Mask && primary;
    InLines(c.Highlight(), SolidLineWidth(s.Table) + c.HighlightExtra(), false, [&] {
        Wire(s);
        if (outlined) Outline(s);
    });
}

// The faces again, pushed back like the fill; an open cone lets what lies inside show
// through its opening.
void Depth(const Solid& s) {
    PushedBack([&] { Surface(s); });
}

}  // namespace

void EmitSolidMain(const ListContext& c, int row) { Main(SolidOf(c.Table, row), c.Gl[row]); }

// Solids do not trace (their Trace is the solid switch), so the main list is their own.
// Hidden parts and occluding faces are drawn only for solids with Mask, and every Mask
// change recomputes the solid, so only those compile them.
void CompileSolidLists(ListContext& c, int row) {
    PreparePictureFill(c, row);  // before the list, which only binds it
    const Solid s = SolidOf(c.Table, row);
    const float width = SolidLineWidth(c.Table);
    CompileList(c.Gl.Ensure(row, ListSlot::Main), [&] { Main(s, c.Gl[row]); });
    CompileList(c.Gl.Ensure(row, ListSlot::Edge),
                [&] { InLines(s.O.ColorB, width, false, [&] { Wire(s); }); });
    CompileList(c.Gl.Ensure(row, ListSlot::High), [&] { Highlight(c, s); });
    if (!s.O.Mask) return;
    CompileList(c.Gl.Ensure(row, ListSlot::Hidden),
                [&] { InLines(s.O.Color, width, true, [&] { Wire(s); }); });
    CompileList(c.Gl.Ensure(row, ListSlot::Depth), [&] { Depth(s); });
}

}  // namespace varn3d
