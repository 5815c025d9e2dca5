// One frame in its fixed order of passes. Drawing translucent geometry first with depth
// writes off and then again with them on lets translucent faces show what lies behind
// them while still hiding what is drawn later; occluders write depth only.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "computed/text_objects.h"
#include "document/colors.h"
#include "render/clip_planes.h"
#include "render/draw_style.h"
#include "render/gl_setup.h"
#include "render/kind_drawing.h"
#include "render/labels.h"
#include "render/list_context.h"
#include "render/pen_strokes.h"
#include "render/scene_renderer.h"
#include "render/text_overlay.h"
#include "render/value_labels.h"
#include "render/window_space.h"

namespace varn3d {

// Paints one frame, or one selection pass, of the renderer's table. RenderFrame builds a fresh
// painter for each frame, and it borrows the renderer's table, GL lists, view and frame state by
// reference. It writes back label screen positions, box-select positions, selections and flash
// state.
class FramePainter {
  public:
    // The layer is clamped into 0..kLayerCount-1 because it indexes ObjShow and TagShow.
    FramePainter(SceneRenderer& r, FrameMode mode, bool advanceFlash)
        : r_(r),
          t_(r.table_),
          gl_(r.gl_),
          view_(r.view_),
          fs_(r.frame_),
          mode_(mode),
          advanceFlash_(advanceFlash),
          layer_(std::clamp(r.table_.CurrentLayer, 0, kLayerCount - 1)) {}

    void Run();

  private:
    bool Selecting() const { return mode_ == FrameMode::Select; }
    bool On(SceneSwitch f) const { return SwitchOn(t_[1], f); }
    bool AxesShown() const { return On(SceneSwitch::Axes); }
    // Names are loaded only while selecting, so render passes can call Name freely.
    void Name(int row) const {
        if (Selecting()) glLoadName(GLuint(row));
    }
    // A list number of 0 means nothing was compiled for that slot, so the call is skipped.
    static void Call(GLuint list) {
        if (list != 0) glCallList(list);
    }
    bool InRange(int row) const { return row > 0 && row <= t_.LastRow && row < t_.Capacity(); }
    bool LayerVisible(const TmyObject& o) const {
        return o.ObjShow[size_t(layer_)] || view_.showAllLayers;
    }
    // A selected object is drawn even when its layer is hidden.
    bool Visible(const TmyObject& o) const { return LayerVisible(o) || o.Selected; }
    bool Common(int row) const {
        const TmyObject& o = t_[row];
        // Rows 1 to 10 ignore layers; every row must be defined and not deleted.
        return !o.Undefined && o.DelTag == 0 && (row <= 10 || Visible(o));
    }
    // Null when the slot holds 0, a negative row, or a row past LastRow or the capacity.
    const TmyObject* Parent(const TmyObject& o, int slot = 0) const {
        const int p = o.Parents[size_t(slot)];
        return InRange(p) ? &t_[p] : nullptr;
    }
    static bool IsEdgeLine(const TmyObject& o) {
        return o.Kind == Kind::Line && o.SubKind == SubKind::Generated;
    }
    bool ParentMasked(const TmyObject& o) const {
        const TmyObject* p = Parent(o);
        return IsEdgeLine(o) && p != nullptr && p->Mask;
    }
    // While constructing, the last row is the object being built, and LabelPass gives it no label.
    bool Constructed(int row) const { return fs_.constructing && row == t_.LastRow; }
    void ClipOnRow(int row) const { ClipOn(t_, row, view_.showAllLayers); }
    void Highlight(const TmyObject& o, int row) const;

    bool LineQualifies(int row) const;
    bool OcclusionMode() const;
    void LinePass(bool occlusion, bool first);
    void PlanePass(bool occlusion, int kindFilter, bool fillSubPass);
    bool SolidDrawn(const TmyObject& o) const;
    void SolidPass(bool occlusion, bool reverse, bool maskedSubPass);
    void SurfacePass();
    void OccluderPass();
    void PointPass(bool drawLists);
    void AxesPass(bool hidden);
    void LabelPass();
    void DrawLabel(int row, const TPos& anchor);
    void LabelAsText(const TmyObject& o, int row, double x, double y, double depth) const;
    bool LabelAnchor(int row, TPos& anchor) const;
    void CoordinateGuide(int row);
    void OverlayPass();
    void BoxSelect();
    void PenPass();
    void FlashPass();
    void Preview();

