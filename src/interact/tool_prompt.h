// The hint shown while a tool runs: the kind being built and what to pick next, in the
// interface language, from the prompt table res/prompts.tsv.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "document/language.h"
#include "document/object.h"

namespace varn3d {

struct PromptTable {
    std::map<std::string, TextTriple, std::less<>> Texts;
    std::vector<std::string> Errors;  // one description per malformed line
};

// Parses "key, simplified, traditional, English" lines after a header; fields are kept
// exactly as written.
PromptTable ParsePromptTable(std::string_view text);

const PromptTable& EmbeddedPromptTable();

// " " + kind name + ": " + the step's prompt + "...", for the object being built at
// `step` (0 = nothing picked yet) after a first pick of kind `firstKind`. Empty when no
// tool builds the object.
std::string ToolPrompt(Language language, const TmyObject& object, int step, int firstKind);

// The prompt keys the tool rows name that the embedded table lacks.
std::vector<std::string> MissingPromptKeys();

}  // namespace varn3d
