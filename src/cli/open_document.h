// Opening the document a command names, with what the reader found said on stderr.
#pragma once

#include <string>

#include "document/pages.h"

namespace varn3d::cli {

enum class Repairs { Refuse, Accept };

// Loads `path` into `document` on the user's factory defaults. Every problem the reader
// reports goes to stderr; false when the file could not be read, or when it was read only
// in part and `repairs` refuses that. `activation` receives what the page wants started.
bool OpenDocument(const std::string& path, Document& document, Repairs repairs,
                  PageActivation* activation = nullptr);

// OpenDocument with repairs accepted, then page `page` (1-based; 0 keeps the page the
// document opens on) shown; false, said on stderr, when either fails.
bool OpenDocumentPage(const std::string& path, int page, Document& document,
                      PageActivation* activation = nullptr);

}  // namespace varn3d::cli
