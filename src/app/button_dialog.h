// The control button editor: caption, the list with its order, the modes, frequency and
// step, or a link's page and button or its address; OK is refused while the draft is bad.
#pragma once

#include <QDialog>
#include <vector>

#include "interact/button_editor.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSpinBox;

namespace varn3d {

class ButtonDialog : public QDialog {
    Q_OBJECT
  public:
    // `row` is the button edited, 0 for a new one; `folder` is where a picked file is
    // looked for first.
    ButtonDialog(QWidget* parent, const ObjectTable& table, std::vector<LinkPage> pages, int row,
                 ButtonDraft draft, Language language, QString folder);
    // The editor as the user left it.
    ButtonDraft Draft() const;
    void accept() override;

  private:
    QWidget* BuildListPage();
    QWidget* BuildLinkPage();
    void ShowList(int selected);
    void FillCandidates();
    void FillButtons();
    void Append();
    void MoveSelected(int by);
    void RemoveSelected();
    void PickFile();

    const ObjectTable& table_;
    std::vector<LinkPage> pages_;
    int row_;
    Language language_;
    QString folder_;
    ButtonDraft draft_;
    std::vector<int> opened_;  // the list as it stood when the editor opened
    QLineEdit* caption_;
    QListWidget* list_ = nullptr;
    QComboBox* candidates_ = nullptr;
    QCheckBox *shadow_ = nullptr, *sected_ = nullptr, *mask_ = nullptr;
    QSpinBox* speed_ = nullptr;
    QLineEdit* step_ = nullptr;
    QRadioButton *page_ = nullptr, *link_ = nullptr;
    QComboBox *pageChoice_ = nullptr, *pressChoice_ = nullptr;
    QLineEdit* address_ = nullptr;
};

}  // namespace varn3d
