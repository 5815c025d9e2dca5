// The Transform menu's image commands: an image of each selected object that has images,
// defined by the marks, recorded for undo and computed at once.
#pragma once

#include <vector>

#include "interact/interact_context.h"
#include "interact/selection.h"
#include "interact/transform_marks.h"

namespace varn3d {

// The image subtype of a transformation item's tag (121 to 129), or 0 for another tag.
int ImageSubKindOfTag(int tag);

// Whether an object can have an image of this subtype: the kinds whose images are computed;
// inversion only of points, lines, circles, planes and spheres.
bool CanHaveImage(const TmyObject& object, int imageSubKind);

// The same for an alive object row.
bool CanTransform(const ObjectTable& table, int row, int imageSubKind);

// The object a transformation tool built at `row` (its source in slot 0, what the mouse
// picked to define it in slots 1 and 2) becomes the image, the marks defining the rest.
void BecomeImage(ObjectTable& table, const TransformMarks& marks, int row);

// Creates the images of the selected objects in selection order (each checked against the
// object limit first), recomputes them and makes the last one current. Returns the new rows;
// none when no selected object can be transformed.
std::vector<int> CreateImages(InteractContext& context, const TransformMarks& marks,
                              const Selection& selection, int tag);

}  // namespace varn3d