    SceneRenderer& r_;
    ObjectTable& t_;
    GlObjects& gl_;
    const ViewState& view_;
    FrameState& fs_;
    const FrameMode mode_;
    const bool advanceFlash_;
    const int layer_;
};

namespace {

// Polyhedra, frustums and convex polyhedra draw their faces and edges apart.
bool IsPolyhedral(const TmyObject& o) {
    return o.SubKind >= SolidSub::Polyhedron && o.SubKind <= SolidSub::Convex;
}

// A frustum over a side count from a value draws like a round solid.
bool IsTallFrustum(const TmyObject& o) { return o.SubKind == SolidSub::Frustum && o.Style > 100; }

bool IsLineKind(int kind) {
    return kind == Kind::Line || kind == Kind::Locus ||
           (kind >= Kind::IntersectionCurve && kind <= Kind::Conic);
}

// Window coordinates of a point with the current matrices.
bool Project(const TPos& p, double& x, double& y, double& z) {
    GLdouble model[16], proj[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, proj);
    glGetIntegerv(GL_VIEWPORT, viewport);
    return gluProject(p.x, p.y, p.z, model, proj, viewport, &x, &y, &z) == GL_TRUE;
}

void Rect(GLenum mode, double x1, double y1, double x2, double y2) {
    glBegin(mode);
    glVertex2d(x1, y1), glVertex2d(x2, y1), glVertex2d(x2, y2), glVertex2d(x1, y2);
    glEnd();
}

}  // namespace

// Marked objects get a dashed highlight. Stipple is switched off afterwards either way, so later
// lines draw solid.
void FramePainter::Highlight(const TmyObject& o, int row) const {
    if (o.Marked) {
        glLineStipple(1, kDashedStipple);
        glEnable(GL_LINE_STIPPLE);
    }
    Call(gl_[row].ListHigh);
    glDisable(GL_LINE_STIPPLE);
}

// Line kinds pass when Common holds. Generated edge lines also need their parent on a visible
// layer, and the parent must be either an inverted solid or a polygon plane with Return set or an
// edge digit of 3 or less.
bool FramePainter::LineQualifies(int row) const {
    const TmyObject& o = t_[row];
    if (!IsLineKind(o.Kind) || !Common(row)) return false;
    if (!IsEdgeLine(o)) return true;
    const TmyObject* p = Parent(o);
    if (p == nullptr || !LayerVisible(*p)) return false;
    const bool polygon = p->Kind == Kind::Plane && p->SubKind == PlaneSub::Polygon;
    return (p->Kind == Kind::Solid && p->Invert) ||
           (polygon && (p->Return || FillCodeOf(*p).Edge() <= 3));
}

// Occlusion mode is on for the whole frame as soon as one undeleted plane or solid has Mask set,
// from row 5 up, leaving out rows 8 to 10. Its layer and its Undefined flag play no part.
bool FramePainter::OcclusionMode() const {
    for (int row = 5; row <= t_.LastRow; ++row) {
        if (row >= 8 && row <= 10) continue;
        const TmyObject& o = t_[row];
        if (o.DelTag == 0 && (o.Kind == Kind::Plane || o.Kind == Kind::Solid) && o.Mask)
            return true;
    }
    return false;
}

void FramePainter::LinePass(bool occlusion, bool first) {
    // GL_GREATER draws only fragments lying behind depth already written, so the hidden lists show
    // what has been covered.
    glDepthFunc(GL_GREATER);
    // Only the last line pass of an occlusion frame draws the hidden parts of masked lines and of
    // edges whose parent is masked.
    if (occlusion && !first) {
        for (int row = kFirstObjectRow; row <= t_.LastRow; ++row) {
            const TmyObject& o = t_[row];
            if (!LineQualifies(row) || !(o.Mask || ParentMasked(o))) continue;
            ClipOnRow(row);
            Name(row);
            Call(gl_[row].ListHidden);
            ClipOff();
        }
    }
    glDisable(GL_LIGHTING);
    glDepthFunc(GL_LESS);
    // When rendering, the loop starts at row 2 so axis rows get their trace and highlight;
    // selection names only object rows.
    for (int row = Selecting() ? kFirstObjectRow : 2; row <= t_.LastRow; ++row) {
        if (!LineQualifies(row)) continue;
        const TmyObject& o = t_[row];
        ClipOnRow(row);
        if (o.Trace && o.Kind != Kind::Marker) Call(gl_[row].ListTrace);
        Name(row);
        // Rows below kFirstObjectRow draw no main list here; AxesPass draws the axes.
        if (row >= kFirstObjectRow) {
            const TmyObject* p = Parent(o);
            // Outside occlusion mode every line draws plainly. In it, only unmasked lines that are
            // not generated and edges of unmasked parents do so; masked ones wait for the last
            // pass.
            const bool plain = !occlusion || (o.SubKind < SubKind::Generated && !o.Mask) ||
                               (IsEdgeLine(o) && p != nullptr && !p->Mask);
            if (plain) Call(gl_[row].ListMain);
            // Markers call their main list here as well. Masked lines and edges of masked parents
            // call it only in the last occlusion pass, after their hidden part.
            if (o.Kind == Kind::Marker || (occlusion && !first && (o.Mask || ParentMasked(o)))) {
                Call(gl_[row].ListMain);
            }
        }
        const TmyObject* p = Parent(o);
        // A generated edge is highlighted together with its selected parent.
        if (o.Selected || o.Marked || (IsEdgeLine(o) && p != nullptr && p->Selected)) {
            Highlight(o, row);
        }
        ClipOff();
    }
}

void FramePainter::PlanePass(bool occlusion, int kindFilter, bool fillSubPass) {
    for (int row = 5; row <= t_.LastRow; ++row) {
        const TmyObject& o = t_[row];
        // Filter 0 takes circles and planes together; any other value takes that one kind.
        const bool kindOk = kindFilter == 0 ? (o.Kind == Kind::Circle || o.Kind == Kind::Plane)
                                            : o.Kind == kindFilter;
        if (!kindOk || !Common(row)) continue;
        // Rows 5 to 10 show only with the Planes and Axes switches on, or when selected or marked.
        // Rows 5 and 6 also need the z axis.
        if (row <= 10) {
            const bool shown = (On(SceneSwitch::Planes) && AxesShown()) || o.Selected || o.Marked;
            if (!shown || (row <= 6 && !On(SceneSwitch::AxisZ))) continue;
        }
        ClipOnRow(row);
        Name(0);
        if (o.Trace) {
            Name(row);
            Call(gl_[row].ListTrace);
        }
        // Style 35 gives code 35: filled (above 7), hatch digit 3 and edge digit 5. Style 15 is
        // filled with no hatch, since HatchPattern has none for digit 1.
        const FillCode d = FillCodeOf(o);
        Name(row);
        // In occlusion mode, fills draw only in the fill sub-passes.
        if (d.Filled() && (!occlusion || fillSubPass)) {
            const HatchMask* hatch = HatchPattern(d.Fill());
            if (hatch != nullptr) {
                glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
                glPolygonStipple(hatch->data());
                glEnable(GL_POLYGON_STIPPLE);
            }
            Call(gl_[row].ListMain);
            glDisable(GL_POLYGON_STIPPLE);
            glDisable(GL_LIGHTING);
        }
        // Edges draw for unfilled planes, and for filled ones with Return set.
        const bool edges = !d.Filled() || o.Return;
        if (edges && (!o.Mask || (fillSubPass && !occlusion))) Call(gl_[row].ListEdge);
        // In an occlusion pass that is not a fill sub-pass, a masked plane's edges draw first
        // where hidden, then where visible.
        if (edges && occlusion && o.Mask && !fillSubPass) {
            glDepthFunc(GL_GREATER);
            Call(gl_[row].ListHidden);
            glDepthFunc(GL_LESS);
            Call(gl_[row].ListEdge);
        }
        if (o.Selected || o.Marked) Highlight(o, row);
        ClipOff();
        // The next row starts with line stipple off, whatever this row's lists did.
        glDisable(GL_LINE_STIPPLE);
    }
}

bool FramePainter::SolidDrawn(const TmyObject& o) const {
    // Polyhedral solids draw in this pass only with Return set or as tall frustums.
    return !IsPolyhedral(o) || o.Return || IsTallFrustum(o);
}

void FramePainter::SolidPass(bool occlusion, bool reverse, bool maskedSubPass) {
    for (int i = kFirstObjectRow; i <= t_.LastRow; ++i) {
        // With reverse set, i running from kFirstObjectRow to LastRow visits LastRow first and
        // kFirstObjectRow last.
        const int row = reverse ? t_.LastRow + kFirstObjectRow - i : i;
        const TmyObject& o = t_[row];
        if (o.Kind != Kind::Solid || !Common(row) || !SolidDrawn(o)) continue;
        // In occlusion mode each solid draws in only one of the two sub-passes: unmasked solids in
        // the first, masked ones in the second.
        if (occlusion && o.Mask != maskedSubPass) continue;
        const bool tallFrustum = IsTallFrustum(o);
        const bool polyhedron = IsPolyhedral(o) && !tallFrustum;
        ClipOnRow(row);
        glPushMatrix();
        glDepthMask(GL_TRUE);
        // A masked round solid first draws its hidden list where it lies behind depth already
        // written.
        if (occlusion && o.Mask && !polyhedron) {
            glDepthFunc(GL_GREATER);
            Call(gl_[row].ListHidden);
        }
        glDepthFunc(GL_LESS);
        Name(row);
        if (o.Selected || o.Marked) {
            // Solids with Return set are highlighted without line smoothing; smoothing comes back
            // only if the Smooth switch is on.
            if (o.Return) glDisable(GL_LINE_SMOOTH);
            Highlight(o, row);
            if (On(SceneSwitch::Smooth)) glEnable(GL_LINE_SMOOTH);
        }
        // A selected solid without Return shows only its highlight.
        if ((!polyhedron || o.Return) && (o.Return || !o.Selected)) Call(gl_[row].ListMain);
        const TmyObject* base = InRange(o.BaseRow) ? &t_[o.BaseRow] : nullptr;
        // A polyhedron of its own shows its edges through its edge rows.
        const bool copy = o.SubKind >= SubKind::Projection;
        const bool copyOfPolyhedron = copy && base != nullptr && IsPolyhedral(*base) && o.Return;
        // Inverted tall frustums, and inverted copies of polyhedra with Return set, also draw
        // their edge list unless they are selected or marked.
        if (o.Invert && !o.Selected && !o.Marked && (copyOfPolyhedron || tallFrustum)) {
            Call(gl_[row].ListEdge);
        }
        // Texturing and fill mode are reset for the next row, whatever the lists set.
        glDisable(GL_TEXTURE_2D);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glPopMatrix();
        ClipOff();
    }
}

void FramePainter::SurfacePass() {
    for (int row = kFirstObjectRow; row <= t_.LastRow; ++row) {
        const TmyObject& o = t_[row];
        if ((o.Kind != Kind::Surface && o.Kind != Kind::FunctionSurface &&
             o.Kind != Kind::Iteration) ||
            !Common(row))
            continue;
        // Each surface's state changes are undone by the matching glPopAttrib.
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        ClipOnRow(row);
        glDepthMask(GL_TRUE);
        glDepthFunc(GL_LESS);
        // Iterations draw no trace and keep their main list even when selected.
        if (o.Kind != Kind::Iteration && o.Trace) {
            Name(row);
            Call(gl_[row].ListTrace);
        }
        Name(row);
        if (o.Selected || o.Marked) {
            if (o.Return) glDisable(GL_LINE_SMOOTH);
            Highlight(o, row);
        }
        if (o.Return || !o.Selected || o.Kind == Kind::Iteration) Call(gl_[row].ListMain);
        glDisable(GL_TEXTURE_2D);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        ClipOff();
        glPopAttrib();
    }
}

// Feedback has no depth buffer: a vector capture would take the faces that only fill it
// for visible ones.
void FramePainter::OccluderPass() {
    // Skipped whenever labels are handed to labelText_.
    if (r_.labelText_) return;
    GLint drawBuffer = GL_BACK;
    glGetIntegerv(GL_DRAW_BUFFER, &drawBuffer);
    // With no draw buffer, the lists write depth only.
    glDrawBuffer(GL_NONE);
    Name(0);
    // The object being constructed never occludes.
    const int last = fs_.constructing ? t_.LastRow - 1 : t_.LastRow;
    for (int row = kFirstObjectRow; row <= last; ++row) {
        const TmyObject& o = t_[row];
        if (!Common(row) || !o.Mask) continue;
        // Masked solids, and masked planes other than those of fill digit 1, fill the depth
        // buffer.
        if (o.Kind == Kind::Solid || (o.Kind == Kind::Plane && FillCodeOf(o).Fill() != 1))
            Call(gl_[row].ListDepth);
    }
    // The draw buffer read above is restored, whichever it was.
    glDrawBuffer(GLenum(drawBuffer));
}

void FramePainter::PointPass(bool drawLists) {
    glDisable(GL_LIGHTING);
    for (int row = 1; row <= t_.LastRow; ++row) {
        // Rows 2 to 10 are skipped; row 1 draws only with the Origin switch on.
        if (row >= 2 && row <= 10) continue;
        TmyObject& o = t_[row];
        if (o.Kind != Kind::Point || (row == 1 && !On(SceneSwitch::Origin)) || !Common(row))
            continue;
        // Generated points show only when their parent has Shadow set and is on a visible layer,
        // and the point itself is not locked.
        if (o.SubKind == SubKind::Generated) {
            const TmyObject* p = Parent(o);
            if (p == nullptr || !p->Shadow || !LayerVisible(*p) || o.Locked) continue;
        }
        // The final pass draws no lists, only highlights on top of everything, the guide and the
        // box-select positions.
        if (drawLists) {
            if (o.Trace) {
                Name(row);
                Call(gl_[row].ListTrace);
            }
            Name(row);
            Call(gl_[row].ListMain);
        }
        if (o.Selected || o.Marked) {
            glPushMatrix();
            // A styled point's highlight is moved to the point, and the view's z and x rotations
            // are undone in reverse order so the highlight faces the viewer.
            if (o.Style > 0) {
                glTranslatef(o.Pos.x, o.Pos.y, o.Pos.z);
                glRotatef(-view_.viewRotZ, 0, 0, 1);
                glRotatef(-view_.viewRotX, 1, 0, 0);
            }
            Highlight(o, row);
            glPopMatrix();
        }
        Name(0);
        // The guide follows the hovered point while the left button drags, except during
        // construction.
        if (fs_.leftDrag && !fs_.constructing && AxesShown() && row == fs_.hoverRow) {
            CoordinateGuide(row);
        }
        ClipOff();
        // Window positions are recorded only while a box is being dragged in render mode.
        if (Selecting() || !fs_.boxSelecting || o.NoSel) continue;
        double x, y, z;
        if (Project(o.Pos, x, y, z)) {
            // Stored with y counted from the top (Height − y), like the box corners. BoxSelect
            // reads them in the next frame, since OverlayPass runs before this pass.
            o.SlotPos[4] = TPos{float(x), float(view_.Height - y), float(z), 0, 0};
        }
    }
}

void FramePainter::AxesPass(bool hidden) {
    ApplySmoothing(On(SceneSwitch::Smooth));
    glDisable(GL_LIGHTING);
    glLineWidth(1);
    // Row 4 is drawn only with the z axis switched on.
    const int lastAxis = On(SceneSwitch::AxisZ) ? 4 : 3;
    if (hidden) {
        // Hidden axis parts draw first, where they lie behind depth already written.
        glDepthFunc(GL_GREATER);
        for (int row = 2; row <= lastAxis; ++row) Call(gl_[row].ListHidden);
        glDepthFunc(GL_LESS);
    }
    for (int row = 2; row <= lastAxis; ++row) {
        Name(row);
        Call(gl_[row].ListMain);
        // The Marks switch adds each axis's edge list.
        if (On(SceneSwitch::Marks)) Call(gl_[row].ListEdge);
    }
    Name(0);
}

bool FramePainter::LabelAnchor(int row, TPos& anchor) const {
    const TmyObject& o = t_[row];
    const auto verts = t_.RowVerts[size_t(row)];
    switch (o.Kind) {
        case Kind::Line: {
            // Axis rows 2 to 4 take their label at RuleX.
            if (row <= 4) {
                anchor = o.RuleX;
                return true;
            }
            // The label-position ratio along the segment; 0 (never set) means the middle.
            const float k = o.TagPos[3] != 0 ? o.TagPos[3] : 0.5f;
            // With Pos (0, 0, 0), RuleX (4, 0, 0) and no ratio set, k = 0.5 puts the label at (2,
            // 0, 0).
            anchor = TPos{o.Pos.x + k * (o.RuleX.x - o.Pos.x), o.Pos.y + k * (o.RuleX.y - o.Pos.y),
                          o.Pos.z + k * (o.RuleX.z - o.Pos.z), 0, 0};
            return true;
        }
        case Kind::Circle:
            anchor = verts.empty() ? o.Pos : verts.front();
            return true;
        case Kind::Plane:
            if (verts.size() < 3) return false;
            // Roughly the centroid of the first three vertices; planes with fewer than three
            // vertices get no label.
            anchor = TPos{(verts[0].x + verts[1].x + verts[2].x) * 0.33f,
                          (verts[0].y + verts[1].y + verts[2].y) * 0.33f,
                          (verts[0].z + verts[1].z + verts[2].z) * 0.33f, 0, 0};
            return true;
        case Kind::Solid:
        case Kind::Iteration:
            anchor = o.RuleX;
            return true;
        case Kind::Mark: {
            const TmyObject* p = Parent(o);
            if (p == nullptr) return false;
            anchor = p->Pos;
            return true;
        }
        case Kind::Marker:
            anchor = o.RuleY;
            return true;
        case Kind::Path:
            anchor = o.Pos;
            // Only paths of subkind Path are labelled.
            return o.SubKind == PathSub::Path;
        case Kind::Point:
        case Kind::Locus:
        case Kind::Surface:
        case Kind::FunctionSurface:
        case Kind::IntersectionCurve:
        case Kind::FunctionCurve:
        case Kind::Conic:
            anchor = o.Pos;
            return true;
        default:
            return false;
    }
}

void FramePainter::LabelPass() {
    for (int row = 1; row <= t_.LastRow; ++row) {
        // Rows 5 to 10 never get labels.
        if (row >= 5 && row <= 10) continue;
        const TmyObject& o = t_[row];
        if (o.DelTag != 0 || o.Undefined || Constructed(row)) continue;
        // The label must be on for this layer, and its object must be shown there, selected, or
        // all layers shown. The origin label is also shown when the Origin switch is on.
        const bool shown = (o.TagShow[size_t(layer_)] &&
                            (o.ObjShow[size_t(layer_)] || o.Selected || view_.showAllLayers)) ||
                           (row == 1 && On(SceneSwitch::Origin));
        if (!shown) continue;
        // Axis labels need the axes shown; the z label also needs the z axis.
        if (row >= 2 && row <= 4 && (!AxesShown() || (row == 4 && !On(SceneSwitch::AxisZ))))
            continue;
        // Generated objects lose their label when their base row sits on a hidden layer.
        if (o.SubKind == SubKind::Generated && !view_.showAllLayers) {
            const TmyObject* base = InRange(o.BaseRow) ? &t_[o.BaseRow] : nullptr;
            if (base != nullptr && !LayerVisible(*base)) continue;
        }
        TPos anchor;
        if (!LabelAnchor(row, anchor)) continue;
        // Labels of selected and masked objects draw over everything.
        glDepthFunc(o.Selected || o.Mask ? GL_ALWAYS : GL_LESS);
        DrawLabel(row, anchor);
    }
    glDepthFunc(GL_LESS);
}

void FramePainter::LabelAsText(const TmyObject& o, int row, double x, double y,
                               double depth) const {
    GLdouble model[16], proj[16], at[3];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, proj);
    glGetIntegerv(GL_VIEWPORT, viewport);
    // The window point is taken back into the scene at the anchor's depth to set the raster
    // position.
    gluUnProject(x, y, depth, model, proj, viewport, &at[0], &at[1], &at[2]);
    glDisable(GL_LIGHTING);
    SetColor(ColorFromInt(LabelColor(o.TagColor, t_[1].Links[0])));
    glRasterPos3dv(at);
    const LabelText text = LabelTextOf(o, row);
    // The name and script go to labelText_ with the label font's pixel size, instead of being
    // drawn as a texture.
    r_.labelText_(text.Name + text.Script, LabelFont(o, 1, false).pixelSize());
}

