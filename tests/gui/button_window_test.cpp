// Control buttons in the real window under Xvfb: made through the editor from the menu,
// made at once from a selection, edited from the object box, and a page link that
// switches pages only after its press has returned.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/link_opener.h"
#include "app/main_window.h"
#include "app/viewport_input.h"
#include "document/kinds.h"
#include "geometry/recompute.h"
#include "gui/gui_support.h"
#include "interact/button_editor.h"
#include "support/table_fixture.h"

namespace varn3d {
namespace {

using testing::App;

// Each test opens a fresh main window, fills its table with two free points, a segment between
// them and a point bound to that segment, and recomputes the page. The tests drive the program
// only through named actions and widgets. They read results back from table rows and expect each
// new object at LastRow. A modal editor keeps the triggering call inside its own event loop, so
// OnEditor returns a polling timer. That timer edits the dialog named pnlControl and queues a
// click on OK, and it must stay alive across the trigger.
class ButtonWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        // Creates or reuses the single QApplication, which must exist before any widget is made.
        App();
        window_ = std::make_unique<MainWindow>(LaunchOptions{});
        window_->resize(1000, 760);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        input_ = window_->Input();
        // A segment with a point bound to it.
        ObjectTable& t = Table();
        a_ = testing::AddObject(t, Kind::Point, PointSub::Free);
        b_ = testing::AddObject(t, Kind::Point, PointSub::Free);
        t[b_].Pos = TPos{1, 0, 0, 0, 0};
        seg_ = testing::AddObject(t, Kind::Line, LineSub::TwoPoint, {a_, b_});
        bound_ = testing::AddObject(t, Kind::Point, PointSub::Bound, {a_, seg_});
        // Recomputes through the window's own command path, so the segment and the bound point
        // have computed state before any test reads them.
        input_->RunCommand([](InteractContext& c, Selection&) { RecomputePage(c.Compute); });
    }
    void TearDown() override {
        // The save question comes up inside close(). DeclineSave answers No only while it is
        // alive, and reset() destroys the window so the next test starts fresh.
        testing::DeclineSave no;
        window_->close();
        window_.reset();
    }

    ObjectTable& Table() { return window_->Doc().Table; }

    // Runs `edit` on the button editor once it is the modal window, then presses OK.
    static std::unique_ptr<QTimer> OnEditor(std::function<void(QDialog&)> edit) {
        // Polling every 20 ms is needed because trigger() stays in the modal editor's event loop
        // until the editor closes, so nothing after that call can reach the dialog.
        auto driver = std::make_unique<QTimer>();
        driver->setInterval(20);
        // The raw timer pointer is valid only while the returned unique_ptr lives, so callers keep
        // it in a local until their trigger returns.
        QObject::connect(driver.get(), &QTimer::timeout, [edit, timer = driver.get()] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || dialog->objectName() != "pnlControl") return;
            timer->stop();
            edit(*dialog);
            // The click is queued with a zero timer so it runs from the dialog's event loop after
            // edit has returned. Stopping the timer first means edit runs only once.
            QTimer::singleShot(0, dialog->findChild<QPushButton*>("butOK"), &QPushButton::click);
        });
        driver->start();
        return driver;
    }

    std::unique_ptr<MainWindow> window_;
    ViewportInput* input_ = nullptr;
    int a_ = 0, b_ = 0, seg_ = 0, bound_ = 0;
};

TEST_F(ButtonWindow, AnAnimationButtonMadeInTheEditorIsOneUndoStep) {
    ObjectTable& t = Table();
    const int before = t.LastRow;
    QStringList offered;
    const auto driver = OnEditor([&](QDialog& dialog) {
        // Records every entry offered as a path object, then picks the one whose item data is
        // bound_'s row and adds it with butPathAdd.
        auto* objects = dialog.findChild<QComboBox*>("cmbPathObject");
        for (int i = 0; i < objects->count(); ++i) offered << objects->itemText(i);
        objects->setCurrentIndex(objects->findData(bound_));
        dialog.findChild<QPushButton*>("butPathAdd")->click();
        dialog.findChild<QLineEdit*>("edtCaption")->setText("Run");
    });
    window_->Action("menAnimation")->trigger();

    EXPECT_EQ(offered.size(), 1);  // the bound point is the only driver
    ASSERT_EQ(t.LastRow, before + 1);
    const TmyObject& button = t[t.LastRow];
    EXPECT_EQ(button.Kind, Kind::Button);
    EXPECT_EQ(button.SubKind, ButtonSub::Animation);
    EXPECT_EQ(button.Tag, "Run");
    // Parents[0] is the chosen row, and Links[0] carries that object's Id rather than its row.
    EXPECT_EQ(button.Parents[0], bound_);
    EXPECT_EQ(button.Links[0], t[bound_].Id);
    EXPECT_EQ(button.Parents[1], 0);
    // A single undo must remove the button. Its row is kept but is no longer alive.
    window_->Action("menUndo")->trigger();
    EXPECT_FALSE(t[before + 1].Alive());
}

