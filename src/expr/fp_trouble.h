// Sticky floating-point exception flags of the extended-precision unit: how an evaluation
// learns that some step overflowed or produced an invalid value.
#pragma once

#if !defined(__x86_64__) && !defined(__i386__)
#include <cfenv>
#endif

namespace varn3d {

#if defined(__x86_64__) || defined(__i386__)
// x87 status word: invalid operation, division by zero, overflow.
inline constexpr unsigned kFpInvalid = 0x01;
inline constexpr unsigned kFpTroubleMask = 0x01 | 0x04 | 0x08;

inline unsigned FpTrouble() {
    unsigned short status;
    asm volatile("fnstsw %0" : "=am"(status)::"memory");
    return status & kFpTroubleMask;
}

inline void ClearFpTrouble() { asm volatile("fnclex" ::: "memory"); }
#else
inline constexpr unsigned kFpInvalid = FE_INVALID;
inline constexpr unsigned kFpTroubleMask = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

inline unsigned FpTrouble() { return std::fetestexcept(kFpTroubleMask); }
inline void ClearFpTrouble() { std::feclearexcept(kFpTroubleMask); }
#endif

}  // namespace varn3d
