// The recovery question and the start-up round of recovery files: unreadable ones are
// reported and kept, the others offered one after another.
#include "app/recovery_dialog.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/caption_text.h"
#include "document/text_tables.h"

namespace varn3d {
namespace {

// Chooses the locale for the autosave time: Simplified gives Chinese/China, Traditional gives
// Chinese/Taiwan, and any other language gives English/United States.
QLocale LocaleOf(Language language) {
    switch (language) {
        case Language::Simplified:
            return QLocale(QLocale::Chinese, QLocale::China);
        case Language::Traditional:
            return QLocale(QLocale::Chinese, QLocale::Taiwan);
        default:
            return QLocale(QLocale::English, QLocale::UnitedStates);
    }
}

// The object name lets the label be found by name after construction.
QLabel* NamedLabel(const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

}  // namespace

RecoveryDialog::RecoveryDialog(const RecoveryHeader& header, Language language, QWidget* parent)
    : QDialog(parent) {
    setObjectName("dlgRecovery");
    setWindowTitle(CaptionText(language, "dlgRecovery"));
    const QString path = QString::fromStdString(header.DocumentPath);
    // An empty DocumentPath means work that was never saved: the name is "New File" and the place
    // is the no-path caption.
    const QString name = path.isEmpty() ? QString("New File") : QFileInfo(path).fileName();
    const QString place = path.isEmpty() ? CaptionText(language, "labRecoveryNoPath")
                                         : QFileInfo(path).absolutePath();
    // SavedAt is read as seconds since the epoch and shown in the language's long date format.
    const QString time = LocaleOf(language).toString(QDateTime::fromSecsSinceEpoch(header.SavedAt),
                                                     QLocale::LongFormat);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NamedLabel("labRecoveryAsk", CaptionText(language, "labRecoveryAsk"), this));
    auto* form = new QFormLayout;
    form->addRow(CaptionText(language, "labRecoveryName"),
                 NamedLabel("valRecoveryName", name, this));
    form->addRow(CaptionText(language, "labRecoveryPath"),
                 NamedLabel("valRecoveryPath", place, this));
    form->addRow(CaptionText(language, "labRecoveryTime"),
                 NamedLabel("valRecoveryTime", time, this));
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(this);
    // Each button maps to an answer and a role; Later finishes the dialog as Rejected, the others
    // as Accepted.
    const struct {
        const char* Name;
        Choice Answer;
        QDialogButtonBox::ButtonRole Role;
    } kButtons[] = {{"butRestore", Choice::Restore, QDialogButtonBox::AcceptRole},
                    {"butDiscard", Choice::Discard, QDialogButtonBox::DestructiveRole},
                    {"butLater", Choice::Later, QDialogButtonBox::RejectRole}};
    for (const auto& b : kButtons) {
        QPushButton* button = buttons->addButton(CaptionText(language, b.Name), b.Role);
        button->setObjectName(b.Name);
        const Choice answer = b.Answer;
        // The answer is stored before done(), so Chosen() holds it once exec() returns.
        connect(button, &QPushButton::clicked, this, [this, answer] {
            chosen_ = answer;
            done(answer == Choice::Later ? Rejected : Accepted);
        });
        // Restore is the default button, so Enter restores.
        if (answer == Choice::Restore) button->setDefault(true);
    }
    layout->addWidget(buttons);
}

void OfferRecovery(std::vector<OrphanRecovery> orphans, Language language, QWidget* parent,
                   const RecoveryHandlers& handlers) {
    std::vector<FileProblem> unreadable;
    for (const OrphanRecovery& orphan : orphans) {
        // An unreadable orphan without a Problem is neither reported nor offered.
        if (!orphan.Readable() && orphan.Read().Problem)
            unreadable.push_back(*orphan.Read().Problem);
    }
    // All problems go out in one report before the first question.
    if (!unreadable.empty()) handlers.Report(unreadable);
    for (OrphanRecovery& orphan : orphans) {
        if (!orphan.Readable()) continue;
        // The orphans are asked about in the order the vector holds them.
        RecoveryDialog dialog(orphan.Read().Header, language, parent);
        // The return value is not used; Chosen() carries the answer.
        dialog.exec();
        switch (dialog.Chosen()) {
            case RecoveryDialog::Choice::Restore:
                // The orphan is moved out, its lock with it, so the handler owns both from here.
                handlers.Restore(std::move(orphan));
                break;
            case RecoveryDialog::Choice::Discard:
                // Removes the file and drops the lock.
                orphan.Discard();
                break;
            case RecoveryDialog::Choice::Later:
                break;  // the lock goes with the orphan, the file stays
        }
    }
}

}  // namespace varn3d
