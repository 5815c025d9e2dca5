// Pictures coming in from the clipboard or a dropped file, checked and made ready to be
// embedded in a document: the type text and the bytes in hexadecimal.
#pragma once

#include <QImage>
#include <QString>
#include <optional>
#include <variant>

#include "document/object.h"
#include "document/text_tables.h"

namespace varn3d {

// A clipboard picture as a JPEG of quality 90; nothing for an empty picture.
std::optional<TsImage> PictureFromImage(const QImage& image);

// A dropped picture file, read whole and decoded once to be sure it can be shown: BMP
// files become JPEGs of quality 90, other types keep their bytes. What went wrong when
// it cannot be read.
std::variant<TsImage, MessageId> PictureFromFile(const QString& path);

}  // namespace varn3d