void FramePainter::DrawLabel(int row, const TPos& anchor) {
    EnsureLabelTexture(t_, row, gl_, t_[1].Links[0]);
    TmyObject& o = t_[row];
    const GLuint texture = gl_[row].TagTex;
    double sx, sy, depth;
    // With no texture, or an anchor that does not project, nothing is drawn and TagScreenX/Y keep
    // their old values.
    if (texture == 0 || !Project(anchor, sx, sy, depth)) return;
    const int w = o.TagPixW, h = o.TagPixH;
    double ox = o.TagPos[0], oy = o.TagPos[1];
    if (row >= 2 && row <= 4) {
        const float rz = view_.viewRotZ;
        // The x, y and z labels move left by their width in given ranges of the view's z rotation.
        // At rz 200, only the x label moves.
        const bool flip[] = {rz > 90 && rz < 270, rz < 180, rz < 90 || rz > 270};
        ox = flip[row - 2] ? -w : 0;
        // The z label drops by four fifths of its height when viewRotX is below 180, otherwise by
        // a fifth: h 20 gives −16 or −4. The x and y labels drop a quarter, −5.
        oy = row == 4 ? (view_.viewRotX < 180 ? -std::trunc(4.0 * h / 5) : -(h / 5)) : -(h / 4);
    }
    // The label's window corner is stored on the object, rounded to whole pixels.
    o.TagScreenX = int(std::lround(sx + ox));
    o.TagScreenY = int(std::lround(sy + oy));
    GLdouble model[16], proj[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, proj);
    glGetIntegerv(GL_VIEWPORT, viewport);
    const double x0 = o.TagScreenX, y0 = o.TagScreenY;
    if (r_.labelText_) return LabelAsText(o, row, x0, y0, depth);
    // Each window corner is paired with its texture corner in the same order.
    const double corners[4][2] = {{x0, y0}, {x0, y0 + h}, {x0 + w, y0 + h}, {x0 + w, y0}};
    // TagTexS and TagTexT bound the part of the texture the label's image takes up.
    const float tex[4][2] = {{0, 0}, {0, o.TagTexT}, {o.TagTexS, o.TagTexT}, {o.TagTexS, 0}};
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Texels with alpha 0 are discarded, so transparent parts of the label leave the scene and the
    // depth buffer untouched.
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0);
    glColor4f(1, 1, 1, 1);
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i) {
        double x, y, z;
        // Each window corner is taken back to the anchor's depth, so the quad is depth-tested like
        // the scene.
        gluUnProject(corners[i][0], corners[i][1], depth, model, proj, viewport, &x, &y, &z);
        glTexCoord2f(tex[i][0], tex[i][1]);
        glVertex3d(x, y, z);
    }
    glEnd();
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_TEXTURE_2D);
}

