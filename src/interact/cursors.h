// Which cursor the viewport shows over an object: one per kind, a few per subtype.
#pragma once

#include "document/object.h"
#include "interact/interact_host.h"

namespace varn3d {

CursorId CursorForObject(const TmyObject& object);

}  // namespace varn3d
