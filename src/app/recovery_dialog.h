// The start-up question about work a crashed window left (name, place, time of the last
// autosave; Restore, Discard, Later), asked for each recovery file in turn.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "app/recovery_store.h"
#include "document/language.h"

namespace varn3d {

class RecoveryDialog : public QDialog {
    Q_OBJECT
  public:
    enum class Choice { Restore, Discard, Later };

    RecoveryDialog(const RecoveryHeader& header, Language language, QWidget* parent);
    // Closing the dialog any other way keeps the file for later.
    Choice Chosen() const { return chosen_; }

  private:
    Choice chosen_ = Choice::Later;
};

struct RecoveryHandlers {
    std::function<void(OrphanRecovery&&)> Restore;  // puts the work into a window
    std::function<void(const std::vector<FileProblem>&)> Report;
};

// Reports the files that cannot be read (they stay where they are), then asks about each
// of the others in turn.
void OfferRecovery(std::vector<OrphanRecovery> orphans, Language language, QWidget* parent,
                   const RecoveryHandlers& handlers);

}  // namespace varn3d
