// The value editors' keys: the widget's text, caret and selection go through the row
// model's key rules and come back.
#include "app/value_keys.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "interact/value_editor.h"

namespace varn3d {

// Runs one key from a QLineEdit through the row model's TypeEditorKey. The edit's text, caret and
// selection are copied into an EditorText, the model applies the key, and an accepted result is
// written back with its caret. Keys that are neither backspace nor one printable character return
// false and stay with the line edit. OpenValueEditor lays the edit over a label and fills it with
// the label's text.
bool FilterValueKey(QLineEdit& editor, const QKeyEvent& key) {
    const QString typed = key.text();
    const bool backspace = key.key() == Qt::Key_Backspace;
    if (!backspace && (typed.size() != 1 || !typed.at(0).isPrint())) return false;
    EditorText e;
    e.Text = editor.text().toStdString();
    e.Caret = editor.cursorPosition();
    if (editor.hasSelectedText()) {
        e.SelectionStart = editor.selectionStart();
        e.SelectionLength = int(editor.selectedText().size());
    }
    if (TypeEditorKey(e, backspace ? kBackspace : typed.at(0).toLatin1())) {
        editor.setText(QString::fromStdString(e.Text));
        editor.setCursorPosition(e.Caret);
    }
    return true;
}

void OpenValueEditor(QLineEdit& editor, QWidget& page, const QLabel& label) {
    editor.setGeometry(QRect(label.mapTo(&page, QPoint(0, 0)), label.size()));
    editor.setText(label.text());
    editor.show();
    editor.raise();
    editor.setFocus();
    editor.selectAll();
}

}  // namespace varn3d
