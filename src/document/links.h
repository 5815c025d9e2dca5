// Translating object numbers (what files, the clipboard and the history keep) into
// rows (what memory uses), and re-placing the controls that objects own.
#pragma once

#include "document/control_host.h"
#include "document/object_table.h"

namespace varn3d {

// Fills Parents from Links and the cutter rows from the cutter numbers for every alive
// object of rows 11..last. A number that names no object on the page leaves no stale
// row behind: the slot becomes "no parent" (the object turns undefined) and a cutter
// clips nothing.
void ResolveLinks(ObjectTable& table, int last);

// ResolveLinks, then hands each alive object's controls their row and, when asked,
// places the controls of buttons and parameters from their records.
void RelinkObjects(ObjectTable& table, int last, bool placeControls, bool showAll,
                   ControlHost& controls);

}  // namespace varn3d
