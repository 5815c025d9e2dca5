// The object page of the property panel: the rows of the current object as widgets, the
// overlay editor on a value, value drags, binding by picking, and the switches.
#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "interact/property_edit.h"
#include "interact/property_view.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QMouseEvent;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace varn3d {

class ColourPad;
class MainWindow;
class ViewportInput;

class PropertyPage : public QWidget {
    Q_OBJECT
  public:
    // Lives on the first page of `pages`; the scene page is the second.
    PropertyPage(MainWindow& window, ViewportInput& input, QTabWidget& pages);

    // Shows the current object (or the scene page when there is none) as it is now.
    void Refresh();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildRows();
    void ShowRow(PanelRow row, const RowView& view);
    void ShowSwitches(const PanelView& view);
    bool LabelMouse(PanelRow row, QLabel* label, QEvent* event);
    bool ViewportPress(QMouseEvent& event);
    void OpenEditor(PanelRow row, QLabel* label);
    // Stores the typed text (unless `cancel`) and closes the editor.
    void CloseEditor(bool cancel);
    void Edit(const std::function<bool(InteractContext&)>& edit);
    void ChooseColour(int cell);
    void ShowFamily(bool parents);
    void BuildCutters(QWidget* panel, QHBoxLayout* line, QVBoxLayout* column);
    void ShowCutters(const PanelView& view);
    void ChoosePicture();
    void CutterChanged(int index, int state);
    // A press in the scene while the cutter list is open: a plane joins, a miss removes
    // the selected entry.
    bool CutterPress(QMouseEvent& event);
    int PickedRow(QMouseEvent& event);

    MainWindow& window_;
    ViewportInput& input_;
    QTabWidget& pages_;
    std::array<QWidget*, kPanelRowCount> panels_{};
    std::array<QLabel*, kPanelRowCount> captions_{};
    std::array<QLabel*, kPanelRowCount> values_{};
    std::array<QCheckBox*, kPanelRowCount> checks_{};
    QLabel* header_ = nullptr;
    QComboBox* shape_ = nullptr;
    QComboBox* fill_ = nullptr;
    QComboBox* accuracy_ = nullptr;
    std::array<QRadioButton*, 2> radios_{};
    QToolButton* left_ = nullptr;
    QToolButton* right_ = nullptr;
    QPushButton* colour_ = nullptr;
    QPushButton* colour2_ = nullptr;
    QPushButton* labelFont_ = nullptr;  // varColor
    QToolButton* cutterButton_ = nullptr;
    QToolButton* pictureButton_ = nullptr;  // butTex
    QListWidget* cutters_ = nullptr;        // cheCutter
    std::array<QToolButton*, 2> modes_{};
    QPushButton* parents_ = nullptr;
    QPushButton* children_ = nullptr;
    QToolButton* pin_ = nullptr;
    QLineEdit* editor_ = nullptr;  // posEdit
    ColourPad* pad_ = nullptr;
    PanelRow editing_ = PanelRow::Header;  // Header: no row waits for a value
    bool secondColour_ = false;
    ValueDrag drag_;
    PanelView shown_;
};

}  // namespace varn3d
