// The object page's widgets: one row panel per panel row, filled from the row model and
// sending every edit to it through the viewport's context.
#include "app/property_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/caption_text.h"
#include "app/colour_pad.h"
#include "app/command_wiring.h"
#include "app/file_drop.h"
#include "app/main_window.h"
#include "app/scene_view.h"
#include "app/value_keys.h"
#include "app/viewport_input.h"
#include "document/colors.h"
#include "document/naming.h"
#include "document/scene_switches.h"
#include "interact/format_commands.h"
#include "interact/property_cutters.h"
#include "interact/relations.h"
#include "interact/selection.h"

namespace varn3d {
namespace {

using R = PanelRow;

// Chooses which widgets BuildRows puts on a row panel; Check rows get only a check box, and every
// other kind gets its caption label, if named, plus the controls its case adds.
enum class Control {
    Header,
    Name,
    Colours,
    Value,
    Shape,
    Radios,
    Fill,
    Check,
    Arrows,
    Modes,
    Accuracy,
    Family
};

// Object names for one row's panel and controls; an empty name means the row has no such control.
struct RowWidget {
    const char* Panel;
    const char* Caption;  // the caption label, or the check box
    const char* Value;    // the value label
    Control Kind;
};

// The rows in display order with the names of their controls.
constexpr std::array<RowWidget, kPanelRowCount> kRows = {{
    {"pnl0", "labKind", "", Control::Header},
    {"pnl1", "labTag", "varTag", Control::Name},
    {"pnl2", "labColor", "", Control::Colours},
    {"pnl3", "labX", "posX", Control::Value},
    {"pnl4", "labY", "posY", Control::Value},
    {"pnl5", "labZ", "posZ", Control::Value},
    {"pnl6", "labW", "varW", Control::Value},
    {"pnl7", "labL", "varL", Control::Value},
    {"pnl8", "labS", "varS", Control::Value},
    {"pnl9", "labH", "varH", Control::Value},
    {"pnl20", "labR", "varR", Control::Value},
    {"pnl21", "labShape", "", Control::Shape},
    {"pnl19", "", "", Control::Radios},
    {"pnl16", "labFill", "", Control::Fill},
    {"pnl10", "labA", "varA", Control::Value},
    {"pnl11", "labT", "varT", Control::Value},
    {"pnl12", "cheColor", "", Control::Check},
    {"pnl13", "cheSolid", "", Control::Check},
    {"pnl14", "cheMask", "", Control::Check},
    {"pnl15", "cheWay", "", Control::Check},
    {"pnl23", "cheSec", "", Control::Check},
    {"pnl26", "cheBlock", "", Control::Check},
    {"pnl25", "cheLock", "", Control::Check},
    {"pnl00", "cheSel", "", Control::Check},
    {"pnl47", "cheShow", "", Control::Check},
    {"pnl27", "cheTrace", "", Control::Check},
    {"pnl28", "labTrace", "varTrace", Control::Value},
    {"pnl22", "labArrow", "", Control::Arrows},
    {"pnl24", "labColorFull", "", Control::Modes},
    {"pnl29", "labAccuracy", "", Control::Accuracy},
    {"pnl18", "", "", Control::Family},
}};

// The colour components are read as floats from 0 to 1, so r=1, g=0, b=0 gives "background:
// #ff0000".
QString Swatch(const TColor& c) {
    return QString("background: %1").arg(QColor::fromRgbF(c.r, c.g, c.b).name());
}

// The widget is parented to the row panel, which owns it, and is named so it can be found by name.
template <typename W>
W* Make(QWidget* parent, QHBoxLayout* layout, const char* name) {
    auto* w = new W(parent);
    w->setObjectName(name);
    layout->addWidget(w);
    return w;
}

}  // namespace

// The page has one line editor shared by all value labels, hidden until a label is clicked; the
// filter on the viewport lets a scene click bind the edited value or pick cutter planes.
PropertyPage::PropertyPage(MainWindow& window, ViewportInput& input, QTabWidget& pages)
    : QWidget(&pages), window_(window), input_(input), pages_(pages) {
    setObjectName("propertyPage");
    pad_ = new ColourPad(this);
    connect(pad_, &ColourPad::Chosen, this, &PropertyPage::ChooseColour);
    BuildRows();
    editor_ = new QLineEdit(this);
    editor_->setObjectName("posEdit");
    editor_->hide();
    editor_->installEventFilter(this);
    // Return commits the typed text.
    connect(editor_, &QLineEdit::returnPressed, this, [this] { CloseEditor(false); });
    window_.Viewport()->installEventFilter(this);
}

// Panel i is treated as PanelRow R(i) here and in Refresh, so the order of kRows decides which row
// view each panel shows; the per-row widget arrays are indexed the same way and stay null where a
// row has no such control.
void PropertyPage::BuildRows() {
    auto* column = new QVBoxLayout(this);
    column->setSpacing(1);
    pin_ = new QToolButton(this);
    pin_->setObjectName("butNail");
    pin_->setCheckable(true);
    pin_->setText("^");
    column->addWidget(pin_);
    connect(pin_, &QToolButton::clicked, this, [this] {
        // The pinned switch is stored on table row 1, where Refresh reads it back.
        Edit([](InteractContext& ctx) {
            TogglePinned(ctx.Table);
            return true;
        });
    });
    for (size_t i = 0; i < kRows.size(); ++i) {
        const RowWidget& widget = kRows[i];
        const R row = R(int(i));
        auto* panel = new QWidget(this);
        panel->setObjectName(widget.Panel);
        auto* line = new QHBoxLayout(panel);
        line->setContentsMargins(2, 0, 2, 0);
        panels_[i] = panel;
        column->addWidget(panel);
        if (widget.Kind == Control::Check) {
            // The check box takes the caption's object name and there are no labels, so this
            // branch skips the switch below.
            checks_[i] = Make<QCheckBox>(panel, line, widget.Caption);
            connect(checks_[i], &QCheckBox::clicked, this, [this, row](bool on) {
                Edit([&](InteractContext& ctx) { return SetCheck(ctx, row, on); });
                // A section without a cutter waits for planes to be picked.
                if (row == R::Section && shown_.CutterButton) {
                    cutters_->setVisible(on && shown_.Cutters.empty());
                }
            });
            // The cutter list is added to the column right after the section panel, so it sits
            // beneath that row.
            if (row == R::Section) BuildCutters(panel, line, column);
            if (row == R::Mask) {
                // Its visibility follows the view's Picture flag on each refresh.
                pictureButton_ = Make<QToolButton>(panel, line, "butTex");
                pictureButton_->setText("...");
                connect(pictureButton_, &QToolButton::clicked, this, &PropertyPage::ChoosePicture);
            }
            continue;
        }
        // Rows with an empty caption name get no label, which ShowRow tolerates through its null
        // checks.
        if (*widget.Caption != '\0') captions_[i] = Make<QLabel>(panel, line, widget.Caption);
        switch (widget.Kind) {
            case Control::Header:
                // The header reuses its caption label; ShowRow skips it because Refresh sets the
                // header text itself.
                header_ = captions_[i];
                break;
            case Control::Name:
            case Control::Value:
                values_[i] = Make<QLabel>(panel, line, widget.Value);
                values_[i]->setFrameShape(QFrame::Panel);
                values_[i]->setMinimumWidth(60);
                // Mouse events on value labels reach LabelMouse through eventFilter.
                values_[i]->installEventFilter(this);
                if (widget.Kind == Control::Name) {
                    labelFont_ = Make<QPushButton>(panel, line, "varColor");
                    labelFont_->setFixedWidth(16);
                    connect(labelFont_, &QPushButton::clicked, this, [this] {
                        // The font chooser runs outside Edit, so the page refreshes here on its
                        // own.
                        window_.Commands()->ChooseFont();
                        Refresh();
                    });
                }
                break;
            case Control::Colours:
                colour_ = Make<QPushButton>(panel, line, "varC");
                colour2_ = Make<QPushButton>(panel, line, "varC1");
                for (QPushButton* b : {colour_, colour2_}) {
                    const bool second = b == colour2_;
                    connect(b, &QPushButton::clicked, this, [this, b, second] {
                        // A click first tries to leave colour mode; only when that did nothing
                        // does the pad open, and secondColour_ tells ChooseColour which colour the
                        // chosen cell sets.
                        bool left = false;
                        Edit([&](InteractContext& ctx) { return left = LeaveColourMode(ctx); });
                        if (left) return;
                        secondColour_ = second;
                        pad_->Open(b->mapToGlobal(QPoint(0, b->height())), -1);
                    });
                }
                break;
            case Control::Shape:
            case Control::Fill:
            case Control::Accuracy: {
                const char* name = widget.Kind == Control::Shape  ? "cmbStyle"
                                   : widget.Kind == Control::Fill ? "cmbFill"
                                                                  : "cmbAccuracy";
                auto* combo = Make<QComboBox>(panel, line, name);
                (widget.Kind == Control::Shape  ? shape_
                 : widget.Kind == Control::Fill ? fill_
                                                : accuracy_) = combo;
                const Control kind = widget.Kind;
                // activated fires only on user choices, so the setCurrentIndex calls made during
                // refresh send no edits back.
                connect(combo, &QComboBox::activated, this, [this, kind](int index) {
                    Edit([&](InteractContext& ctx) {
                        // kind is captured by value so one handler serves all three combos.
                        return kind == Control::Shape  ? SetShape(ctx, index)
                               : kind == Control::Fill ? SetFill(ctx, index)
                                                       : SetAccuracy(ctx, index);
                    });
                });
                break;
            }
            case Control::Radios:
                for (int k = 0; k < 2; ++k) {
                    radios_[size_t(k)] =
                        Make<QRadioButton>(panel, line, k == 0 ? "selWay0" : "selWay1");
                    connect(radios_[size_t(k)], &QRadioButton::clicked, this, [this, k] {
                        // The radio index, 0 or 1, is passed straight to SetRadio.
                        Edit([&](InteractContext& ctx) { return SetRadio(ctx, k); });
                    });
                }
                break;
            case Control::Arrows:
                left_ = Make<QToolButton>(panel, line, "imgLeft");
                right_ = Make<QToolButton>(panel, line, "imgRight");
                left_->setText("<");
                right_->setText(">");
                for (QToolButton* b : {left_, right_}) {
                    b->setCheckable(true);
                    const bool isLeft = b == left_;
                    connect(b, &QToolButton::clicked, this, [this, isLeft] {
                        Edit([&](InteractContext& ctx) { return ToggleArrow(ctx, isLeft); });
                    });
                }
                break;
            case Control::Modes:
                // Mode 1 is horizontal and mode 2 vertical; modes_ holds them at mode - 1.
                for (int mode = 1; mode <= 2; ++mode) {
                    QToolButton* b =
                        Make<QToolButton>(panel, line, mode == 1 ? "imgColorH" : "imgColorV");
                    b->setText(mode == 1 ? "H" : "V");
                    b->setCheckable(true);
                    modes_[size_t(mode - 1)] = b;
                    connect(b, &QToolButton::clicked, this, [this, mode] {
                        Edit([&](InteractContext& ctx) { return ToggleColourMode(ctx, mode); });
                    });
                }
                break;
            case Control::Family:
                parents_ = Make<QPushButton>(panel, line, "butDad");
                children_ = Make<QPushButton>(panel, line, "butSon");
                connect(parents_, &QPushButton::clicked, this, [this] { ShowFamily(true); });
                connect(children_, &QPushButton::clicked, this, [this] { ShowFamily(false); });
                break;
            default:
                break;
        }
    }
    // The stretch keeps the panels packed at the top.
    column->addStretch();
}

// The edit's result is ignored here; the page refreshes after every edit, changed or not.
void PropertyPage::Edit(const std::function<bool(InteractContext&)>& edit) {
    input_.RunCommand([&](InteractContext& ctx, Selection&) { edit(ctx); });
    Refresh();
}

void PropertyPage::Refresh() {
    const Document& doc = window_.Doc();
    const ObjectTable& table = doc.Table;
    const int row = table.CurrentRow;
    // A current row counts as an object only from row 1 to LastRow and only while alive.
    const bool object = row >= 1 && row <= table.LastRow && table[row].Alive();
    pin_->setChecked(SwitchOn(table[1], SceneSwitch::PanelPinned));
    if (!object) {
        // With no object the open editor is cancelled, not committed, and the other tab is shown.
        if (editor_->isVisible()) CloseEditor(true);
        pages_.setCurrentIndex(1);
        return;
    }
    // An edit begun for another object is cancelled, so its text never lands on the new current
    // row.
    if (editor_->isVisible() && shown_.Row != row) CloseEditor(true);
    pages_.setCurrentIndex(0);
    // shown_ is kept for later handlers: the editor, cutters and family menus read it.
    shown_ = ViewOf(table, row, window_.CurrentLanguage());
    header_->setText(Q(shown_.Header));
    for (int i = 0; i < kPanelRowCount; ++i) ShowRow(R(i), shown_.Rows[size_t(i)]);
    ShowSwitches(shown_);
}

void PropertyPage::ShowRow(PanelRow row, const RowView& view) {
    const size_t i = size_t(RowIndex(row));
    panels_[i]->setVisible(view.Visible);
    panels_[i]->setEnabled(view.Enabled);
    if (captions_[i] != nullptr && row != R::Header) captions_[i]->setText(Q(view.Caption));
    if (values_[i] != nullptr) values_[i]->setText(Q(view.Value));
    if (checks_[i] != nullptr) {
        checks_[i]->setText(Q(view.Caption));
        checks_[i]->setChecked(view.Checked);
    }
}

void PropertyPage::ShowSwitches(const PanelView& view) {
    // Items are rebuilt only when the count or the first text differs, and the index is clamped to
    // -1 through size - 1, where -1 shows no choice: index 7 with 5 items selects item 4, and an
    // empty list always gives -1.
    const auto fillCombo = [](QComboBox* combo, const QStringList& items, int index) {
        if (combo->count() != items.size() ||
            (items.size() > 0 && combo->itemText(0) != items.front())) {
            combo->clear();
            combo->addItems(items);
        }
        combo->setCurrentIndex(std::clamp(index, -1, int(items.size()) - 1));
    };
    QStringList shapes;
    for (const std::string& item : view.ShapeItems) shapes << Q(item);
    fillCombo(shape_, shapes, view.ShapeIndex);
    QStringList numbers;
    // The fill and accuracy combos share the numbers 0 through kFillItems - 1.
    for (int n = 0; n < kFillItems; ++n) numbers << QString::number(n);
    fillCombo(fill_, numbers, view.FillIndex);
    fillCombo(accuracy_, numbers, view.AccuracyIndex);
    for (size_t k = 0; k < 2; ++k) {
        radios_[k]->setText(Q(view.Radios[k]));
        radios_[k]->setChecked(view.RadioChecked == int(k));
    }
    left_->setChecked(view.LeftArrow);
    right_->setChecked(view.RightArrow);
    colour_->setStyleSheet(Swatch(view.Colour));
    colour_->setText(Q(view.ColourNames));
    colour2_->setStyleSheet(Swatch(view.Colour2));
    colour2_->setVisible(view.SecondColour);
    parents_->setEnabled(!view.Parents.empty());
    children_->setEnabled(view.HasChildren);
    labelFont_->setStyleSheet(Swatch(ColorFromInt(view.LabelColour)));
    modes_[0]->setChecked(view.HorizontalColours);
    modes_[1]->setChecked(view.VerticalColours);
    ShowCutters(view);
    pictureButton_->setVisible(view.Picture);
}

// The picture goes into the document, so that it travels with it.
void PropertyPage::ChoosePicture() {
    const QString path = QFileDialog::getOpenFileName(
        this, QString(), window_.DialogFolder(),
        "All (*.bmp *.jpg *.gif *.png);;Bitmaps (*.bmp);;JPEG Image File (*.jpg);;"
        "GIF Image File (*.gif);;PNG Image File (*.png)");
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return;
    // Placement runs through the command runner rather than Edit, so the page refreshes here.
    PlacePictureFile(window_, window_.Commands()->Runner(), path, {});
    Refresh();
}

// The list is a hidden child of the page, not of the row panel; the button toggles it and refills
// it from shown_.
void PropertyPage::BuildCutters(QWidget* panel, QHBoxLayout* line, QVBoxLayout* column) {
    cutterButton_ = Make<QToolButton>(panel, line, "butCutter");
    cutterButton_->setText("/");
    cutters_ = new QListWidget(this);
    cutters_->setObjectName("cheCutter");
    cutters_->hide();
    column->addWidget(cutters_);
    connect(cutterButton_, &QToolButton::clicked, this, [this] {
        cutters_->setVisible(!cutters_->isVisible());
        ShowCutters(shown_);
    });
    connect(cutters_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // Each item carries its cutter index in UserRole, so the edit names the cutter, not the
        // list position.
        CutterChanged(item->data(Qt::UserRole).toInt(), item->checkState());
    });
}