void FramePainter::CoordinateGuide(int row) {
    const TmyObject& o = t_[row];
    const float x = o.Pos.x, y = o.Pos.y, z = o.Pos.z;
    glDisable(GL_LIGHTING);
    SetColor(view_.contrast);
    glLineWidth(1);
    glLineStipple(1, kDashedStipple);
    glEnable(GL_LINE_STIPPLE);
    glBegin(GL_LINES);
    // The drop from the point to the xy-plane, then the rectangle with corners at the origin, (x,
    // 0, 0), (x, y, 0) and (0, y, 0).
    const float segments[5][6] = {{x, y, 0, x, y, z},
                                  {0, 0, 0, 0, y, 0},
                                  {x, 0, 0, x, y, 0},
                                  {0, y, 0, x, y, 0},
                                  {0, 0, 0, x, 0, 0}};
    for (const auto& s : segments) glVertex3fv(&s[0]), glVertex3fv(&s[3]);
    glEnd();
    glDisable(GL_LINE_STIPPLE);
    static constexpr int kHinted[] = {1, 2, 7, 9, 10};
    // The coordinate text shows only with the Hint switch on, for rows above 10 whose subkind is
    // in kHinted.
    if (!On(SceneSwitch::Hint) || row <= 10 ||
        std::find(std::begin(kHinted), std::end(kHinted), o.SubKind) == std::end(kHinted)) {
        return;
    }
    const TColor& b = view_.backColor;
    // Each channel is white against a background channel below 0.6 and black otherwise: a
    // background of (0.9, 0.9, 0.2) gives (0, 0, 1).
    glColor3f(b.r < 0.6f ? 1.f : 0.f, b.g < 0.6f ? 1.f : 0.f, b.b < 0.6f ? 1.f : 0.f);
    glRasterPos3f(x + 0.2f, y + 0.2f, z + 0.2f);
    char text[96];
    const TmyObject* host = Parent(o, 1);
    // Free points show all three coordinates, unmasked bound points on a plane show Size and
    // Angle, and others show Size alone.
    if (o.SubKind == PointSub::Free) {
        std::snprintf(text, sizeof text, "%.2f, %.2f, %.2f", x, y, z);
    } else if (o.SubKind == PointSub::Bound && host != nullptr && host->Kind == Kind::Plane &&
               !o.Mask) {
        std::snprintf(text, sizeof text, "%.2f, %.2f", o.Size, o.Angle);
    } else {
        std::snprintf(text, sizeof text, "%.2f", o.Size);
    }
    r_.font_.Draw(text);
}

