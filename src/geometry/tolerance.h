// The geometric tolerance Eps and the fixed tolerances the vector helpers test against.
// Eps belongs to the calling thread and changes only through SetPrecision or an EpsGuard.
#pragma once

#include <cmath>

namespace varn3d {

inline constexpr double kInitialEps = 1e-8;
inline constexpr double kParallelTol = 1e-7;  // a line parallel to a plane
inline constexpr double kCoincideTol = 1e-4;  // coincidence, collinearity and range tests
inline constexpr double kCoplanarTol = 0.01;  // four points in one plane
inline constexpr double kTinyTol = 1e-5;      // IsTiny, whatever Eps is

double Eps();

// Stores the float e, as the tolerance has always been given in single precision.
void SetPrecision(float e);

// Sets Eps for one computation and puts the previous value back on every way out.
class EpsGuard {
  public:
    explicit EpsGuard(double temporary);
    ~EpsGuard();
    EpsGuard(const EpsGuard&) = delete;
    EpsGuard& operator=(const EpsGuard&) = delete;

  private:
    double previous_;
};

bool IsZero(double s);
inline bool IsTiny(double s) { return std::abs(s) < kTinyTol; }

}  // namespace varn3d
