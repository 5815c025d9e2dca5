// Decides what a character range of a prepared formula text is: a leaf, an operator or a
// function call, trying the ways a range can be built in the language's fixed order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "expr/op_codes.h"

namespace varn3d {

// Positions are 1-based and inclusive; a text has at most 255 characters.
struct TextRange {
    uint8_t From = 0, To = 0;
};

// Which test accepted the range. A parenthesised range carries its inside's node data.
enum class RangeKind : uint8_t {
    Unknown,  // not classified yet
    Rejected,
    Parenthesised,
    Number,
    Variable,
    Parameter,
    Binary,
    UnaryMinus,
    OneArgument,
    TwoArguments,
};

struct RangeClass {
    RangeKind Kind = RangeKind::Unknown;
    uint8_t Operands = 0;  // 0 for a leaf
    uint8_t Index = 0;     // 1-based letter index of a variable or parameter leaf
    uint8_t Priority = 0;  // of a binary operator: 1 for + -, 2 for * /, 3 for ^
    OpCode Code = OpCode::PassThrough;
    TextRange First;   // the literal of a number leaf, else the first operand
    TextRange Second;  // the second operand of a two-operand node

    bool Accepted() const { return Kind != RangeKind::Unknown && Kind != RangeKind::Rejected; }
};

// Classifies ranges of one prepared text. Every range is classified once and remembered,
// so compile time stays polynomial in the length of the text.
class RangeClassifier {
  public:
    RangeClassifier(std::string_view text, std::string_view variables, std::string_view parameters);

    const RangeClass& Classify(TextRange range);
    std::string_view Text(TextRange range) const;
    int Length() const { return static_cast<int>(text_.size()); }

  private:
    RangeClass Compute(TextRange range);
    bool Balanced(int from, int to) const;
    bool Parenthesised(TextRange range, RangeClass& out);
    bool Number(TextRange range, RangeClass& out);
    bool Letter(TextRange range, RangeClass& out);
    bool BinaryOperator(TextRange range, RangeClass& out);
    bool UnaryMinus(TextRange range, RangeClass& out);
    bool OneArgumentCall(TextRange range, RangeClass& out);
    bool TwoArgumentCall(TextRange range, RangeClass& out);
    OpCode PowerCode(TextRange exponent);

    std::string text_;
    std::string variables_, parameters_;
    std::vector<int> depth_;        // depth_[k]: "(" minus ")" among the first k characters
    std::vector<int> minDepth_;     // minDepth_[from * width + to]: least depth_ in from..to
    std::vector<RangeClass> memo_;  // memo_[from * width + to]
    int width_ = 0;
};

}  // namespace varn3d
