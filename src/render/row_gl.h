// The OpenGL names each row owns: its display lists and textures, in arrays beside the
// object table, keyed by row, and the point shapes their lists share. Records never hold
// them, so copies never share a name.
#pragma once

#include <string>
#include <vector>

#include "document/object.h"
#include "render/gl.h"
#include "render/point_shapes.h"

namespace varn3d {

inline constexpr int kTraceSlots = 200;

enum class ListSlot { Main, Depth, Edge, High, Hidden };

struct RowGl {
    GLuint ListMain = 0, ListDepth = 0, ListEdge = 0, ListHigh = 0, ListHidden = 0;
    GLuint ListTrace = 0;  // the ring caller, followed by kTraceSlots slot lists
    GLuint ImageTex = 0, TagTex = 0;
    float ImageTexS = 0, ImageTexT = 0;
    std::string LabelKey;  // what TagTex shows; a change means the label is drawn again
    std::string ImageKey;  // what ImageTex shows, for texts and pictures
};

class GlObjects {
  public:
    explicit GlObjects(int rows);
    GlObjects(const GlObjects&) = delete;
    GlObjects& operator=(const GlObjects&) = delete;

    int Rows() const { return int(rows_.size()); }
    void EnsureRows(int rows);
    RowGl& operator[](int row) { return rows_[size_t(row)]; }
    const RowGl& operator[](int row) const { return rows_[size_t(row)]; }

    // The list of `slot`, allocated when still 0.
    GLuint Ensure(int row, ListSlot slot);

    // The list the row's normal appearance is compiled into: its main list, or, for a
    // traced object outside construction, the next slot of its trace ring.
    GLuint NextDrawList(TmyObject& object, int row, bool constructing);

    // After compiling into a trace slot: the main list calls that slot, the ring caller
    // calls every used slot oldest first.
    void RebuildTraceList(const TmyObject& object, int row);

    void DeleteTrace(int row);
    void DeleteLists(int row);     // main, depth, edge, high, hidden and the trace ring
    void DeleteTextures(int row);  // picture and label
    void DeleteRow(int row);
    void DeleteAll();  // the shared shapes too

    PointShapes Shapes;

  private:
    std::vector<RowGl> rows_;
};

// The ring length of a record, kept within 1..kTraceSlots whatever a file said.
int TraceLength(const TmyObject& object);

}  // namespace varn3d
