// The labels page's widgets: the first label, its preview of five names with
// subscripts and superscripts, and the OK button that takes only an accepted label.
#include "app/labels_page.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "interact/label_names.h"

namespace varn3d {
namespace {

// Number of preview labels, and of names requested from LabelRun.
constexpr int kPreviewed = 5;

// A name as rich text: what follows the first _ is lowered, what follows ^ raised.
QString Marked(const std::string& name) {
    // Only the first mark counts. "x_1^2" becomes x<sub>1^2</sub>. Both parts are HTML-escaped so
    // that typed angle brackets show as text.
    const QString text = QString::fromStdString(name);
    const int mark = text.indexOf(QRegularExpression("[_^]"));
    if (mark < 0) return text.toHtmlEscaped();
    const QString tag = text[mark] == '_' ? "sub" : "sup";
    return text.left(mark).toHtmlEscaped() + "<" + tag + ">" + text.mid(mark + 1).toHtmlEscaped() +
           "</" + tag + ">";
}

}  // namespace

// "Close when OK" starts ticked.
LabelsPage::LabelsPage(QWidget* parent)
    : QDialog(parent),
      edit_(new QLineEdit(this)),
      ok_(new QPushButton("OK", this)),
      close_(new QCheckBox("Close when OK", this)) {
    setObjectName("tabLabel");
    auto* column = new QVBoxLayout(this);
    auto* caption = new QLabel(this);
    caption->setObjectName("labLabel");
    edit_->setObjectName("edtLabel");
    ok_->setObjectName("butLabelOK");
    close_->setObjectName("cheHide");
    close_->setChecked(true);
    column->addWidget(caption);
    column->addWidget(edit_);
    auto* row = new QHBoxLayout;
    for (int k = 0; k < kPreviewed; ++k) {
        auto* label = new QLabel(this);
        label->setObjectName(QString("labLabel%1").arg(k + 1));
        label->setTextFormat(Qt::RichText);
        previews_ << label;
        row->addWidget(label);
    }
    column->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(close_);
    buttons->addWidget(ok_);
    column->addLayout(buttons);
    connect(edit_, &QLineEdit::textChanged, this, &LabelsPage::Preview);
    // The raw typed text is emitted. The page closes only while "Close when OK" is ticked.
    connect(ok_, &QPushButton::clicked, this, [this] {
        emit Rename(edit_->text());
        if (close_->isChecked()) accept();
    });
    // Run once so the OK state and previews match the field before any typing.
    Preview();
}

// OK is enabled only when LabelRun accepts the text. Otherwise every preview is cleared.
void LabelsPage::Preview() {
    const auto names = LabelRun(edit_->text().toStdString(), kPreviewed);
    ok_->setEnabled(names.has_value());
    for (int k = 0; k < kPreviewed; ++k) {
        previews_[k]->setText(names ? Marked((*names)[size_t(k)]) : QString());
    }
}

}  // namespace varn3d
