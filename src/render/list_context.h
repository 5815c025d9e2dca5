// What a kind's list compiler works with: the table, the row's GL names, the view (the
// arrow heads scale with the zoom) and the scene's highlight.
#pragma once

#include "camera/view_state.h"
#include "document/object_table.h"
#include "render/pictures.h"
#include "render/row_gl.h"

namespace varn3d {

inline constexpr int kArrowRow = 9;
inline constexpr int kGridRow = 10;

struct ListContext {
    ObjectTable& Table;
    GlObjects& Gl;
    const ViewState& View;
    bool Constructing = false;
    const PictureSource* Pictures = nullptr;  // where pictures of texts are found
    int RevealRow = 0, RevealCount = 0;       // a locus showing only its first samples

    const TColor& Highlight() const { return Table[1].ColorB; }
    float HighlightExtra() const { return Table[1].RuleZ.w; }
    GLuint ArrowList() const { return Gl[kArrowRow].ListMain; }
};

// Compiles `body` into list `name`, never inside another list.
template <typename F>
void CompileList(GLuint name, F&& body) {
    if (name == 0) return;
    glNewList(name, GL_COMPILE);
    body();
    glEndList();
}

// The normal appearance of `row` into its main list or its next trace slot.
template <typename F>
void CompileMainList(ListContext& c, int row, F&& body) {
    TmyObject& o = c.Table[row];
    const GLuint target = c.Gl.NextDrawList(o, row, c.Constructing);
    CompileList(target, body);
    if (target != c.Gl[row].ListMain) c.Gl.RebuildTraceList(o, row);
}

// Per-kind compilers, each building every list its kind draws.
void CompilePointLists(ListContext& c, int row);
void CompileLineLists(ListContext& c, int row);
void CompileCircleLists(ListContext& c, int row);
void CompilePlaneLists(ListContext& c, int row);
void CompileCurveLists(ListContext& c, int row);
void CompileSolidLists(ListContext& c, int row);
void CompileTextLists(ListContext& c, int row);
void CompileFunctionSurfaceLists(ListContext& c, int row);

// The normal appearance of one row drawn at once (what its main list holds), for the
// construction preview, which draws without compiling.
void EmitPointMain(const ListContext& c, int row);
void EmitLineMain(const ListContext& c, int row);
void EmitCircleMain(const ListContext& c, int row);
void EmitPlaneMain(const ListContext& c, int row);
void EmitCurveMain(const ListContext& c, int row);
void EmitSolidMain(const ListContext& c, int row);
void EmitFunctionSurfaceMain(const ListContext& c, int row);

}  // namespace varn3d
