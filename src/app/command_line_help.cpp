// The usage text, built from the option letters the parser reads.
#include "app/command_line_help.h"

#include "app/launch_options.h"
#include "io/recovery_file.h"

namespace varn3d {
namespace {

// One line "  <letter>  <meaning>" for each option letter whose EmbeddedOnly equals the flag:
// false lists the general letters, true lists those printed after "With c, also:".
std::string LetterLines(bool embeddedOnly) {
    std::string lines;
    for (const OptionLetter& l : OptionLetters()) {
        if (l.EmbeddedOnly == embeddedOnly) {
            lines += std::string("  ") + l.Letter + "  " + l.Meaning + "\n";
        }
    }
    return lines;
}

}  // namespace

std::string HelpText() {
    return "Usage: varn3d [DOCUMENT[||LETTERS]]\n"
           "       varn3d --help | --version\n"
           "\n"
           "Varn3D, a dynamic solid-geometry sketchpad. Opens DOCUMENT (a .sgf file) in its\n"
           "window, or an empty document without one.\n"
           "\n"
           "The document path may be followed by \"||\" and option letters; quote the whole\n"
           "argument so that the shell keeps the bars:\n" +
           LetterLines(false) + "With c, also:\n" + LetterLines(true) +
           "\n"
           "  --help     show this help and exit\n"
           "  --version  show the version and exit\n"
           "\n"
           "Example: varn3d \"lesson.sgf||cr\"\n"
           "The window needs a display (X11 or Wayland); without one run it under xvfb-run,\n"
           "or draw documents with varn3d-cli.\n"
           "\n" +
           RecoveryFolderLine(Language::English) + "\n";
}

// VARN3D_VERSION must be defined as a string literal when this file is built.
std::string VersionText() { return std::string("varn3d ") + VARN3D_VERSION + "\n"; }

// The first matching argument decides, whatever stands before it: {"lesson.sgf", "--version",
// "--help"} gives the version text. "-h" counts as --help; with neither present the window starts.
std::optional<std::string> CommandLineAnswer(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") return HelpText();
        if (arg == "--version") return VersionText();
    }
    return std::nullopt;
}

}  // namespace varn3d
