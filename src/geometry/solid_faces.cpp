// The form of a solid, its flat faces turned outwards and the turn of its mesh strips,
// worked out from the polylines it stores.
#include "geometry/solid_faces.h"

#include <algorithm>
#include <cmath>

#include "geometry/vectors.h"

namespace varn3d {
namespace {

constexpr double kNoArea = 1e-12;

struct Newell {
    double X = 0, Y = 0, Z = 0;
    double Length() const { return Len3(X, Y, Z); }
    double Dot(const TPos& v) const { return X * v.x + Y * v.y + Z * v.z; }
};

Newell NewellSum(std::span<const TPos> loop) {
    Newell n;
    for (size_t i = 0; i < loop.size(); ++i) {
        const TPos &a = loop[i], &b = loop[(i + 1) % loop.size()];
        n.X += (double{a.y} - b.y) * (double{a.z} + b.z);
        n.Y += (double{a.z} - b.z) * (double{a.x} + b.x);
        n.Z += (double{a.x} - b.x) * (double{a.y} + b.y);
    }
    return n;
}

TPos Mean(std::span<const TPos> points) {
    double x = 0, y = 0, z = 0;
    for (const TPos& p : points) x += p.x, y += p.y, z += p.z;
    const double n = points.empty() ? 1 : double(points.size());
    return MakeVec(x / n, y / n, z / n);
}

TPos MeanOfAll(const TLocaType& curves) {
    std::vector<TPos> all;
    for (const TPosType& c : curves) all.insert(all.end(), c.begin(), c.end());
    return Mean(all);
}

// The polyline without a closing repeat of its first vertex.
TPosType Open(const TPosType& line) {
    if (line.size() > 1 && VecEqual(line.front(), line.back()))
        return {line.begin(), line.end() - 1};
    return line;
}

void AddFace(std::vector<SolidFace>& faces, TPosType loop, bool cap) {
    const TPos normal = LoopNormal(loop);
    if (IsZeroVec(normal)) return;
    faces.push_back({std::move(loop), normal, cap});
}

// Every face turned so that its normal points away from the centre of the body, which is
// right for convex bodies: regular and convex polyhedra are.
std::vector<SolidFace> PolyhedronFaces(const TLocaType& curves) {
    const TPos inside = MeanOfAll(curves);
    std::vector<SolidFace> faces;
    for (const TPosType& line : curves) {
        TPosType loop = Open(line);
        if (loop.size() < 3) continue;
        if (NewellSum(loop).Dot(VecSub(Mean(loop), inside)) < 0)
            std::reverse(loop.begin(), loop.end());
        AddFace(faces, std::move(loop), false);
    }
    return faces;
}

struct Rings {
    TPosType Base, Top;
};

// Both rings turned counter-clockwise seen from the top's side: unlike a test against the
// centre, this also turns every side of a frustum over a concave polygon outwards.
Rings Upright(Rings r) {
    const TPos up = VecSub(Mean(r.Top), Mean(r.Base));
    if (NewellSum(r.Base).Dot(up) < 0) {
        std::reverse(r.Base.begin(), r.Base.end());
        std::reverse(r.Top.begin(), r.Top.end());
    }
    return r;
}

void AddCaps(std::vector<SolidFace>& faces, const Rings& r) {
    TPosType base = r.Base;
    std::reverse(base.begin(), base.end());  // seen from below
    AddFace(faces, std::move(base), true);
    AddFace(faces, r.Top, true);
}

std::vector<SolidFace> ConeCaps(const TLocaType& curves) {
    std::vector<SolidFace> faces;
    if (curves.size() == 2) AddCaps(faces, Upright({Open(curves[0]), Open(curves[1])}));
    return faces;
}

// One two-vertex polyline (top, base) per corner, the first repeated at the end.
std::vector<SolidFace> FrustumFaces(const TLocaType& curves) {
    Rings r;
    for (const TPosType& side : curves) {
        if (side.size() < 2) continue;
        r.Top.push_back(side[0]);
        r.Base.push_back(side[1]);
    }
    if (r.Base.size() > 1 && VecEqual(r.Base.front(), r.Base.back()) &&
        VecEqual(r.Top.front(), r.Top.back())) {
        r.Base.pop_back();
        r.Top.pop_back();
    }
    r = Upright(std::move(r));
    std::vector<SolidFace> faces;
    const size_t n = r.Base.size();
    for (size_t i = 0; n >= 3 && i < n; ++i) {
        const size_t next = (i + 1) % n;
        AddFace(faces, {r.Base[i], r.Base[next], r.Top[next], r.Top[i]}, false);
    }
    if (n >= 3) AddCaps(faces, r);
    return faces;
}

// The row whose subtype decides the form: the source of a transformed image.
const TmyObject& FormSource(const ObjectTable& table, int row) {
    const TmyObject& o = table[row];
    const bool based = table.IsRow(o.BaseRow) && table[o.BaseRow].Kind == Kind::Solid;
    return based ? table[o.BaseRow] : o;
}

}  // namespace

SolidForm FormOf(const ObjectTable& table, int row) {
    switch (FormSource(table, row).SubKind) {
        case SolidSub::Cone:
            return SolidForm::Ring;
        case SolidSub::Polyhedron:
        case SolidSub::Frustum:
        case SolidSub::Convex:
            return SolidForm::Faceted;
        case SubKind::Inversion:
            return table.RowCurves[size_t(row)].size() == 1 ? SolidForm::Flat : SolidForm::Round;
        default:
            return SolidForm::Round;
    }
}

TPos LoopNormal(std::span<const TPos> loop) {
    const Newell n = NewellSum(loop);
    const double length = n.Length();
    if (length < kNoArea) return MakeVec(0, 0, 0);
    return MakeVec(n.X / length, n.Y / length, n.Z / length);
}

std::vector<SolidFace> FlatFaces(const ObjectTable& table, int row) {
    const TLocaType& curves = table.RowCurves[size_t(row)];
    switch (FormOf(table, row)) {
        case SolidForm::Ring:
            return ConeCaps(curves);
        case SolidForm::Faceted:
            return FormSource(table, row).SubKind == SolidSub::Frustum ? FrustumFaces(curves)
                                                                       : PolyhedronFaces(curves);
        case SolidForm::Flat: {
            std::vector<SolidFace> faces;
            AddFace(faces, Open(curves.front()), false);
            return faces;
        }
        default:
            return {};
    }
}

bool StripsTurnOutward(const TLocaType& curves) {
    const TPos inside = MeanOfAll(curves);
    for (size_t i = 0; i + 1 < curves.size(); ++i) {
        const TPosType &a = curves[i], &b = curves[i + 1];
        for (size_t j = 0; j + 1 < a.size() && j + 1 < b.size(); ++j) {
            const TPos quad[] = {a[j], b[j], b[j + 1], a[j + 1]};
            const Newell n = NewellSum(quad);
            const double out = n.Dot(VecSub(Mean(quad), inside));
            if (n.Length() >= kNoArea && std::abs(out) >= kNoArea) return out > 0;
        }
    }
    return true;
}

}  // namespace varn3d