void FramePainter::BoxSelect() {
    // Centre and half extents make the box work whichever way it was dragged.
    const double cx = (fs_.boxX1 + fs_.boxX2) / 2.0, cy = (fs_.boxY1 + fs_.boxY2) / 2.0;
    const double hw = std::abs(fs_.boxX2 - fs_.boxX1) / 2.0,
                 hh = std::abs(fs_.boxY2 - fs_.boxY1) / 2.0;
    // The band starts at its smaller corner and carries the full width and height.
    const ScreenRect band{int(cx - hw), int(cy - hh), int(2 * hw), int(2 * hh)};
    for (int row = kFirstObjectRow; row <= t_.LastRow; ++row) {
        TmyObject& o = t_[row];
        // Deleted, unselectable, marked and hidden-layer objects are never box-selected.
        if (o.DelTag != 0 || o.NoSel || o.Marked || !LayerVisible(o)) continue;
        // Text objects are tested by overlap with the band rather than by a single point.
        if (o.Kind == Kind::Text && !o.Undefined && TextShown(t_, row) && TextOverlaps(o, band)) {
            o.Selected = true;
            t_.CurrentRow = row;
        }
        if (o.Kind != Kind::Point) continue;
        // SlotPos[4] holds the window position PointPass recorded in the previous frame.
        const TPos& p = o.SlotPos[4];
        if (std::abs(p.x - cx) < hw && std::abs(p.y - cy) < hh) {
            o.Selected = true;
            // CurrentRow ends as the last row selected.
            t_.CurrentRow = row;
        }
    }
}

