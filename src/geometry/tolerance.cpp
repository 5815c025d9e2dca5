// The per-thread tolerance Eps, its guard, and the zero tests built on the tolerances.
// Kept per thread so a worker computing geometry never sees another thread's setting.
#include "geometry/tolerance.h"

#include <cmath>

namespace varn3d {

namespace {
thread_local double eps = kInitialEps;
}

double Eps() { return eps; }

void SetPrecision(float e) { eps = e; }

EpsGuard::EpsGuard(double temporary) : previous_(eps) { eps = temporary; }

EpsGuard::~EpsGuard() { eps = previous_; }

bool IsZero(double s) { return std::abs(s) < eps; }

}  // namespace varn3d
