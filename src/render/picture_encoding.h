// A captured scene turned into the bytes of a picture file, in memory: GIF and BMP by our
// own writers, JPEG and PNG by Qt's image writers.
#pragma once

#include <QImage>
#include <string>

#include "picture/export_format.h"

namespace varn3d {

// The file's bytes in `options.Format` (a picture format); empty when it cannot be made.
std::string EncodePicture(const QImage& image, const PictureOptions& options);

}  // namespace varn3d
