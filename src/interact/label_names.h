// The labels page's logic: a run of names from a first label, and renaming the
// selection with it in one history step.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/history.h"
#include "interact/selection.h"

namespace varn3d {

// The name after `name`: a trailing run of digits counts up (as text, however long), a
// single letter or a last letter A..Y, a..y steps to the next letter, anything else gets
// a 1 appended.
std::string NextLabel(const std::string& name);

// `count` names from the typed first label: the part before the first backslash counts
// up, the part after it is appended to each. None when the label is refused (empty, or
// nothing before the backslash).
std::optional<std::vector<std::string>> LabelRun(const std::string& typed, int count);

// Whether the page's OK button takes the typed text.
bool LabelAccepted(const std::string& typed);

// Gives the selected objects, in selection order, the names of the run; one history step.
// False when the label is refused or nothing is selected.
bool RenameSelection(ObjectTable& table, TBackObj& history, const Selection& selection,
                     const std::string& typed);

}  // namespace varn3d
