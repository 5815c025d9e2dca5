// varn3d-cli: inspection, conversion, formula evaluation and headless rendering of
// documents, sharing every code path with the window.
#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/convert_command.h"
#include "cli/dump_command.h"
#include "cli/eval_command.h"
#include "cli/mesh_command.h"
#include "cli/play_command.h"
#include "cli/render_command.h"

namespace varn3d::cli {
namespace {

// Subcommands are added here as the features behind them arrive.
const std::array kCommands{&kDumpCommand,   &kConvertCommand, &kEvalCommand,
                           &kRenderCommand, &kMeshCommand,    &kPlayCommand};

// Built from kCommands, so each registered command's usage and summary appear in registry order
// with no separate list to keep in step.
std::string Usage() {
    std::string text =
        "Usage: varn3d-cli COMMAND [ARGUMENTS]\n"
        "       varn3d-cli COMMAND --help\n"
        "\n"
        "Commands:\n";
    for (const Command* c : kCommands) {
        text += "  " + std::string(c->Usage) + "\n      " + std::string(c->Summary) + "\n";
    }
    text +=
        "  --help       show this text\n"
        "  --version    show the program version\n"
        "\n"
        "Pages are numbered from 1.\n"
        "Exit status: 0 success, 1 usage error, 2 unreadable or invalid input (a file that\n"
        "cannot be read or written, a page that does not exist, a formula that does not\n"
        "compile).\n";
    return text;
}

// args excludes the program name. With no arguments the usage goes to stderr with status 1; an
// explicit --help sends it to stdout with status 0.
int Main(const std::vector<std::string_view>& args) {
    if (args.empty()) {
        std::fputs(Usage().c_str(), stderr);
        return 1;
    }
    const std::string_view name = args[0];
    if (name == "--help" || name == "-h") {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    if (name == "--version") {
        std::printf("Varn3D %s\n", VARN3D_VERSION);
        return 0;
    }
    for (const Command* c : kCommands) {
        if (c->Name != name) continue;
        // Per-command help only when --help is the sole argument. "eval x --help" hands both words
        // to eval, so a formula or file literally named --help stays usable in a longer command
        // line.
        if (args.size() == 2 && args[1] == "--help") {
            // Usage and Summary are printed with %.*s and explicit lengths because they are
            // string_views, which need not end in a null byte.
            std::printf("usage: varn3d-cli %.*s\n  %.*s\n", int(c->Usage.size()), c->Usage.data(),
                        int(c->Summary.size()), c->Summary.data());
            return 0;
        }
        // The command sees only what follows its name, so each Run indexes its own arguments from
        // 0.
        return c->Run(CommandArgs(args).subspan(1));
    }
    // An unknown name falls through every entry; the error and the full usage go to stderr with
    // status 1.
    std::fprintf(stderr, "varn3d-cli: unknown command '%.*s'\n\n%s", int(name.size()), name.data(),
                 Usage().c_str());
    return 1;
}

}  // namespace
}  // namespace varn3d::cli

int main(int argc, char** argv) {
    // argv + 1 drops the program name; the views point into argv, which lives for the whole run.
    return varn3d::cli::Main(std::vector<std::string_view>(argv + 1, argv + argc));
}
