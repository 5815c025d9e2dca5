// varn3d-cli dump: the object table of every page of a document, or of one, as JSON.
#pragma once

#include "cli/commands.h"
#include "cli/json_writer.h"
#include "document/pages.h"

namespace varn3d::cli {

extern const Command kDumpCommand;

// The current page's object table as one element of the "pages" array, recomputed first.
void DumpPage(JsonWriter& json, Document& document, bool geometry);

}  // namespace varn3d::cli
