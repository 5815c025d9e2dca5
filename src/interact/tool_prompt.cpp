// Reading the prompt table and composing tool hints.
#include "interact/tool_prompt.h"

#include <algorithm>

#include "document/embedded_resource.h"
#include "document/text_tables.h"
#include "document/tsv_lines.h"
#include "interact/tool_table.h"

namespace varn3d {
namespace {

// The first line must equal this header exactly, tabs included. A mismatch is recorded as an
// error, but the remaining lines are still parsed.
constexpr std::string_view kHeader = "key\tsimplified\ttraditional\tenglish";
constexpr size_t kColumns = 4;

// Returns the text for `key` in `language`. A null key or one absent from the embedded table gives
// a reference to a static empty string, so a missing piece simply drops out of the hint.
const std::string& Piece(Language language, const char* key) {
    static const std::string empty;
    if (key == nullptr) return empty;
    const auto& texts = EmbeddedPromptTable().Texts;
    const auto found = texts.find(std::string_view(key));
    return found == texts.end() ? empty : PickText(language, found->second);
}

// Returns the first piece whose key is set and whose First mask admits the kind of the first pick,
// falling back to Otherwise, which may itself be null. Example: after a first pick of a line, a
// piece {kLines, "perp.2.line"} is chosen.
const char* ChosenPiece(const StepPrompt& prompt, int firstKind) {
    for (const PromptPiece& piece : prompt.Pieces) {
        if (piece.Key != nullptr && InMask(piece.First, firstKind)) return piece.Key;
    }
    return prompt.Otherwise;
}

}  // namespace

PromptTable ParsePromptTable(std::string_view text) {
    PromptTable table;
    if (NextLine(text) != kHeader) table.Errors.push_back("prompts.tsv:1: bad header");
    // Numbering starts at 2 because the header line was already consumed above. Blank lines are
    // skipped but still counted, so error positions match the file.
    for (int lineNumber = 2; !text.empty(); ++lineNumber) {
        const std::string_view line = NextLine(text);
        if (line.empty()) continue;
        const auto fields = SplitTabs(line);
        const std::string where = "prompts.tsv:" + std::to_string(lineNumber) + ": ";
        if (fields.size() != kColumns || fields[0].empty()) {
            table.Errors.push_back(where + "expected a key and three texts");
            continue;
        }
        const TextTriple texts{std::string(fields[1]), std::string(fields[2]),
                               std::string(fields[3])};
        // emplace never overwrites, so on a duplicate key the first line's texts are kept and the
        // later line is only reported.
        if (!table.Texts.emplace(std::string(fields[0]), texts).second) {
            table.Errors.push_back(where + "duplicate key");
        }
    }
    return table;
}

const PromptTable& EmbeddedPromptTable() {
    // Parsed once on first use. Parse errors stay in Errors and are not reported here.
    static const PromptTable table = ParsePromptTable(EmbeddedResource("prompts.tsv"));
    return table;
}

std::string ToolPrompt(Language language, const TmyObject& object, int step, int firstKind) {
    const ToolRule* rule = FindToolRule(object);
    const StepRule* stepRule = rule ? StepAt(*rule, step) : nullptr;
    // StepAt reuses the last step for picks past the step rows only when MaxPicks is set. So
    // vertex tools keep a prompt, while a tool with no steps (the text) gets an empty string.
    if (stepRule == nullptr) return {};
    const StepPrompt& prompt = stepRule->Prompt;
    return " " + KindName(language, object.Kind, object.SubKind) + ": " +
           Piece(language, prompt.Head) + Piece(language, ChosenPiece(prompt, firstKind)) +
           Piece(language, prompt.Tail) + "...";
}

// Checks every head, piece, otherwise and tail key of every step, skipping null keys. A key that
// is absent and used by several steps is listed once per use.
std::vector<std::string> MissingPromptKeys() {
    std::vector<std::string> missing;
    const auto& texts = EmbeddedPromptTable().Texts;
    auto check = [&](const char* key) {
        if (key != nullptr && !texts.contains(std::string_view(key))) missing.push_back(key);
    };
    for (const ToolRule& rule : ToolRules()) {
        for (const StepRule& step : rule.Steps) {
            check(step.Prompt.Head);
            for (const PromptPiece& piece : step.Prompt.Pieces) check(piece.Key);
            check(step.Prompt.Otherwise);
            check(step.Prompt.Tail);
        }
    }
    return missing;
}

}  // namespace varn3d
