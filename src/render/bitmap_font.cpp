// Glyph bitmaps rendered with QPainter and compiled into glBitmap lists.
#include "render/bitmap_font.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <vector>

namespace varn3d {
namespace {

// Code c uses list base + c, so codes 1..254 fit in the 255 names and the list at the base itself
// is never compiled.
constexpr int kGlyphCount = 255;

QFont WindowFont() {
    QFont font("Arial");
    font.setBold(true);
    font.setPixelSize(12);
    // Without antialiasing each pixel is fully on or off, which the threshold below relies on.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// One glyph as glBitmap rows, bottom row first, each row padded to whole bytes.
void CompileGlyph(GLuint list, QChar c, const QFont& font, const QFontMetrics& metrics) {
    const int advance = metrics.horizontalAdvance(c);
    // Width is at least 1, so a glyph with zero advance still gets an image.
    const int width = std::max(advance, 1), height = metrics.height();
    QImage image(width, height, QImage::Format_Grayscale8);
    image.fill(0);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::white);
        // Drawn at the ascent, so the baseline lies one descent above the bottom row.
        painter.drawText(0, metrics.ascent(), QString(c));
    }
    const int rowBytes = (width + 7) / 8;
    std::vector<GLubyte> bits(size_t(rowBytes) * size_t(height), 0);
    for (int y = 0; y < height; ++y) {
        // glBitmap wants the bottom row first, so image row height−1−y becomes row y.
        const uchar* src = image.constScanLine(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            // Pixels brighter than half are set; the leftmost pixel of each byte is its high bit.
            if (src[x] > 127) bits[size_t(y * rowBytes + x / 8)] |= GLubyte(0x80 >> (x % 8));
        }
    }
    glNewList(list, GL_COMPILE);
    // Using the descent as origin puts the baseline at the raster position; after drawing, the
    // raster moves right by the advance.
    glBitmap(width, height, 0, GLfloat(metrics.descent()), GLfloat(advance), 0, bits.data());
    glEndList();
}

}  // namespace

void BitmapFont::Build() {
    // Releasing first means building again frees the old lists.
    Release();
    base_ = glGenLists(kGlyphCount);
    // Zero means no lists were given; Draw then does nothing.
    if (base_ == 0) return;
    const QFont font = WindowFont();
    const QFontMetrics metrics(font);
    // Rows are padded only to whole bytes, so unpacking must not expect four-byte alignment.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int code = 1; code < kGlyphCount; ++code) {
        // A QChar below 256 is the same Latin-1 character.
        CompileGlyph(base_ + GLuint(code), QChar(char16_t(code)), font, metrics);
    }
}

void BitmapFont::Release() {
    // Frees all 255 names together.
    if (base_ != 0) glDeleteLists(base_, kGlyphCount);
    base_ = 0;
}

void BitmapFont::Draw(std::string_view text) const {
    if (base_ == 0 || text.empty()) return;
    // Each byte b of the text calls list base + b. The base is reset to 0 afterwards, so later
    // glCallLists use absolute names.
    glListBase(base_);
    glCallLists(GLsizei(text.size()), GL_UNSIGNED_BYTE, text.data());
    glListBase(0);
}

}  // namespace varn3d
