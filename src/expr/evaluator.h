// The formula evaluator: runs a compiled program as a flat list of stack instructions over
// a fixed array of extended cells, with no allocation and no text work.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "expr/expr_program.h"
#include "expr/fp_trouble.h"
#include "expr/operations.h"
#include "expr/random_source.h"

namespace varn3d {

// Where an instruction takes its operands: "T" is the top of the stack, kept in a register,
// "S" the value below it, which the instruction pops, "C" the instruction's cell and "D" its
// second cell. The forms starting with P push the top before they compute a new one. "K" is
// the cell raised to the power 2, 3 or 4 held in place of the second cell, so that the terms
// of a polynomial need no stack.
enum class Form : uint8_t { Set, Push, Store, Unary, TC, CT, ST, C, PC, CD, PCD, TK, End };

constexpr uint16_t EvalKey(Form form, OpCode code = OpCode::PassThrough) {
    return static_cast<uint16_t>(static_cast<unsigned>(form) << 6 | static_cast<unsigned>(code));
}

struct EvalInstr {
    uint16_t Key = 0;    // form and operation code
    uint16_t Cell = 0;   // the cell read or written
    uint16_t Cell2 = 0;  // the second cell of the CD forms, the exponent of TK
    uint16_t Step = 0;   // index of the compiled step it belongs to
};

class ExprEvaluator {
  public:
    // Takes the program's cells and steps. Steps whose operands are all constants and that
    // can neither fault, overflow nor draw a random number are computed here once.
    void Load(const ExprProgram& program);
    void Unload();
    bool Loaded() const { return !fast_.empty(); }

    void SetParameter(int index, long double value) { cells_[kFirstParameterCell + index] = value; }

    // The value of the program for the three variable values. After a division or domain
    // fault it is 0 with the fault's flag set; after an overflow or an invalid operation
    // that no flag covers it is not finite. Inline, so the values go straight into their
    // cells: extended values are costly to move through memory.
    long double Run(long double v1, long double v2, long double v3) {
        ExprCell* c = cells_.data();
        if (reads_[0]) c[0] = v1;
        if (reads_[1]) c[1] = v2;
        if (reads_[2]) c[2] = v3;
        faults_ = {};
        long double value = Execute(fast_.data());
        if (stop_->Key != kEndKey || FpTrouble() != 0) [[unlikely]]
            value = RunSteps();
        currentStep_ = stop_->Step;
        return value;
    }

    // The same value computed step by step in compiled order, as after a fault: the reference
    // the postfix walk must match bit for bit.
    long double RunStepByStep(long double v1, long double v2, long double v3) {
        ExprCell* c = cells_.data();
        c[0] = v1;
        c[1] = v2;
        c[2] = v3;
        const long double value = RunSteps();
        currentStep_ = stop_->Step;
        return value;
    }

    // The program over `count` samples (at most kBatchSize) with one dispatch per instruction:
    // variable v takes runs[v][i] when runs[v] is given, else fixed[v]. out[i] is the value
    // Run gives for sample i, bit for bit, and valid[i] whether it has no fault and is finite.
    // `out` is the batch's top of stack while it runs: it must not overlap the runs.
    static constexpr size_t kBatchSize = 256;
    void RunBatch(const std::array<const long double*, 3>& runs,
                  const std::array<long double, 3>& fixed, size_t count, long double* out,
                  uint8_t* valid);
    // Whether the program reads any of its three variables: one that does not is constant.
    bool ReadsAnyVariable() const { return reads_[0] || reads_[1] || reads_[2]; }
    bool DivisionFault() const { return faults_.Division; }
    bool DomainFault() const { return faults_.Domain; }
    int CurrentStep() const { return currentStep_; }
    RandomSource& Random() { return random_; }

    // Instructions of the fast program, End included (for tests and benchmarks).
    size_t InstructionCount() const { return fast_.size(); }

    static constexpr int kStackSize = 32;  // more than the levels of steps

  private:
    static constexpr uint16_t kEndKey = EvalKey(Form::End);

    long double RunSteps();
    // Runs instructions from `p` until End or a fault; `stop_` tells which.
    long double Execute(const EvalInstr* p);
    bool TryFold(const ExprStep& step, uint16_t index);
    void ExecuteBatch(const std::array<const long double*, 3>& runs, size_t n, long double* top,
                      uint8_t* bad);
    void BuildStepProgram(const ExprProgram& program, const std::vector<bool>& folded);
    void BuildFastProgram(const ExprProgram& program, const std::vector<bool>& folded);

    std::vector<ExprCell> cells_;
    // The steps one by one in compiled order: decides which fault is reported.
    std::vector<EvalInstr> steps_;
    // The same steps as one postfix walk with leaf operands fused in.
    std::vector<EvalInstr> fast_;
    bool reads_[kVariableCount] = {};
    bool random_draws_ = false;  // batches run sample by sample, drawing in the same order
    // The batch's stack below its top, kBatchSize values a level, made on first use.
    std::vector<long double> batchStack_;
    const EvalInstr* stop_ = nullptr;
    FaultFlags faults_;
    int currentStep_ = 0;
    RandomSource random_;
};

}  // namespace varn3d
