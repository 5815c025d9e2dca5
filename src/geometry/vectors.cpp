// Vector arithmetic on TPos: the basic operations, normalisation and the tolerance tests.
// Each operation widens its operands to double and rounds once when it stores.
#include "geometry/vectors.h"

#include <algorithm>
#include <cmath>

#include "geometry/tolerance.h"

namespace varn3d {

namespace {

// Closed range test that takes lo and hi in either order and widens it by tol at both ends. For
// example, Between(5, 2, 5.00005, 1e-4) holds, but with tol 0 it does not.
bool Between(double lo, double hi, double v, double tol) {
    return std::min(lo, hi) - tol <= v && v <= std::max(lo, hi) + tol;
}

// Returns a negated copy that keeps a's w and tag, so SameOrOpposite can negate an argument it
// only has by const reference.
TPos Negated(TPos a) {
    VecNegate(a);
    return a;
}

}  // namespace

// Each coordinate is rounded to float once here, and w and tag start at 0.
TPos MakeVec(double x, double y, double z) {
    return TPos{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), 0, 0};
}

TPos VecSub(const TPos& a, const TPos& b) {
    return MakeVec(double{a.x} - b.x, double{a.y} - b.y, double{a.z} - b.z);
}

TPos VecAdd(const TPos& a, const TPos& b) {
    TPos sum = MakeVec(double{a.x} + b.x, double{a.y} + b.y, double{a.z} + b.z);
    sum.w = static_cast<float>(double{a.w} + b.w);
    return sum;
}

TPos VecMid(const TPos& a, const TPos& b) {
    return MakeVec((double{a.x} + b.x) * 0.5, (double{a.y} + b.y) * 0.5, (double{a.z} + b.z) * 0.5);
}

TPos VecScale(const TPos& a, double s) {
    TPos scaled = MakeVec(a.x * s, a.y * s, a.z * s);
    scaled.w = static_cast<float>(a.w * s);
    return scaled;
}

TPos VecAddScaled(const TPos& a, const TPos& d, double t) {
    return MakeVec(a.x + t * d.x, a.y + t * d.y, a.z + t * d.z);
}

TPos VecSubScaled(const TPos& a, const TPos& d, double t) { return VecAddScaled(a, d, -t); }

// Only x, y and z are copied back, so a keeps its own w and tag.
void VecAddTo(TPos& a, const TPos& b) {
    const TPos sum = VecAdd(a, b);
    a.x = sum.x;
    a.y = sum.y;
    a.z = sum.z;
}

void VecNegate(TPos& a) {
    a.x = -a.x;
    a.y = -a.y;
    a.z = -a.z;
}

float VecDot(const TPos& a, const TPos& b) {
    return static_cast<float>(double{a.x} * b.x + double{a.y} * b.y + double{a.z} * b.z);
}

// Each Det2 gives one component of b × a. For a = (1, 0, 0) and b = (0, 1, 0) the z term is 0·0 −
// 1·1, so the result is (0, 0, −1).
TPos VecCross(const TPos& a, const TPos& b) {
    TPos n = MakeVec(Det2(a.z, a.y, b.z, b.y), Det2(a.x, a.z, b.x, b.z), Det2(a.y, a.x, b.y, b.x));
    n.w = 1;
    return n;
}

double VecLen(const TPos& a) { return Len3(a.x, a.y, a.z); }

double Len3(double x, double y, double z) { return std::sqrt(x * x + y * y + z * z); }

double VecDist(const TPos& a, const TPos& b) {
    return Len3(double{b.x} - a.x, double{b.y} - a.y, double{b.z} - a.z);
}

TPos VecMax(const TPos& a, const TPos& b) {
    return MakeVec(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z));
}

TPos VecMin(const TPos& a, const TPos& b) {
    return MakeVec(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z));
}

// Turns y and z counter-clockwise as seen from +x and leaves x alone. For example, (0, 1, 0)
// turned by π/2 becomes (0, 0, 1) up to rounding.
void RotateAboutX(TPos& a, double theta) {
    const double c = std::cos(theta), s = std::sin(theta);
    const TPos r = MakeVec(a.x, a.y * c - a.z * s, a.y * s + a.z * c);
    a.y = r.y;
    a.z = r.z;
    a.w = 1;
}

// Likewise for x and y as seen from +z: (1, 0, 0) turned by π/2 becomes (0, 1, 0), and z is left
// alone.
void RotateAboutZ(TPos& a, double theta) {
    const double c = std::cos(theta), s = std::sin(theta);
    const TPos r = MakeVec(a.x * c - a.y * s, a.x * s + a.y * c, a.z);
    a.x = r.x;
    a.y = r.y;
    a.w = 1;
}

double Det2(double a, double b, double c, double d) { return a * d - b * c; }

// Cofactor expansion along a, so the value is the determinant with rows a, b, c and changes sign
// when two arguments swap.
double TripleProduct(const TPos& a, const TPos& b, const TPos& c) {
    return a.x * Det2(b.y, b.z, c.y, c.z) - a.y * Det2(b.x, b.z, c.x, c.z) +
           a.z * Det2(b.x, b.y, c.x, c.y);
}

double TriangleArea(const TPos& a, const TPos& b, const TPos& c) {
    return VecLen(VecCross(VecSub(a, b), VecSub(a, c))) / 2;
}

double ScreenDistance(int px, int py, const TPos& q) {
    return Len3(px - double{q.x}, py - double{q.y}, 0);
}

