// Helpers for driving the real window: where a scene point shows in the viewport, and
// answering the modal boxes and dialogs it opens, in order.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <deque>

#include "app/scene_view.h"
#include "render/gl_setup.h"
#include "render/projection.h"

namespace varn3d::testing {

// The one application of the window tests, made by whichever test needs it first.
inline QApplication& App() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
    static int argc = 1;
    static char name[] = "gui_tests";
    static char* argv[] = {name, nullptr};
    UseViewportFormat();
    return *new QApplication(argc, argv);
}

// Where a scene point is in the viewport, in widget pixels.
inline QPoint ViewportPoint(SceneView& view, const TPos& p) {
    const ViewState& camera = view.Renderer().View();
    view.makeCurrent();
    LoadProjection(camera);
    LoadModelview(camera);
    ProjectionCache cache;
    cache.Refresh();
    const WindowPoint w = ProjectPoint(cache, p);
    view.doneCurrent();
    const qreal ratio = view.devicePixelRatioF();
    return QPoint(int(std::lround(w.X / ratio)), int(std::lround((camera.Height - w.Y) / ratio)));
}

// Says No to the save question while the window closes.
class DeclineSave {
  public:
    DeclineSave() {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr) box->button(QMessageBox::No)->click();
        });
        timer_.start();
    }

  private:
    QTimer timer_;
};

// Clicks the answers to the modal windows that come up, one answer per window: the
// button named `Button` in a dialog named `Window`, or the standard button of a message
// box. Records the texts of the message boxes answered.
class ModalAnswers {
  public:
    struct Answer {
        QString Window;
        QString Button;  // a dialog's button by name; empty for a message box's Ok
        QMessageBox::StandardButton Standard = QMessageBox::Ok;
    };

    explicit ModalAnswers(std::deque<Answer> answers) : answers_(std::move(answers)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Next(); });
        timer_.start();
    }
    bool AllGiven() const { return answers_.empty(); }
    const QStringList& BoxTexts() const { return texts_; }

  private:
    void Next() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || answers_.empty() || modal->objectName() != answers_.front().Window)
            return;
        const Answer answer = answers_.front();
        answers_.pop_front();
        QAbstractButton* button = nullptr;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            texts_ << box->text();
            button = box->button(answer.Standard);
        } else {
            button = modal->findChild<QPushButton*>(answer.Button);
        }
        if (button != nullptr) QTest::mouseClick(button, Qt::LeftButton);
    }

    std::deque<Answer> answers_;
    QStringList texts_;
    QTimer timer_;
};

}  // namespace varn3d::testing