// One entry per live cutter, 16 pixels each and at least one.
void PropertyPage::ShowCutters(const PanelView& view) {
    cutterButton_->setVisible(view.CutterButton);
    if (!view.CutterButton) cutters_->hide();
    // Without the blocker, clearing and re-adding checked items would emit itemChanged and send
    // each side back as an edit.
    const QSignalBlocker block(cutters_);
    const int chosen = cutters_->currentRow();  // a refresh keeps the entry chosen
    cutters_->clear();
    for (const CutterView& c : view.Cutters) {
        auto* item = new QListWidgetItem(Q(c.Name), cutters_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsUserTristate);
        item->setData(Qt::UserRole, c.Index);
        // Side 1 is checked, 2 is partially checked and anything else unchecked, the inverse of
        // CutterChanged.
        item->setCheckState(c.Side == 1   ? Qt::Checked
                            : c.Side == 2 ? Qt::PartiallyChecked
                                          : Qt::Unchecked);
    }
    // Each entry takes 16 pixels plus 4, with room for one when empty: three cutters give 52, none
    // give 20.
    cutters_->setFixedHeight(16 * std::max<int>(1, int(view.Cutters.size())) + 4);
    // The earlier choice is restored only if that position still exists.
    if (chosen >= 0 && chosen < cutters_->count()) cutters_->setCurrentRow(chosen);
}

