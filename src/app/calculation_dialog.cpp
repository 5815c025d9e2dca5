// The dialog only shows what the editor model says; every change of the formula asks it
// again, so OK is never enabled on a formula that would not compile.
#include "app/calculation_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "app/caption_text.h"
#include "document/text_tables.h"
#include "expr/function_names.h"

namespace varn3d {
namespace {

// One keypad button: its caption, and a tag that both names the button "butCalc<Tag>" and chooses
// between inserting the caption and deleting.
struct PadKey {
    const char* Text;
    int Tag;  // digits 0..9, then the tags of the operator keys; 99 deletes
};

// Read row by row, kPadColumns to a row: index i goes to row i/5, column i%5, so "0" at index 15
// lands at row 3, column 0, and the bottom row leaves its fifth cell empty.
constexpr std::array kPadKeys = {
    PadKey{"7", 7}, PadKey{"8", 8},  PadKey{"9", 9},  PadKey{"/", 14}, PadKey{"(", 16},
    PadKey{"4", 4}, PadKey{"5", 5},  PadKey{"6", 6},  PadKey{"*", 13}, PadKey{")", 17},
    PadKey{"1", 1}, PadKey{"2", 2},  PadKey{"3", 3},  PadKey{"-", 12}, PadKey{"^", 15},
    PadKey{"0", 0}, PadKey{".", 10}, PadKey{"←", 99}, PadKey{"+", 11},
};
constexpr int kPadColumns = 5;
constexpr int kDeleteTag = 99;

constexpr std::array<std::string_view, 2> kConstants = {"pi", "ei"};

}  // namespace

CalculationDialog::CalculationDialog(CalculationEditor& editor, Language language,
                                     bool closeAfterOk, QWidget* parent)
    : QDialog(parent),
      editor_(editor),
      language_(language),
      formula_(new QLineEdit(this)),
      letters_(new QLabel(this)),
      result_(new QLabel(this)),
      message_(new QLabel(this)),
      ok_(new QPushButton(CaptionText(language, "butOK"), this)),
      closeAfterOk_(new QCheckBox(CaptionText(language, "cheHide"), this)) {
    setObjectName("tabCalc");
    setWindowTitle(CaptionText(language, "tabCalc"));
    formula_->setObjectName("memExpr");
    letters_->setObjectName("labResult");
    result_->setObjectName("pnlResult");
    message_->setObjectName("labMessage");
    message_->setWordWrap(true);
    ok_->setObjectName("butOK");
    // No push button here becomes the dialog's default, so Return in the formula reaches
    // returnPressed and Confirm rather than clicking a button.
    ok_->setAutoDefault(false);
    closeAfterOk_->setObjectName("cheHide");
    closeAfterOk_->setChecked(closeAfterOk);

    QPushButton* objects = MenuButton("butCalcObj", CaptionText(language, "labObj"));
    QPushButton* functions = MenuButton("butCalcCode", CaptionText(language, "butCalcCode"));
    QPushButton* padToggle = MenuButton("butCalcPad", CaptionText(language, "butCalcPad"));
    FillObjectMenu(objects);
    FillFunctionMenu(functions);
    pad_ = BuildPad();
    // The menu button shows and hides the keypad; it starts in whatever visibility the layout
    // gives it.
    connect(padToggle, &QPushButton::clicked, this,
            [this] { pad_->setVisible(!pad_->isVisible()); });

    auto* tools = new QHBoxLayout;
    tools->addWidget(objects);
    tools->addWidget(functions);
    tools->addWidget(padToggle);
    tools->addStretch();
    tools->addWidget(closeAfterOk_);
    tools->addWidget(ok_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(formula_);
    layout->addWidget(letters_);
    layout->addWidget(result_);
    layout->addWidget(message_);
    layout->addLayout(tools);
    layout->addWidget(pad_);

    connect(formula_, &QLineEdit::textChanged, this, &CalculationDialog::FormulaChanged);
    connect(formula_, &QLineEdit::returnPressed, this, &CalculationDialog::Confirm);
    connect(ok_, &QPushButton::clicked, this, &CalculationDialog::Confirm);
    // setText emits textChanged only when the text really changes; the explicit call below fills
    // the labels even for an empty stored formula.
    formula_->setText(Q(editor_.Formula()));
    FormulaChanged(formula_->text());
    // Opening shows the stored value; OK waits for a change.
    ok_->setEnabled(false);
}

bool CalculationDialog::CloseAfterOk() const { return closeAfterOk_->isChecked(); }

QPushButton* CalculationDialog::MenuButton(const char* name, const QString& text) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

void CalculationDialog::FillObjectMenu(QPushButton* button) {
    auto* menu = new QMenu(button);
    menu->setObjectName("popObj");
    std::optional<FormulaObjectGroup> group;
    // A separator goes in wherever an object's group differs from the previous one's, never before
    // the first item, so each run of one group forms one block.
    for (const FormulaObject& o : editor_.Objects()) {
        if (group && *group != o.Group) menu->addSeparator();
        group = o.Group;
        const QString name = Q(o.Name);
        menu->addAction(name, this, [this, name] { Insert(name); });
    }
    button->setMenu(menu);
}

void CalculationDialog::FillFunctionMenu(QPushButton* button) {
    auto* menu = new QMenu(button);
    menu->setObjectName("popCode");
    const std::pair<FunctionGroup, const char*> groups[] = {
        {FunctionGroup::Standard, "menFunc1"},
        {FunctionGroup::Trigonometric, "menFunc2"},
        {FunctionGroup::Logic, "menFunc3"}};
    for (const auto& [group, caption] : groups) {
        QMenu* sub = menu->addMenu(CaptionText(language_, caption));
        // Every submenu looks through both the one-argument and the two-argument lists and keeps
        // only the names of its own group.
        for (const auto list : {OneArgumentFunctions(), TwoArgumentFunctions()}) {
            for (const FunctionName& f : list) {
                if (f.Group != group) continue;
                const QString name = QString::fromLatin1(f.Name.data(), int(f.Name.size()));
                // A caret step of 1 leaves the caret between the brackets: choosing "sin" inserts
                // "sin()" with the caret just before ")".
                sub->addAction(name, this, [this, name] { Insert(name + "()", 1); });
            }
        }
    }
    QMenu* constants = menu->addMenu(CaptionText(language_, "menFunc4"));
    for (const std::string_view c : kConstants) {
        const QString name = QString::fromLatin1(c.data(), int(c.size()));
        constants->addAction(name, this, [this, name] { Insert(name); });
    }
    button->setMenu(menu);
}

QWidget* CalculationDialog::BuildPad() {
    auto* pad = new QWidget(this);
    pad->setObjectName("pnlCalcPad");
    auto* grid = new QGridLayout(pad);
    grid->setSpacing(2);
    for (size_t i = 0; i < kPadKeys.size(); ++i) {
        const PadKey& key = kPadKeys[i];
        auto* button = new QPushButton(QString::fromUtf8(key.Text), pad);
        button->setObjectName(QString("butCalc%1").arg(key.Tag));
        button->setAutoDefault(false);
        const QString text = QString::fromUtf8(key.Text);
        connect(button, &QPushButton::clicked, this,
                [this, key, text] { key.Tag == kDeleteTag ? Backspace() : Insert(text); });
        grid->addWidget(button, int(i) / kPadColumns, int(i) % kPadColumns);
    }
    return pad;
}

void CalculationDialog::Insert(const QString& text, int caretBack) {
    formula_->insert(text);
    // After insert the caret sits at the end of the new text, so moving it back by caretBack
    // places it inside what was inserted.
    formula_->setCursorPosition(formula_->cursorPosition() - caretBack);
    // Focus returns to the formula, so typing can go on after a menu or keypad click.
    formula_->setFocus();
}

void CalculationDialog::Backspace() {
    formula_->backspace();
    formula_->setFocus();
}

void CalculationDialog::FormulaChanged(const QString& text) {
    // Each edit goes to the editor model and every label is read back from it; OK follows
    // CanConfirm, so it is enabled only while the model accepts the formula.
    editor_.SetFormula(text.toStdString());
    letters_->setText(Q(editor_.Letters()));
    result_->setText(Q(editor_.ResultText()));
    message_->setText(Q(editor_.Message()));
    ok_->setEnabled(editor_.CanConfirm());
}

void CalculationDialog::Confirm() {
    // Return in the formula also arrives here, so this check keeps Return from confirming a
    // formula that the model refused.
    if (ok_->isEnabled()) emit ConfirmRequested();
}

}  // namespace varn3d
