// The system clipboard's side of copy and paste: copied objects go there under a private
// type and are kept here too, so a copy made elsewhere does not lose them; a picture on
// the clipboard is pasted as a picture.
#pragma once

#include <QObject>

#include "document/object_table.h"

namespace varn3d {

class CommandRunner;
class Messenger;

class ClipboardBridge : public QObject {
    Q_OBJECT
  public:
    ClipboardBridge(CommandRunner& runner, Messenger& messages, QObject* parent);

    void Copy();
    // Objects copied in any window of the program, else a picture, else this window's
    // own copy.
    void Paste();
    bool CanPaste() const;

  signals:
    // The clipboard changed: pasting may have become possible.
    void Changed();

  private:
    CommandRunner& runner_;
    Messenger& messages_;
    TObjType buffer_;
};

}  // namespace varn3d
