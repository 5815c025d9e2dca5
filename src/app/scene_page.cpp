// The scene page's widgets over the scene panel's model: value labels dragged with Ctrl or
// Shift or typed into, colour swatches and the defaults buttons.
#include "app/scene_page.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/colour_pad.h"
#include "app/font_choice.h"
#include "app/main_window.h"
#include "app/scene_view.h"
#include "app/value_keys.h"
#include "app/viewport_input.h"
#include "document/colors.h"
#include "document/text_tables.h"
#include "interact/format_commands.h"
#include "interact/property_edit.h"

namespace varn3d {
namespace {

// The table row that holds the scene; its first link is the packed background colour, read in
// Refresh and written in ChooseColour.
constexpr int kSceneRow = 1;

// Unpacks the colour with ColorFromInt and turns its r, g, b parts into a "#rrggbb" name for a
// style sheet.
QString Swatch(int32_t packed) {
    const TColor c = ColorFromInt(packed);
    return QString("background: %1").arg(QColor::fromRgbF(c.r, c.g, c.b).name());
}

}  // namespace

ScenePage::ScenePage(MainWindow& window, ViewportInput& input, QWidget& parent)
    : QWidget(&parent), window_(window), input_(input) {
    setObjectName("scenePage");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Under the kind selector and its size caption: that kind's defaults, then the view.
    values_[size_t(SceneValue::DefaultSize)] = AddValueRow("", "varObjSize");
    objectColour_ = new QPushButton(this);
    objectColour_->setObjectName("varObjColor");
    column->addWidget(objectColour_);
    for (const bool save : {true, false}) {
        auto* button = new QPushButton(this);
        button->setObjectName(save ? "butSaveDefault" : "butGetDefault");
        column->addWidget(button);
        // Both buttons refresh afterwards, because the shown defaults depend on what was saved or
        // restored.
        connect(button, &QPushButton::clicked, this, [this, save] {
            save ? window_.SaveUserDefaults() : window_.RestoreUserDefaults();
            Refresh();
        });
    }
    values_[size_t(SceneValue::Zoom)] = AddValueRow("labDeep", "varDeep");
    values_[size_t(SceneValue::Perspective)] = AddValueRow("labPers", "varPers");
    screen_ = new QPushButton(this);
    screen_->setObjectName("varScreen");
    column->addWidget(screen_);
    // One pad serves both swatches; backgroundChosen_ records which swatch opened it, and
    // ChooseColour reads it.
    pad_ = new ColourPad(this);
    connect(pad_, &ColourPad::Chosen, this, &ScenePage::ChooseColour);
    for (QPushButton* swatch : {screen_, objectColour_}) {
        connect(swatch, &QPushButton::clicked, this, [this, swatch] {
            // For the labels entry, the object swatch asks for a font instead of opening the pad.
            if (swatch == objectColour_ && Entry() == kLabelsEntry) return ChooseLabelFont();
            backgroundChosen_ = swatch == screen_;
            pad_->Open(swatch->mapToGlobal(QPoint(0, swatch->height())), -1);
        });
    }
    editor_ = new QLineEdit(this);
    editor_->setObjectName("sceneEdit");
    editor_->hide();
    // The filter catches Escape and focus loss; see eventFilter.
    editor_->installEventFilter(this);
    connect(editor_, &QLineEdit::returnPressed, this, [this] { CloseEditor(false); });
    // The kind selector and size caption belong to the window and may be missing; Entry() is then
    // -1 and the caption is not touched.
    kinds_ = window_.findChild<QComboBox*>("cmbObjKind");
    sizeCaption_ = window_.findChild<QLabel*>("labObjSize");
    if (kinds_ != nullptr) {
        // A new kind shows that kind's default size and colour.
        connect(kinds_, &QComboBox::currentIndexChanged, this, &ScenePage::Refresh);
    }
    // Every change reported by the viewport input refreshes the page.
    connect(&input_, &ViewportInput::Changed, this, &ScenePage::Refresh);
}

// Requires the page's QVBoxLayout to be set already, since the row is added through layout(); the
// value label's filter routes its mouse events to LabelMouse.
QLabel* ScenePage::AddValueRow(const char* caption, const char* name) {
    auto* line = new QHBoxLayout;
    static_cast<QVBoxLayout*>(layout())->addLayout(line);
    if (*caption != '\0') {
        auto* label = new QLabel(this);
        label->setObjectName(caption);
        line->addWidget(label);
    }
    auto* value = new QLabel(this);
    value->setObjectName(name);
    value->setFrameShape(QFrame::Panel);
    value->setMinimumWidth(50);
    value->installEventFilter(this);
    line->addWidget(value);
    return value;
}

// -1 also comes from an empty selector, whose currentIndex is -1.
int ScenePage::Entry() const { return kinds_ != nullptr ? kinds_->currentIndex() : -1; }

void ScenePage::Refresh() {
    const ObjectTable& table = window_.Doc().Table;
    // as_const selects the const Context accessor, because nothing is changed here.
    const InteractContext& ctx = std::as_const(input_).Context();
    const int entry = Entry();
    for (const SceneValue v :
         {SceneValue::Zoom, SceneValue::Perspective, SceneValue::DefaultSize}) {
        values_[size_t(v)]->setText(
            QString::fromStdString(SceneValueText(table, ctx.View, v, entry)));
    }
    // With no entry chosen, the caption keeps its last text.
    if (sizeCaption_ != nullptr && entry >= 0) {
        sizeCaption_->setText(QString::fromStdString(
            PanelCaption(window_.CurrentLanguage(), DefaultSizeCaption(entry))));
    }
    screen_->setStyleSheet(Swatch(table[kSceneRow].Links[0]));
    objectColour_->setStyleSheet(Swatch(DefaultColour(table, entry)));
}

void ScenePage::Edit(const std::function<bool(InteractContext&)>& edit) {
    bool changed = false;
    // The edit runs as a command; changed is captured by reference and reports whether anything
    // moved.
    input_.RunCommand([&](InteractContext& ctx, Selection&) { changed = edit(ctx); });
    // Only a real change rebuilds the viewport's lists; the refresh runs anyway, so a rejected
    // typed value goes back to the stored text.
    if (changed) window_.Viewport()->ZoomChanged();
    Refresh();
}

bool ScenePage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_) {
        if (event->type() == QEvent::KeyPress) {
            auto& key = static_cast<QKeyEvent&>(*event);
            if (key.key() == Qt::Key_Escape) {
                CloseEditor(true);
                return true;
            }
            // FilterValueKey decides whether any other key is consumed.
            return FilterValueKey(*editor_, key);
        }
        // Losing focus commits, like Enter; returning false still lets the editor handle the
        // event.
        if (event->type() == QEvent::FocusOut) CloseEditor(false);
        return false;
    }
    for (const SceneValue v :
         {SceneValue::Zoom, SceneValue::Perspective, SceneValue::DefaultSize}) {
        // Only the three value labels get mouse handling; other watched objects pass through.
        if (watched == values_[size_t(v)]) return LabelMouse(v, values_[size_t(v)], event);
    }
    return false;
}