// Eye space: the model-view is still the identity and the strokes lie just beyond the
// near plane.
void FramePainter::PenPass() {
    const PenOverlay& pen = fs_.pen;
    for (const PinDraw& pin : pen.Pins) {
        // Pins are named so that selection can pick them.
        Name(pin.Name);
        Call(pin.Strokes);
    }
    Name(0);
    if (Selecting()) return;
    // The live stroke and the pin outlines are drawn only when rendering.
    if (!pen.Stroke.Points.empty()) DrawPenStrokes(pen.Stroke, pen.Look);
    WindowSpace window(view_);
    for (const PinDraw& pin : pen.Pins) {
        // Only highlighted pins get their outline list, drawn while window is in scope.
        if (pin.Highlight) Call(pin.Outline);
    }
}

void FramePainter::OverlayPass() {
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    // Box selection runs here, before this frame's points are projected. The box is then drawn as
    // a translucent grey fill with a reddish outline.
    if (fs_.boxSelecting) {
        BoxSelect();
        WindowSpace window(view_);
        // Box corners count y from the top, hence Height − y for drawing.
        const double y1 = view_.Height - fs_.boxY1, y2 = view_.Height - fs_.boxY2;
        glColor4f(0.5f, 0.5f, 0.5f, 0.2f);
        Rect(GL_QUADS, fs_.boxX1, y1, fs_.boxX2, y2);
        glDisable(GL_LINE_SMOOTH);
        glLineWidth(1);
        glColor4f(1, 0.5f, 0.5f, 0.3f);
        Rect(GL_LINE_LOOP, fs_.boxX1, y1, fs_.boxX2, y2);
    }
    PenPass();
    if (!Selecting()) {
        // Text objects and value labels are drawn only when rendering.
        DrawTextObjects(t_, gl_, view_, layer_);
        WindowSpace window(view_);
        // BuildingRow is the row being constructed, or 0 when nothing is.
        const ValueLabelScene scene{.Width = view_.Width,
                                    .Height = view_.Height,
                                    .Layer = layer_,
                                    .ShowAll = view_.showAllLayers,
                                    .BuildingRow = fs_.constructing ? t_.LastRow : 0,
                                    .Lang = r_.language_,
                                    .Background = t_[1].Links[0],
                                    .Highlight = t_[1].ColorB};
        DrawValueLabels(t_, gl_, scene);
    }
    glEnable(GL_DEPTH_TEST);
}

