// The export window's panel, its paced preview and its three ways out: the clipboard, a
// file written through a temporary file beside it, and the printer.
#include "app/export_dialog.h"

#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

#include "app/main_window.h"
#include "app/scene_view.h"
#include "io/file_access.h"
#include "render/picture_encoding.h"
#include "render/vector_export.h"

namespace varn3d {
namespace {

constexpr int kPanelWidth = 108;
constexpr int kPacingMs = 250;

struct ExportText {
    const char* Key;
    TextTriple Text;
};

// The labels are keyed by the object names given to the widgets, so `ApplyLanguage` can look up a
// button's text from its own object name.
const std::array<ExportText, 7> kTexts = {{
    {"butClip", {"复制", "複製", "Copy"}},
    {"butSave", {"保存", "保存", "Save"}},
    {"butPrint", {"打印", "打印", "Print"}},
    {"labFormat", {"格式", "格式", "Format"}},
    {"labColor", {"色彩", "色彩", "Color"}},
    {"labQualid", {"质量", "質量", "Quality"}},
    {"SaveImg", {"保存图像", "保存圖像", "Save Image"}},
}};

// A key with no entry is shown as the key itself, read as Latin-1.
QString Text(Language language, std::string_view key) {
    for (const ExportText& t : kTexts) {
        if (key == t.Key) return QString::fromStdString(PickText(language, t.Text));
    }
    return QString::fromLatin1(key.data(), qsizetype(key.size()));
}

// These arrays list the combo box entries in order, and `Options` maps a chosen index back through
// them. The defaults set in `BuildPanel` are index 2 of the colour counts (32) and index 3 of the
// depths (24 bit).
constexpr std::array kFormats = {ExportFormat::Gif, ExportFormat::Bmp, ExportFormat::Jpg,
                                 ExportFormat::Png, ExportFormat::Svg, ExportFormat::Pdf,
                                 ExportFormat::Eps};
constexpr std::array kColourCounts = {8, 16, 32, 64, 128, 256};
constexpr std::array kDepths = {1, 4, 8, 24};

QString Upper(ExportFormat format) { return QString::fromLatin1(ExtensionOf(format)).toUpper(); }

QToolButton* Button(const char* name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

QLineEdit* SizeField(const char* name, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    // The validator accepts only digits, at most nine of them, and allows an empty field. Range
    // limits are applied later by `ClampCaptureSize` in `ApplySize`.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression("\\d{0,9}"), field));
    return field;
}

}  // namespace

// `BuildPanel` must run first, because `ApplyLanguage` and `FormatChanged` use its widgets. The
// dialog is not visible yet, so `FormatChanged` only marks the picture as changed; the first
// capture happens in `showEvent`.
ExportDialog::ExportDialog(MainWindow& window)
    : QDialog(&window, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint),
      window_(window) {
    setObjectName("frmDrag");
    setMinimumSize(240, 90);
    BuildPanel();
    pacer_.setInterval(kPacingMs);
    connect(&pacer_, &QTimer::timeout, this, &ExportDialog::CaptureIfChanged);
    ApplyLanguage();
    FormatChanged();
}

void ExportDialog::BuildPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName("pnlProp");
    panel->setFixedWidth(kPanelWidth);
    copy_ = Button("butClip", panel), save_ = Button("butSave", panel);
    print_ = Button("butPrint", panel);
    formatLabel_ = new QLabel(panel), colourLabel_ = new QLabel(panel);
    format_ = new QComboBox(panel), colours_ = new QComboBox(panel), depth_ = new QComboBox(panel);
    format_->setObjectName("cmbFormat"), colours_->setObjectName("cmbGIF");
    depth_->setObjectName("cmbBMP");
    for (const ExportFormat f : kFormats) format_->addItem(Upper(f));
    for (const int n : kColourCounts) colours_->addItem(QString("%1").arg(n, 3));
    for (const int bits : kDepths) depth_->addItem(QString("%1 bit").arg(bits, 2));
    colours_->setCurrentIndex(2);
    depth_->setCurrentIndex(3);
    quality_ = new QSpinBox(panel);
    quality_->setObjectName("txtQualid");
    quality_->setRange(kLeastJpegQuality, kMostJpegQuality);
    quality_->setSingleStep(5);
    quality_->setValue(80);
    width_ = SizeField("edtW", panel), height_ = SizeField("edtH", panel);
    // The fields start from `size_`, which is 400 by 300 until `ApplySize` changes it.
    width_->setText(QString::number(size_.Width)), height_->setText(QString::number(size_.Height));

