// The control-rule editor of a parameter: a table of parameter ranges, controlled objects
// and their ranges; OK is refused, the bad cell shown, while a cell is not valid.
#pragma once

#include <QDialog>
#include <vector>

#include "interact/rule_table.h"

class QTableWidget;

namespace varn3d {

class ControlRulesDialog : public QDialog {
    Q_OBJECT
  public:
    ControlRulesDialog(QWidget* parent, const ObjectTable& table, int parameter, Language language);
    // The rows as the user left them; valid once the dialog was accepted.
    std::vector<RuleRow> Rows() const;
    void accept() override;

  private:
    void AddRow(const RuleRow& row);
    void RemoveRow();

    const ObjectTable& table_;
    int parameter_;
    std::vector<RuleTarget> targets_;
    QTableWidget* grid_;
};

}  // namespace varn3d