void FramePainter::FlashPass() {
    FlashState& f = fs_.flash;
    // A flash whose row is out of range simply stops.
    if (!InRange(f.Row)) {
        f.Active = false;
        return;
    }
    // Phase flips on every call, so the flash alternates white and black.
    f.Phase = !f.Phase;
    const float shade = f.Phase ? 1.f : 0.f;
    glColor4f(shade, shade, shade, 1);
    glDisable(GL_LIGHTING);
    const TmyObject& o = t_[f.Row];
    // A plane flashes its outline. A line flashes two squares at its quarter points, and anything
    // else one square at Pos.
    if (o.Kind == Kind::Plane) {
        glLineWidth(3);
        glBegin(GL_LINE_LOOP);
        for (const TPos& v : t_.RowVerts[size_t(f.Row)]) glVertex3f(v.x, v.y, v.z);
        glEnd();
    } else {
        std::vector<TPos> centres;
        if (o.Kind == Kind::Line) {
            for (const float k : {0.25f, 0.75f}) {
                centres.push_back(TPos{o.Pos.x + k * (o.RuleX.x - o.Pos.x),
                                       o.Pos.y + k * (o.RuleX.y - o.Pos.y),
                                       o.Pos.z + k * (o.RuleX.z - o.Pos.z), 0, 0});
            }
        } else {
            centres.push_back(o.Pos);
        }
        std::vector<std::array<double, 2>> screen;
        for (const TPos& c : centres) {
            double x, y, z;
            if (Project(c, x, y, z)) screen.push_back({x, y});
        }
        glDisable(GL_DEPTH_TEST);
        WindowSpace window(view_);
        glLineWidth(4);
        // Squares are 2 × Size pixels wide and centred on the projected points; points that do not
        // project get none.
        for (const auto& s : screen)
            Rect(GL_LINE_LOOP, s[0] - f.Size, s[1] - f.Size, s[0] + f.Size, s[1] + f.Size);
        glEnable(GL_DEPTH_TEST);
    }
    // Size moves by 4 on every second call, and only when advanceFlash_ is set. From 2 while
    // growing it goes 6, then 10 (growing stops), 6, 2, and then the flash ends.
    if (advanceFlash_ && !f.Phase) {
        f.Size += f.Growing ? 4 : -4;
        if (f.Size > 6) f.Growing = false;
        if (f.Size < 5) f.Active = false;
    }
}