void PropertyPage::CutterChanged(int index, int state) {
    // Maps the tristate back to sides 1, 2 and 0.
    const int side = state == Qt::Checked ? 1 : state == Qt::PartiallyChecked ? 2 : 0;
    Edit([&](InteractContext& ctx) { return SetCutterSide(ctx, index, side); });
}

bool PropertyPage::eventFilter(QObject* watched, QEvent* event) {
    // Only presses matter on the viewport; returning true keeps the scene from acting on a click
    // used to bind a value or to pick a cutter.
    if (watched == window_.Viewport()) {
        if (event->type() != QEvent::MouseButtonPress) return false;
        auto& mouse = static_cast<QMouseEvent&>(*event);
        if (editor_->isVisible()) return ViewportPress(mouse);
        return cutters_->isVisible() && CutterPress(mouse);
    }
    if (watched == editor_) {
        if (event->type() == QEvent::KeyPress) {
            auto& key = static_cast<QKeyEvent&>(*event);
            if (key.key() == Qt::Key_Escape) {
                CloseEditor(true);
                return true;
            }
            // Keys typed into a name pass unfiltered; other rows go through FilterValueKey.
            return editing_ != R::Name && FilterValueKey(*editor_, key);
        }
        // Focus taken by the scene: a pick there binds the value instead.
        if (event->type() == QEvent::FocusOut && editor_->isVisible() &&
            QApplication::focusWidget() != window_.Viewport()) {
            CloseEditor(false);
        }
        return false;
    }
    // Any other watched object is looked up among the value labels.
    for (int i = 0; i < kPanelRowCount; ++i) {
        if (watched == values_[size_t(i)]) return LabelMouse(R(i), values_[size_t(i)], event);
    }
    return false;
}

