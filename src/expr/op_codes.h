// The operation codes of compiled formulas: leaves, operators and functions, numbered as
// stored in every compiled step, plus the evaluator's own end marker.
#pragma once

#include <cstdint>

namespace varn3d {

enum class OpCode : uint16_t {
    PassThrough = 0,  // also the code of a variable leaf
    Number = 1,
    Parameter = 2,
    Negate = 4,
    Add = 5,
    Subtract = 6,
    Multiply = 7,
    Divide = 8,
    IntegerPower = 9,
    Power = 10,
    Cos = 11,
    Sin = 12,
    Exp = 13,
    Ln = 14,
    Sqrt = 15,
    Arctan = 16,
    Square = 17,
    Cube = 18,
    Fourth = 19,
    Abs = 20,
    Max = 21,
    Min = 22,
    Heav = 23,
    Ph = 24,
    Rn = 25,
    Arg = 26,
    Sinh = 27,
    Cosh = 28,
    Rad = 29,
    Rm = 30,
    Fr = 31,
    Less = 32,
    Equal = 33,
    LessE = 34,
    NotE = 35,
    Tan = 36,
    Tanh = 37,
    Arcsin = 38,
    Arccos = 39,
    Sqr = 40,
    Int = 41,
    Sgn = 42,
    Round = 43,
    Random = 44,
    Log = 45,
    Parity = 46,
    End = 47,  // evaluator only: returns operand 1
};

inline constexpr OpCode kVariableLeaf = OpCode::PassThrough;

// Codes whose result is drawn from the random generator: never folded at compile time.
constexpr bool IsRandomCode(OpCode code) {
    return code == OpCode::Rn || code == OpCode::Rm || code == OpCode::Random;
}

}  // namespace varn3d
