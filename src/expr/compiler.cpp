// Builds the step list of a formula from its classified ranges, level by level, within the
// nesting and per-level limits.
#include "expr/compiler.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "expr/number_literal.h"
#include "expr/range_classifier.h"

namespace varn3d {
namespace {

// Collects steps in one bucket per nesting level; Finish flattens the buckets, so Expand must run
// on the whole text before Finish.
class StepBuilder {
  public:
    StepBuilder(RangeClassifier& classifier, ExprProgram& program)
        : classifier_(classifier), program_(program) {}

    // The cell that holds the value of `range`, expanding its operations on `level`.
    std::optional<uint16_t> Expand(TextRange range, int level) {
        const RangeClass node = classifier_.Classify(range);
        if (node.Operands == 0) return LeafCell(node);
        // Nesting deeper than 30 levels, or a 51st operation on one level, fails the whole
        // compile.
        if (level >= kMaxStepLevels || levels_[level].size() >= kMaxStepsPerLevel) {
            return std::nullopt;
        }
        const size_t index = levels_[level].size();
        const uint16_t result = NewCell(0);
        // The step gets its result cell before its operands do and holds kNoCell until each
        // operand is expanded; it is later reached by index into its level.
        levels_[level].push_back(ExprStep{kNoCell, kNoCell, result, node.Code});
        const std::optional<uint16_t> first = Expand(node.First, level + 1);
        if (!first) return std::nullopt;
        levels_[level][index].Operand1 = *first;
        if (node.Operands == 2) {
            const std::optional<uint16_t> second = Expand(node.Second, level + 1);
            if (!second) return std::nullopt;
            levels_[level][index].Operand2 = *second;
        }
        return result;
    }

    // Deepest level first; each level in creation order.
    void Finish(uint16_t valueCell) {
        // A step's operands come from deeper levels, so emitting deepest first has them computed
        // before it: in (a+b)*c the + on level 1 precedes the * on level 0.
        for (int level = kMaxStepLevels - 1; level >= 0; --level) {
            program_.Steps.insert(program_.Steps.end(), levels_[level].begin(),
                                  levels_[level].end());
        }
        // A formula that is one leaf has no steps, so a PassThrough of the value cell onto itself
        // stands in.
        if (program_.Steps.empty()) {
            program_.Steps.push_back(ExprStep{valueCell, kNoCell, valueCell, OpCode::PassThrough});
        }
    }

  private:
    // A parenthesised leaf carries the code and index of the leaf inside.
    uint16_t LeafCell(const RangeClass& leaf) {
        switch (leaf.Code) {
            case kVariableLeaf:
                // Classifier indexes count from 1: the first variable letter is cell 0, the first
                // parameter is kFirstParameterCell.
                return static_cast<uint16_t>(leaf.Index - 1);
            case OpCode::Parameter:
                return static_cast<uint16_t>(kFirstParameterCell + leaf.Index - 1);
            default:
                // Any other leaf is a number, stored in a new cell of its own.
                return NewCell(*ParseNumberLeaf(classifier_.Text(leaf.First)));
        }
    }

    uint16_t NewCell(ExprCell value) {
        program_.Cells.push_back(value);
        return static_cast<uint16_t>(program_.Cells.size() - 1);
    }

    RangeClassifier& classifier_;
    ExprProgram& program_;
    std::array<std::vector<ExprStep>, kMaxStepLevels> levels_;
};

}  // namespace

std::string PrepareText(std::string_view text) {
    std::string prepared;
    prepared.reserve(text.size());
    // Only spaces are removed; tabs and other blanks stay.
    for (const char c : text) {
        if (c != ' ') prepared += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return prepared;
}

std::optional<ExprProgram> Compile(std::string_view text, std::string_view variables,
                                   std::string_view parameters) {
    // The limit applies to the text as given, before spaces are removed.
    if (text.size() > kMaxExpressionLength) return std::nullopt;
    const std::string prepared = PrepareText(text);
    if (prepared.empty()) return std::nullopt;
    RangeClassifier classifier(prepared, variables.substr(0, kVariableCount),
                               parameters.substr(0, kParameterCount));
    // Ranges count from 1, so the whole text is 1..size; the 255-character limit keeps size within
    // uint8_t.
    const TextRange whole{1, static_cast<uint8_t>(prepared.size())};
    if (!classifier.Classify(whole).Accepted()) return std::nullopt;

    ExprProgram program;
    program.Text = std::string(text);
    // Cells below kFirstOwnCell hold variables and parameters and start at 0; literals and results
    // follow.
    program.Cells.assign(kFirstOwnCell, 0.0L);
    StepBuilder builder(classifier, program);
    const std::optional<uint16_t> value = builder.Expand(whole, 0);
    if (!value) return std::nullopt;
    builder.Finish(*value);
    return program;
}

}  // namespace varn3d