    auto* grid = new QGridLayout(panel);
    auto* buttons = new QHBoxLayout;
    for (QToolButton* b : {copy_, save_, print_}) buttons->addWidget(b);
    grid->addLayout(buttons, 0, 0, 1, 2);
    grid->addWidget(formatLabel_, 1, 0, 1, 2), grid->addWidget(format_, 2, 0, 1, 2);
    grid->addWidget(colourLabel_, 3, 0, 1, 2);
    for (QWidget* w : std::initializer_list<QWidget*>{colours_, depth_, quality_}) {
        grid->addWidget(w, 4, 0, 1, 2);  // one place, only the current format's box shows
    }
    grid->addWidget(new QLabel("W=", panel), 5, 0), grid->addWidget(width_, 5, 1);
    grid->addWidget(new QLabel("H=", panel), 6, 0), grid->addWidget(height_, 6, 1);
    grid->setRowStretch(7, 1);

    picture_ = new QLabel(this);
    picture_->setObjectName("IMG");
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 4, 4);
    layout->addWidget(panel), layout->addWidget(picture_, 1);

    connect(format_, &QComboBox::currentIndexChanged, this, &ExportDialog::FormatChanged);
    for (QComboBox* box : {colours_, depth_}) {
        connect(box, &QComboBox::currentIndexChanged, this, &ExportDialog::SettingsChanged);
    }
    connect(quality_, &QSpinBox::valueChanged, this, &ExportDialog::SettingsChanged);
    for (QLineEdit* field : {width_, height_}) {
        connect(field, &QLineEdit::returnPressed, this, &ExportDialog::ApplySize);
    }
    connect(copy_, &QToolButton::clicked, this, &ExportDialog::Copy);
    connect(save_, &QToolButton::clicked, this, &ExportDialog::Save);
    connect(print_, &QToolButton::clicked, this, &ExportDialog::Print);
}

void ExportDialog::ApplyLanguage() {
    const Language language = window_.CurrentLanguage();
    for (QToolButton* b : {copy_, save_, print_}) {
        b->setText(Text(language, b->objectName().toStdString()));
        b->setToolTip(b->text());
    }
    formatLabel_->setText(Text(language, "labFormat"));
    // For JPEG, the shared row under the label holds the quality spin box, so the label says
    // quality instead of colour.
    const bool jpeg = Options().Format == ExportFormat::Jpg;
    colourLabel_->setText(Text(language, jpeg ? "labQualid" : "labColor"));
}

// `std::max` turns an index of -1 from a combo box with nothing selected into the first entry, so
// an array is never read at -1.
PictureOptions ExportDialog::Options() const {
    PictureOptions o;
    o.Format = kFormats[size_t(std::max(0, format_->currentIndex()))];
    o.GifColours = kColourCounts[size_t(std::max(0, colours_->currentIndex()))];
    o.BmpBits = kDepths[size_t(std::max(0, depth_->currentIndex()))];
    o.JpegQuality = quality_->value();
    return o;
}

void ExportDialog::FormatChanged() {
    const ExportFormat f = Options().Format;
    colours_->setVisible(f == ExportFormat::Gif);
    depth_->setVisible(f == ExportFormat::Bmp);
    quality_->setVisible(f == ExportFormat::Jpg);
    // The label shows only for the three formats that have a box in row 4. The vector formats and
    // PNG show neither a label nor a box.
    colourLabel_->setVisible(f == ExportFormat::Gif || f == ExportFormat::Bmp ||
                             f == ExportFormat::Jpg);
    ApplyLanguage();
    SettingsChanged();
}

// While hidden, a change is only flagged; `showEvent` captures anyway.
void ExportDialog::SettingsChanged() {
    changed_ = true;
    if (isVisible()) Capture();
}

// Enter in either field: both are clamped, written back, and the capture follows.
void ExportDialog::ApplySize() {
    // The clamp uses the main window's size. The clamped values are written back so the fields
    // show the size actually used. The picture's minimum size then lets `adjustSize` grow the
    // dialog around it.
    size_ = ClampCaptureSize(width_->text().toStdString(), height_->text().toStdString(),
                             window_.width(), window_.height());
    width_->setText(QString::number(size_.Width));
    height_->setText(QString::number(size_.Height));
    picture_->setMinimumSize(size_.Width, size_.Height);
    adjustSize();
    SettingsChanged();
}

// The language may have changed while the dialog was hidden, and the scene surely has, so the
// dialog relabels and captures at once before pacing resumes.
void ExportDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ApplyLanguage();
    changed_ = true;
    Capture();
    pacer_.start();
}

// Stopping the pacer while hidden avoids grabbing frames nobody sees.
void ExportDialog::hideEvent(QHideEvent* event) {
    pacer_.stop();
    QDialog::hideEvent(event);
}

