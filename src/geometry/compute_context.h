// What the per-kind compute routines work on: the table, the routine table, and the
// listener that hears which rows were recomputed (the renderer rebuilds their lists).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "document/object_table.h"

namespace varn3d {

struct ComputeContext;

// Computes one row's geometry into its record and per-row arrays. With `listsOnly`
// a routine that honours it keeps the geometry and only has the lists rebuilt.
using KindRoutine = void (*)(ComputeContext& context, int row, bool listsOnly);

// Places the bound point `point` on `host`, a row of the kind the placer is registered
// for: writes the point's Pos (and what else the host's rule names). False when the host
// offers no position, which leaves the point undefined.
using BoundPointPlacer = bool (*)(ComputeContext& context, int point, int host);

// One face of a solid or surface: a triangle, or a quadrilateral with `Quad` set.
struct MeshFace {
    std::array<TPos, 4> Corners{};
    bool Quad = false;
};

// Appends the faces of a solid or surface row, which segments and polylines are
// intersected with.
using FaceLister = void (*)(const ObjectTable& table, int row, std::vector<MeshFace>& faces);

struct KindRoutines {
    std::array<KindRoutine, kKindCount + 1> ByKind{};  // indexed by kind; null = none yet
    KindRoutine ImplicitSurface = nullptr;             // kind 9 from an implicit source
    KindRoutine ThreeView = nullptr;                   // kind 17, subtype 2
    // Indexed by the host's kind; null = a bound point on that kind is left where it is.
    std::array<BoundPointPlacer, kKindCount + 1> BoundPointHosts{};
    // Indexed by kind; null = the kind has no faces to intersect.
    std::array<FaceLister, kKindCount + 1> Faces{};
};

class RecomputeListener {
  public:
    virtual ~RecomputeListener() = default;
    virtual void RowRecomputed(int row, bool listsOnly) = 0;
};

// Hears what an iteration or a three-view drawing draws: each row of a drawn generation
// (or projected copy) while it stands where that generation put it. The renderer emits
// those rows into the owner's own list.
class GenerationSink {
  public:
    virtual ~GenerationSink() = default;
    virtual void BeginGenerations(int owner) = 0;
    virtual void DrawGenerationRow(int owner, int row) = 0;
    // A three-view drawing's line from a point to its projection, in the colour of the row
    // being drawn and the stipple of `style`.
    virtual void DrawProjectionLine(int owner, const TPos& from, const TPos& to, int32_t style) = 0;
    virtual void EndGenerations(int owner) = 0;
};

// The generator behind random iterations, reseeded from each iteration's stored seed so
// that its picture repeats.
class SeededRandom {
  public:
    virtual ~SeededRandom() = default;
    virtual void Seed(int64_t seed) = 0;
    virtual int Below(int bound) = 0;  // uniform in [0, bound); 0 when bound < 1
};

struct ComputeContext {
    ObjectTable& Table;
    const KindRoutines& Routines;
    RecomputeListener* Listener = nullptr;
    // The Shift key while the routines run: it switches the clamping of bound points.
    bool ShiftDown = false;
    // The last row is the object under construction, drawn as a preview: its parent
    // slots may name row 0, the point under the mouse.
    bool Previewing = false;
    GenerationSink* Generations = nullptr;
    SeededRandom* Random = nullptr;  // null: the standard generator of iterations
};

}  // namespace varn3d
