// The colour pad's cells: a swatch per colour of the table, the dialog cell and the
// cell for colours from values, framed when the selection shares that colour.
#include "app/colour_pad.h"

#include <QGridLayout>
#include <QToolButton>

#include "interact/format_commands.h"

namespace varn3d {
namespace {

constexpr int kColumns = 5;
constexpr int kCellSize = 22;
constexpr int kDialogCell = 17, kValueCell = 18;

QColor Swatch(int32_t packed) {
    return QColor(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF);
}

}  // namespace

ColourPad::ColourPad(QWidget* parent) : QFrame(parent, Qt::Popup) {
    setObjectName("pnlColorPad");
    setFrameShape(QFrame::Box);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(1);
    for (int cell = 0; cell <= kValueCell; ++cell) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString("colorCell%1").arg(cell));
        button->setFixedSize(kCellSize + (cell >= kDialogCell ? kCellSize : 0), kCellSize);
        if (cell < kDialogCell) {
            button->setStyleSheet(
                QString("background: %1").arg(Swatch(kColourTable[size_t(cell)]).name()));
        } else {
            button->setText(cell == kDialogCell ? "* *" : "R.G.B");
        }
        button->setEnabled(cell != kValueCell);  // colours from values come with the property panel
        grid->addWidget(button, cell / kColumns, cell % kColumns);
        connect(button, &QToolButton::clicked, this, [this, cell] {
            hide();
            emit Chosen(cell);
        });
    }
}

void ColourPad::Open(const QPoint& at, int marked) {
    for (int cell = 0; cell < kDialogCell; ++cell) {
        auto* button = findChild<QToolButton*>(QString("colorCell%1").arg(cell));
        const QString frame = cell == marked ? "; border: 2px solid black" : "";
        button->setStyleSheet(
            QString("background: %1%2").arg(Swatch(kColourTable[size_t(cell)]).name(), frame));
    }
    move(at);
    show();
}

}  // namespace varn3d
