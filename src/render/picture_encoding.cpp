// Choosing the writer for a picture format.
#include "render/picture_encoding.h"

#include <QBuffer>
#include <QImageWriter>

#include "picture/bmp_encoder.h"
#include "picture/gif_encoder.h"

namespace varn3d {
namespace {

// Builds tightly packed 3-byte rows by copying each row separately, because a QImage scan line is
// padded to a 4-byte boundary. For example, a width of 5 gives rowBytes 15, while the stride is
// 16.
RgbImage ToRgb(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    RgbImage out{rgb.width(), rgb.height(), {}};
    const size_t rowBytes = size_t(rgb.width()) * 3;
    out.Rgb.resize(rowBytes * size_t(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* line = rgb.constScanLine(y);
        std::copy(line, line + rowBytes, out.Rgb.begin() + std::ptrdiff_t(rowBytes * size_t(y)));
    }
    return out;
}

std::string QtEncoded(const QImage& image, const char* format, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    // Writes a 32-bit RGB copy of the image. When the writer fails, the function returns an empty
    // string, which EncodePicture passes on as "cannot be made".
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) return {};
    return bytes.toStdString();
}

}  // namespace

std::string EncodePicture(const QImage& image, const PictureOptions& options) {
    // A null image yields empty bytes before any conversion or encoder runs.
    if (image.isNull()) return {};
    switch (options.Format) {
        case ExportFormat::Gif:
            return EncodeGif(ToRgb(image), options.GifColours);
        case ExportFormat::Bmp:
            return EncodeBmp(ToRgb(image), options.BmpBits);
        case ExportFormat::Jpg:
            return QtEncoded(image, "JPEG", options.JpegQuality);
        case ExportFormat::Png:
            // A quality of -1 leaves the PNG writer at its default quality.
            return QtEncoded(image, "PNG", -1);
        default:
            return {};
    }
}

}  // namespace varn3d