TEST_F(ButtonWindow, AHideShowButtonIsMadeAtOnceFromTheSelection) {
    ObjectTable& t = Table();
    ToolMachine& tools = input_->Controller().Tools();
    tools.ClearSelection();
    tools.ToggleSelect(seg_);
    tools.ToggleSelect(bound_);
    // No editor driver runs here, so the hide action has to build the button directly. A modal
    // editor would otherwise wait with nothing to close it.
    window_->Action("menHide")->trigger();
    const TmyObject& button = t[t.LastRow];
    ASSERT_EQ(button.Kind, Kind::Button);
    EXPECT_EQ(button.SubKind, ButtonSub::HideShow);
    EXPECT_EQ(button.Parents[0], seg_);
    EXPECT_EQ(button.Parents[1], bound_);
    EXPECT_FALSE(button.Tag.empty());
}

TEST_F(ButtonWindow, ChoosingAButtonInTheObjectBoxOpensItsEditor) {
    ObjectTable& t = Table();
    ToolMachine& tools = input_->Controller().Tools();
    tools.ClearSelection();
    tools.ToggleSelect(bound_);
    window_->Action("menAnimation")->trigger();
    const int button = t.LastRow;
    ASSERT_EQ(t[button].Kind, Kind::Button);

    bool edited = false;
    const auto driver = OnEditor([&](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("edtCaption")->setText("Again");
        edited = true;
    });
    auto* box = window_->findChild<QComboBox*>("cmbTag");
    ASSERT_NE(box, nullptr);
    const int entry = box->count() - 1;  // the newest object comes last
    box->setCurrentIndex(entry);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the signal
    // is emitted by hand to open the editor.
    emit box->activated(entry);
    // The editor opens from the signal and its OK is queued, so the test waits up to 5 s for the
    // edit and the new caption together.
    ASSERT_TRUE(QTest::qWaitFor([&] { return edited && t[button].Tag == "Again"; }, 5000));
    window_->Action("menUndo")->trigger();
    EXPECT_NE(t[button].Tag, "Again");
}

TEST_F(ButtonWindow, AHyperlinkWithoutAnAddressIsRefusedUntilOneIsGiven) {
    ObjectTable& t = Table();
    const int before = t.LastRow;
    // step drives the exchange: 0 at the first editor, 1 while the refusal box is awaited, 2 back
    // in the editor, and 3 once the address is sent.
    int step = 0;
    bool onlyLink = false;
    QStringList texts;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && step == 1) {
            texts << box->text();
            step = 2;
            box->button(QMessageBox::Ok)->click();
            return;
        }
        // While step is 1 the editor stays untouched until the box appears. At step 3 no branch
        // below matches.
        if (modal == nullptr || modal->objectName() != "pnlControl" || step == 1) return;
        auto* address = modal->findChild<QLineEdit*>("edtLink");
        auto* ok = modal->findChild<QPushButton*>("butOK");
        if (step == 0) {
            // One page: nothing to link to but an address.
            onlyLink = modal->findChild<QRadioButton*>("radLink")->isChecked() &&
                       !modal->findChild<QRadioButton*>("radPage")->isEnabled();
            // Spaces alone must count as no address, so OK is refused.
            address->setText("   ");
            step = 1;
            QTimer::singleShot(0, ok, &QPushButton::click);
        } else if (step == 2) {
            address->setText("www.example.org");
            step = 3;
            QTimer::singleShot(0, ok, &QPushButton::click);
        }
    });
    driver.start();
    window_->Action("menLinkNet")->trigger();

    EXPECT_TRUE(onlyLink);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].toStdString(),
              ButtonFaultText(ButtonFault::BadAddress, window_->CurrentLanguage()));
    ASSERT_EQ(t.LastRow, before + 1);
    const TmyObject& link = t[t.LastRow];
    EXPECT_EQ(link.SubKind, ButtonSub::Link);
    EXPECT_TRUE(link.Shadow);
    EXPECT_EQ(link.Strs[0], "www.example.org");
    EXPECT_TRUE(link.Selected);
}

TEST_F(ButtonWindow, APageLinkSwitchesOnlyOnceItsPressHasReturned) {
    window_->Action("menPageNew")->trigger();
    Document& doc = window_->Doc();
    ASSERT_EQ(doc.Pages.size(), 2u);
    window_->GoToPage(0);
    ObjectTable& t = Table();
    const int link = testing::AddObject(t, Kind::Button, ButtonSub::Link);
    // The link names its target through Style, which holds page 1's Number.
    t[link].Style = doc.Pages[1].Number;

    int switchedTo = -1;
    const bool followed = FollowLinkButton(*window_, doc, link, window_->CurrentLanguage(),
                                           [&](const PageJump& jump) {
                                               switchedTo = jump.Page;
                                               window_->GoToPage(jump.Page);
                                           });
    EXPECT_TRUE(followed);
    // Right after the call nothing has moved. The callback has not run and page 0 is still
    // current.
    EXPECT_EQ(switchedTo, -1);
    EXPECT_EQ(doc.CurrentPage, 0);
    // The switch comes later from the event loop, within 2 s, and only then has the callback seen
    // page 1.
    ASSERT_TRUE(QTest::qWaitFor([&] { return doc.CurrentPage == 1; }, 2000));
    EXPECT_EQ(switchedTo, 1);
}

}  // namespace
}  // namespace varn3d
