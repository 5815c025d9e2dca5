// The image export window: the scene's own framebuffer cut to the capture size, shown as
// the chosen format makes it, and copied, saved or printed from there.
#pragma once

#include <QDialog>
#include <QImage>
#include <QTimer>
#include <string>

#include "interact/export_window_model.h"
#include "picture/export_format.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;

namespace varn3d {

class MainWindow;

class ExportDialog : public QDialog {
    Q_OBJECT
  public:
    explicit ExportDialog(MainWindow& window);

    void ApplyLanguage();
    // Writes what the window offers in its format to `path`; false after saying why.
    bool SaveTo(const QString& path);
    // The picture file the window would save now (picture formats).
    const std::string& Encoded() const { return encoded_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void BuildPanel();
    void FormatChanged();
    void SettingsChanged();
    void ApplySize();
    // Captures again when something changed since the last capture.
    void CaptureIfChanged();
    void Capture();
    PictureOptions Options() const;
    std::string FileBytes(QString& error);
    void Copy();
    void Save();
    void Print();

    MainWindow& window_;
    QComboBox* format_ = nullptr;
    QComboBox* colours_ = nullptr;
    QComboBox* depth_ = nullptr;
    QSpinBox* quality_ = nullptr;
    QLineEdit* width_ = nullptr;
    QLineEdit* height_ = nullptr;
    QLabel* formatLabel_ = nullptr;
    QLabel* colourLabel_ = nullptr;
    QLabel* picture_ = nullptr;
    QToolButton* copy_ = nullptr;
    QToolButton* save_ = nullptr;
    QToolButton* print_ = nullptr;
    QTimer pacer_;  // scene motion redraws every 10 ms; the preview follows a few times a second
    bool changed_ = true;
    int framesSeen_ = -1;
    CaptureSize size_{400, 300};
    QImage shown_;
    std::string encoded_;
};

}  // namespace varn3d
