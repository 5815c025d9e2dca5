// The Transform menu in the window: the mark items, ticked while they hold objects, and
// the image items, over the interaction layer's marks and image commands.
#include "app/transform_menu.h"

#include <QAction>

#include "app/iteration_dialog.h"
#include "app/main_window.h"
#include "app/viewport_input.h"
#include "interact/transform_commands.h"

namespace varn3d {

namespace {

// Connects the window's mark items and image items to the interaction layer. Mark items run
// ChooseMark on marks_ and tick themselves while their slot holds objects. Image items run
// CreateImages with marks_; when nothing is made, they start the matching tool instead. marks_ is
// handed to the tool machine through UseMarks, so tools and menu share one set of marks. The
// custom item's own caption is saved so it can come back when its mark empties. The iteration item
// opens a dialog whose draft is stored by one command.
constexpr int kMarkTags[] = {83, 84, 85, 86, 87, 88};
// Image items are named "men" followed by the tag.
constexpr int kImageTags[] = {121, 122, 123, 124, 125, 126, 128, 129};

// The mark item name uses the tag's last digit: 83 gives "menMark3".
std::string MarkItem(int tag) { return "menMark" + std::to_string(tag % 10); }

}  // namespace

TransformMenu::TransformMenu(MainWindow& window, ViewportInput& input)
    : QObject(&window), window_(window), input_(input) {
    for (const int tag : kMarkTags) {
        QAction* action = window_.Action(MarkItem(tag));
        // Tags whose action the window lacks are skipped.
        if (!action) continue;
        action->setCheckable(true);
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, [this, tag] { Mark(tag); });
    }
    // The tool machine gets a pointer to this member, so it reads the same marks this menu
    // changes.
    input_.Controller().Tools().UseMarks(&marks_);
    // Read before any mark is set, so this is the caption ShowCustomCaption restores.
    if (QAction* custom = window_.Action("men128")) customCaption_ = custom->text();
    if (QAction* iterate = window_.Action("men131")) {
        iterate->setEnabled(true);
        connect(iterate, &QAction::triggered, this, &TransformMenu::Iterate);
    }
    for (const int tag : kImageTags) {
        QAction* action = window_.Action("men" + std::to_string(tag));
        if (!action) continue;
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, [this, tag] { Transform(tag); });
    }
}

void TransformMenu::ClearMarks() {
    varn3d::ClearMarks(marks_);
    for (const int tag : kMarkTags) {
        if (QAction* action = window_.Action(MarkItem(tag))) action->setChecked(false);
    }
    ShowCustomCaption();
}

void TransformMenu::Iterate() {
    const ObjectTable& table = input_.Context().Table;
    const int current = table.CurrentRow;
    // The current row is edited only when it is a live Iteration object.
    const bool editing = table.IsObjectRow(current) && table[current].Alive() &&
                         table[current].Kind == Kind::Iteration;
    // Row 0 goes to both the dialog and StoreIteration when a new iteration is being made.
    const int row = editing ? current : 0;
    const IterationDraft draft =
        editing ? DraftOfIteration(table, row)
                : NewIterationDraft(table, input_.Controller().Tools().CurrentSelection(),
                                    table.CurrentLayer);
    IterationDialog dialog(&window_, table, row, draft, window_.CurrentLanguage(), window_);
    if (dialog.exec() != QDialog::Accepted) return;
    const IterationDraft chosen = dialog.Draft();
    input_.RunCommand(
        [&](InteractContext& context, Selection&) { StoreIteration(context, chosen, row); });
}

void TransformMenu::ShowCustomCaption() {
    QAction* custom = window_.Action("men128");
    if (!custom) return;
    const InteractContext& context = input_.Context();
    const QString marked =
        QString::fromStdString(CustomTransformCaption(marks_, context.Table, context.Lang));
    // Ampersands in object names are doubled so Qt shows them as text, not as shortcut markers.
    custom->setText(marked.isEmpty() ? customCaption_ : QString(marked).replace("&", "&&"));
}

void TransformMenu::Mark(int tag) {
    const auto slot = MarkSlotOfTag(tag);
    // Tags with no mark slot do nothing.
    if (!slot) return;
    bool held = false;
    input_.RunCommand([&](InteractContext& context, Selection& selection) {
        // held is set inside the command and read once it returns.
        held = ChooseMark(marks_, *slot, context.Table, selection);
    });
    window_.Action(MarkItem(tag))->setChecked(held);
    // Only the custom slot changes a caption.
    if (*slot == MarkSlot::Custom) ShowCustomCaption();
}

void TransformMenu::Transform(int tag) {
    input_.RunCommand([&](InteractContext& context, Selection& selection) {
        // With nothing to transform the mouse picks the source instead.
        if (CreateImages(context, marks_, selection, tag).empty()) {
            // StartTool gets value 0 and true, the same call ConnectTool makes for menu tools.
            input_.Controller().Tools().StartTool(tag, 0, true);
        }
    });
}

}  // namespace varn3d
