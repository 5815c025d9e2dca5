// Where core operations send the messages a user must see. The window shows them in a
// message box in the language current at the time; tests record them.
#pragma once

#include "document/text_tables.h"

namespace varn3d {

class Messenger {
  public:
    virtual ~Messenger() = default;
    virtual void Show(MessageId message) = 0;
};

}  // namespace varn3d
