// varn3d-cli: inspection, conversion, formula evaluation and headless rendering of
// documents, sharing every code path with the window.
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "Usage: varn3d-cli COMMAND [ARGUMENTS]\n"
    "\n"
    "Commands:\n"
    "  --help       show this text\n"
    "  --version    show the program version\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return 1;
    }
    const std::string_view command = argv[1];
    if (command == "--help" || command == "-h") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (command == "--version") {
        std::printf("Varn3D %s\n", VARN3D_VERSION);
        return 0;
    }
    std::fprintf(stderr, "varn3d-cli: unknown command '%s'\n\n%s", argv[1], kUsage);
    return 1;
}