// A left press with Ctrl or Shift starts a drag over the selected rows and a plain left press
// opens the editor; moves and the release act only while a drag is active, and everything else
// passes on.
bool PropertyPage::LabelMouse(PanelRow row, QLabel* label, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease) {
        return false;
    }
    auto& mouse = static_cast<QMouseEvent&>(*event);
    const QPoint at = mouse.globalPosition().toPoint();
    const bool scaled = mouse.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    if (type == QEvent::MouseButtonPress && mouse.button() == Qt::LeftButton) {
        if (scaled) {
            // RunCommand is used instead of Edit because Begin needs the selection's rows.
            input_.RunCommand([&](InteractContext& ctx, Selection& selection) {
                drag_.Begin(ctx, row, at.x(), at.y(), selection.Rows);
            });
            Refresh();
        } else {
            OpenEditor(row, label);
        }
        return true;
    }
    if (type == QEvent::MouseMove && drag_.Active()) {
        Edit([&](InteractContext& ctx) {
            drag_.Move(ctx, at.x(), at.y());
            return true;
        });
        return true;
    }
    if (type == QEvent::MouseButtonRelease && drag_.Active()) {
        Edit([&](InteractContext& ctx) { return drag_.End(ctx); });
        return true;
    }
    return false;
}

void PropertyPage::OpenEditor(PanelRow row, QLabel* label) {
    // editing_ is read when the editor closes or when a scene pick binds the value.
    editing_ = row;
    OpenValueEditor(*editor_, *this, *label);
}

