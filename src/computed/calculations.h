// Calculations: formulas over the values of up to nine earlier objects, kept with the
// objects' names for the user and with the letters a to i for evaluation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/object_table.h"

namespace varn3d {

inline constexpr int kMaxFormulaObjects = 9;
inline constexpr size_t kMaxFormulaBytes = 255;

struct LetterFormula {
    std::string Letters;    // the formula with each referenced object's letter
    std::vector<int> Rows;  // the referenced rows, the first for "a"
    bool TooManyObjects = false;
};

// The names of objects in rows before `row` become letters, one letter per distinct
// object in order of first appearance. More than nine objects: TooManyObjects, nothing
// replaced. The text is cut to 255 bytes, never inside a character.
LetterFormula NamesToLetters(const ObjectTable& table, int row, std::string_view text);

// The letters of a stored formula back into the names of the objects in its parent slots.
// Only whole tokens are letters: "2e-3" and "pi" stay as they are.
std::string LettersToNames(const ObjectTable& table, int row, std::string_view letters);

struct CalculationResult {
    bool Compiled = false;
    bool Success = false;  // compiled, no fault, a finite value within float range
    double Value = 0;
    bool DivisionFault = false, DomainFault = false;
    std::string CompileMessage;
};

// Evaluates a letter formula with the given values of a to i.
CalculationResult EvaluateLetters(std::string_view letters, const std::vector<double>& values);

// The routine of a calculation row: evaluates Strs[1] over its parents' values and
// stores Size, Undefined, Return (division by zero) and Shadow (domain fault).
void ComputeCalculation(ObjectTable& table, int row);

}  // namespace varn3d
