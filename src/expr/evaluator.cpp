// Lowering a compiled program into the evaluator's two instruction lists, constant folding,
// and the one dispatch loop that runs both.
//
// The postfix list keeps the top of its stack in a register and reads leaf operands straight
// from their cells, so most steps cost one dispatch and no store. It runs the steps in another
// order than compiled; that order shows only when two steps would fault, so after any fault
// the step list runs again and decides which flag is reported.
#include "expr/evaluator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "expr/compiler.h"
#include "expr/operation_lists.h"

namespace varn3d {
namespace {

static_assert(ExprEvaluator::kStackSize > kMaxStepLevels, "a postfix walk never runs out of stack");

constexpr uint16_t Key(Form form, OpCode code = OpCode::PassThrough) { return EvalKey(form, code); }

EvalInstr Instr(Form form, OpCode code, uint16_t cell, uint16_t step, uint16_t cell2 = 0) {
    return EvalInstr{Key(form, code), cell, cell2, step};
}

EvalInstr Instr(Form form, uint16_t cell = 0) { return Instr(form, OpCode::PassThrough, cell, 0); }

// Emits the postfix walk of the unfolded steps, with a leaf operand fused into its parent.
// The stack never holds more values than there are levels of steps.
class PostfixBuilder {
  public:
    PostfixBuilder(const ExprProgram& program, const std::vector<bool>& folded,
                   std::vector<EvalInstr>& out)
        : program_(program), out_(out), producer_(program.Cells.size(), kNone) {
        for (size_t k = 0; k < program.Steps.size(); ++k) {
            const ExprStep& step = program.Steps[k];
            if (!folded[k] && step.Code != OpCode::PassThrough) producer_[step.Result] = k;
        }
    }

    void Value(uint16_t cell) {
        if (!IsLeaf(cell)) return Node(program_.Steps[producer_[cell]], producer_[cell]);
        out_.push_back(Instr(Loading(Form::Set, Form::Push), cell));
    }

  private:
    static constexpr size_t kNone = ~size_t{0};

    bool IsLeaf(uint16_t cell) const { return producer_[cell] == kNone; }

    // The exponent when `cell` is a leaf raised to the power 2, 3 or 4, else 0.
    unsigned LeafPower(uint16_t cell) const {
        if (IsLeaf(cell)) return 0;
        const ExprStep& step = program_.Steps[producer_[cell]];
        return IsLeaf(step.Operand1) ? SmallExponent(step.Code) : 0;
    }

    // The form that loads a new value: `pushing` when the stack already holds one.
    Form Loading(Form first, Form pushing) { return live_++ == 0 ? first : pushing; }

    void Node(const ExprStep& step, size_t index) {
        const auto k = static_cast<uint16_t>(index);
        const bool unary = IsUnaryCode(step.Code);
        if (unary && IsLeaf(step.Operand1)) {
            out_.push_back(Instr(Loading(Form::C, Form::PC), step.Code, step.Operand1, k));
        } else if (unary) {
            Value(step.Operand1);
            out_.push_back(Instr(Form::Unary, step.Code, 0, k));
        } else if (IsLeaf(step.Operand1) && IsLeaf(step.Operand2)) {
            out_.push_back(
                Instr(Loading(Form::CD, Form::PCD), step.Code, step.Operand1, k, step.Operand2));
        } else if (IsLeaf(step.Operand2)) {
            Value(step.Operand1);
            out_.push_back(Instr(Form::TC, step.Code, step.Operand2, k));
        } else if (const unsigned exponent = LeafPower(step.Operand2); exponent != 0) {
            Value(step.Operand1);
            const uint16_t base = program_.Steps[producer_[step.Operand2]].Operand1;
            out_.push_back(Instr(Form::TK, step.Code, base, k, static_cast<uint16_t>(exponent)));
        } else if (IsLeaf(step.Operand1)) {
            Value(step.Operand2);
            out_.push_back(Instr(Form::CT, step.Code, step.Operand1, k));
        } else {
            Value(step.Operand1);
            Value(step.Operand2);
            out_.push_back(Instr(Form::ST, step.Code, 0, k));
            --live_;
        }
    }

