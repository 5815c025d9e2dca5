// varn3d-cli convert: reads a document of any version and writes it in the current
// format; a document that could only be read in part is not written.
#include "cli/convert_command.h"

#include <cstdio>
#include <string>

#include "cli/arguments.h"
#include "document/reserved_rows.h"
#include "io/document_file.h"

namespace varn3d::cli {
namespace {

void Report(const std::vector<FileProblem>& problems) {
    for (const FileProblem& problem : problems) {
        std::fprintf(stderr, "varn3d-cli: %s\n", ProblemText(problem, Language::English).c_str());
    }
}

int RunConvert(CommandArgs args) {
    if (args.size() != 2) return UsageError(kConvertCommand, "convert takes IN and OUT");
    for (const std::string_view a : args) {
        if (a.starts_with("-")) {
            return UsageError(kConvertCommand, "unexpected option '" + std::string(a) + "'");
        }
    }
    Document document;
    const FileOutcome loaded =
        LoadDocument(document, std::string(args[0]), FactoryDefaults(), false);
    Report(loaded.Problems);
    if (!loaded.Done || !loaded.Problems.empty()) return 2;
    const FileOutcome saved = SaveDocument(document, std::string(args[1]));
    Report(saved.Problems);
    return saved.Done ? 0 : 2;
}

}  // namespace

const Command kConvertCommand{"convert", "convert IN OUT",
                              "read a document and write it in the current format", RunConvert};

}  // namespace varn3d::cli
