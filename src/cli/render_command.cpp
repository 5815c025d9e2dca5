// varn3d-cli render FILE -o OUT.png [--page N] [--size WxH]: an EGL surfaceless context
// on Mesa, no X server, and the window's renderer.
#include "cli/render_command.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/arguments.h"

#ifndef VARN3D_NO_RENDER
#include <QGuiApplication>

#include "cli/open_document.h"
#include "computed/kind_routines.h"
#include "render/offscreen.h"
#endif

namespace varn3d::cli {
namespace {

constexpr int kLargestSide = 8192;

struct RenderOptions {
    std::string Input, Output;
    int Page = 0;  // 1-based; 0 = the page the document opens on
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

bool ParseSize(std::string_view text, RenderOptions& options, std::string& why) {
    const size_t x = text.find('x');
    const auto w = ParseInt(text.substr(0, x), 1, kLargestSide);
    const auto h =
        x == std::string_view::npos ? std::nullopt : ParseInt(text.substr(x + 1), 1, kLargestSide);
    if (!w || !h) {
        why = "--size " + std::string(text) + ": give WIDTHxHEIGHT, each from 1 to " +
              std::to_string(kLargestSide);
        return false;
    }
    options.Width = *w;
    options.Height = *h;
    return true;
}

std::optional<RenderOptions> ParseArgs(CommandArgs args, std::string& why) {
    RenderOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "-o" && hasValue) {
            options.Output = std::string(args[++i]);
        } else if (a == "--page" && hasValue) {
            const std::optional<int> page = PageNumber(args[++i], why);
            if (!page) return std::nullopt;
            options.Page = *page;
        } else if (a == "--size" && hasValue) {
            if (!ParseSize(args[++i], options, why)) return std::nullopt;
        } else if (options.Input.empty() && !a.starts_with("-")) {
            options.Input = std::string(a);
        } else {
            why = "unexpected argument '" + std::string(a) + "'";
            return std::nullopt;
        }
    }
    if (options.Input.empty()) why = "no FILE to render";
    if (options.Output.empty()) why = "no -o OUT to write";
    if (!why.empty()) return std::nullopt;
    return options;
}

#ifndef VARN3D_NO_RENDER
// Qt's own chatter (a missing runtime folder, font notes) is not the command's to print.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) std::fprintf(stderr, "varn3d-cli: %s\n", qPrintable(message));
}

int Render(const RenderOptions& options) {
    // Fonts for labels need a GUI application; the offscreen platform needs no display,
    // whatever QT_QPA_PLATFORM says.
    qInstallMessageHandler(QuietQt);
    int argc = 3;
    char name[] = "varn3d-cli", platform[] = "-platform", offscreen[] = "offscreen";
    char* argv[] = {name, platform, offscreen, nullptr};
    QGuiApplication app(argc, argv);
    Document document;
    if (!OpenDocument(options.Input, document, Repairs::Accept)) return 2;
    if (options.Page > 0 && !ShowPage(document, options.Page - 1)) {
        std::fprintf(stderr, "varn3d-cli: the document has no page %d\n", options.Page);
        return 2;
    }
    const OffscreenImage image =
        RenderOffscreen(document.Table, &StandardKindRoutines(), options.Width, options.Height);
    if (image.Image.isNull()) {
        std::fprintf(stderr, "varn3d-cli: cannot render: %s\n", image.Error.c_str());
        return 2;
    }
    if (!image.Image.save(QString::fromStdString(options.Output), "PNG")) {
        std::fprintf(stderr, "varn3d-cli: cannot write %s\n", options.Output.c_str());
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