    const ExprProgram& program_;
    std::vector<EvalInstr>& out_;
    std::vector<size_t> producer_;  // cell -> the unfolded step that computes it
    int live_ = 0;
};

}  // namespace

void ExprEvaluator::Load(const ExprProgram& program) {
    cells_ = program.Cells;
    std::vector<bool> constant(cells_.size(), false);
    for (size_t cell = kFirstOwnCell; cell < cells_.size(); ++cell) constant[cell] = true;
    for (const ExprStep& step : program.Steps) {
        if (step.Code != OpCode::PassThrough) constant[step.Result] = false;
    }
    std::vector<bool> folded(program.Steps.size(), false);
    for (size_t k = 0; k < program.Steps.size(); ++k) {
        const ExprStep& step = program.Steps[k];
        if (step.Code == OpCode::PassThrough || !constant[step.Operand1]) continue;
        if (!IsUnaryCode(step.Code) && !constant[step.Operand2]) continue;
        folded[k] = TryFold(step, static_cast<uint16_t>(k));
        constant[step.Result] = folded[k];
    }
    for (int v = 0; v < kVariableCount; ++v) {
        reads_[v] = std::any_of(program.Steps.begin(), program.Steps.end(), [v](const ExprStep& s) {
            return s.Operand1 == v || s.Operand2 == v;
        });
    }
    random_draws_ = std::any_of(program.Steps.begin(), program.Steps.end(),
                                [](const ExprStep& s) { return IsRandomCode(s.Code); });
    BuildStepProgram(program, folded);
    BuildFastProgram(program, folded);
    faults_ = {};
    currentStep_ = 0;
}

void ExprEvaluator::Unload() {
    cells_.clear();
    steps_.clear();
    fast_.clear();
}

// Runs the step on its constant operands with the same loop as at run time.
bool ExprEvaluator::TryFold(const ExprStep& step, uint16_t index) {
    if (IsRandomCode(step.Code)) return false;
    const bool unary = IsUnaryCode(step.Code);
    const EvalInstr program[3] = {
        Instr(Form::Set, OpCode::PassThrough, step.Operand1, index),
        Instr(unary ? Form::Unary : Form::TC, step.Code, unary ? 0 : step.Operand2, index),
        Instr(Form::End, OpCode::PassThrough, 0, index),
    };
    ClearFpTrouble();
    const long double value = Execute(program);
    const bool clean = stop_->Key == kEndKey && FpTrouble() == 0 && std::isfinite(value);
    ClearFpTrouble();
    faults_ = {};
    if (clean) cells_[step.Result] = value;
    return clean;
}

void ExprEvaluator::BuildStepProgram(const ExprProgram& program, const std::vector<bool>& folded) {
    steps_.clear();
    for (size_t k = 0; k < program.Steps.size(); ++k) {
        const ExprStep& step = program.Steps[k];
        if (folded[k] || step.Code == OpCode::PassThrough) continue;
        const auto index = static_cast<uint16_t>(k);
        const bool unary = IsUnaryCode(step.Code);
        steps_.push_back(Instr(Form::Set, OpCode::PassThrough, step.Operand1, index));
        steps_.push_back(
            Instr(unary ? Form::Unary : Form::TC, step.Code, unary ? 0 : step.Operand2, index));
        steps_.push_back(Instr(Form::Store, OpCode::PassThrough, step.Result, index));
    }
    const auto last = static_cast<uint16_t>(program.Steps.size() - 1);
    steps_.push_back(Instr(Form::Set, OpCode::PassThrough, program.ValueCell(), last));
    steps_.push_back(Instr(Form::End, OpCode::PassThrough, 0, last));
}

void ExprEvaluator::BuildFastProgram(const ExprProgram& program, const std::vector<bool>& folded) {
    fast_.clear();
    PostfixBuilder builder(program, folded, fast_);
    builder.Value(program.ValueCell());
    const auto last = static_cast<uint16_t>(program.Steps.size() - 1);
    fast_.push_back(Instr(Form::End, OpCode::PassThrough, 0, last));
}

// The compiled order, from clean flags: decides which fault flag is reported, and whether an
// overflow flag was raised by this formula rather than left over from earlier code.
long double ExprEvaluator::RunSteps() {
    faults_ = {};
    ClearFpTrouble();
    const long double value = Execute(steps_.data());
    if (stop_->Key != kEndKey) return 0;
    const unsigned trouble = FpTrouble();
    ClearFpTrouble();
    if (trouble == 0 || !std::isfinite(value)) return value;
    // A step overflowed or went invalid and a later one hid it, as 1/exp(1e5) gives 0.
    return (trouble & kFpInvalid) != 0 ? std::numeric_limits<long double>::quiet_NaN()
                                       : std::numeric_limits<long double>::infinity();
}

// One case per form and operation code; the operation itself comes from Apply.
#define VARN3D_BODY(code, a, b)                               \
    tos = Apply<OpCode::code>(a, b, faults_, random_);        \
    if (CanFault(OpCode::code) && faults_.Any()) [[unlikely]] \
        return Stop(p);                                       \
    break;
#define VARN3D_CASE(form, code, a, b)   \
    case Key(Form::form, OpCode::code): \
        VARN3D_BODY(code, a, b)
#define VARN3D_PUSHING_CASE(form, code, a, b) \
    case Key(Form::form, OpCode::code):       \
        stack[sp++] = tos;                    \
        VARN3D_BODY(code, a, b)
#define VARN3D_UNARY_CASES(code)                 \
    VARN3D_CASE(Unary, code, tos, 0)             \
    VARN3D_PUSHING_CASE(PC, code, c[p->Cell], 0) \
    VARN3D_CASE(C, code, c[p->Cell], 0)
#define VARN3D_BINARY_CASES(code)                           \
    VARN3D_CASE(TC, code, tos, c[p->Cell])                  \
    VARN3D_CASE(CT, code, c[p->Cell], tos)                  \
    VARN3D_CASE(ST, code, stack[--sp], tos)                 \
    VARN3D_PUSHING_CASE(PCD, code, c[p->Cell], c[p->Cell2]) \
    VARN3D_CASE(CD, code, c[p->Cell], c[p->Cell2])          \
    VARN3D_CASE(TK, code, tos, SmallPower(c[p->Cell], p->Cell2))

long double ExprEvaluator::Execute(const EvalInstr* p) {
    ExprCell* const c = cells_.data();
    ExprCell stack[kStackSize];
    int sp = 0;
    long double tos = 0;
    const auto Stop = [this](const EvalInstr* at) {
        stop_ = at;
        return 0.0L;
    };
    for (;; ++p) {
        switch (p->Key) {
            case Key(Form::Set):
                tos = c[p->Cell];
                break;
            case Key(Form::Push):
                stack[sp++] = tos;
                tos = c[p->Cell];
                break;
            case Key(Form::Store):
                c[p->Cell] = tos;
                break;
            case Key(Form::End):
                stop_ = p;
                return tos;
                VARN3D_UNARY_CODES(VARN3D_UNARY_CASES)
                VARN3D_BINARY_CODES(VARN3D_BINARY_CASES)
            default:
                __builtin_unreachable();  // Load builds only the keys above
        }
    }
}

#undef VARN3D_BODY
#undef VARN3D_CASE
#undef VARN3D_PUSHING_CASE
#undef VARN3D_UNARY_CASES
#undef VARN3D_BINARY_CASES

}  // namespace varn3d
