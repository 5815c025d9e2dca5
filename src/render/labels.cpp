// Label text, label pictures and the label textures made from them.
#include "render/labels.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "document/colors.h"
#include "render/textures.h"

namespace varn3d {
namespace {

// Label sizes are points at 96 pixels per inch.
int PixelSize(double points) { return std::max(1, int(std::lround(points * 96.0 / 72.0))); }

// The key joins every input that changes the label picture, with the 0x1F separator between fields
// so that neighbouring fields cannot run together. The "^" or "_" records whether the script sits
// above or below the name.
std::string KeyOf(const TmyObject& o, int row, int32_t background) {
    const LabelText t = LabelTextOf(o, row);
    return t.Name + '\x1f' + t.Script + (t.Superscript ? "^" : "_") + '\x1f' + o.TagFont + '\x1f' +
           std::to_string(o.TagSize) + '\x1f' + o.TagStyle + '\x1f' + std::to_string(o.TagColor) +
           '\x1f' + std::to_string(background);
}

}  // namespace

// ColorFromInt unpacks the channels as floats, and fromRgbF with three arguments gives full alpha,
// so the colour is always opaque.
QColor ToQColor(int32_t packed) {
    const TColor c = ColorFromInt(packed);
    return QColor::fromRgbF(c.r, c.g, c.b);
}

QFont LabelFont(const TmyObject& o, double scale, bool smooth) {
    QFont font(QString::fromStdString(o.TagFont.empty() ? "Arial" : o.TagFont));
    // Sizes come from files and the user: anything beyond a screenful is no font size.
    const int points = std::clamp(o.TagSize > 0 ? o.TagSize : 9, 1, kLargestLabelPoints);
    // Scale is applied before truncation and conversion to pixels. For example, 9 points at scale
    // 1.5 gives trunc(13.5) = 13, and 13·96/72 ≈ 17.3 rounds to 17 pixels.
    font.setPixelSize(PixelSize(std::trunc(points * scale)));
    const std::string& s = o.TagStyle;
    // TagStyle holds one flag per character (0 bold, 1 italic, 2 underline, 3 strike-out). Only
    // '1' turns a switch on, and a short string leaves the missing switches off, so "01" gives
    // italic only.
    auto on = [&](size_t i) { return i < s.size() && s[i] == '1'; };
    font.setBold(on(0));
    font.setItalic(on(1));
    font.setUnderline(on(2));
    font.setStrikeOut(on(3));
    // Unsmoothed edges keep the colour key clean; texts ask for smooth glyphs.
    font.setStyleStrategy(smooth ? QFont::PreferAntialias : QFont::NoAntialias);
    return font;
}

int32_t LabelColor(int32_t tagColor, int32_t background) {
    // When the colours clash, flipping the low sixteen bits yields a value unequal to the
    // background, so the colour key cannot erase the label.
    return tagColor == background ? tagColor ^ 0xFFFF : tagColor;
}

QImage RenderLabelImage(const TmyObject& object, int row, int32_t background) {
    return RenderScriptedImage(object, LabelTextOf(object, row), {}, background);
}

QImage RenderScriptedImage(const TmyObject& object, const LabelText& text, const std::string& tail,
                           int32_t background) {
    const QFont font = LabelFont(object, 1, false);
    QFont scriptFont = LabelFont(object, 1, false);
    // The script size is 0.7 of TagSize (9 when 0), without the main font's clamp or scale. For
    // example, 9 gives trunc(6.3) = 6 points, which is 8 pixels.
    scriptFont.setPixelSize(PixelSize(std::trunc(0.7 * (object.TagSize > 0 ? object.TagSize : 9))));
    const QFontMetrics metrics(font), scriptMetrics(scriptFont);
    const QString name = QString::fromStdString(text.Name);
    const QString script = QString::fromStdString(text.Script);
    const QString after = QString::fromStdString(tail);
    const int nameWidth = metrics.horizontalAdvance(name);
    const int scriptWidth = scriptMetrics.horizontalAdvance(script);
    // The width sums the advances of the name, the script and the tail, plus four spare pixels.
    // The height is 1.1 line heights, so a subscript pushed to the bottom edge still fits.
    const int width = nameWidth + scriptWidth + metrics.horizontalAdvance(after) + 4;
    const int height = std::max(1, int(std::trunc(1.1 * metrics.height())));
    // RGB888 has no alpha: the background fill is what the colour key later removes.
    QImage image(std::max(width, 1), height, QImage::Format_RGB888);
    image.fill(ToQColor(background));
    QPainter painter(&image);
    painter.setPen(ToQColor(LabelColor(object.TagColor, background)));
    painter.setFont(font);
    // The name's baseline sits at the full font's ascent, so its tallest glyphs touch the image
    // top.
    painter.drawText(0, metrics.ascent(), name);
    if (!script.isEmpty()) {
        painter.setFont(scriptFont);
        // A superscript's top meets the image top, while a subscript's descent meets the image
        // bottom, below the name's baseline.
        const int baseline =
            text.Superscript ? scriptMetrics.ascent() : height - scriptMetrics.descent();
        painter.drawText(nameWidth, baseline, script);
    }
    if (!after.isEmpty()) {
        painter.setFont(font);
        // The tail returns to the full font right after the script, on the name's baseline.
        painter.drawText(nameWidth + scriptWidth, metrics.ascent(), after);
    }
    return image;
}

void EnsureLabelTexture(ObjectTable& table, int row, GlObjects& gl, int32_t background) {
    TmyObject& o = table[row];
    RowGl& names = gl[row];
    const std::string key = KeyOf(o, row, background);
    // The texture is kept while it exists and nothing in the key has changed. The key is stored
    // per row in LabelKey.
    if (names.TagTex != 0 && names.LabelKey == key) return;
    const TextureInfo info = MakeTexture(RenderLabelImage(o, row, background), true, names.TagTex);
    // When MakeTexture yields no name, the row keeps its old texture, key and sizes, so the next
    // call tries again.
    if (info.Name == 0) return;
    names.TagTex = info.Name;
    names.LabelKey = key;
    // The texture coordinates and pixel size are stored on the object for the code that draws the
    // label quad.
    o.TagTexS = info.S;
    o.TagTexT = info.T;
    o.TagPixW = info.PixW;
    o.TagPixH = info.PixH;
}

}  // namespace varn3d
