// The key rules of the value editors laid over the panels' value labels, applied to a
// line edit.
#pragma once

class QKeyEvent;
class QLineEdit;

namespace varn3d {

// Applies `key` to `editor` by the value rows' rules; true when the key is taken (typed or
// refused), false for keys that move the caret or close the editor.
bool FilterValueKey(QLineEdit& editor, const QKeyEvent& key);

}  // namespace varn3d
