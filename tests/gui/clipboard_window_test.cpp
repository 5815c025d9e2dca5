// The real window under Xvfb: copy and paste with the keys through the system clipboard,
// and files dropped on the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "app/command_wiring.h"
#include "app/main_window.h"
#include "app/scene_view.h"
#include "app/viewport_input.h"
#include "geometry/recompute.h"
#include "gui/gui_support.h"
#include "io/clipboard_records.h"
#include "support/table_fixture.h"

namespace varn3d {
namespace {

using testing::App;
using testing::ModalAnswers;

// Each test makes a fresh window on an emptied system clipboard and waits for the first drawn
// frame before pressing keys or sending drops. Add puts an object in the table, recomputes every
// object row, and refreshes the viewport and the command states. Select sets both the tool
// selection and CurrentRow. Copy and paste use real Ctrl key clicks on the viewport, and a drop is
// a drag-enter event followed by a drop event, both sent to the window. kObjectsType is the
// objects clipboard format as a QString, built from data() and size() so no terminating null is
// needed.
const QString kObjectsType =
    QString::fromLatin1(kObjectsMimeType.data(), int(kObjectsMimeType.size()));

class ClipboardWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        App();
        // Clearing first means the paste action starts disabled, as the first test checks.
        QApplication::clipboard()->clear();
        window_ = std::make_unique<MainWindow>(LaunchOptions{});
        window_->resize(1000, 760);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window_->Viewport()->FramesDrawn() > 0; }, 5000));
    }
    void TearDown() override {
        testing::DeclineSave no;
        window_->close();
        window_.reset();
    }

    ObjectTable& Table() { return window_->Doc().Table; }

    // Marks the new row dirty and recomputes every object row inside the input context. It then
    // notifies the viewport and refreshes the commands so action states such as paste follow the
    // table.
    int Add(int kind, int subKind, std::initializer_list<int> parents = {}) {
        const int row = testing::AddObject(Table(), kind, subKind, parents);
        Table()[row].Dirty = true;
        window_->Input()->RunInContext([&] {
            RecomputeRange(window_->Input()->Context().Compute, kFirstObjectRow, Table().LastRow);
        });
        window_->Viewport()->SceneChanged();
        window_->Commands()->Refresh();
        return row;
    }
    void Select(int row) {
        ToolMachine& tools = window_->Input()->Controller().Tools();
        tools.ClearSelection();
        tools.ToggleSelect(row);
        // Sets CurrentRow as well as the tool selection, then refreshes the commands so action
        // states are recomputed for it.
        Table().CurrentRow = row;
        window_->Commands()->Refresh();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
        // Focus moves to the viewport first so the key click is delivered to the scene widget.
        window_->Viewport()->setFocus();
        QTest::keyClick(window_->Viewport(), key, mods);
    }
    // As a drag from a file manager ends: it enters the window, then drops.
    void Drop(const QUrl& url) {
        // The QMimeData can live on the stack because sendEvent delivers both events
        // synchronously.
        QMimeData data;
        data.setUrls({url});
        const QPoint at(300, 300);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window_.get(), &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window_.get(), &drop);
    }
    static QString Fixture(const char* name) { return QString(VARN3D_FIXTURES) + "/" + name; }

    std::unique_ptr<MainWindow> window_;
};

TEST_F(ClipboardWindow, CtrlCAndCtrlVPasteTheSegmentWithItsPoints) {
    const int a = Add(Kind::Point, PointSub::Free);
    const int b = Add(Kind::Point, PointSub::Free);
    Table()[b].Pos = TPos{3, 1, 0, 0, 0};
    const int ab = Add(Kind::Line, LineSub::TwoPoint, {a, b});
    EXPECT_FALSE(window_->Action("menObjPaste")->isEnabled());
    Select(ab);
    Key(Qt::Key_C);
    const QMimeData* offered = QApplication::clipboard()->mimeData();
    ASSERT_NE(offered, nullptr);
    EXPECT_TRUE(offered->hasFormat(kObjectsType));
    EXPECT_TRUE(window_->Action("menObjPaste")->isEnabled());

    Key(Qt::Key_V);
    // One paste adds three rows: the point copies at ab + 1 and ab + 2, and the segment at ab + 3,
    // which links to the copies' Ids.
    ASSERT_EQ(Table().LastRow, ab + 3);
    const TmyObject& segment = Table()[ab + 3];
    EXPECT_EQ(segment.Links[0], Table()[ab + 1].Id);
    EXPECT_EQ(segment.Links[1], Table()[ab + 2].Id);
    EXPECT_FALSE(segment.Undefined);
    // b sat at x = 3, and its copy is expected at x = 4.
    EXPECT_EQ(Table()[ab + 2].Pos.x, 4);
    EXPECT_EQ(window_->Input()->Controller().Tools().CurrentSelection().Rows,
              (std::vector<int>{ab + 1, ab + 2, ab + 3}));

    // Text copied elsewhere does not lose the copied objects.
    QApplication::clipboard()->setText("copied elsewhere");
    Key(Qt::Key_V);
    // The second paste is expected to fill rows ab + 4 to ab + 6.
    EXPECT_EQ(Table().LastRow, ab + 6);
    // One Ctrl+Z removes the whole second paste and leaves the first one alive.
    Key(Qt::Key_Z);
    EXPECT_FALSE(Table()[ab + 4].Alive());
    EXPECT_FALSE(Table()[ab + 6].Alive());
    EXPECT_TRUE(Table()[ab + 3].Alive());
}

