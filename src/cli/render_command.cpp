// varn3d-cli render FILE -o OUT.png [--page N] [--size WxH]: an EGL surfaceless context
// on Mesa, no X server, and the window's renderer.
#include "cli/render_command.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/arguments.h"

#ifndef VARN3D_NO_RENDER
#include <QFileInfo>
#include <QGuiApplication>

#include "cli/open_document.h"
#include "computed/kind_routines.h"
#include "render/offscreen.h"
#endif

namespace varn3d::cli {
namespace {

constexpr int kLargestSide = 8192;

struct RenderOptions {
    PageToFile Files;
    int Width = 800, Height = 600;
};

std::optional<int> ParseInt(std::string_view text, int low, int high) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

void ParseSize(std::string_view text, RenderOptions& options, std::string& why) {
    const size_t x = text.find('x');
    const auto w = ParseInt(text.substr(0, x), 1, kLargestSide);
    const auto h =
        x == std::string_view::npos ? std::nullopt : ParseInt(text.substr(x + 1), 1, kLargestSide);
    if (!w || !h) {
        why = "--size " + std::string(text) + ": give WIDTHxHEIGHT, each from 1 to " +
              std::to_string(kLargestSide);
        return;
    }
    options.Width = *w;
    options.Height = *h;
}

std::optional<RenderOptions> ParseArgs(CommandArgs args, std::string& why) {
    RenderOptions options;
    const auto size = [&options](CommandArgs a, size_t& i, std::string& problem) {
        if (a[i] != "--size" || i + 1 >= a.size()) return false;
        ParseSize(a[++i], options, problem);
        return true;
    };
    const std::optional<PageToFile> files = ParsePageToFile(args, "render", size, why);
    if (!files) return std::nullopt;
    options.Files = *files;
    return options;
}

#ifndef VARN3D_NO_RENDER
// Qt's own chatter (a missing runtime folder, font notes) is not the command's to print.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) std::fprintf(stderr, "varn3d-cli: %s\n", qPrintable(message));
}

// A picture that cannot be read is said on stderr; the page is drawn without it.
class StderrMessenger : public Messenger {
  public:
    void Show(MessageId message) override {
        std::fprintf(stderr, "varn3d-cli: %s\n",
                     PickText(Language::English, MessageText(message)).c_str());
    }
};

int Render(const RenderOptions& options) {
    // Fonts for labels need a GUI application; the offscreen platform needs no display,
    // whatever QT_QPA_PLATFORM says.
    qInstallMessageHandler(QuietQt);
    int argc = 3;
    char name[] = "varn3d-cli", platform[] = "-platform", offscreen[] = "offscreen";
    char* argv[] = {name, platform, offscreen, nullptr};
    QGuiApplication app(argc, argv);
    Document document;
    if (!OpenDocumentPage(options.Files.Input, options.Files.Page, document)) return 2;
    StderrMessenger messages;
    const std::string folder =
        QFileInfo(QString::fromStdString(options.Files.Input)).absolutePath().toStdString();
    const OffscreenImage image =
        RenderOffscreen(document.Table, &StandardKindRoutines(), options.Width, options.Height,
                        {folder, &messages});
    if (image.Image.isNull()) {
        std::fprintf(stderr, "varn3d-cli: cannot render: %s\n", image.Error.c_str());
        return 2;
    }
    if (!image.Image.save(QString::fromStdString(options.Files.Output), "PNG")) {
        std::fprintf(stderr, "varn3d-cli: cannot write %s\n", options.Files.Output.c_str());
        return 2;
    }
    return 0;
}
#else
int Render(const RenderOptions&) {
    std::fputs("varn3d-cli: this build has no renderer\n", stderr);
    return 2;
}
#endif

int RunRender(CommandArgs args) {
    std::string why;
    const std::optional<RenderOptions> options = ParseArgs(args, why);
    return options ? Render(*options) : UsageError(kRenderCommand, why);
}

}  // namespace

const Command kRenderCommand{"render", "render FILE -o OUT.png [--page N] [--size WxH]",
                             "draw a page headless into a PNG picture", RunRender};

}  // namespace varn3d::cli
