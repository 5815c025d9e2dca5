// Loci and their images.
#include "computed/loci.h"

#include "computed/locus_sampling.h"
#include "geometry/images.h"
#include "geometry/polyline_lengths.h"

namespace varn3d {
namespace {

constexpr SlotUse kLocusSlots{Slots({0, 1}), 0, Slots({1})};

// Affine images, custom transforms and inversions map an existing locus instead of sampling one.
bool IsLocusImage(int subKind) {
    return SubKind::IsAffineImage(subKind) || subKind == SubKind::CustomTransform ||
           subKind == SubKind::Inversion;
}

// The samples in order; an undefined step leaves a gap, so the next sample starts unjoined.
struct LocusSamples {
    TPosType Verts;
    TLinkType Join;
    TPosColor Colors;
    bool Gap = false;

    // The first sample, and any sample after an undefined one, gets Join false: defined,
    // undefined, defined gives two vertices with Join {false, false}. Colors fills only when
    // coloured, in step with Verts, and tag then carries Width.
    void Take(const TmyObject& traced, bool coloured) {
        if (traced.Undefined) {
            Gap = true;
            return;
        }
        TPos p = traced.Pos;
        p.tag = coloured ? traced.Width : 0;
        Join.push_back(!Verts.empty() && !Gap);
        Verts.push_back(p);
        if (coloured) Colors.push_back(traced.Color);
        Gap = false;
    }
};

bool SampleTraced(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    const bool coloured = table[row].Shadow;
    LocusSamples samples;
    const bool ran = SampleLocus(
        context, row, [&](const ObjectTable& t, int traced) { samples.Take(t[traced], coloured); });
    // Fewer than two defined samples leaves the locus undefined, with the lists that
    // ClearRowGeometry emptied still empty.
    if (!ran || samples.Verts.size() < 2) return false;
    table.RowVerts[row] = std::move(samples.Verts);
    table.RowJoin[row] = std::move(samples.Join);
    table.RowColors[row] = std::move(samples.Colors);
    return true;
}

// The source's samples mapped vertex by vertex, with its breaks and colours.
bool MapSourceLocus(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    const int source = table[row].Parents[0];
    // Only a locus source with at least two vertices can be mapped. Its Join, Colors and Shape3
    // are copied unchanged.
    if (table[source].Kind != Kind::Locus || table.RowVerts[source].size() < 2) return false;
    const TPosType verts = table.RowVerts[source];
    if (!MapVertexList(verts, table.RowVerts[row], ImageMapper(table, row))) return false;
    table.RowJoin[row] = table.RowJoin[source];
    table.RowColors[row] = table.RowColors[source];
    table[row].Shape3 = table[source].Shape3;
    return true;
}

}  // namespace

// listsOnly skips the locus entirely. Geometry is cleared before the parent check, so an undefined
// locus keeps no stale vertices; otherwise Size takes the last vertex's w after PolylineLengths.
void ComputeLocus(ComputeContext& context, int row, bool listsOnly) {
    if (listsOnly) return;
    ObjectTable& table = context.Table;
    const bool image = IsLocusImage(table[row].SubKind);
    ClearRowGeometry(table, row);
    TmyObject& o = table[row];
    o.Undefined = ParentsUndefined(context, row, image ? kImageSlots : kLocusSlots) ||
                  !(image ? MapSourceLocus(context, row) : SampleTraced(context, row));
    if (o.Undefined) return;
    PolylineLengths(table, row);
    const TPosType& verts = table.RowVerts[row];
    o.Size = verts.back().w;
    o.Pos = LabelVertex(o, verts);
}

}  // namespace varn3d