void FramePainter::Preview() {
    const int row = t_.LastRow;
    // A preview exists only while constructing with a defined preview, and only for the last row.
    if (!InRange(row) || !fs_.previewDefined) return;
    glLineWidth(1);
    glPointSize(4);
    // The preview is emitted directly each frame rather than from compiled lists.
    ListContext c{t_, gl_, view_, true};
    // Kinds without a module of their own yet show the outline they have computed.
    const auto emitMain = DrawingFor(t_[row].Kind).EmitMain;
    (emitMain != nullptr ? emitMain : &EmitCurveMain)(c, row);
}

void FramePainter::Run() {
    // Whatever the toolkit or a previous pass left, the frame starts from a clean slate.
    glDepthMask(GL_TRUE);
    glDisable(GL_LINE_STIPPLE);
    glDisable(GL_POLYGON_STIPPLE);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_SCISSOR_TEST);
    // Alpha is still writable here, so the clear sets it to 1 before it is masked below.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(view_.backColor.r, view_.backColor.g, view_.backColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Blending would leave partial alpha along smoothed edges, and whoever composes the
    // picture (the toolkit, a grab) reads that alpha as translucency: keep it opaque.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Overlays run with the identity model-view, before the view's matrix is loaded.
    OverlayPass();
    LoadModelview(view_);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    // Popped at the end of the frame, undoing the passes' state changes.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    if (AxesShown() && On(SceneSwitch::Grid)) {
        glLineWidth(1);
        glDisable(GL_LINE_SMOOTH);
        Name(0);
        // The grid is drawn with name 0, so selection never picks it.
        Call(gl_[kGridRow].ListMain);
    }
    ApplySmoothing(On(SceneSwitch::Smooth));
    // Decided once, so every pass of the frame agrees on the mode.
    const bool occlusion = OcclusionMode();
    // Selection runs each pass once, with no labels and with depth writes left on.
    if (Selecting()) {
        SurfacePass();
        PlanePass(false, 4, false);
        PlanePass(false, 3, false);
        SolidPass(false, false, false);
        if (AxesShown()) AxesPass(false);
        LinePass(false, true);
        PointPass(true);
    } else {
        // Labels and points draw before the geometry.
        LabelPass();
        PointPass(true);
        if (!occlusion) {
            glDepthMask(GL_FALSE);
            if (AxesShown()) AxesPass(false);
            LinePass(false, true);
            PlanePass(false, 0, false);
            glDepthMask(GL_TRUE);
            // The first solid pass of this round visits rows from the last down.
            SolidPass(false, true, false);
            SurfacePass();
            PlanePass(false, 0, false);
            SolidPass(false, false, false);
            if (AxesShown()) AxesPass(false);
            LinePass(false, true);
        } else {
            glDepthMask(GL_FALSE);
            // Unmasked solids, surfaces and plane fills draw first. OccluderPass then writes the
            // masked objects' depth, so masked solids, plane edges, axes and the last line pass
            // can draw their hidden parts behind it with GL_GREATER.
            LinePass(true, true);
            SolidPass(true, false, false);
            SurfacePass();
            PlanePass(true, 0, true);
            glDepthMask(GL_TRUE);
            PlanePass(true, 0, true);
            OccluderPass();
            SolidPass(true, false, true);
            PlanePass(true, 0, false);
            if (AxesShown()) AxesPass(true);
            LinePass(true, false);
        }
        // Point highlights and box positions come last, over all the geometry.
        PointPass(false);
    }
    Name(0);
    // The flash and the preview draw after all passes.
    if (fs_.flash.Active) FlashPass();
    if (!Selecting() && fs_.constructing) Preview();
    glPopAttrib();
    // Depth and alpha writes are restored for the next clear.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void SceneRenderer::SetLocusReveal(int row, int count) {
    // An unchanged reveal queues nothing.
    if (row == frame_.revealRow && count == frame_.revealCount) return;
    // Both the old and the new reveal row are queued for RenderFrame to compile again.
    staleReveal_[0] = frame_.revealRow;
    staleReveal_[1] = row;
    frame_.revealRow = row;
    frame_.revealCount = count;
}

void SceneRenderer::RenderFrame(FrameMode mode, bool advanceFlash) {
    for (int& row : staleReveal_) {
        // Each queued row is compiled once and then cleared; 0 means none.
        if (row > 0) CompileRow(row);
        row = 0;
    }
    FramePainter(*this, mode, advanceFlash).Run();
    // A frame counts toward the rate only when rendering with the FrameRate switch on and a clock
    // set.
    if (mode == FrameMode::Render && SwitchOn(table_[1], SceneSwitch::FrameRate) && clock_) {
        fps_.Frame(clock_());
    }
}

}  // namespace varn3d
