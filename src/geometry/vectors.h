// Vector arithmetic on TPos: the basic operations, normalisation and the tolerance tests.
// Arithmetic is done in double and rounded to float when a result is stored in a TPos.
#pragma once

#include <array>

#include "document/pos.h"

namespace varn3d {

// Results described as "x, y, z" are fresh records (w = 0, tag = 0); operations that take a
// TPos& change it in place and keep what they do not name. A plane is a TPos read as
// x·X + y·Y + z·Z + w = 0.

inline constexpr TPos kZeroVertex{0, 0, 0, 1, 0};

TPos MakeVec(double x, double y, double z);  // w = 0

TPos VecSub(const TPos& a, const TPos& b);                  // x, y, z of a − b
TPos VecAdd(const TPos& a, const TPos& b);                  // x, y, z and w of a + b
TPos VecMid(const TPos& a, const TPos& b);                  // x, y, z of (a + b) / 2
TPos VecScale(const TPos& a, double s);                     // x, y, z and w of a·s
TPos VecAddScaled(const TPos& a, const TPos& d, double t);  // x, y, z of a + t·d
TPos VecSubScaled(const TPos& a, const TPos& d, double t);  // x, y, z of a − t·d
void VecAddTo(TPos& a, const TPos& b);                      // x, y, z
void VecNegate(TPos& a);                                    // x, y, z
float VecDot(const TPos& a, const TPos& b);

// b × a, not a × b: every normal of the system is oriented by this order. w = 1.
TPos VecCross(const TPos& a, const TPos& b);

double VecLen(const TPos& a);
double Len3(double x, double y, double z);
double VecDist(const TPos& a, const TPos& b);
TPos VecMax(const TPos& a, const TPos& b);                          // x, y, z
TPos VecMin(const TPos& a, const TPos& b);                          // x, y, z
void RotateAboutX(TPos& a, double theta);                           // w = 1
void RotateAboutZ(TPos& a, double theta);                           // w = 1
double Det2(double a, double b, double c, double d);                // a·d − b·c
double TripleProduct(const TPos& a, const TPos& b, const TPos& c);  // a · (b × c)
double TriangleArea(const TPos& a, const TPos& b, const TPos& c);
double ScreenDistance(int px, int py, const TPos& q);  // q.x, q.y in screen pixels

// Stores the length in w and divides by it unless it IsZero; returns true when it did not.
bool VecNormalize(TPos& a);

// unit(a − b) with the distance in w; (0, 0, 1) with w = 0 when a and b coincide.
TPos UnitDirection(const TPos& a, const TPos& b);

struct NormalResult {
    TPos normal;
    bool degenerate = false;
};

// unit((p3 − p2) × (p1 − p2)); degenerate when the points are collinear.
NormalResult PlaneNormal(const TPos& p1, const TPos& p2, const TPos& p3);

// VecCross of the first two edges, or of other edges where vertices coincide.
TPos PolygonNormal(const TPos& a, const TPos& b, const TPos& c, const TPos& d, bool normalise);

bool VecEqual(const TPos& a, const TPos& b);  // x, y, z within Eps
bool IsZeroVec(const TPos& a);
bool SameOrOpposite(const TPos& a, const TPos& b);
bool SameSigns(const TPos& a, const TPos& b);
bool Collinear(const TPos& a, const TPos& b, const TPos& c);
bool InRangeTol(double lo, double hi, double v);  // lo and hi in either order
bool InBox(const TPos& p, const TPos& a, const TPos& b);
bool BetweenOnMainAxis(const TPos& p, const TPos& a, const TPos& b);
bool Between2D(const TPos& p, const TPos& a, const TPos& b);
bool NotCoplanar(const TPos& a, const TPos& b, const TPos& c, const TPos& d);

// The coordinate projections used by the 2-D tests, numbered as the callers number them.
enum class DroppedAxis { Z = 1, Y = 2, X = 3 };
inline constexpr std::array kDroppedAxes{DroppedAxis::Z, DroppedAxis::Y, DroppedAxis::X};

// u₁·v₂ − u₂·v₁ in the projection that drops `axis`.
double Cross2D(const TPos& u, const TPos& v, DroppedAxis axis);

// +1, −1, or 0 within Eps: the turn from b − a to c − a in the projection.
int Orientation2D(const TPos& a, const TPos& b, const TPos& c, DroppedAxis axis);

}  // namespace varn3d
