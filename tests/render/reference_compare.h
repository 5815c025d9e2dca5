// Comparing a rendering with its reference picture in tests/reference within a small
// per-pixel tolerance; UPDATE_REFERENCE=1 writes the rendering as the new reference.
#pragma once

#include <QImage>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace varn3d::testing {

inline constexpr int kChannelTolerance = 40;       // per channel, out of 255
inline constexpr double kDifferentShare = 0.004;  // of all pixels

inline ::testing::AssertionResult MatchesReference(const QImage& actual, const std::string& name) {
    const QString path = QString::fromStdString(std::string(VARN3D_REFERENCE) + "/" + name + ".png");
    if (const char* update = std::getenv("UPDATE_REFERENCE"); update && std::string(update) == "1") {
        actual.save(path);
        return ::testing::AssertionSuccess();
    }
    const QImage expected = QImage(path).convertToFormat(QImage::Format_RGB32);
    if (expected.isNull()) return ::testing::AssertionFailure() << "no reference " << path.toStdString();
    if (expected.size() != actual.size()) return ::testing::AssertionFailure() << "size differs";
    const QImage got = actual.convertToFormat(QImage::Format_RGB32);
    long different = 0;
    for (int y = 0; y < got.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(got.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < got.width(); ++x) {
            const bool close = std::abs(qRed(a[x]) - qRed(b[x])) <= kChannelTolerance &&
                               std::abs(qGreen(a[x]) - qGreen(b[x])) <= kChannelTolerance &&
                               std::abs(qBlue(a[x]) - qBlue(b[x])) <= kChannelTolerance;
            different += close ? 0 : 1;
        }
    }
    const long allowed = long(kDifferentShare * got.width() * got.height());
    if (different <= allowed) return ::testing::AssertionSuccess();
    const std::string saved = "actual_" + name + ".png";
    got.save(QString::fromStdString(saved));
    return ::testing::AssertionFailure() << different << " pixels differ from " << path.toStdString()
                                         << " (allowed " << allowed << "); rendering saved as "
                                         << saved;
}

}  // namespace varn3d::testing
