// The dialog keeps no state of its own: every field is handed to the editor model when it
// is left, and the model's texts are shown again, so what is drawn is what is shown.
#include "app/function_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/caption_text.h"
#include "document/text_tables.h"

namespace varn3d {
namespace {

// Menu captions. PickText chooses the simplified, traditional or English entry by language.
const TextTriple kNoBound{"无链接", "無鏈接", "No Bound"};
const TextTriple kObjects{"对象", "對象", "Objects"};

// Object names of the three formula fields, of parameters a..f, and of each axis's min, max and
// step fields.
constexpr const char* kFormulaNames[3] = {"edtX", "edtY", "edtZ"};
constexpr const char* kParameterNames[6] = {"edtParA", "edtParB", "edtParC",
                                            "edtParD", "edtParE", "edtParF"};
constexpr const char* kRangeNames[3][3] = {{"edtXmin", "edtXmax", "edtXinc"},
                                           {"edtYmin", "edtYmax", "edtYinc"},
                                           {"edtZmin", "edtZmax", "edtZinc"}};

}  // namespace

// Builds every widget and fills it from the editor model. The numeric fields are made in AddField,
// and each writes back to the model when it is left.
FunctionDialog::FunctionDialog(FunctionEditor& editor, Language language, QWidget* parent)
    : QDialog(parent),
      editor_(editor),
      language_(language),
      axis_(new QComboBox(this)),
      closed_(new QCheckBox(CaptionText(language, "cheRound"), this)),
      hide_(new QCheckBox(CaptionText(language, "cheHide"), this)),
      message_(new QLabel(this)),
      ok_(new QPushButton(CaptionText(language, "butOK"), this)) {
    setObjectName("tabFunc");
    setWindowTitle(Q(editor_.Caption()).trimmed());
    axis_->setObjectName("selAxis");
    for (const std::string& name : editor_.AxisNames()) axis_->addItem(Q(name));
    closed_->setObjectName("cheRound");
    // The closed-curve box is shown only while a function curve is being edited.
    closed_->setVisible(editor_.Kind() == Kind::FunctionCurve);
    hide_->setObjectName("cheHide");
    message_->setObjectName("labMessage");
    message_->setWordWrap(true);
    ok_->setObjectName("butOK");
    // Return in a field reaches OK only through the explicit returnPressed connections.
    ok_->setAutoDefault(false);

    auto* shapes = new QHBoxLayout;
    for (size_t s = 0; s < shapes_.size(); ++s) {
        shapes_[s] = new QRadioButton(this);
        shapes_[s]->setObjectName(QString("selFunc%1").arg(s));
        shapes->addWidget(shapes_[s]);
        connect(shapes_[s], &QRadioButton::clicked, this, &FunctionDialog::FormChanged);
    }
    auto* grid = new QGridLayout;
    for (int k = 0; k < 3; ++k) {
        formulaLabels_[size_t(k)] = new QLabel(this);
        formulas_[size_t(k)] = new QLineEdit(this);
        formulas_[size_t(k)]->setObjectName(kFormulaNames[k]);
        grid->addWidget(formulaLabels_[size_t(k)], k, 0);
        grid->addWidget(formulas_[size_t(k)], k, 1, 1, 5);
    }
    for (int p = 0; p < 6; ++p) {
        // Parameters take rows 3 and 4, three to a row. For p = 4 (e) the label goes to row 4,
        // column 2, and the field to column 3.
        grid->addWidget(new QLabel(QString("%1=").arg(QChar('a' + p)), this), 3 + p / 3,
                        2 * (p % 3));
        AddField(grid, FunctionField(ParA + p), kParameterNames[p], 3 + p / 3, 2 * (p % 3) + 1);
    }
    for (int a = 0; a < 3; ++a) {
        rangeLabels_[size_t(a)] = new QLabel(this);
        grid->addWidget(rangeLabels_[size_t(a)], 5 + a, 0);
        for (int k = 0; k < 3; ++k) {
            // Range fields are indexed XMin + 3·axis + k. For axis 1 and k = 2 that gives XMin +
            // 5, placed at row 6, column 5.
            AddField(grid, FunctionField(XMin + 3 * a + k), kRangeNames[a][k], 5 + a, 2 * k + 1);
        }
    }
    auto* link = new QPushButton(Q(PickText(language, kObjects)), this);
    link->setObjectName("butFuncObj");
    link->setAutoDefault(false);
    link->setFocusPolicy(Qt::NoFocus);  // the field being linked keeps the focus
    FillObjectMenu(link);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(closed_);
    buttons->addWidget(hide_);
    buttons->addStretch();
    buttons->addWidget(link);
    buttons->addWidget(ok_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(axis_);
    layout->addLayout(shapes);
    layout->addLayout(grid);
    layout->addWidget(message_);
    layout->addLayout(buttons);

    // Formula fields get no event filter, so any text can be typed into them.
    for (size_t k = 0; k < formulas_.size(); ++k) {
        formulas_[k]->setText(Q(editor_.Formula(int(k))));
        connect(formulas_[k], &QLineEdit::returnPressed, ok_, &QPushButton::click);
    }
    closed_->setChecked(editor_.Closed());
    axis_->setCurrentIndex(editor_.Axis());
    connect(axis_, &QComboBox::currentIndexChanged, this, &FunctionDialog::FormChanged);
    // OK commits every field with `drawing` set, then the formulas and the closed flag. The owner
    // then draws and passes the result back through ShowDrawResult.
    connect(ok_, &QPushButton::clicked, this, [this] {
        CommitAll(true);
        for (size_t k = 0; k < formulas_.size(); ++k)
            editor_.SetFormula(int(k), formulas_[k]->text().trimmed().toStdString());
        editor_.SetClosed(closed_->isChecked());
        emit DrawRequested();
    });
    // ShowForm sets the shape, labels and visibility first. ShowFields then shows the model's text
    // for each field.
    ShowForm();
    ShowFields();
}

// The event filter lets eventFilter track the link target and screen keys. On leaving the field,
// the typed text is committed and replaced by the model's own text for that field.
QLineEdit* FunctionDialog::AddField(QGridLayout* grid, FunctionField f, const char* name, int row,
                                    int col) {
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    field->installEventFilter(this);
    grid->addWidget(field, row, col);
    fields_[size_t(f)] = field;
    connect(field, &QLineEdit::editingFinished, this, [this, f, field] {
        editor_.CommitField(f, field->text().trimmed().toStdString());
        field->setText(Q(editor_.FieldText(f)));
    });
    connect(field, &QLineEdit::returnPressed, ok_, &QPushButton::click);
    return field;
}

void FunctionDialog::FillObjectMenu(QPushButton* button) {
    auto* menu = new QMenu(button);
    menu->setObjectName("popObj");
    // Links the last focused linkable field to object `row` and shows the resulting text. Row 0 is
    // "No Bound".
    auto linkTo = [this](int row) {
        editor_.Link(linkTarget_, row);
        fields_[size_t(linkTarget_)]->setText(Q(editor_.FieldText(linkTarget_)));
    };
    menu->addAction(Q(PickText(language_, kNoBound)), this, [linkTo] { linkTo(0); });
    std::optional<FormulaObjectGroup> group;
    for (const FormulaObject& o : editor_.LinkableObjects()) {
        // A separator is added before the first object and whenever the group changes, so objects
        // of one group that come together form one section.
        if (!group || *group != o.Group) menu->addSeparator();
        group = o.Group;
        const int row = o.Row;
        menu->addAction(Q(o.Name), this, [linkTo, row] { linkTo(row); });
    }
    button->setMenu(menu);
}

// If no radio button is checked the shape stays Explicit. The editor gets the new form, and both
// the form and the field texts are shown again.
void FunctionDialog::FormChanged() {
    FunctionShape shape = FunctionShape::Explicit;
    for (size_t s = 0; s < shapes_.size(); ++s) {
        if (shapes_[s]->isChecked()) shape = FunctionShape(s);
    }
    editor_.SetForm(shape, axis_->currentIndex());
    ShowForm();
    ShowFields();
}

void FunctionDialog::ShowForm() {
    for (size_t s = 0; s < shapes_.size(); ++s) {
        shapes_[s]->setText(Q(editor_.ShapeCaption(FunctionShape(s))));
        shapes_[s]->setChecked(editor_.Shape() == FunctionShape(s));
    }
    for (size_t k = 0; k < formulas_.size(); ++k) {
        const bool used = editor_.UsesFormula(int(k));
        formulaLabels_[k]->setText(Q(editor_.FormulaLabel(int(k))));
        formulas_[k]->setEnabled(used);
        // A formula that the form uses but that is empty is given "0".
        if (used && formulas_[k]->text().isEmpty()) formulas_[k]->setText("0");
    }
    for (int a = 0; a < 3; ++a) {
        const bool used = editor_.UsesRange(a);
        rangeLabels_[size_t(a)]->setText(Q(editor_.RangeLabel(a)));
        rangeLabels_[size_t(a)]->setVisible(used);
        // An axis whose range is unused has its label and its three fields hidden.
        for (int k = 0; k < 3; ++k) fields_[size_t(XMin + 3 * a + k)]->setVisible(used);
    }
}

void FunctionDialog::ShowFields() {
    for (size_t f = 0; f < fields_.size(); ++f)
        fields_[f]->setText(Q(editor_.FieldText(FunctionField(f))));
}

// Each field's trimmed text goes to the editor, and `drawing` is passed through.
void FunctionDialog::CommitAll(bool drawing) {
    for (size_t f = 0; f < fields_.size(); ++f) {
        editor_.CommitField(FunctionField(f), fields_[f]->text().trimmed().toStdString(), drawing);
    }
}

// A formula that fails to compile takes the focus and returns early, so the dialog stays open even
// when "close when OK" is ticked.
void FunctionDialog::ShowDrawResult(const FunctionDrawResult& result) {
    ShowFields();
    message_->setText(Q(result.Message));
    if (result.FailedFormula >= 0) {
        formulas_[size_t(result.FailedFormula)]->setFocus();
        return;
    }
    if (result.Drawn && hide_->isChecked()) close();
}

// Only line edits are handled here. Any other watched object goes to the default handling.
bool FunctionDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field == nullptr) return QDialog::eventFilter(watched, event);
    // The object menu links the field last entered or clicked.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) {
        for (size_t f = 0; f < fields_.size(); ++f) {
            // Only linkable fields become the target. Focusing a non-linkable field leaves the
            // previous target in place.
            if (fields_[f] == field && FunctionEditor::Linkable(FunctionField(f)))
                linkTarget_ = FunctionField(f);
        }
    }
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Returning true swallows the key, so a key passes only when NumberKey accepts it.
    return !NumberKey(field, key.key(), key.text());
}

// Returns true to let the key through. Typing "-" into "3.5" sets "-3.5" and swallows the key;
// typing it again gives "3.5". A "." is refused once the text has one. Anything else must be a
// single digit.
bool FunctionDialog::NumberKey(QLineEdit* field, int key, const QString& text) {
    const QString current = field->text();
    const bool navigation = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home ||
                            key == Qt::Key_End || key == Qt::Key_Tab || key == Qt::Key_Backtab ||
                            key == Qt::Key_Return || key == Qt::Key_Enter;
    if (navigation) return true;
    if (current.startsWith('#')) return false;  // an unnamed linked object: arrows only
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) return true;
    if (text == "-") {
        field->setText(current.startsWith('-') ? current.mid(1) : "-" + current);
        return false;
    }
    if (text == ".") return !current.contains('.');
    return text.size() == 1 && text[0].isDigit();
}

}  // namespace varn3d
