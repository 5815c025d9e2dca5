// A compiled formula: the value cells and the flat list of steps over them, in an order in
// which every step's operands are ready before it runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "expr/op_codes.h"

namespace varn3d {

using ExprCell = long double;  // 80-bit extended on x86-64

inline constexpr int kVariableCount = 3;
inline constexpr int kParameterCount = 9;
inline constexpr uint16_t kFirstParameterCell = kVariableCount;
inline constexpr uint16_t kFirstOwnCell = kVariableCount + kParameterCount;
inline constexpr uint16_t kNoCell = 0xFFFF;

struct ExprStep {
    uint16_t Operand1 = kNoCell;
    uint16_t Operand2 = kNoCell;  // kNoCell for a one-operand step
    uint16_t Result = kNoCell;
    OpCode Code = OpCode::PassThrough;
};

struct ExprProgram {
    std::string Text;             // the compiled text, prefix removed
    std::vector<ExprCell> Cells;  // 3 variable cells, 9 parameter cells, then constants and results
    std::vector<ExprStep> Steps;  // in run order; the last step's result is the value

    uint16_t ValueCell() const { return Steps.back().Result; }
};

}  // namespace varn3d
