// One parameter's slider over the scene: the yellow track and the red thumb, drawn from
// the record, with the mouse handed to the interaction layer's slider drag.
#include "app/slider_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "app/control_rules_dialog.h"
#include "app/viewport_input.h"
#include "computed/parameters.h"

namespace varn3d {

namespace {

// A child widget that stands for one parameter row's slider over the scene. Sync reads the row's
// record, places and sizes the widget through PlaceOfSlider, caches the thumb position and
// background colour, and shows the widget only where SliderShown allows in the current layer.
// paintEvent draws only from those cached values, so it shows the record as of the last Sync.
// Press, move and release go through ViewportInput::RunCommand into the SliderDrag member, which
// holds the drag between events. A double click opens the control-rule dialog and stores its rows
// through the same command path.
Modifiers ModifiersOfEvent(const QMouseEvent& event) {
    const Qt::KeyboardModifiers m = event.modifiers();
    return {m.testFlag(Qt::ControlModifier), m.testFlag(Qt::ShiftModifier),
            m.testFlag(Qt::AltModifier)};
}

// Any cursor choice other than Resize or Hand falls back to the four-way move cursor, the same one
// the constructor sets.
Qt::CursorShape ShapeOf(SliderCursor cursor) {
    switch (cursor) {
        case SliderCursor::Resize:
            return Qt::SizeHorCursor;
        case SliderCursor::Hand:
            return Qt::PointingHandCursor;
        default:
            return Qt::SizeAllCursor;
    }
}

}  // namespace

SliderWidget::SliderWidget(QWidget* parent, ViewportInput& input, int row)
    : QWidget(parent), input_(input), row_(row) {
    // Each slider's object name carries its row, e.g. row 5 gives "sliderPara5".
    setObjectName(QString("sliderPara%1").arg(row));
    setCursor(Qt::SizeAllCursor);
    // With tracking on, moves arrive with no button held, so the cursor shape can follow the
    // pointer before any press.
    setMouseTracking(true);
}

void SliderWidget::Sync(const ObjectTable& table, const QColor& background) {
    const TmyObject& p = table[row_];
    const SliderPlace place = PlaceOfSlider(p);
    setGeometry(place.Left, place.Top, place.Width, place.Height);
    // thumb_ is a pixel offset inside the widget, worked out from the record and its Size;
    // paintEvent clamps it.
    thumb_ = ThumbPosition(p, p.Size);
    background_ = background;
    // Visibility is decided after the geometry is set, so a hidden slider still keeps its place
    // for when it returns.
    setVisible(SliderShown(p, table.CurrentLayer));
    update();
}

void SliderWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    painter.setPen(Qt::blue);
    painter.setBrush(Qt::yellow);
    // The track runs across the full width, from y 2 to y 7.
    painter.drawRect(QRect(QPoint(0, 2), QPoint(width() - 1, 7)));
    // Keeps the thumb's centre at least kSliderInset from each edge. std::max keeps the upper
    // bound from falling below the lower on narrow widgets: with an inset of 4 and width 6, the
    // bound is max(4, 2) = 4, so x is 4.
    const int x = std::clamp(thumb_, kSliderInset, std::max(kSliderInset, width() - kSliderInset));
    painter.setPen(Qt::black);
    painter.setBrush(Qt::red);
    // The thumb is 2 × inset + 1 pixels wide and spans the full height, centred on x.
    painter.drawRect(QRect(QPoint(x - kSliderInset, 0), QPoint(x + kSliderInset, height() - 1)));
}

void SliderWidget::mousePressEvent(QMouseEvent* event) {
    // Buttons other than left and right reach the drag as None.
    const MouseButton button = event->button() == Qt::LeftButton    ? MouseButton::Left
                               : event->button() == Qt::RightButton ? MouseButton::Right
                                                                    : MouseButton::None;
    const QPoint at = event->position().toPoint();
    // Records where the slider stands in its parent at the press; mouseMoveEvent measures every
    // move from this point.
    origin_ = pos();
    input_.RunCommand([&](InteractContext& context, Selection&) {
        drag_.Press(context, row_, at.x(), at.y(), button, ModifiersOfEvent(*event));
    });
}

void SliderWidget::mouseMoveEvent(QMouseEvent* event) {
    const ObjectTable& table = input_.Context().Table;
    // The row is checked again because the table may have changed since Sync.
    if (table.IsObjectRow(row_)) {
        const int x = event->position().toPoint().x();
        setCursor(ShapeOf(CursorOverSlider(table[row_], x, ModifiersOfEvent(*event))));
    }
    // The cursor is updated on every move, but only an active drag gets the move.
    if (!drag_.Active()) return;
    // Pixels from where the slider stood at the press, so moving it does not shift them.
    const QPoint at = mapToParent(event->position().toPoint()) - origin_;
    input_.RunCommand([&](InteractContext& context, Selection&) {
        drag_.Move(context, at.x(), at.y(), ModifiersOfEvent(*event));
    });
}

void SliderWidget::mouseDoubleClickEvent(QMouseEvent*) {
    const InteractContext& context = input_.Context();
    ControlRulesDialog dialog(window(), context.Table, row_, context.Lang);
    if (dialog.exec() != QDialog::Accepted) return;
    // The rules are stored only when the dialog is accepted, in one command, so the change goes
    // through the history.
    const std::vector<RuleRow> rows = dialog.Rows();
    input_.RunCommand([&](InteractContext& context, Selection&) {
        StoreRuleRows(context.Table, context.History, row_, rows);
    });
}

void SliderWidget::mouseReleaseEvent(QMouseEvent*) {
    // A release with no active drag is ignored.
    if (!drag_.Active()) return;
    input_.RunCommand([&](InteractContext& context, Selection&) { drag_.Release(context); });
}

}  // namespace varn3d
