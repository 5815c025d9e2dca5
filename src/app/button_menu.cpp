// The Action Buttons menu: each item makes a control button of its subtype from the
// selection, or opens the button editor; the editor also opens on an existing button.
#include "app/button_menu.h"

#include <QAction>
#include <QFileInfo>

#include "app/button_dialog.h"
#include "app/main_window.h"
#include "app/viewport_input.h"

namespace varn3d {

namespace {

// Component names the window's action for this item, SubKind the button subtype it makes.
struct MenuItem {
    const char* Component;
    int SubKind;
};

// Tags 141 to 146 less 140; subtype 5 has no item.
constexpr MenuItem kItems[] = {{"menAnimation", ButtonSub::Animation},
                               {"menMove", ButtonSub::Movement},
                               {"menHide", ButtonSub::HideShow},
                               {"menSeries", ButtonSub::Series},
                               {"menLinkNet", ButtonSub::Link}};

}  // namespace

ButtonMenu::ButtonMenu(MainWindow& window, ViewportInput& input)
    : QObject(&window), window_(window), input_(input) {
    // Items whose action the window lacks are skipped; each one found is enabled and wired to
    // Create.
    for (const MenuItem& item : kItems) {
        QAction* action = window_.Action(item.Component);
        if (!action) continue;
        action->setEnabled(true);
        const int subKind = item.SubKind;
        connect(action, &QAction::triggered, this, [this, subKind] { Create(subKind); });
    }
}

void ButtonMenu::Create(int subKind) {
    // Any tool under way is cancelled before the selection is read for the new button's list.
    input_.CancelTool();
    const ObjectTable& table = input_.Context().Table;
    const ButtonDraft draft = NewButtonDraft(table, input_.Controller().Tools().CurrentSelection(),
                                             subKind, window_.CurrentLanguage());
    // A link, or a selection that gives no list, opens the editor on a new button, row 0.
    if (subKind == ButtonSub::Link || draft.Entries.empty()) {
        OpenEditor(0, draft);
        return;
    }
    // Otherwise the button is stored at once through the command runner, with no dialog.
    input_.RunCommand(
        [&](InteractContext& context, Selection&) { StoreButton(context, draft, 0); });
}

void ButtonMenu::Edit(int row) {
    const ObjectTable& table = input_.Context().Table;
    // Rows that are not live button objects are ignored, as is a subtype with no default caption.
    if (!table.IsObjectRow(row) || !table[row].Alive() || table[row].Kind != Kind::Button) return;
    if (DefaultButtonCaption(table[row].SubKind, window_.CurrentLanguage()).empty()) return;
    OpenEditor(row, DraftOfButton(table, row));
}

void ButtonMenu::OpenEditor(int row, const ButtonDraft& draft) {
    const Document& document = window_.Doc();
    // The editor's file picker starts in the document's folder, or with an empty folder when the
    // document has no path.
    const QString folder = document.Path.empty()
                               ? QString()
                               : QFileInfo(QString::fromStdString(document.Path)).absolutePath();
    ButtonDialog dialog(&window_, document.Table, LinkPages(document), row, draft,
                        window_.CurrentLanguage(), folder);
    // A cancelled editor changes nothing in the document.
    if (dialog.exec() != QDialog::Accepted) return;
    const ButtonDraft chosen = dialog.Draft();
    input_.RunCommand([&](InteractContext& context, Selection& selection) {
        // The stored row is used only when StoreButton returned one.
        const auto stored = StoreButton(context, chosen, row);
        // A new link stays selected, as the link page leaves it.
        if (stored && row == 0 && chosen.SubKind == ButtonSub::Link) {
            ToggleSelect(context.Table, selection, *stored);
        }
    });
}

}  // namespace varn3d