bool ScenePage::LabelMouse(SceneValue value, QLabel* label, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease) {
        return false;
    }
    auto& mouse = static_cast<QMouseEvent&>(*event);
    const QPoint at = mouse.globalPosition().toPoint();
    if (type == QEvent::MouseButtonPress && mouse.button() == Qt::LeftButton) {
        // Holding Ctrl or Shift at the press starts a drag; a plain left click opens the editor
        // instead.
        dragging_ = mouse.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
        last_ = at;
        if (!dragging_) OpenEditor(value, label);
        return true;
    }
    if (type == QEvent::MouseMove && dragging_) {
        // DragSteps turns the pixel movement since the last event into steps; last_ moves on each
        // event, so the steps add up as increments.
        const int d = DragSteps(at.x() - last_.x(), at.y() - last_.y());
        last_ = at;
        const int entry = Entry();
        Edit([&](InteractContext& ctx) { return DragSceneValue(ctx, value, entry, d); });
        return true;
    }
    // A release ends any drag but is not consumed.
    if (type == QEvent::MouseButtonRelease) dragging_ = false;
    return false;
}

void ScenePage::OpenEditor(SceneValue value, QLabel* label) {
    editing_ = value;
    OpenValueEditor(*editor_, *this, *label);
}

void ScenePage::CloseEditor(bool cancel) {
    // hide() below causes a focus-out that calls this again; the visibility check makes that
    // second call do nothing.
    if (!editor_->isVisible()) return;
    const std::string text = editor_->text().toStdString();
    // Text and row are copied before hiding, because the re-entrant call happens during hide().
    const SceneValue value = editing_;
    editor_->hide();
    if (cancel) return;
    const int entry = Entry();
    Edit([&](InteractContext& ctx) { return TypeSceneValue(ctx, value, entry, text); });
}

// The label entry's defaults are a font: name and size (its colour is the swatch's).
void ScenePage::ChooseLabelFont() {
    const std::optional<LabelFont> font =
        AskLabelFont(*this, DefaultLabelFont(window_.Doc().Table));
    if (font) Edit([&](InteractContext& ctx) { return SetDefaultLabelFont(ctx.Table, *font); });
}

void ScenePage::ChooseColour(int cell) {
    // Cells outside the colour table, such as -1, are ignored.
    if (cell < 0 || cell >= int(kColourTable.size())) return;
    const int32_t packed = kColourTable[size_t(cell)];
    if (backgroundChosen_) {
        Edit([&](InteractContext& ctx) {
            ctx.Table[kSceneRow].Links[0] = packed;
            ctx.Host.ViewChanged();
            return true;
        });
        // The background change needs a full GL rebuild, not just the zoom rebuild that Edit
        // triggers.
        window_.Viewport()->SceneChanged();
    } else {
        const int entry = Entry();
        // Any other pick sets the default colour of the current kind entry.
        Edit([&](InteractContext& ctx) { return SetDefaultColour(ctx.Table, entry, packed); });
    }
}

}  // namespace varn3d
