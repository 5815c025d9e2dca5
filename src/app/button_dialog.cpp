// The control button editor: caption, the list with its order, the modes, frequency and
// step, or a link's page and button or its address; OK is refused while the draft is bad.
#include "app/button_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/caption_text.h"
#include "interact/rule_table.h"
#include "interact/tool_prompt.h"

namespace varn3d {

namespace {

// Each triple holds the simplified Chinese, traditional Chinese and English text, and PickText
// takes one by the interface language.
const TextTriple kCaption{"标题", "標題", "Caption"};
const TextTriple kOrder{"顺序", "順序", "Order"};
const TextTriple kSingle{"单次", "單次", "Single"};
const TextTriple kFollow{"跟随", "跟隨", "Follow"};
const TextTriple kShowAlways{"显示", "顯示", "Show"};
const TextTriple kHideAlways{"隐藏", "隱藏", "Hide"};
const TextTriple kFrequency{"频率", "頻率", "Frequency"};
const TextTriple kStep{"步长", "步長", "Step"};
const TextTriple kCurrentPage{"(当前页)", "(當前頁)", "(Current Page)"};
const TextTriple kNone{"(无)", "(無)", "(None)"};
const TextTriple kCancel{"取消", "取消", "Cancel"};

// Which mode boxes a subtype shows, and their captions; null hides a box.
struct ModeBoxes {
    // The draft subtype this row applies to; Speed adds the frequency spin box and Step the step
    // field.
    int SubKind;
    // The field name fixes which draft flag a box edits while its caption varies: for HideShow the
    // Shadow box reads Hide, Sected reads Show and Mask reads Order.
    const TextTriple *Shadow, *Sected, *Mask;
    bool Speed, Step;
};

// Link, and any subtype missing here, gets no mode boxes, no frequency and no step; only Movement
// has a step.
const ModeBoxes kModes[] = {
    {ButtonSub::Animation, &kOrder, &kSingle, nullptr, true, false},
    {ButtonSub::Movement, &kOrder, &kFollow, nullptr, true, true},
    {ButtonSub::HideShow, &kHideAlways, &kShowAlways, &kOrder, false, false},
    {ButtonSub::Series, &kOrder, nullptr, nullptr, false, false},
};

// Linear search over the rows; null for a subtype not listed, such as Link.
const ModeBoxes* ModesOf(int subKind) {
    for (const ModeBoxes& m : kModes) {
        if (m.SubKind == subKind) return &m;
    }
    return nullptr;
}

// Not auto-default, so focusing one of these buttons does not make Enter press it instead of the
// dialog's OK.
QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// Null when the subtype has no such box; Draft then leaves the matching draft flag as it came in.
QCheckBox* ModeBox(QWidget* parent, const char* name, const TextTriple* text, Language language,
                   bool on, QFormLayout* form) {
    if (text == nullptr) return nullptr;
    auto* box = new QCheckBox(Q(PickText(language, *text)), parent);
    box->setObjectName(name);
    box->setChecked(on);
    form->addRow(box);
    return box;
}

}  // namespace

// Initializers run in the members' declared order, draft_ before opened_ and caption_, so both
// read the moved-in draft; reordering those members in the class would make them read a moved-from
// one.
ButtonDialog::ButtonDialog(QWidget* parent, const ObjectTable& table, std::vector<LinkPage> pages,
                           int row, ButtonDraft draft, Language language, QString folder)
    : QDialog(parent),
      table_(table),
      pages_(std::move(pages)),
      row_(row),
      language_(language),
      folder_(std::move(folder)),
      draft_(std::move(draft)),
      opened_(draft_.Entries),
      caption_(new QLineEdit(Q(draft_.Caption), this)) {
    // A link gets the page-and-address layout, every other subtype the object list.
    const bool link = draft_.SubKind == ButtonSub::Link;
    setObjectName("pnlControl");
    setWindowTitle(link ? Q(CaptionOf(language, "radLink"))
                        : Q(KindName(language, Kind::Button, draft_.SubKind)));
    caption_->setObjectName("edtCaption");
    auto* head = new QFormLayout;
    head->addRow(Q(PickText(language, kCaption)), caption_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("butOK");
    buttons->button(QDialogButtonBox::Ok)->setText(Q(CaptionOf(language, "butOK")));
    buttons->button(QDialogButtonBox::Cancel)->setText(Q(PickText(language, kCancel)));
    // OK goes through the overridden accept, which checks the draft before closing.
    connect(buttons, &QDialogButtonBox::accepted, this, &ButtonDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    // Only one page is built, so the other page's widget pointers stay null; Draft and accept test
    // them before use.
    layout->addWidget(link ? BuildLinkPage() : BuildListPage());
    layout->addWidget(buttons);
}

QWidget* ButtonDialog::BuildListPage() {
    auto* page = new QWidget(this);
    page->setObjectName("tabPath");
    list_ = new QListWidget(page);
    list_->setObjectName("lstPath");
    candidates_ = new QComboBox(page);
    candidates_->setObjectName("cmbPathObject");
    QPushButton* add = Button(page, "butPathAdd", Q(CaptionOf(language_, "butParaAdd")));
    QPushButton* up = Button(page, "butPathU", QString::fromUtf8("▲"));
    QPushButton* down = Button(page, "butPathD", QString::fromUtf8("▼"));
    QPushButton* remove = Button(page, "butPathDel", Q(CaptionOf(language_, "butPathDel")));
    QPushButton* resume = Button(page, "butPathResume", Q(CaptionOf(language_, "butPathResume")));
    connect(add, &QPushButton::clicked, this, &ButtonDialog::Append);
    connect(up, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
    connect(down, &QPushButton::clicked, this, [this] { MoveSelected(1); });
    connect(remove, &QPushButton::clicked, this, &ButtonDialog::RemoveSelected);
    // Resume puts back the list as it was opened and selects its last entry; the mode boxes keep
    // their current state.
    connect(resume, &QPushButton::clicked, this, [this] {
        draft_.Entries = opened_;
        ShowList(int(opened_.size()) - 1);
    });

    auto* grid = new QGridLayout;
    grid->addWidget(list_, 0, 0, 4, 1);
    grid->addWidget(up, 0, 1);
    grid->addWidget(down, 1, 1);
    grid->addWidget(remove, 2, 1);
    grid->addWidget(resume, 3, 1);
    grid->addWidget(candidates_, 4, 0);
    grid->addWidget(add, 4, 1);

    auto* form = new QFormLayout;
    const ModeBoxes* modes = ModesOf(draft_.SubKind);
    if (modes) {
        shadow_ = ModeBox(page, "cheColor", modes->Shadow, language_, draft_.Shadow, form);
        sected_ = ModeBox(page, "cheSec", modes->Sected, language_, draft_.Sected, form);
        mask_ = ModeBox(page, "cheBlock", modes->Mask, language_, draft_.Mask, form);
    }
    if (modes && modes->Speed) {
        speed_ = new QSpinBox(page);
        speed_->setObjectName("varS");
        speed_->setRange(0, kMaxButtonSpeed);
        // A stored frequency outside 0 to kMaxButtonSpeed shows at the nearer bound, and Draft
        // then returns that clamped value.
        speed_->setValue(std::clamp(draft_.Speed, 0, kMaxButtonSpeed));
        form->addRow(Q(PickText(language_, kFrequency)), speed_);
    }
    if (modes && modes->Step) {
        // Text that does not parse, such as an empty field, reaches Draft, which turns it into
        // NaN.
        step_ = new QLineEdit(QString::number(double(draft_.Step)), page);
        step_->setObjectName("varR");
        step_->setValidator(new QDoubleValidator(step_));
        form->addRow(Q(PickText(language_, kStep)), step_);
    }
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto& prompts = EmbeddedPromptTable().Texts;
    const auto prompt = prompts.find("button");
    // The embedded prompt is shown only above an animation's list, and only when the prompt table
    // has a "button" entry.
    if (draft_.SubKind == ButtonSub::Animation && prompt != prompts.end()) {
        layout->addWidget(new QLabel(Q(PickText(language_, prompt->second)), page));
    }
    layout->addLayout(grid);
    layout->addLayout(form);
    // Selects the last entry, or none (-1) for an empty list, and fills the candidates.
    ShowList(int(draft_.Entries.size()) - 1);
    return page;
}

QWidget* ButtonDialog::BuildLinkPage() {
    auto* page = new QWidget(this);
    page->setObjectName("tabLink");
    page_ = new QRadioButton(Q(CaptionOf(language_, "radPage")), page);
    page_->setObjectName("radPage");
    link_ = new QRadioButton(Q(CaptionOf(language_, "radLink")), page);
    link_->setObjectName("radLink");
    // With one page or none there is nowhere else to link to, so the page option is disabled and
    // the address option checked; otherwise the draft's Shadow flag picks the address option, and
    // Draft writes that choice back into Shadow.
    page_->setEnabled(pages_.size() > 1);
    (draft_.Shadow || pages_.size() <= 1 ? link_ : page_)->setChecked(true);

    pageChoice_ = new QComboBox(page);
    pageChoice_->setObjectName("cmbPage");
    for (const LinkPage& p : pages_) {
        // The text is number, name and a current-page mark; the item data is the page number that
        // Draft stores.
        QString text = QString::number(p.Number) + " " + Q(p.Name);
        if (p.Current) text += Q(PickText(language_, kCurrentPage));
        pageChoice_->addItem(text, p.Number);
    }
    // Chosen before the index signal is connected, so opening the editor keeps the draft's
    // caption.
    if (!pages_.empty()) pageChoice_->setCurrentIndex(StartingLinkPage(pages_, draft_.Page));
    pressChoice_ = new QComboBox(page);
    pressChoice_->setObjectName("cmbButton");
    // Filled once by hand, since no index change has been signalled yet.
    FillButtons();
    connect(pageChoice_, &QComboBox::currentIndexChanged, this, [this](int index) {
        FillButtons();
        // A page link is captioned by its page until the user says otherwise.
        if (index >= 0 && size_t(index) < pages_.size())
            caption_->setText(Q(pages_[size_t(index)].Name));
    });

    address_ = new QLineEdit(Q(draft_.Address), page);
    address_->setObjectName("edtLink");
    address_->setMaxLength(int(kMaxLinkText));
    QPushButton* pick = Button(page, "butLinkFile", "...");
    connect(pick, &QPushButton::clicked, this, &ButtonDialog::PickFile);

    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(page_, 0, 0);
    grid->addWidget(pageChoice_, 0, 1, 1, 2);
    grid->addWidget(new QLabel(Q(CaptionOf(language_, "labButton")), page), 1, 0);
    grid->addWidget(pressChoice_, 1, 1, 1, 2);
    grid->addWidget(link_, 2, 0);
    grid->addWidget(address_, 2, 1);
    grid->addWidget(pick, 2, 2);
    return page;
}

// Rebuilds the list from draft_.Entries and clamps the selection: with 3 entries a selected 5
// becomes row 2, and an empty list gets -1, no selection.
void ButtonDialog::ShowList(int selected) {
    list_->clear();
    for (const int row : draft_.Entries)
        list_->addItem(Q(ObjectChoiceText(table_, row, language_)));
    list_->setCurrentRow(std::min(selected, list_->count() - 1));
    // The candidates are worked out from the draft, so they are refilled after every change to the
    // list.
    FillCandidates();
}

void ButtonDialog::FillCandidates() {
    candidates_->clear();
    for (const int row : ButtonCandidates(table_, draft_, row_)) {
        candidates_->addItem(Q(ObjectChoiceText(table_, row, language_)), row);
    }
}

// Lists "(None)" with id 0, then the chosen page's buttons, and selects the opened draft's
// PressId; when that id is not on the page, findData gives -1 and the selection falls back to
// "(None)".
void ButtonDialog::FillButtons() {
    pressChoice_->clear();
    pressChoice_->addItem(Q(PickText(language_, kNone)), 0);
    const int index = pageChoice_->currentIndex();
    if (index < 0 || size_t(index) >= pages_.size()) return;
    for (const LinkButton& b : pages_[size_t(index)].Buttons)
        pressChoice_->addItem(Q(b.Caption), b.Id);
    pressChoice_->setCurrentIndex(std::max(0, pressChoice_->findData(draft_.PressId)));
}

// Nothing happens while the candidate box is empty; the candidate's row is appended and becomes
// the selection.
void ButtonDialog::Append() {
    if (candidates_->currentIndex() < 0) return;
    draft_.Entries.push_back(candidates_->currentData().toInt());
    ShowList(int(draft_.Entries.size()) - 1);
}

// `by` is -1 for up and 1 for down; moving the first entry up or the last down does nothing, and
// the selection follows the moved entry.
void ButtonDialog::MoveSelected(int by) {
    const int at = list_->currentRow(), to = at + by;
    if (at < 0 || to < 0 || to >= int(draft_.Entries.size())) return;
    std::swap(draft_.Entries[size_t(at)], draft_.Entries[size_t(to)]);
    ShowList(to);
}

// The selection stays at the same index, so the next entry gets it; removing the last of 3 entries
// calls ShowList(2), which clamps to row 1.
void ButtonDialog::RemoveSelected() {
    const int at = list_->currentRow();
    if (at < 0 || at >= int(draft_.Entries.size())) return;
    draft_.Entries.erase(draft_.Entries.begin() + at);
    ShowList(at);
}

// Cancelling the file dialog leaves the address as it was.
void ButtonDialog::PickFile() {
    const QString file = QFileDialog::getOpenFileName(this, QString(), folder_, "All (*.*)");
    if (!file.isEmpty()) address_->setText(file);
}

// Starts from draft_, which holds the list edits, and overlays only the widgets this subtype
// shows.
ButtonDraft ButtonDialog::Draft() const {
    ButtonDraft draft = draft_;
    draft.Caption = caption_->text().toStdString();
    if (shadow_) draft.Shadow = shadow_->isChecked();
    if (sected_) draft.Sected = sected_->isChecked();
    if (mask_) draft.Mask = mask_->isChecked();
    if (speed_) draft.Speed = speed_->value();
    if (step_) {
        bool ok = false;
        const double step = step_->text().toDouble(&ok);
        draft.Step = ok ? float(step) : NAN;
    }
    if (draft.SubKind == ButtonSub::Link) {
        // For a link, Shadow records that the address option was chosen over the page option.
        draft.Shadow = link_->isChecked();
        draft.Address = address_->text().toStdString();
        // Page 0 when no page is chosen; PressId 0 is the "(None)" item.
        draft.Page = pageChoice_->currentIndex() >= 0 ? pageChoice_->currentData().toInt() : 0;
        draft.PressId = pressChoice_->currentData().toInt();
    }
    return draft;
}

// The dialog closes only when CheckButtonDraft finds no problem; otherwise it stays open with the
// draft as it is.
void ButtonDialog::accept() {
    const auto problem = CheckButtonDraft(table_, pages_, Draft(), row_);
    if (!problem) {
        QDialog::accept();
        return;
    }
    // On the list page the entry at fault is selected, clamped to the last row, before the message
    // is shown.
    if (list_ && problem->Entry >= 0)
        list_->setCurrentRow(std::min(problem->Entry, list_->count() - 1));
    QMessageBox::information(this, "Varn3D", Q(ButtonFaultText(problem->Fault, language_)));
}

}  // namespace varn3d
