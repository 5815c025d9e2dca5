// One control button over the scene: a flat bordered panel with the caption in the
// record's font and colour, a small run button while it animates or moves, and the
// pressed look while it runs or is held.
#include "app/button_panel.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "document/object.h"
#include "render/labels.h"

namespace varn3d {
namespace {

const QColor kPressedColour(0xA0, 0xA0, 0xA4);

int Trunc(float v) { return std::isfinite(v) ? int(std::clamp(v, -1e6f, 1e6f)) : 0; }

}  // namespace

ButtonPanel::ButtonPanel(QWidget* parent, int row)
    : QFrame(parent), row_(row), caption_(new QLabel(this)), run_(new QToolButton(this)) {
    setObjectName(QString("butID%1").arg(row));
    setCursor(Qt::PointingHandCursor);
    setAutoFillBackground(true);
    setLineWidth(1);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
    run_->setObjectName("runID");
    run_->setGeometry(3, 3, 18, 18);
    run_->setCheckable(true);
    run_->setText(QString::fromUtf8("\u2016"));
    run_->hide();
    connect(run_, &QToolButton::clicked, this, [this] { emit PauseClicked(row_); });
}

void ButtonPanel::Sync(const TmyObject& button, bool shown, bool paused) {
    const int height = std::max(Trunc(button.Shape3), 1);
    setGeometry(Trunc(button.Pos.x), Trunc(button.Pos.y) - height, std::max(Trunc(button.Width), 1),
                height);
    caption_->setFont(LabelFont(button, 1, true));
    QPalette palette = caption_->palette();
    palette.setColor(QPalette::WindowText, ToQColor(button.TagColor));
    caption_->setPalette(palette);
    caption_->setText(QString::fromStdString(button.Tag));
    const bool runs =
        button.SubKind == ButtonSub::Animation || button.SubKind == ButtonSub::Movement;
    run_->setVisible(runs && button.Return);
    run_->setChecked(paused);
    SetPressedLook(button.Return);
    setVisible(shown);
}

// Pressed: lowered and medium grey; released: raised in the button face colour.
void ButtonPanel::SetPressedLook(bool pressed) {
    setFrameStyle(QFrame::Box | (pressed ? QFrame::Sunken : QFrame::Raised));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window,
                     pressed ? kPressedColour : QApplication::palette().color(QPalette::Button));
    setPalette(palette);
}

void ButtonPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QFrame::mousePressEvent(event);
    raise();
    emit Pressed(row_);
}

void ButtonPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QFrame::mouseReleaseEvent(event);
    emit Released(row_);
}

void ButtonPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    caption_->setGeometry(rect());
    run_->raise();
}

}  // namespace varn3d
