// The key rules of the value editors laid over the panels' value labels, applied to a
// line edit.
#pragma once

class QKeyEvent;
class QLabel;
class QLineEdit;
class QWidget;

namespace varn3d {

// Applies `key` to `editor` by the value rows' rules; true when the key is taken (typed or
// refused), false for keys that move the caret or close the editor.
bool FilterValueKey(QLineEdit& editor, const QKeyEvent& key);

// Lays `editor`, a child of `page`, over the value `label` with its text, focused and all
// selected.
void OpenValueEditor(QLineEdit& editor, QWidget& page, const QLabel& label);

}  // namespace varn3d
