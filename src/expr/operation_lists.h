// The one- and two-operand operation codes as X-macro lists, so that the scalar and the
// batch evaluators switch over the same operations.
#pragma once

// clang-format off
#define VARN3D_UNARY_CODES(X)                                                                  \
    X(Negate) X(Cos) X(Sin) X(Exp) X(Ln) X(Sqrt) X(Arctan) X(Square) X(Cube) X(Fourth) X(Abs) \
    X(Heav) X(Ph) X(Sinh) X(Cosh) X(Fr) X(Tan) X(Tanh) X(Arcsin) X(Arccos) X(Sqr) X(Int)     \
    X(Sgn) X(Round) X(Random) X(Log) X(Parity)
#define VARN3D_BINARY_CODES(X)                                                              \
    X(Add) X(Subtract) X(Multiply) X(Divide) X(IntegerPower) X(Power) X(Max) X(Min) X(Rn) \
    X(Arg) X(Rad) X(Rm) X(Less) X(Equal) X(LessE) X(NotE)
// clang-format on
