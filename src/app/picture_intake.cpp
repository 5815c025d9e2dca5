// Encoding pasted and dropped pictures in memory; no temporary files.
#include "app/picture_intake.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include "render/textures.h"

namespace varn3d {
namespace {

// Passed to QImage::save as the JPEG quality, on Qt's 0 to 100 scale.
constexpr int kJpegQuality = 90;

// Encodes entirely in memory by having QImage write into a QBuffer over a QByteArray, then copies
// those bytes into a vector; a null image or a failed save gives nothing.
std::optional<std::vector<uint8_t>> Jpeg(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "JPG", kJpegQuality)) return std::nullopt;
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// Only TooLarge has its own message; every other decoding error is reported as unreadable.
MessageId MessageOf(PictureError error) {
    return error == PictureError::TooLarge ? MessageId::PictureTooLarge
                                           : MessageId::PictureUnreadable;
}

}  // namespace

// The size is checked before encoding, so an oversized picture is never encoded at all.
std::optional<TsImage> PictureFromImage(const QImage& image) {
    if (!PictureFits(image.width(), image.height())) return std::nullopt;
    const auto jpeg = Jpeg(image);
    if (!jpeg) return std::nullopt;
    return TsImage{".JPG", HexEncode(*jpeg)};
}

std::variant<TsImage, MessageId> PictureFromFile(const QString& path) {
    // The suffix gets a leading dot before lookup, so "photo.png" is looked up as ".png"; an
    // unknown suffix leaves type empty.
    const std::optional<std::string> type =
        PictureType(("." + QFileInfo(path).suffix()).toStdString());
    QFile file(path);
    if (!type || !file.open(QIODevice::ReadOnly)) return MessageId::PictureUnreadable;
    const QByteArray data = file.readAll();
    const std::vector<uint8_t> bytes(data.begin(), data.end());
    const DecodedPicture decoded = DecodePicture(bytes, *type);
    if (decoded.Error != PictureError::None) return MessageOf(decoded.Error);
    // Non-BMP files keep their original bytes; only BMP is re-encoded from the decoded image.
    if (*type != ".BMP") return TsImage{*type, HexEncode(bytes)};
    const auto jpeg = Jpeg(decoded.Image);
    if (!jpeg) return MessageId::PictureUnreadable;
    return TsImage{".JPG", HexEncode(*jpeg)};
}

}  // namespace varn3d
