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
#include "cli/render_command.h"

namespace varn3d::cli {
namespace {

// Subcommands are added here as the features behind them arrive.
constexpr std::array kCommands{
    Command{"dump", "dump FILE [--page N]  print the object table of each page as JSON", RunDump},
    Command{"convert", "convert IN OUT  read a document and write it in the current format",
            RunConvert},
    Command{"eval", "eval FORMULA [x=V ... i=V]  compile a formula and evaluate it once", RunEval},
    Command{"render", "render FILE -o OUT.png [--page N] [--size WxH]  draw a page headless",
            RunRender},
    Command{"mesh",
            "mesh FILE -o OUT.stl|OUT.obj [--page N] [--binary]  write the visible solids as a "
            "closed triangle mesh",
            RunMesh},
};

std::string Usage() {
    std::string text =
        "Usage: varn3d-cli COMMAND [ARGUMENTS]\n"
        "\n"
        "Commands:\n";
    for (const Command& c : kCommands) text += "  " + std::string(c.Synopsis) + "\n";
    text +=
        "  --help       show this text\n"
        "  --version    show the program version\n"
        "\n"
        "Exit status: 0 success, 1 usage error, 2 unreadable or invalid input.\n";
    return text;
}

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
    for (const Command& c : kCommands) {
        if (c.Name == name) return c.Run(CommandArgs(args).subspan(1));
    }
    std::fprintf(stderr, "varn3d-cli: unknown command '%.*s'\n\n%s", int(name.size()), name.data(),
                 Usage().c_str());
    return 1;
}

}  // namespace
}  // namespace varn3d::cli

int main(int argc, char** argv) {
    return varn3d::cli::Main(std::vector<std::string_view>(argv + 1, argv + argc));
}
