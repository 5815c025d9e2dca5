// The control-rule editor of a parameter: a table of parameter ranges, controlled objects
// and their ranges; OK is refused, the bad cell shown, while a cell is not valid.
#include "app/control_rules_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/caption_text.h"

namespace varn3d {

namespace {

const TextTriple kHeaders[kRuleColumns] = {
    {"参数域", "參數域", "Parameter from"},
    {"参数域", "參數域", "Parameter to"},
    {"控制对象", "控制對象", "Controlled object"},
    {"控制域", "控制域", "Value from"},
    {"控制域", "控制域", "Value to"},
};
const TextTriple kAdd{"添 加", "添 加", "Add"};
const TextTriple kDelete{"删 除", "刪 除", "Delete"};

}  // namespace

// `targets_` must be filled before the rows are loaded, because `AddRow` builds each row's chooser
// from it. The members are initialised in declaration order, and `targets_` is declared before
// `grid_`, so this holds.
ControlRulesDialog::ControlRulesDialog(QWidget* parent, const ObjectTable& table, int parameter,
                                       Language language)
    : QDialog(parent),
      table_(table),
      parameter_(parameter),
      targets_(RuleTargets(table, parameter, language)),
      grid_(new QTableWidget(0, kRuleColumns, this)) {
    setObjectName("tabPara");
    grid_->setObjectName("grdPara");
    QStringList headers;
    for (const TextTriple& h : kHeaders) headers << Q(PickText(language, h));
    grid_->setHorizontalHeaderLabels(headers);
    // Only the controlled-object column stretches with the dialog; the range columns keep their
    // default widths.
    grid_->horizontalHeader()->setSectionResizeMode(kRuleTarget, QHeaderView::Stretch);
    for (const RuleRow& row : RuleRowsOf(table, parameter, language)) AddRow(row);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* add =
        buttons->addButton(Q(PickText(language, kAdd)), QDialogButtonBox::ActionRole);
    QPushButton* remove =
        buttons->addButton(Q(PickText(language, kDelete)), QDialogButtonBox::ActionRole);
    // A new row copies the last row, moves that row's `kRuleX2` text into `kRuleX1` and clears the
    // target. For example, a last row whose `kRuleX2` cell reads "10" yields a new row whose
    // `kRuleX1` cell is "10", with the value cells unchanged. With no rows, the new row is a blank
    // `RuleRow`.
    connect(add, &QPushButton::clicked, this, [this] {
        RuleRow next = Rows().empty() ? RuleRow{} : Rows().back();
        next[kRuleX1] = next[kRuleX2];
        next[kRuleTarget].clear();
        AddRow(next);
    });
    connect(remove, &QPushButton::clicked, this, &ControlRulesDialog::RemoveRow);
    connect(buttons, &QDialogButtonBox::accepted, this, &ControlRulesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addWidget(buttons);
    resize(560, 260);
}

// Rows are always appended at the end. The target column holds a combo box instead of an item, so
// `Rows` and `accept` read that column through `cellWidget`.
void ControlRulesDialog::AddRow(const RuleRow& row) {
    const int r = grid_->rowCount();
    grid_->insertRow(r);
    for (int c = 0; c < kRuleColumns; ++c) {
        if (c == kRuleTarget) continue;
        grid_->setItem(r, c, new QTableWidgetItem(Q(row[c])));
    }
    auto* chooser = new QComboBox(grid_);
    // The leading empty entry lets a row have no target. A stored name that is not among the
    // targets leaves this entry chosen, because the combo box is not editable.
    chooser->addItem(QString());
    for (const RuleTarget& t : targets_) chooser->addItem(Q(t.Text));
    chooser->setCurrentText(Q(row[kRuleTarget]));
    grid_->setCellWidget(r, kRuleTarget, chooser);
}

// Takes the last row off. When only one row is left, it is replaced by a blank one rather than
// removed, so the table keeps one row to type into.
void ControlRulesDialog::RemoveRow() {
    if (grid_->rowCount() > 1) {
        grid_->removeRow(grid_->rowCount() - 1);
        return;
    }
    AddRow(RuleRow{});
    grid_->removeRow(0);
}

// Range cells are trimmed, so stray spaces never reach `CheckRuleRows`. A cell with no item keeps
// the default value of `RuleRow`.
std::vector<RuleRow> ControlRulesDialog::Rows() const {
    std::vector<RuleRow> rows;
    for (int r = 0; r < grid_->rowCount(); ++r) {
        RuleRow row;
        for (int c = 0; c < kRuleColumns; ++c) {
            if (c == kRuleTarget) {
                const auto* chooser = qobject_cast<QComboBox*>(grid_->cellWidget(r, c));
                row[c] = chooser ? chooser->currentText().toStdString() : std::string();
            } else if (const QTableWidgetItem* item = grid_->item(r, c)) {
                row[c] = item->text().trimmed().toStdString();
            }
        }
        rows.push_back(row);
    }
    return rows;
}

// Highlights from an earlier refused OK are cleared first, so only the cell found now is marked.
void ControlRulesDialog::accept() {
    for (int r = 0; r < grid_->rowCount(); ++r) {
        for (int c = 0; c < kRuleColumns; ++c) {
            if (QTableWidgetItem* item = grid_->item(r, c)) item->setBackground(QBrush());
        }
    }
    // The dialog closes only when `CheckRuleRows` finds no bad cell. Otherwise it stays open and
    // points at that cell.
    const BadCell bad = CheckRuleRows(table_, parameter_, Rows());
    if (!bad.Found()) {
        QDialog::accept();
        return;
    }
    grid_->setCurrentCell(bad.Row, bad.Column);
    // A bad range cell is coloured. The target column has no item, only its combo box, so that
    // cell gets focus instead.
    if (QTableWidgetItem* item = grid_->item(bad.Row, bad.Column)) {
        item->setBackground(QColor(255, 160, 160));
    } else if (QWidget* cell = grid_->cellWidget(bad.Row, bad.Column)) {
        cell->setFocus();
    }
}

}  // namespace varn3d