// w receives the length even when it is near zero. In that case x, y and z are left unscaled.
bool VecNormalize(TPos& a) {
    const double len = VecLen(a);
    a.w = static_cast<float>(len);
    if (IsZero(len)) return true;
    a.x = static_cast<float>(a.x / len);
    a.y = static_cast<float>(a.y / len);
    a.z = static_cast<float>(a.z / len);
    return false;
}

TPos UnitDirection(const TPos& a, const TPos& b) {
    TPos d = VecSub(a, b);
    if (VecNormalize(d)) return MakeVec(0, 0, 1);
    return d;
}

NormalResult PlaneNormal(const TPos& p1, const TPos& p2, const TPos& p3) {
    NormalResult result{VecCross(VecSub(p1, p2), VecSub(p3, p2))};
    result.degenerate = VecNormalize(result.normal);
    return result;
}

// Where two vertices coincide an edge would vanish, so a replacement edge is taken: a = b uses d −
// c as the first edge, b = c uses d − c as the second, and a = c uses a − d. Only the first
// matching case applies.
TPos PolygonNormal(const TPos& a, const TPos& b, const TPos& c, const TPos& d, bool normalise) {
    TPos e1 = VecSub(b, a);
    TPos e2 = VecSub(c, b);
    if (IsZeroVec(e1)) {
        e1 = VecSub(d, c);
    } else if (IsZeroVec(e2)) {
        e2 = VecSub(d, c);
    } else if (IsZeroVec(VecSub(c, a))) {
        e2 = VecSub(a, d);
    }
    TPos n = VecCross(e1, e2);
    if (normalise) VecNormalize(n);
    return n;
}

bool VecEqual(const TPos& a, const TPos& b) {
    return IsZero(double{a.x} - b.x) && IsZero(double{a.y} - b.y) && IsZero(double{a.z} - b.z);
}

bool IsZeroVec(const TPos& a) { return IsZero(a.x) && IsZero(a.y) && IsZero(a.z); }

// Components are compared as they are, without normalising, so (1, 0, 0) matches (−1, 0, 0) but
// not (2, 0, 0).
bool SameOrOpposite(const TPos& a, const TPos& b) {
    return VecEqual(a, b) || VecEqual(Negated(a), b);
}

// A product of zero passes, so a zero component agrees with either sign.
bool SameSigns(const TPos& a, const TPos& b) {
    return double{a.x} * b.x >= 0 && double{a.y} * b.y >= 0 && double{a.z} * b.z >= 0;
}

// The cross product is tested against the fixed kCoincideTol, not Eps. Its length is twice the
// triangle's area, so the tolerance bounds area rather than angle.
bool Collinear(const TPos& a, const TPos& b, const TPos& c) {
    const TPos n = VecCross(VecSub(a, b), VecSub(a, c));
    return std::abs(n.x) < kCoincideTol && std::abs(n.y) < kCoincideTol &&
           std::abs(n.z) < kCoincideTol;
}

bool InRangeTol(double lo, double hi, double v) { return Between(lo, hi, v, kCoincideTol); }

bool InBox(const TPos& p, const TPos& a, const TPos& b) {
    return InRangeTol(a.x, b.x, p.x) && InRangeTol(a.y, b.y, p.y) && InRangeTol(a.z, b.z, p.z);
}

// The axis with the largest span is chosen, with ties going to x and then y, since only a strictly
// larger span replaces it. There is no tolerance, and a span of exactly 0 always passes.
bool BetweenOnMainAxis(const TPos& p, const TPos& a, const TPos& b) {
    const TPos span = VecSub(b, a);
    float TPos::*axis = &TPos::x;
    for (float TPos::*other : {&TPos::y, &TPos::z}) {
        if (std::abs(span.*other) > std::abs(span.*axis)) axis = other;
    }
    return span.*axis == 0 || Between(a.*axis, b.*axis, p.*axis, 0);
}

bool Between2D(const TPos& p, const TPos& a, const TPos& b) {
    return Between(a.x, b.x, p.x, 0) && Between(a.y, b.y, p.y, 0);
}

// The triple product is six times the tetrahedron's volume, and it is compared with the fixed
// kCoplanarTol.
bool NotCoplanar(const TPos& a, const TPos& b, const TPos& c, const TPos& d) {
    return std::abs(TripleProduct(VecSub(b, a), VecSub(c, a), VecSub(d, a))) > kCoplanarTol;
}

double Cross2D(const TPos& u, const TPos& v, DroppedAxis axis) {
    struct Kept {
        float TPos::*first;
        float TPos::*second;
    };
    static constexpr Kept kKept[] = {
        {&TPos::x, &TPos::y}, {&TPos::x, &TPos::z}, {&TPos::y, &TPos::z}};
    // DroppedAxis values start at 1, hence the − 1. Z keeps (x, y), Y keeps (x, z) and X keeps (y,
    // z).
    const Kept& k = kKept[static_cast<int>(axis) - 1];
    return Det2(u.*k.first, u.*k.second, v.*k.first, v.*k.second);
}

// For a = (0, 0, 0), b = (1, 0, 0) and c = (0, 1, 0) with Z dropped, the turn is Det2(1, 0, 0, 1)
// = 1, giving +1.
int Orientation2D(const TPos& a, const TPos& b, const TPos& c, DroppedAxis axis) {
    const double turn = Cross2D(VecSub(b, a), VecSub(c, a), axis);
    if (IsZero(turn)) return 0;
    return turn > 0 ? 1 : -1;
}

}  // namespace varn3d
