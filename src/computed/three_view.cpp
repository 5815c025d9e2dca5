// Three-view drawings: every chosen object projected onto the coordinate planes the view
// mask selects, drawn through the object's own drawing into the drawing's list.
#include "computed/three_view.h"

#include <algorithm>
#include <cmath>

#include "geometry/image_mapping.h"
#include "geometry/points.h"
#include "geometry/recompute.h"
#include "geometry/row_snapshot.h"

namespace varn3d {

namespace {

constexpr int kYozRow = 5, kXozRow = 6, kXoyRow = 7;
constexpr int kFirstProjectedRow = 11;

// The kinds whose routines build three-view copies (projections of their geometry); a
// drawing never projects another drawing.
bool Projectable(const TmyObject& o) {
    return MapsVertexByVertex(o.Kind) &&
           !(o.Kind == Kind::Path && o.SubKind == PathSub::ThreeViewDrawing);
}

float ProjectionRatio(const ObjectTable& table, int row) {
    const TmyObject& o = table[row];
    const int source = o.Parents[0];
    const bool fromValue = source > 0 && source < row && table[source].Alive() &&
                           table[source].Kind == Kind::Calculation;
    const float ratio = fromValue ? ValueOf(table, source, o.Pos) : o.Angle;
    return std::isnan(ratio) ? 0.0f : std::clamp(ratio, -1.0f, 1.0f);
}

// The copy of `source` that projects it onto `plane`: only those two slots are set, so
// none of the source's own defining objects is read as a transformation's.
TmyObject ThreeViewCopy(const ObjectTable& table, int source, int plane, float ratio) {
    TmyObject copy = table[source];
    copy.SubKind = SubKind::ThreeViewCopy;
    copy.Parents.fill(0);
    copy.Links.fill(0);
    copy.Parents[0] = source;
    copy.Parents[1] = plane;
    copy.Links[0] = table[source].Id;
    copy.Links[1] = table[plane].Id;
    copy.Angle = ratio;
    copy.Undefined = false;
    return copy;
}

void DrawCopy(ComputeContext& context, int row, int source, int plane, float ratio, int32_t style) {
    ObjectTable& table = context.Table;
    table[row] = ThreeViewCopy(table, source, plane, ratio);
    const KindRoutine routine = RoutineFor(context, row);
    if (routine == nullptr) return;
    routine(context, row, false);
    GenerationSink* sink = context.Generations;
    if (table[row].Undefined || sink == nullptr) return;
    sink->DrawGenerationRow(row, row);
    if (table[row].Kind == Kind::Point)
        sink->DrawProjectionLine(row, table[source].Pos, table[row].Pos, style);
}

}  // namespace

std::vector<int> ThreeViewPlanes(float mask) {
    const int m = std::isnan(mask) ? 0 : int(std::clamp(std::round(mask), 0.0f, 3.0f));
    switch (m) {
        case 1:
            return {kYozRow};
        case 2:
            return {kXoyRow};
        case 3:
            return {kXozRow};
        default:
            return {kYozRow, kXozRow, kXoyRow};
    }
}

void ComputeThreeView(ComputeContext& context, int row, bool) {
    ObjectTable& table = context.Table;
    TmyObject& o = table[row];
    o.Angle = ProjectionRatio(table, row);
    o.Undefined = false;
    const float ratio = o.Angle;
    const int32_t style = o.Style;
    const std::vector<int> planes = ThreeViewPlanes(o.Size);
    std::vector<int> sources;
    for (const int p : o.Parents) {
        if (p >= kFirstProjectedRow && p < row && table[p].Alive() && !table[p].Undefined &&
            Projectable(table[p]))
            sources.push_back(p);
    }
    GenerationSink* sink = context.Generations;
    if (sink) sink->BeginGenerations(row);
    {
        const RowSnapshot keep(table, row, row);
        for (const int source : sources) {
            for (const int plane : planes) DrawCopy(context, row, source, plane, ratio, style);
        }
    }
    if (sink) sink->EndGenerations(row);
}

}  // namespace varn3d
