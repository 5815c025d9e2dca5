// Tokens are the runs between the operator characters; names and letters are matched
// as whole, trimmed tokens, so number literals and function names are never touched.
#include "computed/calculations.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "expr/compile_message.h"
#include "expr/texpress.h"

namespace varn3d {
namespace {

// Every character listed ends a token, so digits, letters, dots and spaces stay inside tokens;
// "2e-3" splits into "2e" and "3", and neither is a one-letter token.
constexpr std::string_view kOperators = "()*+,-/^";

struct Token {
    size_t Begin = 0, End = 0;  // the trimmed token within the text
};

// The loop runs one past the end so the last run is flushed; "a + bc" gives the tokens [0,1) and
// [4,6), and the empty runs between adjacent operators, as in "*(", are dropped.
std::vector<Token> Tokens(std::string_view text) {
    std::vector<Token> tokens;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && kOperators.find(text[i]) == std::string_view::npos) continue;
        size_t b = start, e = i;
        while (b < e && text[b] == ' ') ++b;
        while (e > b && text[e - 1] == ' ') --e;
        if (e > b) tokens.push_back({b, e});
        start = i + 1;
    }
    return tokens;
}

std::string_view TrimSpaces(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// At most `limit` bytes, never ending inside a UTF-8 character.
std::string_view CutUtf8(std::string_view text, size_t limit) {
    if (text.size() <= limit) return text;
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

// Only rows before `row` are searched, the first with that trimmed name wins when names repeat,
// and 0 means no object.
int RowNamed(const ObjectTable& table, int row, std::string_view name) {
    for (int r = kFirstObjectRow; r < row && r <= table.LastRow; ++r) {
        const TmyObject& o = table[r];
        if (o.Alive() && !o.Tag.empty() && TrimSpaces(o.Tag) == name) return r;
    }
    return 0;
}

}  // namespace

LetterFormula NamesToLetters(const ObjectTable& table, int row, std::string_view text) {
    // Trimming before the cut keeps leading spaces from using up the limit; trimming after it
    // removes spaces the cut left at the end.
    const std::string_view formula = TrimSpaces(CutUtf8(TrimSpaces(text), kMaxFormulaBytes));
    LetterFormula result;
    std::string out;
    size_t copied = 0;
    for (const Token& t : Tokens(formula)) {
        const int r = RowNamed(table, row, formula.substr(t.Begin, t.End - t.Begin));
        // Numbers, function names and unknown words are not replaced here; they are copied later
        // with the text around them.
        if (!r) continue;
        auto at = std::find(result.Rows.begin(), result.Rows.end(), r);
        if (at == result.Rows.end()) {
            // A tenth distinct object stops the conversion, and Letters keeps the cut, trimmed
            // formula unchanged.
            if (int(result.Rows.size()) == kMaxFormulaObjects) {
                result.TooManyObjects = true;
                result.Rows.clear();
                result.Letters = std::string(formula);
                return result;
            }
            result.Rows.push_back(r);
            at = result.Rows.end() - 1;
        }
        // The text since the last replaced token is copied, then the object's letter by its index
        // in Rows: with "Len + 2*Len" and Len in row 7, this gives "a + 2*a" and Rows {7}.
        out += formula.substr(copied, t.Begin - copied);
        out += char('a' + (at - result.Rows.begin()));
        copied = t.End;
    }
    out += formula.substr(copied);
    result.Letters = out;
    return result;
}

std::string LettersToNames(const ObjectTable& table, int row, std::string_view letters) {
    std::string out;
    size_t copied = 0;
    const TmyObject& o = table[row];
    for (const Token& t : Tokens(letters)) {
        // Only a one-character token from a to i whose slot holds an earlier row is replaced;
        // anything else stays as written.
        if (t.End - t.Begin != 1) continue;
        const char c = letters[t.Begin];
        if (c < 'a' || c >= 'a' + kMaxFormulaObjects) continue;
        const int parent = o.Parents[size_t(c - 'a')];
        if (parent <= 0 || parent >= row) continue;
        out += letters.substr(copied, t.Begin - copied);
        out += TrimSpaces(table[parent].Tag);
        copied = t.End;
    }
    out += letters.substr(copied);
    return out;
}

CalculationResult EvaluateLetters(std::string_view letters, const std::vector<double>& values) {
    CalculationResult result;
    TExpress express;
    express.SetExpression(letters);
    result.Compiled = !express.CompileFailed();
    // On a compile failure, Value stays 0 and Success false.
    if (!result.Compiled) {
        result.CompileMessage = CompileErrorMessage(Language::English, letters);
        return result;
    }
    ParameterValues parameters{};
    // Values beyond the parameter array are ignored, and letters without a value stay 0.
    for (size_t i = 0; i < parameters.size() && i < values.size(); ++i) parameters[i] = values[i];
    express.SetParameters(parameters);
    const long double value = express.Evaluate(0, 0, 0);
    result.DivisionFault = express.DivisionFault();
    result.DomainFault = express.DomainFault();
    result.Value = double(value);
    // The float bound matters because ComputeCalculation stores the value in the float Size.
    result.Success = !result.DivisionFault && !result.DomainFault && std::isfinite(result.Value) &&
                     std::abs(result.Value) <= std::numeric_limits<float>::max();
    return result;
}

void ComputeCalculation(ObjectTable& table, int row) {
    TmyObject& o = table[row];
    std::vector<double> values(kMaxFormulaObjects, 0.0);
    for (int slot = 0; slot < kMaxFormulaObjects; ++slot) {
        const int p = o.Parents[size_t(slot)];
        if (p <= 0) continue;
        // A parent later than this row, dead or undefined makes this row undefined at once; Return
        // and Shadow are copied only from an earlier calculation, so a division or domain fault is
        // passed down a chain of calculations.
        if (p >= row || !table[p].Alive() || table[p].Undefined) {
            const bool valueObject = p < row && table[p].Kind == Kind::Calculation;
            o.Return = valueObject && table[p].Return;
            o.Shadow = valueObject && table[p].Shadow;
            o.Undefined = true;
            return;
        }
        values[size_t(slot)] = table[p].Size;
    }
    const CalculationResult r = EvaluateLetters(o.Strs[1], values);
    o.Return = r.DivisionFault;
    o.Shadow = r.DomainFault;
    o.Undefined = !r.Success;
    // On failure Size keeps its previous value, and only Undefined marks it as stale.
    if (r.Success) o.Size = float(r.Value);
}

}  // namespace varn3d
