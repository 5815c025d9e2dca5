// A picture given to the page, pasted or dropped: it becomes the picture of the current
// plane, solid or surface, or a new picture object, tied to the current point if any.
#pragma once

#include <optional>

#include "document/history.h"
#include "document/messenger.h"
#include "document/object_table.h"

namespace varn3d {

// Where a new picture object goes, in the viewport's pixels from its top left corner.
struct PicturePlace {
    float X = 0, Y = 0;
};

// Embeds `picture` (its type text and hexadecimal bytes) in the target row and records it
// as one undo step; the texture is made when the row is drawn. The row that took the
// picture, or nothing when a new picture object found no room (the over-limit message
// is shown).
std::optional<int> PlacePicture(ObjectTable& table, TBackObj& history, const TsImage& picture,
                                PicturePlace place, Messenger& messenger);

}  // namespace varn3d