void PropertyPage::CloseEditor(bool cancel) {
    // The visibility check makes a second call, such as one from a focus change, do nothing.
    if (!editor_->isVisible()) return;
    const PanelRow row = editing_;
    const std::string text = editor_->text().toStdString();
    // Text equal to the label's is not sent, so opening and closing the editor leaves the document
    // untouched.
    const bool changed = editor_->text() != values_[size_t(RowIndex(row))]->text();
    editing_ = R::Header;
    editor_->hide();
    // editing_ and the text were copied first, because both are reset above before the edit runs.
    if (cancel || !changed) return;
    Edit([&](InteractContext& ctx) {
        return row == R::Name ? TypeName(ctx, text) : TypeValue(ctx, row, text);
    });
}

bool PropertyPage::ViewportPress(QMouseEvent& event) {
    // Other buttons, and any click while editing a name, commit the text and let the click reach
    // the scene.
    if (event.button() != Qt::LeftButton || editing_ == R::Name) {
        CloseEditor(false);
        return false;
    }
    const int picked = PickedRow(event);
    // A click on nothing or on the scene's own rows, which pick as zero or less, commits the text
    // instead of binding.
    if (picked <= 0) {
        CloseEditor(false);
        return false;
    }
    const PanelRow row = editing_;
    editing_ = R::Header;
    // The editor is hidden without committing: the picked object replaces the typed text.
    editor_->hide();
    Edit([&](InteractContext& ctx) { return BindValue(ctx, row, picked); });
    return true;
}