// Comparing frame counts means a still scene is not grabbed and encoded again every 250 ms.
void ExportDialog::CaptureIfChanged() {
    if (changed_ || window_.Viewport()->FramesDrawn() != framesSeen_) Capture();
}

// The middle of the scene's framebuffer at the capture size; a vector format shows the
// picture and says its size only once saved.
void ExportDialog::Capture() {
    SceneView& view = *window_.Viewport();
    const QImage frame = view.grabFramebuffer();
    framesSeen_ = view.FramesDrawn();  // the grab itself draws a frame
    changed_ = false;
    // The cut is taken from the middle of the frame and is never larger than the frame. For
    // example, an 800 by 600 frame with a 400 by 300 size gives an offset of (200, 150).
    const int w = std::min(size_.Width, frame.width()), h = std::min(size_.Height, frame.height());
    const QImage cut = frame.copy((frame.width() - w) / 2, (frame.height() - h) / 2, w, h);
    const PictureOptions options = Options();
    // Raster formats are previewed from their own encoded bytes, so the picture shows what the
    // file will hold. Vector formats, and an encoding that comes back empty, show the raw cut. The
    // title then gives `encoded_.size()` only when there are bytes.
    encoded_ = IsVectorFormat(options.Format) ? std::string() : EncodePicture(cut, options);
    shown_ = encoded_.empty() ? cut
                              : QImage::fromData(reinterpret_cast<const uchar*>(encoded_.data()),
                                                 int(encoded_.size()));
    picture_->setPixmap(QPixmap::fromImage(shown_));
    setWindowTitle(encoded_.empty() ? QString("Varn3D")
                                    : QString("Image File Size: %1 bit").arg(encoded_.size()));
}

// Raster formats reuse the bytes of the last capture without grabbing again. Vector formats are
// produced now from the renderer, with the viewport's context made current around the call.
std::string ExportDialog::FileBytes(QString& error) {
    const ExportFormat format = Options().Format;
    if (!IsVectorFormat(format)) return encoded_;
    SceneView& view = *window_.Viewport();
    view.makeCurrent();
    std::string why;
    std::string bytes = ExportVector(view.Renderer(), format, why);
    view.doneCurrent();
    error = QString::fromStdString(why);
    return bytes;
}

// The vector export's reason is the starting text for `why`, so it is reported when no bytes came
// back. A failed write's reason is reported instead when the write fails.
bool ExportDialog::SaveTo(const QString& path) {
    QString error;
    const std::string bytes = FileBytes(error);
    std::string why = error.toStdString();
    if (!bytes.empty() && WriteFileAtomically(path.toStdString(), bytes, why)) return true;
    window_.ShowWithDetail(MessageId::CannotSaveFile, path + " " + QString::fromStdString(why));
    return false;
}

// The clipboard gets `shown_`, the picture as decoded from the chosen format, not the raw frame.
void ExportDialog::Copy() {
    if (!shown_.isNull()) QGuiApplication::clipboard()->setImage(shown_);
}

// The dialog opens in the document's folder and proposes a name derived from the document's path.
// The extension is added when the user leaves it out.
void ExportDialog::Save() {
    const ExportFormat format = Options().Format;
    const QString extension = QString::fromLatin1(ExtensionOf(format));
    const QString& documentPath = QString::fromStdString(window_.Doc().Path);
    const std::string name = ProposedImageName(window_.Doc().Path);
    QFileDialog dialog(this, Text(window_.CurrentLanguage(), "SaveImg"),
                       QFileInfo(documentPath).absolutePath(),
                       QString("%1 Image (*.%2)").arg(Upper(format), extension));
    dialog.setObjectName("SaveImg");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(extension);
    if (!name.empty()) dialog.selectFile(QString::fromStdString(name) + "." + extension);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        SaveTo(dialog.selectedFiles().front());
    }
}

// One page, the picture from the top-left corner at its screen size.
void ExportDialog::Print() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName("PrintDialog1");
    // A cancelled dialog, or no picture captured yet, prints nothing.
    if (dialog.exec() != QDialog::Accepted || shown_.isNull()) return;
    // `PrintScale` gives an integer factor for each axis from the printer resolution and the
    // screen's logical DPI. The picture is drawn that many times larger on the page.
    const int sx = PrintScale(printer.resolution(), logicalDpiX());
    const int sy = PrintScale(printer.resolution(), logicalDpiY());
    QPainter painter(&printer);
    painter.drawImage(QRect(0, 0, shown_.width() * sx, shown_.height() * sy), shown_);
}

}  // namespace varn3d
