// The postfix walk over a batch of samples: each instruction runs over the whole batch, so
// its dispatch is paid once per batch instead of once per sample.
//
// A sample that faults goes on with the value 0 and is marked; marked samples, and the whole
// batch when the floating-point unit reports trouble, are evaluated again one by one, so
// every value and flag is exactly what Run gives.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "expr/evaluator.h"
#include "expr/operation_lists.h"

namespace varn3d {
namespace {

constexpr uint16_t Key(Form form, OpCode code = OpCode::PassThrough) { return EvalKey(form, code); }

// An operand cell over the batch: a running variable steps through its values, every other
// cell stays.
// An extended value is finite unless its exponent bits are all ones; read as an integer,
// which is much faster than comparing on the x87 stack.
bool FiniteExtended(const long double& v) {
    uint16_t signAndExponent;
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&v) + 8, 2);
    return (signAndExponent & 0x7FFF) != 0x7FFF;
}

struct Column {
    const long double* At;
    size_t Stride;
    long double operator[](size_t i) const { return At[i * Stride]; }
};

}  // namespace

// An operation whose operands are the same for every sample is computed once, and the
// top of the stack then holds that one value for the whole batch.
#define VARN3D_LOOP(code, a, b, uniform)                                \
    {                                                                   \
        const size_t m = (uniform) ? 1 : n;                             \
        for (size_t i = 0; i < m; ++i) {                                \
            top[i] = Apply<OpCode::code>(a, b, faults_, random_);       \
            if (CanFault(OpCode::code) && faults_.Any()) [[unlikely]] { \
                std::fill_n(bad + i, m == 1 ? n : 1, uint8_t{1});       \
                faults_ = {};                                           \
            }                                                           \
        }                                                               \
        topUniform = m == 1;                                            \
    }                                                                   \
    break;
#define VARN3D_CASE(form, code, a, b, uniform) \
    case Key(Form::form, OpCode::code):        \
        VARN3D_LOOP(code, a, b, uniform)
#define VARN3D_PUSHING_CASE(form, code, a, b, uniform) \
    case Key(Form::form, OpCode::code):                \
        push();                                        \
        VARN3D_LOOP(code, a, b, uniform)
#define VARN3D_UNARY_CASES(code)                            \
    VARN3D_CASE(Unary, code, t[i], 0, !t.Stride)            \
    VARN3D_PUSHING_CASE(PC, code, cell[i], 0, !cell.Stride) \
    VARN3D_CASE(C, code, cell[i], 0, !cell.Stride)
#define VARN3D_BINARY_CASES(code)                                                        \
    VARN3D_CASE(TC, code, t[i], cell[i], !t.Stride && !cell.Stride)                      \
    VARN3D_CASE(CT, code, cell[i], t[i], !t.Stride && !cell.Stride)                      \
    case Key(Form::ST, OpCode::code): {                                                  \
        --sp;                                                                            \
        const Column below{stack + kBatchSize * sp, stackUniform[sp] ? 0u : 1u};         \
        VARN3D_LOOP(code, below[i], t[i], !below.Stride && !t.Stride)                    \
    }                                                                                    \
        VARN3D_PUSHING_CASE(PCD, code, cell[i], cell2[i], !cell.Stride && !cell2.Stride) \
        VARN3D_CASE(CD, code, cell[i], cell2[i], !cell.Stride && !cell2.Stride)          \
        VARN3D_CASE(TK, code, t[i], SmallPower(cell[i], p->Cell2), !t.Stride && !cell.Stride)

void ExprEvaluator::ExecuteBatch(const std::array<const long double*, 3>& runs, size_t n,
                                 long double* const top, uint8_t* bad) {
    const ExprCell* const c = cells_.data();
    const auto column = [&](uint16_t k) {
        if (k < kVariableCount && runs[k]) return Column{runs[k], 1};
        return Column{&c[k], 0};
    };
    long double* const stack = batchStack_.data();
    bool topUniform = true;
    bool stackUniform[kStackSize];
    int sp = 0;
    const auto push = [&] {
        std::copy_n(top, topUniform ? 1 : n, stack + kBatchSize * sp);
        stackUniform[sp++] = topUniform;
    };
    for (const EvalInstr* p = fast_.data();; ++p) {
        const Column cell = column(p->Cell);
        const Column cell2 = column(p->Cell2 < cells_.size() ? p->Cell2 : 0);
        // A loop that writes the top reads a uniform top from this copy.
        const long double topValue = top[0];
        const Column t = topUniform ? Column{&topValue, 0} : Column{top, 1};
        switch (p->Key) {
            case Key(Form::Set):
                std::copy_n(cell.At, cell.Stride ? n : 1, top);
                topUniform = !cell.Stride;
                break;
            case Key(Form::Push):
                push();
                std::copy_n(cell.At, cell.Stride ? n : 1, top);
                topUniform = !cell.Stride;
                break;
            case Key(Form::End):
                if (topUniform) std::fill_n(top, n, top[0]);
                return;
                VARN3D_UNARY_CODES(VARN3D_UNARY_CASES)
                VARN3D_BINARY_CODES(VARN3D_BINARY_CASES)
            default:
                __builtin_unreachable();  // the fast list holds only the keys above
        }
    }
}

#undef VARN3D_LOOP
#undef VARN3D_CASE
#undef VARN3D_PUSHING_CASE
#undef VARN3D_UNARY_CASES
#undef VARN3D_BINARY_CASES

void ExprEvaluator::RunBatch(const std::array<const long double*, 3>& runs,
                             const std::array<long double, 3>& fixed, size_t count,
                             long double* out, uint8_t* valid) {
    const auto variables = [&](size_t i) {
        std::array<long double, 3> v = fixed;
        for (size_t k = 0; k < 3; ++k) {
            if (runs[k]) v[k] = runs[k][i];
        }
        return v;
    };
    const auto one = [&](size_t i) {
        const auto v = variables(i);
        out[i] = Run(v[0], v[1], v[2]);
        valid[i] = !faults_.Any() && std::isfinite(out[i]);
    };
    if (random_draws_ || count > kBatchSize) {
        for (size_t i = 0; i < count; ++i) one(i);
        return;
    }
    if (batchStack_.empty()) batchStack_.resize(kBatchSize * kStackSize);
    for (size_t k = 0; k < 3; ++k) cells_[k] = fixed[k];
    uint8_t bad[kBatchSize] = {};
    faults_ = {};
    ClearFpTrouble();
    ExecuteBatch(runs, count, out, bad);
    const bool trouble = FpTrouble() != 0;
    for (size_t i = 0; i < count; ++i) valid[i] = FiniteExtended(out[i]);
    for (size_t i = 0; i < count; ++i) {
        if (bad[i] || trouble) one(i);
    }
    faults_ = {};
}

}  // namespace varn3d