// Event positions are in logical pixels and picking works in device pixels: x=100.4 at ratio 2
// picks at 201.
int PropertyPage::PickedRow(QMouseEvent& event) {
    SceneView& view = *window_.Viewport();
    const qreal ratio = view.devicePixelRatioF();
    int picked = 0;
    input_.RunInContext([&] {
        picked = view.Renderer()
                     .PickAt(int(std::lround(event.position().x() * ratio)),
                             int(std::lround(event.position().y() * ratio)))
                     .Row;
    });
    return picked;
}

bool PropertyPage::CutterPress(QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) return false;
    // The scene's own rows (axes, coordinate planes) count as nothing.
    const int picked = std::max(PickedRow(event), 0);
    // A plane is added as a cutter; any other object passes the click on, and a click on empty
    // scene removes the cutter chosen in the list.
    const bool object = picked >= kFirstObjectRow;
    if (object && window_.Doc().Table[picked].Kind == Kind::Plane) {
        Edit([&](InteractContext& ctx) { return AddCutter(ctx, picked); });
        return true;
    }
    const QListWidgetItem* chosen = cutters_->currentItem();
    if (object || chosen == nullptr) return false;
    const int index = chosen->data(Qt::UserRole).toInt();
    Edit([&](InteractContext& ctx) { return RemoveCutter(ctx, index); });
    // The list is hidden once the shown object is no longer sectioned.
    if (!window_.Doc().Table[shown_.Row].Sected) cutters_->hide();
    return true;
}

void PropertyPage::ChooseColour(int cell) {
    // Cells outside the colour table are ignored.
    if (cell < 0 || cell >= int(kColourTable.size())) return;
    const bool second = secondColour_;
    Edit([&](InteractContext& ctx) { return SetColour(ctx, second, kColourTable[size_t(cell)]); });
}

// The object menu of the parents or the children: choosing one makes it current.
void PropertyPage::ShowFamily(bool parents) {
    const ObjectTable& table = window_.Doc().Table;
    QMenu menu(this);
    menu.setObjectName("popObj");
    // Parents come from the shown view, while children are looked up in the table when the menu
    // opens.
    const std::vector<int> rows = parents ? shown_.Parents : UsersOf(table, shown_.Row);
    for (const int r : rows) {
        QAction* action = menu.addAction(Q(DisplayName(table[r])));
        connect(action, &QAction::triggered, this, [this, r] {
            Edit([&](InteractContext& ctx) {
                // Making the row current is enough: Edit's refresh then shows that object.
                ctx.Table.CurrentRow = r;
                return true;
            });
        });
    }
    // The menu runs modally at the cursor and is destroyed with its actions when the call returns.
    menu.exec(QCursor::pos());
}

}  // namespace varn3d