TEST_F(ClipboardWindow, DamagedObjectsOnTheClipboardAreReportedAndPasteNothing) {
    auto* data = new QMimeData;
    // These bytes use the objects format, but the paste is expected to reject them. setMimeData
    // takes ownership of the new QMimeData.
    data->setData(kObjectsType, "Varn3D v2.864 \r\nPage   999 999\r\n");
    QApplication::clipboard()->setMimeData(data);
    // The clipboard change reaches the window through the event loop, so the test waits until
    // paste is enabled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window_->Action("menObjPaste")->isEnabled(); }));
    const int last = Table().LastRow;
    ModalAnswers answers({ModalAnswers::Answer{"messageBox", {}, QMessageBox::Ok}});
    Key(Qt::Key_V);
    EXPECT_TRUE(answers.AllGiven());
    ASSERT_EQ(answers.BoxTexts().size(), 1);
    // The report must mention the clipboard in either interface language.
    EXPECT_TRUE(answers.BoxTexts().front().contains("clipboard", Qt::CaseInsensitive) ||
                answers.BoxTexts().front().contains("剪贴板"));
    EXPECT_EQ(Table().LastRow, last);
}

TEST_F(ClipboardWindow, DroppedDocumentOpensOnAnEmptyFirstPageAndAddsPagesElsewhere) {
    // Neither a web address nor a .txt file opens anything: one page remains and no path is set.
    Drop(QUrl("http://example.com/two_pages.sgf"));
    Drop(QUrl::fromLocalFile(Fixture("three_objects.txt")));
    EXPECT_EQ(window_->Doc().Pages.size(), 1u);
    EXPECT_TRUE(window_->Doc().Path.empty());

    // The first document dropped on the empty first page opens in place, and its file becomes the
    // document path.
    Drop(QUrl::fromLocalFile(Fixture("two_pages.sgf")));
    EXPECT_EQ(window_->Doc().Pages.size(), 2u);
    EXPECT_EQ(QString::fromStdString(window_->Doc().Path), Fixture("two_pages.sgf"));

    // A later document adds one page instead. The original path is kept, and the new page, index
    // 2, becomes current.
    Drop(QUrl::fromLocalFile(Fixture("three_objects.sgf")));
    EXPECT_EQ(window_->Doc().Pages.size(), 3u);
    EXPECT_EQ(QString::fromStdString(window_->Doc().Path), Fixture("two_pages.sgf"));
    EXPECT_EQ(window_->Doc().CurrentPage, 2);
}

TEST_F(ClipboardWindow, DroppedPictureBecomesAPictureObjectAtTheDropPoint) {
    const QString folder = QDir::tempPath() + "/varn3d_drop_test";
    QDir().mkpath(folder);
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // Each case pairs a saved file with the image type the picture object should record. The .bmp
    // file is expected to be stored as .JPG.
    const struct {
        const char* File;
        const char* Type;  // as embedded
    } cases[] = {{"blue.PNG", ".PNG"}, {"blue.bmp", ".JPG"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        const QString path = folder + "/" + c.File;
        ASSERT_TRUE(image.save(path));
        // Resetting CurrentRow lets the check below show that the drop moved it to the new object.
        Table().CurrentRow = 0;
        Drop(QUrl::fromLocalFile(path));
        const TmyObject& o = Table()[Table().LastRow];
        EXPECT_EQ(o.Kind, Kind::Text);
        EXPECT_EQ(o.SubKind, TextSub::Picture);
        EXPECT_EQ(o.Image.Type, c.Type);
        // The drop point is given in window coordinates. The object is expected at the same spot
        // in viewport pixels.
        const QPoint at = window_->Viewport()->mapFrom(window_.get(), QPoint(300, 300));
        EXPECT_EQ(o.Pos.x, at.x());
        EXPECT_EQ(o.Pos.y, at.y());
        EXPECT_EQ(Table().CurrentRow, Table().LastRow);
    }
    QDir(folder).removeRecursively();
}

}  // namespace
}  // namespace varn3d
