// varn3d-cli render FILE -o OUT [--page N] [--size WxH] [--quality Q] [--bits B]
// [--colors C]: an EGL surfaceless context on Mesa, no X server, and the window's renderer;
// the format follows OUT's extension.
#include "cli/render_command.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/arguments.h"
#include "picture/bmp_encoder.h"
#include "picture/export_format.h"

#ifndef VARN3D_NO_RENDER
#include <QFileInfo>
#include <QGuiApplication>

#include "cli/open_document.h"
#include "computed/kind_routines.h"
#include "io/file_access.h"
#include "render/offscreen.h"
#include "render/picture_encoding.h"
#endif

namespace varn3d::cli {
namespace {

// Upper bound for both width and height in --size.
constexpr int kLargestSide = 8192;

struct RenderOptions {
    PageToFile Files;
    int Width = 800, Height = 600;
    PictureOptions Picture;
};

// The whole text must be an integer within [low, high], both inclusive; trailing characters or a
// value outside the range give nullopt.
std::optional<int> ParseInt(std::string_view text, int low, int high) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// "1024x768" gives 1024 by 768. With no 'x', substr(0, npos) is the whole text and h is nullopt,
// so "1024" fails. A zero or a side above kLargestSide fails too. On failure Width and Height keep
// their defaults.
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

// A number option in [low, high] that `fits` accepts, else `why` names the choices.
bool NumberOption(std::string_view value, int low, int high, bool (*fits)(int), int& into,
                  std::string_view name, std::string_view choices, std::string& why) {
    const auto number = ParseInt(value, low, high);
    if (number && fits(*number)) {
        into = *number;
    } else {
        why = std::string(name) + " " + std::string(value) + ": give " + std::string(choices);
    }
    return true;
}

// The check for --quality, whose range alone decides validity.
bool Any(int) { return true; }

std::optional<RenderOptions> ParseArgs(CommandArgs args, std::string& why) {
    RenderOptions options;
    PictureOptions& p = options.Picture;
    // The hook for ParsePageToFile. It returns false without consuming when the option has no
    // value after it, or is not one of its four. Each option it knows consumes exactly one
    // following value.
    const auto own = [&](CommandArgs a, size_t& i, std::string& problem) {
        if (i + 1 >= a.size()) return false;
        const std::string_view name = a[i];
        if (name == "--size") {
            ParseSize(a[++i], options, problem);
            return true;
        }
        if (name == "--quality") {
            // JPEG quality, BMP bits and GIF colours are all stored in PictureOptions; the format
            // chosen later decides which of them the encoder reads.
            return NumberOption(a[++i], kLeastJpegQuality, kMostJpegQuality, Any, p.JpegQuality,
                                name, "a quality from 60 to 100", problem);
        }
        if (name == "--bits") {
            return NumberOption(a[++i], 1, 24, IsBmpDepth, p.BmpBits, name, "1, 4, 8 or 24",
                                problem);
        }
        if (name == "--colors") {
            return NumberOption(a[++i], 8, 256, IsGifColourCount, p.GifColours, name,
                                "8, 16, 32, 64, 128 or 256", problem);
        }
        return false;
    };
    const std::optional<PageToFile> files = ParsePageToFile(args, "render", own, why);
    if (!files) return std::nullopt;
    // The format comes only from the output's extension and is checked after all options, so a bad
    // name is reported even when every option is valid.
    const std::optional<ExportFormat> format = FormatOfPath(files->Output);
    if (!format) {
        why = files->Output + ": name a .png, .jpg, .bmp, .gif, .svg, .pdf or .eps file";
        return std::nullopt;
    }
    options.Files = *files;
    p.Format = *format;
    return options;
}

#ifndef VARN3D_NO_RENDER
// Qt's own chatter (a missing runtime folder, font notes) is not the command's to print.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Every message below fatal is dropped; a fatal one is still printed with the command's
    // prefix.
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

struct ExportFile {
    std::string Bytes, Error;
};

// Vector formats are drawn straight into file bytes. Raster formats render an image first, then
// encode it with the picture options. A null image carries the renderer's error, and empty encoded
// bytes are turned into an error here, so an empty Error always comes with bytes.
ExportFile MakeFile(Document& document, const RenderOptions& options,
                    const PictureSource& pictures) {
    const KindRoutines* routines = &StandardKindRoutines();
    if (IsVectorFormat(options.Picture.Format)) {
        OffscreenDrawing drawing =
            RenderOffscreenVector(document.Table, routines, options.Width, options.Height,
                                  options.Picture.Format, pictures);
        return {std::move(drawing.Bytes), drawing.Error};
    }
    const OffscreenImage image =
        RenderOffscreen(document.Table, routines, options.Width, options.Height, pictures);
    if (image.Image.isNull()) return {{}, image.Error};
    std::string bytes = EncodePicture(image.Image, options.Picture);
    return {bytes, bytes.empty() ? "the picture could not be encoded" : ""};
}

int Render(const RenderOptions& options) {
    // Fonts for labels need a GUI application; the offscreen platform needs no display,
    // whatever QT_QPA_PLATFORM says.
    qInstallMessageHandler(QuietQt);
    // argc and argv are locals that outlive app, as QGuiApplication keeps referring to them. The
    // explicit "-platform offscreen" pair takes effect whatever the environment asks for.
    int argc = 3;
    char name[] = "varn3d-cli", platform[] = "-platform", offscreen[] = "offscreen";
    char* argv[] = {name, platform, offscreen, nullptr};
    // Created before the document is opened or drawn, and kept alive until Render returns, because
    // label fonts need it.
    QGuiApplication app(argc, argv);
    Document document;
    if (!OpenDocumentPage(options.Files.Input, options.Files.Page, document)) return 2;
    StderrMessenger messages;
    // The input file's own folder is passed as the place to look for the pictures the page refers
    // to, so relative picture names resolve beside the document and not beside the working
    // directory.
    const std::string folder =
        QFileInfo(QString::fromStdString(options.Files.Input)).absolutePath().toStdString();
    const ExportFile file = MakeFile(document, options, {folder, &messages});
    if (!file.Error.empty()) {
        std::fprintf(stderr, "varn3d-cli: cannot render: %s\n", file.Error.c_str());
        return 2;
    }
    std::string error;
    // Nothing is written unless rendering and encoding both succeeded.
    if (!WriteFileAtomically(options.Files.Output, file.Bytes, error)) {
        std::fprintf(stderr, "varn3d-cli: cannot write %s: %s\n", options.Files.Output.c_str(),
                     error.c_str());
        return 2;
    }
    return 0;
}
#else
// Builds without the renderer still parse and check the arguments. They then fail with status 2,
// as for input that cannot be handled.
int Render(const RenderOptions&) {
    std::fputs("varn3d-cli: this build has no renderer\n", stderr);
    return 2;
}
#endif

// Bad arguments are a usage error; everything after parsing is decided by Render.
int RunRender(CommandArgs args) {
    std::string why;
    const std::optional<RenderOptions> options = ParseArgs(args, why);
    return options ? Render(*options) : UsageError(kRenderCommand, why);
}

}  // namespace

const Command kRenderCommand{
    "render",
    "render FILE -o OUT.png|.jpg|.bmp|.gif|.svg|.pdf|.eps [--page N] [--size WxH] "
    "[--quality 60..100] [--bits 1|4|8|24] [--colors 8..256]",
    "draw a page headless into a picture or a vector drawing", RunRender};

}  // namespace varn3d::cli
