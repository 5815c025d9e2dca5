// Spheres are quads between neighbouring meridians closed by caps and rims where they
// are cut; cones and frustums a band between two rings closed by both ends; polyhedra
// fans over their face loops. Degenerate triangles (at poles, a pyramid's apex) are left
// out, and every triangle is turned to face away from the solid's centre.
#include "geometry/solid_mesh.h"

#include <cmath>
#include <span>

#include "geometry/circles.h"
#include "geometry/vectors.h"

namespace varn3d {
namespace {

class MeshBuilder {
  public:
    explicit MeshBuilder(const TPos& inside) : inside_(inside) {}

    void Add(const TPos& a, const TPos& b, const TPos& c) {
        const TPos u = VecSub(b, a), v = VecSub(c, a);
        const double nx = double{u.y} * v.z - double{u.z} * v.y;
        const double ny = double{u.z} * v.x - double{u.x} * v.z;
        const double nz = double{u.x} * v.y - double{u.y} * v.x;
        if (Len3(nx, ny, nz) < 1e-12) return;
        const TPos m = VecScale(VecAdd(VecAdd(a, b), c), 1.0 / 3);
        const double out = nx * (m.x - inside_.x) + ny * (m.y - inside_.y) + nz * (m.z - inside_.z);
        if (out >= 0) {
            triangles_.push_back({a, b, c});
        } else {
            triangles_.push_back({a, c, b});
        }
    }
    void Fan(const TPos& apex, std::span<const TPos> ring) {
        for (size_t i = 0; i + 1 < ring.size(); ++i) Add(apex, ring[i], ring[i + 1]);
    }
    void Band(std::span<const TPos> a, std::span<const TPos> b) {
        for (size_t i = 0; i + 1 < a.size() && i + 1 < b.size(); ++i) {
            Add(a[i], a[i + 1], b[i + 1]);
            Add(a[i], b[i + 1], b[i]);
        }
    }
    std::vector<Triangle> Take() { return std::move(triangles_); }

  private:
    TPos inside_;
    std::vector<Triangle> triangles_;
};

TPos Centroid(const TLocaType& curves) {
    double x = 0, y = 0, z = 0;
    size_t n = 0;
    for (const TPosType& c : curves) {
        for (const TPos& p : c) x += p.x, y += p.y, z += p.z, ++n;
    }
    return n == 0 ? MakeVec(0, 0, 0) : MakeVec(x / n, y / n, z / n);
}

// Where the sphere is cut, the ends of every meridian close on the axis and the first and
// last meridians close on it too; the fans at uncut poles have no area and drop out.
void SphereCuts(const TmyObject& o, const TLocaType& meridians, MeshBuilder& mesh) {
    if (meridians.empty() || meridians.front().empty()) return;
    const TPosType &first = meridians.front(), &last = meridians.back();
    // One axis point per latitude, shared by caps and rims so their edges meet exactly.
    TPosType spine;
    for (const TPos& p : first) {
        const TPos foot = VecAddScaled(o.Pos, o.PlaneEq, VecDot(VecSub(p, o.Pos), o.PlaneEq));
        spine.push_back(VecDist(foot, p) < 1e-6 ? p : foot);  // a pole is its own foot
    }
    TPosType south, north;
    for (const TPosType& m : meridians) {
        south.push_back(m.front());
        north.push_back(m.back());
    }
    mesh.Fan(spine.front(), south);
    mesh.Fan(spine.back(), north);
    if (VecEqual(first[first.size() / 2], last[last.size() / 2])) return;  // no wedge cut out
    for (const TPosType* rim : {&first, &last}) {
        for (size_t j = 0; j + 1 < rim->size() && j + 1 < spine.size(); ++j) {
            mesh.Add(spine[j], (*rim)[j], (*rim)[j + 1]);
            mesh.Add(spine[j], (*rim)[j + 1], spine[j + 1]);
        }
    }
}

// Meridians from the lower to the upper latitude, closed where the sphere is cut.
void SphereMesh(const TmyObject& o, const TLocaType& meridians, MeshBuilder& mesh) {
    for (size_t i = 0; i + 1 < meridians.size(); ++i) mesh.Band(meridians[i], meridians[i + 1]);
    SphereCuts(o, meridians, mesh);
}

// Two rings (a cone) or one two-vertex polyline per side (frustums): a band closed by
// fans about the centres of both ends.
void RingMesh(const TPosType& base, const TPosType& top, MeshBuilder& mesh) {
    mesh.Band(base, top);
    const auto centre = [](const TPosType& ring) {
        double x = 0, y = 0, z = 0;
        const size_t n = ring.size() > 1 ? ring.size() - 1 : ring.size();
        for (size_t i = 0; i < n; ++i) x += ring[i].x, y += ring[i].y, z += ring[i].z;
        return MakeVec(x / n, y / n, z / n);
    };
    mesh.Fan(centre(base), base);
    mesh.Fan(centre(top), top);
}

}  // namespace

std::vector<Triangle> SolidTriangles(const ObjectTable& table, int row) {
    if (!table.IsRow(row)) return {};
    const TmyObject& o = table[row];
    const TLocaType& curves = table.RowCurves[size_t(row)];
    if (o.Kind != Kind::Solid || o.Undefined || curves.empty() || o.Size >= kMaxRadius) return {};
    MeshBuilder mesh(Centroid(curves));
    switch (o.SubKind) {
        case SolidSub::Sphere:
        case SolidSub::ThreePointSphere:
        case SubKind::Inversion:
            SphereMesh(o, curves, mesh);
            break;
        case SolidSub::Cone:
            if (curves.size() == 2) RingMesh(curves[0], curves[1], mesh);
            break;
        case SolidSub::Frustum: {
            TPosType base, top;
            for (const TPosType& side : curves) {
                if (side.size() < 2) continue;
                top.push_back(side[0]);
                base.push_back(side[1]);
            }
            RingMesh(base, top, mesh);
            break;
        }
        default:
            for (const TPosType& face : curves) {
                if (face.size() >= 4) mesh.Fan(face.front(), std::span(face).subspan(1));
            }
            break;
    }
    return mesh.Take();
}

std::vector<Triangle> SphereCutTriangles(const ObjectTable& table, int row) {
    if (!table.IsRow(row)) return {};
    const TLocaType& curves = table.RowCurves[size_t(row)];
    MeshBuilder mesh(Centroid(curves));
    SphereCuts(table[row], curves, mesh);
    return mesh.Take();
}

void SolidFaces(const ObjectTable& table, int row, std::vector<MeshFace>& faces) {
    for (const Triangle& t : SolidTriangles(table, row))
        faces.push_back({{t[0], t[1], t[2], t[2]}});
}

double MeshVolume(const std::vector<Triangle>& triangles) {
    double volume = 0;
    for (const Triangle& t : triangles) volume += TripleProduct(t[0], t[1], t[2]);
    return volume / 6;
}

}  // namespace varn3d
