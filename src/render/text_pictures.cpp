// Text pictures and the textures of texts and pictures.
#include "render/text_pictures.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <functional>

#include "render/labels.h"
#include "render/textures.h"

namespace varn3d {
namespace {

// The key joins every input that changes the image, separated by 0x1f, so fields that happen to
// concatenate to the same text (for example "a"+"bc" and "ab"+"c") still give different keys,
// unless a field itself contains 0x1f.
std::string TextKey(const TmyObject& o, int32_t background) {
    return o.Strs[2] + '\x1f' + o.TagFont + '\x1f' + std::to_string(o.TagSize) + '\x1f' +
           o.TagStyle + '\x1f' + std::to_string(o.TagColor) + '\x1f' + std::to_string(o.Style) +
           '\x1f' + std::to_string(background);
}

void MakeTextTexture(ObjectTable& table, int row, GlObjects& gl, int32_t background) {
    TmyObject& o = table[row];
    RowGl& names = gl[row];
    const TextureInfo info = MakeTexture(RenderTextImage(o, background), true, names.ImageTex);
    if (info.Name == 0) {  // too large to show: nothing stale stays in its place
        // MakeTexture deletes nothing when it fails, so the old texture is deleted here.
        if (names.ImageTex != 0) glDeleteTextures(1, &names.ImageTex);
        names.ImageTex = 0;
        o.TagPixW = o.TagPixH = 0;
        return;
    }
    names.ImageTex = info.Name;
    names.ImageTexS = info.S;
    names.ImageTexT = info.T;
    o.TagPixW = info.PixW;
    o.TagPixH = info.PixH;
}

}  // namespace

std::vector<std::string> TextLines(const std::string& text) {
    // The result starts with one empty line, so an empty text yields one line and each break adds
    // a line; "a\r\nb\n" gives "a", "b" and "".
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            lines.back() += c;
            continue;
        }
        // A CR directly followed by LF is counted as a single break.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines.emplace_back();
    }
    return lines;
}

QImage RenderTextImage(const TmyObject& object, int32_t background) {
    const std::vector<std::string> lines = TextLines(object.Strs[2]);
    const QFont font = LabelFont(object, 1, true);
    const QFontMetrics metrics(font);
    // Style sets the gap between lines, clamped to between 0 and 200 pixels.
    const int spacing = std::clamp(object.Style, 0, kLargestLineSpacing);
    const int lineHeight = std::max(1, metrics.height());
    int width = 1;
    for (const std::string& line : lines) {
        // An empty text still shows as a blank, so it can be found and edited.
        const QString shown = line.empty() ? QString(" ") : QString::fromStdString(line);
        width = std::max(width, metrics.horizontalAdvance(shown));
    }
    // The count is widened to long long so that many lines times the line height cannot overflow
    // int; 3 lines with spacing 4 and line height 16 give 2·4 + 3·16 = 56.
    const long long count = (long long)lines.size();
    const long long height = (count - 1) * spacing + count * lineHeight;
    // Height is clamped before the cast to int, so a huge height becomes 4096 and fails
    // PictureFits instead of wrapping around.
    if (!PictureFits(width, int(std::min(height, (long long)kMaxTextureSide)))) return QImage();
    QImage image(width, int(height), QImage::Format_RGB888);
    image.fill(ToQColor(background));
    QPainter painter(&image);
    painter.setPen(ToQColor(LabelColor(object.TagColor, background)));
    painter.setFont(font);
    for (size_t k = 0; k < lines.size(); ++k) {
        // Line k starts at k·(spacing + lineHeight), and the text is drawn with its baseline one
        // ascent below that.
        const int top = int(k) * (spacing + lineHeight);
        painter.drawText(0, top + metrics.ascent(), QString::fromStdString(lines[k]));
    }
    return image;
}

void EnsureTextTexture(ObjectTable& table, int row, GlObjects& gl, int32_t background,
                       const PictureSource& pictures) {
    TmyObject& o = table[row];
    RowGl& names = gl[row];
    // Pictures are handled by EnsureObjectPicture, and the text key is not used for them.
    if (o.SubKind == TextSub::Picture) return EnsureObjectPicture(table, row, gl, pictures);
    const std::string key = TextKey(o, background);
    // The key is stored before the texture is made, so a text too large to fit is not rendered
    // again every frame until its key changes.
    if (names.ImageKey == key) return;
    names.ImageKey = key;
    MakeTextTexture(table, row, gl, background);
}

}  // namespace varn3d
