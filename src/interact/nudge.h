// Small steps of the current object from the keyboard (Shift+arrows, + and -); a run
// of the same key on the same object is one history step.
#pragma once

#include "document/history.h"

namespace varn3d {

enum class NudgeAxis { Horizontal, Vertical };

// Moves the object at `row` one step: `sign` +1 is right or up, -1 left or down; with
// `depth` a free point moves along Z instead of Y. False when the object does not nudge.
bool Nudge(TmyObject& object, NudgeAxis axis, int sign, bool depth);

// + and -: a bound point's parameter moves by its step; on an iteration it goes to the
// next or previous member, never past the ends. False when it does not step.
bool StepObject(const ObjectTable& table, TmyObject& object, int sign);

// Records the object before a press unless the press repeats the last one on the same
// row with nothing recorded in between.
class RepeatRecorder {
  public:
    void Before(const ObjectTable& table, TBackObj& history, int row, int key);

  private:
    int row_ = 0, key_ = 0, top_ = -1;
};

}  // namespace varn3d
