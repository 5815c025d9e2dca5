// The iteration page: depth, layer, the three switches, a new seed and the table of
// pre-images and images chosen among the objects; OK is refused, the bad cell shown,
// while the table cannot be stored.
#include "app/iteration_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/caption_text.h"
#include "computed/iteration.h"
#include "interact/rule_table.h"

namespace varn3d {

namespace {

// Captions for the shape buttons and the depth tool tips, picked by language.
const TextTriple kAddMap{"增加映像", "增加映像", "Add map"};
const TextTriple kRemoveMap{"删除映像", "刪除映像", "Remove map"};
const TextTriple kAddRow{"增加行", "增加行", "Add row"};
const TextTriple kRemoveRow{"删除行", "刪除行", "Remove row"};
const TextTriple kMoreDepth{"增加迭代深度", "增加疊代深度", "Increase the depth"};
const TextTriple kLessDepth{"减少迭代深度", "減少疊代深度", "Decrease the depth"};

// Not auto-default, so Return does not press the button.
QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// The check box caption is looked up under its own object name.
QCheckBox* Check(QWidget* parent, const char* name, Language language, bool on) {
    auto* box = new QCheckBox(Q(CaptionOf(language, name)), parent);
    box->setObjectName(name);
    box->setChecked(on);
    return box;
}

}  // namespace

// Each widget is set from `draft`. Draft() reads them back, and accept() keeps the dialog open
// until the draft passes CheckIterationDraft.
IterationDialog::IterationDialog(QWidget* parent, const ObjectTable& table, int row,
                                 IterationDraft draft, Language language, Messenger& messages)
    : QDialog(parent),
      table_(table),
      row_(row),
      language_(language),
      messages_(messages),
      draft_(std::move(draft)),
      candidates_(IterationCandidates(table, row)),
      depth_(new QLineEdit(this)),
      layer_(new QSpinBox(this)),
      last_(Check(this, "cheLast", language, draft_.LastOnly)),
      dots_(Check(this, "cheDot", language, draft_.CollectPoints)),
      random_(Check(this, "cheRand", language, draft_.Random)),
      grid_(new QTableWidget(this)) {
    setObjectName("tabIterate");
    setWindowTitle(Q(CaptionOf(language, "tabIterate")).trimmed());
    depth_->setObjectName("txtDepth");
    // Typed depth is limited to 0..kMaxIterationDepth.
    depth_->setValidator(new QIntValidator(0, kMaxIterationDepth, depth_));
    // When the depth is linked to an existing object, that object's tag is shown read-only and +
    // and - are disabled. Draft() then keeps DepthRow and Depth from the incoming draft.
    const bool linked = draft_.DepthRow > 0 && table.IsRow(draft_.DepthRow);
    depth_->setText(linked ? Q(table[draft_.DepthRow].Tag) : QString::number(draft_.Depth));
    depth_->setReadOnly(linked);
    layer_->setObjectName("edtLayer");
    layer_->setRange(1, kLayerCount);
    // The spin box counts layers from 1 and the draft from 0, so draft layer 0 shows as 1.
    layer_->setValue(draft_.Layer + 1);
    grid_->setObjectName("grdIterate");

    QPushButton* more = Button(this, "butDieDaiAdd", "+");
    QPushButton* less = Button(this, "butDieDaiSub", "-");
    more->setToolTip(Q(PickText(language, kMoreDepth)));
    less->setToolTip(Q(PickText(language, kLessDepth)));
    more->setEnabled(!linked);
    less->setEnabled(!linked);
    connect(more, &QPushButton::clicked, this, [this] { StepDepth(1); });
    connect(less, &QPushButton::clicked, this, [this] { StepDepth(-1); });
    QPushButton* reseed = Button(this, "butRand", Q(CaptionOf(language, "butRand")));
    connect(reseed, &QPushButton::clicked, this, [this] {
        // The new seed goes only into draft_, and Draft() copies it out.
        draft_.Seed = NewIterationSeed(uint64_t(QDateTime::currentMSecsSinceEpoch()));
    });

    auto* head = new QGridLayout;
    head->addWidget(new QLabel(Q(CaptionOf(language, "labDepth")), this), 0, 0);
    head->addWidget(depth_, 0, 1);
    head->addWidget(more, 0, 2);
    head->addWidget(less, 0, 3);
    head->addWidget(new QLabel(Q(CaptionOf(language, "labLayer")), this), 0, 4);
    head->addWidget(layer_, 0, 5);
    head->addWidget(last_, 1, 0);
    head->addWidget(dots_, 1, 1);
    head->addWidget(random_, 1, 2);
    head->addWidget(reseed, 1, 3);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("butOK");
    // Each shape button adds its delta to the current draft size at click time. Reshape then
    // checks the cell limit.
    const auto shapeButton = [&](const TextTriple& text, int rows, int columns) {
        QPushButton* b =
            buttons->addButton(Q(PickText(language, text)), QDialogButtonBox::ActionRole);
        connect(b, &QPushButton::clicked, this,
                [this, rows, columns] { Reshape(draft_.Rows + rows, draft_.Columns + columns); });
    };
    shapeButton(kAddMap, 0, 1);
    shapeButton(kRemoveMap, 0, -1);
    shapeButton(kAddRow, 1, 0);
    shapeButton(kRemoveRow, -1, 0);
    // OK goes to the overridden accept, which checks the table first.
    connect(buttons, &QDialogButtonBox::accepted, this, &IterationDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(grid_);
    layout->addWidget(buttons);
    BuildGrid();
    resize(640, 320);
}

// Clearing the rows first discards the old cell widgets, so every cell is rebuilt. Any trailing
// digits are stripped from the image caption, then columns 1.. are numbered 1, 2, ….
void IterationDialog::BuildGrid() {
    grid_->setRowCount(0);
    grid_->setRowCount(draft_.Rows);
    grid_->setColumnCount(draft_.Columns);
    QStringList headers{Q(CaptionOf(language_, "labSour"))};
    const QString dest = Q(CaptionOf(language_, "labDest")).remove(QRegularExpression("[0-9]+$"));
    for (int c = 1; c < draft_.Columns; ++c) headers << dest + QString::number(c);
    grid_->setHorizontalHeaderLabels(headers);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int r = 0; r < draft_.Rows; ++r) {
        for (int c = 0; c < draft_.Columns; ++c) {
            auto* chooser = new QComboBox(grid_);
            // Each chooser starts with an empty entry whose data is 0, followed by the candidate
            // rows.
            chooser->addItem(QString(), 0);
            for (const int row : candidates_) {
                chooser->addItem(Q(ObjectChoiceText(table_, row, language_)), row);
            }
            // findData gives -1 for a stored row that is not a candidate, and max turns that into
            // the empty entry.
            chooser->setCurrentIndex(std::max(0, chooser->findData(draft_.Cell(r, c))));
            grid_->setCellWidget(r, c, chooser);
        }
    }
}

// A copy of draft_ with every box read in. The typed depth replaces a linked one only when the
// field is editable.
IterationDraft IterationDialog::Draft() const {
    IterationDraft draft = draft_;
    if (!depth_->isReadOnly()) {
        draft.DepthRow = 0;
        draft.Depth = std::clamp(depth_->text().toInt(), 0, kMaxIterationDepth);
    }
    draft.Layer = layer_->value() - 1;
    draft.LastOnly = last_->isChecked();
    draft.CollectPoints = dots_->isChecked();
    draft.Random = random_->isChecked();
    for (int r = 0; r < draft.Rows; ++r) {
        for (int c = 0; c < draft.Columns; ++c) {
            const auto* chooser = qobject_cast<QComboBox*>(grid_->cellWidget(r, c));
            // Cells are stored row-major: with 3 columns, cell (2, 1) is index 7. A cell without a
            // chooser reads as 0.
            draft.Cells[size_t(r * draft.Columns + c)] =
                chooser ? chooser->currentData().toInt() : 0;
        }
    }
    return draft;
}

void IterationDialog::Reshape(int rows, int columns) {
    // The boxes are read into the draft first, so choices survive BuildGrid.
    draft_ = Draft();
    // A single column is counted as two. With rows = 5 and columns = 1, 10 cells are checked
    // against the limit. A refused shape leaves the grid unchanged.
    if (rows * std::max(columns, 2) > kIterationCells) {
        messages_.Show(MessageId::IterationCellLimit);
        return;
    }
    draft_.Reshape(rows, columns);
    BuildGrid();
}

void IterationDialog::StepDepth(int by) {
    // Steps from the typed text. Empty text reads as 0, and the result is clamped to the allowed
    // range.
    const int depth = std::clamp(depth_->text().toInt() + by, 0, kMaxIterationDepth);
    depth_->setText(QString::number(depth));
}

// The dialog closes only when CheckIterationDraft reports no fault. Otherwise the faulty cell, if
// one is named, is selected, tinted and focused, and the message is shown.
void IterationDialog::accept() {
    const IterationDraft draft = Draft();
    const auto fault = CheckIterationDraft(table_, draft, row_);
    if (!fault) {
        QDialog::accept();
        return;
    }
    if (fault->Cell >= 0) {
        // The cell index is split row-major again: cell 7 with 3 columns gives row 2, column 1.
        const int r = fault->Cell / draft.Columns, c = fault->Cell % draft.Columns;
        grid_->setCurrentCell(r, c);
        if (QWidget* cell = grid_->cellWidget(r, c)) {
            cell->setStyleSheet("background-color: rgb(255, 160, 160)");
            cell->setFocus();
        }
    }
    messages_.Show(fault->Message);
}

}  // namespace varn3d
