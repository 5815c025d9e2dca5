// The image export window on the real window under Xvfb: size fields clamped on Enter,
// and the scene saved as a PNG through the save button.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>
#include <memory>

#include "app/export_dialog.h"
#include "app/main_window.h"
#include "gui/gui_support.h"

namespace varn3d {
namespace {

class ExportWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(config_.isValid() && folder_.isValid());
        // Set before the window is made, so settings stored under the XDG config location are read
        // and written in the temporary folder.
        setenv("XDG_CONFIG_HOME", qPrintable(config_.path()), 1);
        testing::App();
        LaunchOptions options;
        options.Path = std::string(VARN3D_FIXTURES) + "/masked_cube.sgf";
        window_ = std::make_unique<MainWindow>(options);
        window_->resize(1000, 760);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        window_->FinishStartUp();
        window_->Action("menSaveImage")->trigger();
        dialog_ = window_->findChild<ExportDialog*>("frmDrag");
        ASSERT_NE(dialog_, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_));
    }
    void TearDown() override {
        // window_ may be null when an ASSERT in SetUp returned before the window was made.
        if (window_) window_->close();
        window_.reset();
    }

    template <typename T>
    T* Child(const char* name) {
        return dialog_->findChild<T*>(name);
    }

    void TypeSize(const QString& w, const QString& h) {
        // Each field is cleared before typing so the new text replaces the old.
        for (auto [name, text] : {std::pair{"edtW", w}, std::pair{"edtH", h}}) {
            auto* field = Child<QLineEdit>(name);
            field->clear();
            QTest::keyClicks(field, text);
        }
        QTest::keyClick(Child<QLineEdit>("edtH"), Qt::Key_Return);
    }

    QTemporaryDir config_, folder_;
    std::unique_ptr<MainWindow> window_;
    ExportDialog* dialog_ = nullptr;
};

TEST_F(ExportWindow, SizeFieldsAreClampedOnEnter) {
    TypeSize("10", "99999");
    // A width of 10 is raised to 40, and a height of 99999 is cut down to the window's height.
    EXPECT_EQ(Child<QLineEdit>("edtW")->text(), "40");
    EXPECT_EQ(Child<QLineEdit>("edtH")->text(), QString::number(window_->height()));
    // Emptied fields do not stay empty. The test expects 40 by 26.
    TypeSize("", "");
    EXPECT_EQ(Child<QLineEdit>("edtW")->text(), "40");
    EXPECT_EQ(Child<QLineEdit>("edtH")->text(), "26");
}

// The save dialog proposes the document's name; the file written is the captured scene.
TEST_F(ExportWindow, SavesTheSceneAsPng) {
    Child<QComboBox>("cmbFormat")->setCurrentText("PNG");
    TypeSize("400", "300");
    const QString path = folder_.filePath("scene.png");
    QString proposed;
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* save = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // Polls every 20 ms, ignoring every modal window but the save dialog named SaveImg.
        if (save == nullptr || save->objectName() != "SaveImg") return;
        answer.stop();
        proposed = save->findChild<QLineEdit*>("fileNameEdit")->text();
        save->selectFile(path);
        // accept is queued so it runs after this slot returns, from the dialog's own event loop.
        QMetaObject::invokeMethod(save, "accept", Qt::QueuedConnection);
    });
    answer.start();
    Child<QToolButton>("butSave")->click();
    // The proposed name is the document's file name with a .png extension.
    EXPECT_EQ(proposed, "masked_cube.png");
    const QImage saved(path);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(400, 300));
    // Something of the white cube is in the picture, not only the black background.
    bool lit = false;
    for (int y = 0; y < saved.height() && !lit; ++y) {
        // Stops at the first pixel brighter than mid grey.
        for (int x = 0; x < saved.width() && !lit; ++x) lit = qGray(saved.pixel(x, y)) > 128;
    }
    EXPECT_TRUE(lit);
    // Exactly one file is written to the folder.
    EXPECT_TRUE(QDir(folder_.path()).entryList(QDir::Files) == QStringList{"scene.png"});
}

}  // namespace
}  // namespace varn3d
