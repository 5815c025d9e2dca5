// Comparing a rendering with its reference picture in tests/reference within a small
// per-pixel tolerance; UPDATE_REFERENCE=1 writes the rendering as the new reference.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <string>

namespace varn3d::testing {

inline constexpr int kChannelTolerance = 40;      // per channel, out of 255
inline constexpr double kDifferentShare = 0.004;  // of all pixels

// Pixels of two pictures of one size whose channels differ by more than the tolerance.
inline long DifferentPixels(const QImage& actual, const QImage& expected) {
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage b = expected.convertToFormat(QImage::Format_RGB32);
    long different = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const bool close = std::abs(qRed(p[x]) - qRed(q[x])) <= kChannelTolerance &&
                               std::abs(qGreen(p[x]) - qGreen(q[x])) <= kChannelTolerance &&
                               std::abs(qBlue(p[x]) - qBlue(q[x])) <= kChannelTolerance;
            different += close ? 0 : 1;
        }
    }
    return different;
}

// Pixels unlike the top left one, which is background in every scene we draw.
inline long DrawnPixels(const QImage& image) {
    const QImage a = image.convertToFormat(QImage::Format_RGB32);
    QImage blank(a.size(), QImage::Format_RGB32);
    blank.fill(a.pixel(0, 0));
    return DifferentPixels(a, blank);
}

inline ::testing::AssertionResult MatchesReference(const QImage& actual, const std::string& name) {
    const QString path =
        QString::fromStdString(std::string(VARN3D_REFERENCE) + "/" + name + ".png");
    if (const char* update = std::getenv("UPDATE_REFERENCE");
        update && std::string(update) == "1") {
        actual.save(path);
        return ::testing::AssertionSuccess();
    }
    const QImage expected(path);
    if (expected.isNull())
        return ::testing::AssertionFailure() << "no reference " << path.toStdString();
    if (expected.size() != actual.size()) return ::testing::AssertionFailure() << "size differs";
    const long different = DifferentPixels(actual, expected);
    const long allowed = long(kDifferentShare * actual.width() * actual.height());
    if (different <= allowed) return ::testing::AssertionSuccess();
    const std::string saved = "actual_" + name + ".png";
    actual.convertToFormat(QImage::Format_RGB32).save(QString::fromStdString(saved));
    return ::testing::AssertionFailure()
           << different << " pixels differ from " << path.toStdString() << " (allowed " << allowed
           << "); rendering saved as " << saved;
}

}  // namespace varn3d::testing
