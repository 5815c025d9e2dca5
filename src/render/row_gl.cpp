// Allocation and release of the per-row display lists and textures, and the trace ring.
#include "render/row_gl.h"

#include <algorithm>

namespace varn3d {
namespace {

// Maps a slot to the field holding its name; any slot not listed falls to the main list.
GLuint& SlotName(RowGl& gl, ListSlot slot) {
    switch (slot) {
        case ListSlot::Depth:
            return gl.ListDepth;
        case ListSlot::Edge:
            return gl.ListEdge;
        case ListSlot::High:
            return gl.ListHigh;
        case ListSlot::Hidden:
            return gl.ListHidden;
        default:
            return gl.ListMain;
    }
}

// Deletes `count` consecutive lists starting at `name` and zeroes it, so a second call does
// nothing and a later Ensure allocates afresh.
void DeleteList(GLuint& name, GLsizei count = 1) {
    if (name != 0) glDeleteLists(name, count);
    name = 0;
}

void DeleteTexture(GLuint& name) {
    if (name != 0) glDeleteTextures(1, &name);
    name = 0;
}

}  // namespace

// Example: a TraceLen of 0 gives 1, 500 gives 200, and 30 stays 30.
int TraceLength(const TmyObject& object) { return std::clamp(object.TraceLen, 1, kTraceSlots); }

// A negative row count gives an empty array.
GlObjects::GlObjects(int rows) : rows_(size_t(std::max(rows, 0))) {}

// Grows only: existing rows keep their names, and a smaller count changes nothing.
void GlObjects::EnsureRows(int rows) {
    if (rows > Rows()) rows_.resize(size_t(rows));
}

// `row` must already be below Rows(); EnsureRows is what grows the array.
GLuint GlObjects::Ensure(int row, ListSlot slot) {
    GLuint& name = SlotName(rows_[size_t(row)], slot);
    if (name == 0) name = glGenLists(1);
    return name;
}

GLuint GlObjects::NextDrawList(TmyObject& object, int row, bool constructing) {
    RowGl& gl = rows_[size_t(row)];
    const GLuint main = Ensure(row, ListSlot::Main);
    if (constructing || !object.Trace) return main;
    // The caller and every slot are allocated together, so a slot number taken from
    // a file can never reach a name that belongs to something else.
    if (gl.ListTrace == 0) gl.ListTrace = glGenLists(kTraceSlots + 1);
    // If the block could not be allocated, the drawing goes into the main list instead.
    if (gl.ListTrace == 0) return main;
    const int length = TraceLength(object);
    // Steps the ring: with length 3, slot 1 becomes 2, 2 becomes 3, and 3, 0 or any value from a
    // file outside 1..2 wraps to 1.
    object.TraceSlot =
        object.TraceSlot >= 1 && object.TraceSlot < length ? object.TraceSlot + 1 : 1;
    return gl.ListTrace + GLuint(object.TraceSlot);
}

void GlObjects::RebuildTraceList(const TmyObject& object, int row) {
    RowGl& gl = rows_[size_t(row)];
    if (gl.ListTrace == 0) return;
    const int length = TraceLength(object);
    const int current = std::clamp(object.TraceSlot, 1, length);
    // The main list now calls only the newest slot.
    glNewList(Ensure(row, ListSlot::Main), GL_COMPILE);
    glCallList(gl.ListTrace + GLuint(current));
    glEndList();
    // With length 3 and current slot 2, the caller plays slots 3, 1 and 2 in that order.
    glNewList(gl.ListTrace, GL_COMPILE);
    for (int k = 0; k < length; ++k) {
        const int slot = (current + k) % length + 1;  // oldest first, the newest last
        glCallList(gl.ListTrace + GLuint(slot));
    }
    glEndList();
}

void GlObjects::DeleteTrace(int row) { DeleteList(rows_[size_t(row)].ListTrace, kTraceSlots + 1); }

void GlObjects::DeleteLists(int row) {
    RowGl& gl = rows_[size_t(row)];
    for (GLuint* name : {&gl.ListMain, &gl.ListDepth, &gl.ListEdge, &gl.ListHigh, &gl.ListHidden}) {
        DeleteList(*name);
    }
    DeleteTrace(row);
}

void GlObjects::DeleteTextures(int row) {
    RowGl& gl = rows_[size_t(row)];
    DeleteTexture(gl.ImageTex);
    DeleteTexture(gl.TagTex);
    // The keys are cleared with their textures, so they never describe a texture that has been
    // deleted.
    gl.LabelKey.clear();
    gl.ImageKey.clear();
}

void GlObjects::DeleteRow(int row) {
    DeleteLists(row);
    DeleteTextures(row);
}

void GlObjects::DeleteAll() {
    // The rows stay in place, each with its names zeroed.
    for (int row = 0; row < Rows(); ++row) DeleteRow(row);
    Shapes.Release();
}

}  // namespace varn3d
