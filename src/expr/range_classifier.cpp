// The range classification of the formula compiler. The order of the tests is part of the
// language: the first test that accepts a range decides how it is read.
#include "expr/range_classifier.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "expr/function_names.h"
#include "expr/number_literal.h"

namespace varn3d {
namespace {

// Gives how tightly an operator binds, higher binding tighter; 0 marks a character that is not a
// binary operator, and BinaryOperator skips those characters.
int Priority(char op) {
    switch (op) {
        case '+':
        case '-':
            return 1;
        case '*':
        case '/':
            return 2;
        case '^':
            return 3;
        default:
            return 0;
    }
}

// Only called for priority 1 or 2 characters, because "^" takes its code from PowerCode, so the
// default stands for "/".
OpCode OperatorCode(char op) {
    switch (op) {
        case '+':
            return OpCode::Add;
        case '-':
            return OpCode::Subtract;
        case '*':
            return OpCode::Multiply;
        default:
            return OpCode::Divide;
    }
}

// These ranges may be an operand of any operator without a priority check, because they are leaves
// or are closed off by parentheses.
bool IsOperand(const RangeClass& c) {
    switch (c.Kind) {
        case RangeKind::Variable:
        case RangeKind::Number:
        case RangeKind::Parameter:
        case RangeKind::Parenthesised:
        case RangeKind::OneArgument:
        case RangeKind::TwoArguments:
            return true;
        default:
            return false;
    }
}

// A unary minus may start the left side only below "^": -a^2 is -(a^2).
bool FirstOperandFits(const RangeClass& c, int priority) {
    // Equal priority is allowed on the left but not on the right, so chains group to the left. In
    // "a-b-c" the split at the first "-" fails because "b-c" is not above priority 1, and the
    // second split succeeds as (a-b)-c. "a^b^c" is read as (a^b)^c the same way.
    return IsOperand(c) || (c.Kind == RangeKind::UnaryMinus && priority < 3) ||
           (c.Kind == RangeKind::Binary && c.Priority >= priority);
}

bool SecondOperandFits(const RangeClass& c, int priority) {
    // A unary minus is never accepted on the right, so "a*-b" finds no split at "*".
    return IsOperand(c) || (c.Kind == RangeKind::Binary && c.Priority > priority);
}

bool NegatedOperandFits(const RangeClass& c) {
    // Only products, quotients and powers may be negated whole. "-a^b" fails as a split at "^" and
    // becomes -(a^b). "-a+b" splits first as (-a)+b, and a sum is never read under one minus.
    return IsOperand(c) || (c.Kind == RangeKind::Binary && c.Priority > 1);
}

TextRange Span(int from, int to) { return {static_cast<uint8_t>(from), static_cast<uint8_t>(to)}; }

RangeClass Rejected() {
    RangeClass c;
    c.Kind = RangeKind::Rejected;
    return c;
}

// Operands stays 0, and PowerCode uses that to tell a leaf. Only a number leaf gets a literal in
// First.
RangeClass Leaf(RangeKind kind, OpCode code, int index, TextRange literal = {}) {
    RangeClass c;
    c.Kind = kind;
    c.Code = code;
    c.Index = static_cast<uint8_t>(index);
    c.First = literal;
    return c;
}

// `second` is left empty for a one-operand node.
RangeClass Operation(RangeKind kind, OpCode code, TextRange first, TextRange second = {},
                     int priority = 0) {
    RangeClass c;
    c.Kind = kind;
    c.Code = code;
    // Positions are 1-based, so a default range with From 0 is the empty one and marks a
    // one-operand node.
    c.Operands = second.From == 0 ? 1 : 2;
    c.Priority = static_cast<uint8_t>(priority);
    c.First = first;
    c.Second = second;
    return c;
}

}  // namespace

RangeClassifier::RangeClassifier(std::string_view text, std::string_view variables,
                                 std::string_view parameters)
    : text_(text), variables_(variables), parameters_(parameters) {
    const int n = Length();
    // One extra row and column lets from and to each run from 0 to n and index the flat tables as
    // from * width_ + to.
    width_ = n + 1;
    depth_.assign(n + 1, 0);
    for (int k = 1; k <= n; ++k) {
        depth_[k] = depth_[k - 1] + (text_[k - 1] == '(') - (text_[k - 1] == ')');
    }
    // Both tables are quadratic: a 255-character text gives 256 × 256 entries each.
    minDepth_.assign(static_cast<size_t>(width_) * width_, 0);
    for (int from = 1; from <= n; ++from) {
        int least = depth_[from];
        for (int to = from; to <= n; ++to) {
            least = std::min(least, depth_[to]);
            minDepth_[from * width_ + to] = least;
        }
    }
    memo_.assign(static_cast<size_t>(width_) * width_, RangeClass{});
}

std::string_view RangeClassifier::Text(TextRange range) const {
    return std::string_view(text_).substr(range.From - 1, range.To - range.From + 1);
}

const RangeClass& RangeClassifier::Classify(TextRange range) {
    // One shared answer serves every out-of-bounds range, including the empty inside of "()",
    // where From exceeds To.
    static const RangeClass kRejected = Rejected();
    if (range.From < 1 || range.From > range.To || range.To > Length()) return kRejected;
    const size_t slot = static_cast<size_t>(range.From) * width_ + range.To;
    // Compute() fills other slots first; the vector never grows, so this slot stays put.
    if (memo_[slot].Kind == RangeKind::Unknown) memo_[slot] = Compute(range);
    return memo_[slot];
}

bool RangeClassifier::Balanced(int from, int to) const {
    if (from > to) return false;
    // A range is balanced when it ends at the depth it started from and never dips below it. For
    // ")(" the depths are 0, -1, 0: they end level but dip, so the range is refused.
    return depth_[to] == depth_[from - 1] && minDepth_[from * width_ + to] >= depth_[from - 1];
}

RangeClass RangeClassifier::Compute(TextRange range) {
    using Test = bool (RangeClassifier::*)(TextRange, RangeClass&);
    static constexpr std::array<Test, 7> kTests{
        &RangeClassifier::Parenthesised,   &RangeClassifier::Number,
        &RangeClassifier::Letter,          &RangeClassifier::BinaryOperator,
        &RangeClassifier::UnaryMinus,      &RangeClassifier::OneArgumentCall,
        &RangeClassifier::TwoArgumentCall,
    };
    RangeClass result;
    // An unbalanced range is rejected before any test runs, which also stops operator and comma
    // splits from cutting through parentheses.
    if (Balanced(range.From, range.To)) {
        for (Test test : kTests) {
            if ((this->*test)(range, result)) return result;
        }
    }
    return Rejected();
}

bool RangeClassifier::Parenthesised(TextRange range, RangeClass& out) {
    // "(a)+(b)" starts and ends with parentheses, but its inside "a)+(b" is unbalanced and
    // rejected, so the range falls through to BinaryOperator.
    if (text_[range.From - 1] != '(' || text_[range.To - 1] != ')') return false;
    const RangeClass& inside = Classify(Span(range.From + 1, range.To - 1));
    if (!inside.Accepted()) return false;
    // Copying the inside keeps its code and operands. Only Kind changes, so the range counts as an
    // operand at any priority.
    out = inside;
    out.Kind = RangeKind::Parenthesised;
    return true;
}

bool RangeClassifier::Number(TextRange range, RangeClass& out) {
    if (!ParseNumberLeaf(Text(range))) return false;
    // The literal's range is kept in First so PowerCode can parse it again.
    out = Leaf(RangeKind::Number, OpCode::Number, 0, range);
    return true;
}

bool RangeClassifier::Letter(TextRange range, RangeClass& out) {
    if (range.From != range.To) return false;
    const char c = text_[range.From - 1];
    // Variables are searched before parameters, so a letter in both lists is read as a variable.
    if (const size_t v = variables_.find(c); v != std::string::npos) {
        out = Leaf(RangeKind::Variable, kVariableLeaf, static_cast<int>(v + 1));
        return true;
    }
    if (const size_t p = parameters_.find(c); p != std::string::npos) {
        out = Leaf(RangeKind::Parameter, OpCode::Parameter, static_cast<int>(p + 1));
        return true;
    }
    return false;
}

bool RangeClassifier::BinaryOperator(TextRange range, RangeClass& out) {
    // Operators in the first or last position are never tried, so a leading "-" is left to
    // UnaryMinus. The leftmost split whose operands fit wins.
    for (int at = range.From + 1; at < range.To; ++at) {
        const int priority = Priority(text_[at - 1]);
        if (priority == 0 || !Balanced(range.From, at - 1) || !Balanced(at + 1, range.To)) {
            continue;
        }
        const TextRange first = Span(range.From, at - 1), second = Span(at + 1, range.To);
        if (!FirstOperandFits(Classify(first), priority)) continue;
        if (!SecondOperandFits(Classify(second), priority)) continue;
        const OpCode code = priority == 3 ? PowerCode(second) : OperatorCode(text_[at - 1]);
        out = Operation(RangeKind::Binary, code, first, second, priority);
        return true;
    }
    return false;
}

bool RangeClassifier::UnaryMinus(TextRange range, RangeClass& out) {
    if (text_[range.From - 1] != '-' || range.From == range.To) return false;
    const TextRange operand = Span(range.From + 1, range.To);
    if (!NegatedOperandFits(Classify(operand))) return false;
    out = Operation(RangeKind::UnaryMinus, OpCode::Negate, operand);
    return true;
}

bool RangeClassifier::OneArgumentCall(TextRange range, RangeClass& out) {
    const std::string_view text = Text(range);
    if (!text.ends_with(')')) return false;
    // The first function whose name and "(" start the range decides. If its argument is rejected,
    // the test fails without trying later names.
    for (const FunctionName& f : OneArgumentFunctions()) {
        if (!text.starts_with(f.Name) || text.size() <= f.Name.size() ||
            text[f.Name.size()] != '(') {
            continue;
        }
        // open is the position of "(". With the range starting at 1, a three-letter name puts "("
        // at 4 and the argument at 5 to To−1.
        const int open = range.From + static_cast<int>(f.Name.size());
        const TextRange argument = Span(open + 1, range.To - 1);
        if (!Classify(argument).Accepted()) return false;
        out = Operation(RangeKind::OneArgument, f.Code, argument);
        return true;
    }
    return false;
}

bool RangeClassifier::TwoArgumentCall(TextRange range, RangeClass& out) {
    const std::string_view text = Text(range);
    if (!text.ends_with(')')) return false;
    for (const FunctionName& f : TwoArgumentFunctions()) {
        if (!text.starts_with(f.Name) || text.size() <= f.Name.size() ||
            text[f.Name.size()] != '(') {
            continue;
        }
        const int from = range.From + static_cast<int>(f.Name.size()) + 1, to = range.To - 1;
        // Commas are tried left to right. A comma inside a nested call leaves unbalanced halves,
        // which Compute rejects, so the loop moves on to the next comma.
        for (int comma = from + 1; comma < to; ++comma) {
            if (text_[comma - 1] != ',') continue;
            const TextRange first = Span(from, comma - 1), second = Span(comma + 1, to);
            if (Classify(first).Accepted() && Classify(second).Accepted()) {
                out = Operation(RangeKind::TwoArguments, f.Code, first, second);
                return true;
            }
        }
        return false;
    }
    return false;
}

// "^" with an integral number (possibly parenthesised) as exponent gets a power code of its
// own; every other exponent takes the general power.
OpCode RangeClassifier::PowerCode(TextRange exponent) {
    const RangeClass& c = Classify(exponent);
    // Only a number leaf passes, or one in parentheses, because those copy the leaf's data.
    // Anything with operands takes the general power.
    if (c.Operands != 0 || c.Code != OpCode::Number) return OpCode::Power;
    // The dereference relies on Code Number being set only by the Number test, whose parse already
    // succeeded.
    const long double value = *ParseNumberLeaf(Text(c.First));
    // An exponent parsing to 2.5 takes Power and 2 takes Square; 0, 1 or 5 fall through to
    // IntegerPower.
    if (value != std::trunc(value)) return OpCode::Power;
    if (value == 2) return OpCode::Square;
    if (value == 3) return OpCode::Cube;
    if (value == 4) return OpCode::Fourth;
    return OpCode::IntegerPower;
}

}  // namespace varn3d
