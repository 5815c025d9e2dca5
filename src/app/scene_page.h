// The scene page of the property panel: the zoom and perspective values, the background
// colour, the defaults of new objects by kind, and saving and restoring the user's defaults.
#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "interact/scene_panel.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace varn3d {

class ColourPad;
class MainWindow;
class ViewportInput;

class ScenePage : public QWidget {
    Q_OBJECT
  public:
    ScenePage(MainWindow& window, ViewportInput& input, QWidget& parent);

    // Shows the scene's values as they are now.
    void Refresh();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLabel* AddValueRow(const char* caption, const char* name);
    bool LabelMouse(SceneValue value, QLabel* label, QEvent* event);
    void OpenEditor(SceneValue value, QLabel* label);
    void CloseEditor(bool cancel);
    void Edit(const std::function<bool(InteractContext&)>& edit);
    void ChooseColour(int cell);
    void ChooseLabelFont();
    int Entry() const;

    MainWindow& window_;
    ViewportInput& input_;
    std::array<QLabel*, 3> values_{};  // by SceneValue
    QLabel* sizeCaption_ = nullptr;
    QPushButton* screen_ = nullptr;
    QPushButton* objectColour_ = nullptr;
    QComboBox* kinds_ = nullptr;
    QLineEdit* editor_ = nullptr;
    ColourPad* pad_ = nullptr;
    SceneValue editing_ = SceneValue::Zoom;
    bool backgroundChosen_ = false;  // the pad is open for the background
    bool dragging_ = false;
    QPoint last_;
};

}  // namespace varn3d
