// Rings of vertices about the axis and the fixed edge patterns that join them; a body
// set on its lowest face is turned (octahedron, icosahedron) or lifted so that face is
// centred on the origin.
#include "geometry/polyhedra.h"

#include <cmath>
#include <numbers>

#include "geometry/vectors.h"

namespace varn3d {
namespace {

using std::numbers::pi;
// These three constants are used only as elevation angles in radians: a ring built from one sits
// at radius r·cos and height r·sin of it, so every ring vertex lies on the sphere of radius r.
constexpr double kDodecaHigh = 0.91844, kDodecaLow = 0.18871, kIcosaRing = 0.463645;
// Converts the fixed offsets in degrees to radians: 45 for the cube's ring and 36 for the
// staggered pentagon rings.
constexpr double kDeg = pi / 180;

// A point at distance rho from the z axis, at azimuth `angle` in radians and height z.
TPos Ring(double rho, double angle, double z) {
    return MakeVec(rho * std::cos(angle), rho * std::sin(angle), z);
}

// Appends count points evenly spaced from azimuth `start`, then a copy of the ring's first point,
// so each ring takes count + 1 entries of Working. Every edge pattern below counts on that stride:
// a ring of five fills six slots, hence the offsets of 6, 12 and 18 in the dodecahedron.
void AddRing(std::vector<TPos>& w, int count, double rho, double start, double z) {
    for (int j = 0; j < count; ++j) w.push_back(Ring(rho, start + j * 2 * pi / count, z));
    // Right after the count pushes, w.size() − count is the index of this ring's first point.
    w.push_back(w[w.size() - size_t(count)]);  // the repeat that closes the ring
}

// Shifts every working point along the axis by dz, the ring repeats included, since edges may end
// on them.
void Lift(std::vector<TPos>& w, double dz) {
    for (TPos& p : w) p.z = float(p.z + dz);
}

// Turns the body so the face with these corners looks straight down, then lifts it onto it.
void StandOnFace(std::vector<TPos>& w, int a, int b, int c) {
    // The face centre is the mean of its three corners. The body is centred on the origin, so the
    // centre's length is the distance to the face plane, which is used as the lift at the end.
    TPos centre = VecScale(VecAdd(VecAdd(w[size_t(a)], w[size_t(b)]), w[size_t(c)]), 1.0 / 3);
    const double inradius = VecLen(centre);
    TPos d = centre;
    VecNormalize(d);
    // Rodrigues' rotation taking d onto −z, about d × (−z).
    TPos k = MakeVec(-d.y, d.x, 0);
    const double s = VecLen(k), cosine = -d.z;
    // When s is about zero, d lies along the z axis and no rotation is applied.
    if (s > 1e-12) {
        k = VecScale(k, 1 / s);
        // atan2 recovers the angle in [0, π] from its sine and cosine together.
        const double angle = std::atan2(s, cosine);
        for (TPos& p : w) {
            // kxp = k × p and kdp = k·p in double; each point becomes p cos θ + (k × p) sin θ + k
            // (k·p)(1 − cos θ).
            const TPos kxp = MakeVec(double{k.y} * p.z - double{k.z} * p.y,
                                     double{k.z} * p.x - double{k.x} * p.z,
                                     double{k.x} * p.y - double{k.y} * p.x);
            const double kdp = double{k.x} * p.x + double{k.y} * p.y + double{k.z} * p.z;
            p = MakeVec(
                p.x * std::cos(angle) + kxp.x * std::sin(angle) + k.x * kdp * (1 - std::cos(angle)),
                p.y * std::cos(angle) + kxp.y * std::sin(angle) + k.y * kdp * (1 - std::cos(angle)),
                p.z * std::cos(angle) + kxp.z * std::sin(angle) +
                    k.z * kdp * (1 - std::cos(angle)));
        }
    }
    // After the turn the face centre sits at (0, 0, −inradius), so this lift puts it on the
    // origin.
    Lift(w, inradius);
}

// An apex at index 0 at height Radius, and a ring of three at −Radius/3 in indices 1–4, where 4
// repeats 1.
PolyhedronShape Tetrahedron(const PolyhedronSize& s) {
    PolyhedronShape shape;
    auto& w = shape.Working;
    w.push_back(MakeVec(0, 0, s.Radius));
    AddRing(w, 3, 0.942807 * s.Radius, s.StartAngle, -s.Radius / 3);
    // For each i this adds the edge from the apex to ring vertex i + 1 and the side from i + 1 to
    // i + 2; the last side, {3, 4}, ends on the repeat and closes the triangle.
    for (int i = 0; i < 3; ++i) shape.Edges.insert(shape.Edges.end(), {{0, i + 1}, {i + 1, i + 2}});
    shape.Vertices = {0, 1, 2, 3};
    // The lowest face is the ring itself, already horizontal at −Radius/3, so lifting by Radius/3
    // centres it on the origin.
    if (s.OnLowestFace) Lift(w, s.Radius / 3);
    return shape;
}

// The cube and the cuboid share the pattern: an upper ring of four, the lower ring below.
PolyhedronShape Box(const PolyhedronSize& s, bool cuboid) {
    PolyhedronShape shape;
    auto& w = shape.Working;
    double h = s.Radius / std::sqrt(3.0);
    if (cuboid) {
        h = s.Height / 2;
        // The cuboid's corners form a Radius × Width rectangle turned by StartAngle about the axis
        // at height Height/2; index 4 repeats corner 0, as AddRing would.
        const double c = std::cos(s.StartAngle), sn = std::sin(s.StartAngle);
        const double x[] = {s.Radius / 2, -s.Radius / 2, -s.Radius / 2, s.Radius / 2};
        const double y[] = {s.Width / 2, s.Width / 2, -s.Width / 2, -s.Width / 2};
        for (int j = 0; j < 4; ++j)
            w.push_back(MakeVec(x[j] * c - y[j] * sn, x[j] * sn + y[j] * c, h));
        w.push_back(w[0]);
    } else {
        AddRing(w, 4, 0.81649658 * s.Radius, s.StartAngle + 45 * kDeg, h);
    }
    // Copies the five upper entries, repeat included, 2h lower, so the lower ring fills indices
    // 5–9 and each lower corner is its upper corner's index + 5.
    for (int j = 0; j < 5; ++j)
        w.push_back(MakeVec(w[size_t(j)].x, w[size_t(j)].y, w[size_t(j)].z - 2 * h));
    // For each i this adds the upper side i→i+1, the upright edge i→i+5 and the lower side
    // i+5→i+6; at i = 3 both sides end on the repeats at 4 and 9.
    for (int i = 0; i < 4; ++i)
        shape.Edges.insert(shape.Edges.end(), {{i, i + 1}, {i, i + 5}, {i + 5, i + 6}});
    shape.Vertices = {0, 1, 2, 3, 5, 6, 7, 8};
    if (s.OnLowestFace && cuboid) {
        // The cuboid's option puts a corner, not a face centre, on the origin.
        const TPos corner = w[7];
        for (TPos& p : w) p = MakeVec(p.x - corner.x, p.y - corner.y, p.z - corner.z);
    } else if (s.OnLowestFace) {
        Lift(w, h);
    }
    return shape;
}

// The poles are at indices 0 and 6, and the equator ring of four fills 1–5, where 5 repeats 1.
PolyhedronShape Octahedron(const PolyhedronSize& s) {
    PolyhedronShape shape;
    auto& w = shape.Working;
    w.push_back(MakeVec(0, 0, s.Radius));
    AddRing(w, 4, s.Radius, s.StartAngle, 0);
    w.push_back(MakeVec(0, 0, -s.Radius));
    for (int i = 0; i < 4; ++i)
        shape.Edges.insert(shape.Edges.end(), {{0, i + 1}, {i + 1, i + 2}, {6, i + 1}});
    shape.Vertices = {0, 1, 2, 3, 4, 6};
    // The lower pole and two neighbouring equator vertices form a face, which StandOnFace turns to
    // face straight down.
    if (s.OnLowestFace) StandOnFace(w, 6, 1, 2);
    return shape;
}

// Four rings of five fill slots 0–5, 6–11, 12–17 and 18–23. The two lower rings are turned by 36°
// against the upper two.
PolyhedronShape Dodecahedron(const PolyhedronSize& s) {
    PolyhedronShape shape;
    auto& w = shape.Working;
    const double r = s.Radius, t = s.StartAngle, half = 36 * kDeg;
    AddRing(w, 5, r * std::cos(kDodecaHigh), t, r * std::sin(kDodecaHigh));
    AddRing(w, 5, r * std::cos(kDodecaLow), t, r * std::sin(kDodecaLow));
    AddRing(w, 5, r * std::cos(kDodecaLow), t + half, -r * std::sin(kDodecaLow));
    AddRing(w, 5, r * std::cos(kDodecaHigh), t + half, -r * std::sin(kDodecaHigh));
    // Each of the five passes adds six edges, thirty in all: the top side, the top-to-upper-middle
    // edge, a zig-zag pair into the lower-middle ring, the lower-middle-to-bottom edge and the
    // bottom side.
    for (int i = 0; i < 5; ++i) {
        shape.Edges.insert(shape.Edges.end(), {{i, i + 1},
                                               {i, i + 6},
                                               {i + 6, i + 12},
                                               {i + 7, i + 12},
                                               {i + 18, i + 12},
                                               {i + 18, i + 19}});
    }
    // Skips each ring's repeat (slots 5, 11, 17 and 23), leaving twenty vertices.
    for (const int start : {0, 6, 12, 18}) {
        for (int j = 0; j < 5; ++j) shape.Vertices.push_back(start + j);
    }
    // The bottom ring is a flat face at −r·sin(kDodecaHigh), so this lift centres it on the
    // origin.
    if (s.OnLowestFace) Lift(w, r * std::sin(kDodecaHigh));
    return shape;
}

// The poles are at indices 0 and 13, with rings of five at 1–6 and 7–12; the lower ring is turned
// by 36°.
PolyhedronShape Icosahedron(const PolyhedronSize& s) {
    PolyhedronShape shape;
    auto& w = shape.Working;
    const double r = s.Radius, t = s.StartAngle;
    w.push_back(MakeVec(0, 0, r));
    AddRing(w, 5, r * std::cos(kIcosaRing), t, r * std::sin(kIcosaRing));
    AddRing(w, 5, r * std::cos(kIcosaRing), t + 36 * kDeg, -r * std::sin(kIcosaRing));
    w.push_back(MakeVec(0, 0, -r));
    // Each pass adds the top and bottom pole spokes, one side on each ring and two zig-zag edges
    // between the rings, thirty edges in all; i + 8 reaches 12, the repeat of 7.
    for (int i = 0; i < 5; ++i) {
        shape.Edges.insert(shape.Edges.end(), {{0, i + 1},
                                               {13, i + 8},
                                               {i + 1, i + 2},
                                               {i + 7, i + 8},
                                               {i + 1, i + 7},
                                               {i + 7, i + 2}});
    }
    shape.Vertices = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13};
    // The lower pole with lower-ring vertices 7 and 8 is a face.
    if (s.OnLowestFace) StandOnFace(w, 13, 7, 8);
    return shape;
}

}  // namespace

// Indexed by style − 1; styles outside 1–5 give 0, and that includes the cuboid, style 6.
double CircumradiusPerEdge(int style) {
    static constexpr double kFactor[] = {0.61237246, 0.8660254, 0.70710677, 1.4012586, 0.95105654};
    return style >= 1 && style <= 5 ? kFactor[style - 1] : 0;
}

// Styles 2 and 6 share Box, which differs only in its cuboid flag.
std::optional<PolyhedronShape> MakePolyhedron(int style, const PolyhedronSize& size) {
    switch (style) {
        case 1:
            return Tetrahedron(size);
        case 2:
            return Box(size, false);
        case 3:
            return Octahedron(size);
        case 4:
            return Dodecahedron(size);
        case 5:
            return Icosahedron(size);
        case 6:
            return Box(size, true);
        default:
            return std::nullopt;
    }
}

}  // namespace varn3d
