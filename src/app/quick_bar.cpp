// Making the quick buttons and drop-down items from the quick rules, and showing them.
#include "app/quick_bar.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include "app/main_window.h"
#include "interact/quick_rules.h"

namespace varn3d {
namespace {

// A frustum rule whose Value equals this constant gets the item name "butTableN" instead of a
// two-digit suffix.
constexpr int kRegularN = 103;
// A polyhedron rule with this Tag is named with suffix 0, whatever its Value.
constexpr int kConvexTag = 65;

// The component name of a drop-down item, as the caption table knows it.
QString ItemName(const QuickRule& rule) {
    // Pads to two digits with a leading zero, so 7 gives "07" and 12 gives "12"; three or more
    // digits stay unpadded.
    const auto two = [](int v) { return QString("%1").arg(v, 2, 10, QChar('0')); };
    switch (rule.Button) {
        case kVectorButton:
            return QString("butVector%1").arg(rule.Value);
        case kPolygonButton:
            // Value 0 gives "butPoly" and Value 5 gives "butPoly05".
            return rule.Value == 0 ? QString("butPoly") : "butPoly" + two(rule.Value);
        case kFrustumButton:
            return rule.Value == kRegularN ? QString("butTableN") : "butTable" + two(rule.Value);
        case kPolyhedronButton:
            // Tag 65 with Value 4 gives "butSolid0"; any other tag with Value 4 gives "butSolid4".
            return QString("butSolid%1").arg(rule.Tag == kConvexTag ? 0 : rule.Value);
        default:
            // The measure button and any other button get "butSize" plus two digits.
            return "butSize" + two(rule.Value);
    }
}

// Buttons whose rules become menu items; the other buttons' rules fire Build straight from the
// button.
bool IsDropDown(int button) {
    return button == kVectorButton || button == kPolygonButton || button == kFrustumButton ||
           button == kPolyhedronButton || button == kMeasureButton;
}

}  // namespace

QuickBar::QuickBar(MainWindow& window) : QObject(&window), window_(window) {
    auto* bar = window.findChild<QToolBar*>("tlbShort");
    window.insertToolBarBreak(bar);  // a row of its own: a selection may offer many buttons
    for (const QuickRule& rule : QuickRules()) {
        QAction* button = ButtonAction(rule.Button);
        // A plain button emits Build with value 0; because ButtonAction returns the same action
        // for a repeated button, each further rule for it adds one more connection.
        if (!IsDropDown(rule.Button)) {
            connect(button, &QAction::triggered, this,
                    [this, tag = rule.Tag] { emit Build(tag, 0); });
            continue;
        }
        auto* item = new QAction(ItemName(rule), &window);
        // The generated name is also the object name, so the item can be found by name like the
        // window's other actions.
        item->setObjectName(item->text());
        window.AddAction(item);
        button->menu()->addAction(item);
        connect(item, &QAction::triggered, this,
                [this, tag = rule.Tag, value = rule.Value] { emit Build(tag, value); });
        // Kept so Show can filter the item by its tag and value, and so it can tell vector items
        // apart.
        items_.push_back({item, rule.Button, rule.Tag, rule.Value});
    }
}

// The measurement drop-down is the tool bar's measure button; the others are made here.
QAction* QuickBar::ButtonAction(int button) {
    // One action per button, however many rules name it.
    for (const auto& [action, b] : buttons_) {
        if (b == button) return action;
    }
    // Only the measure button reuses an existing action, "butSize"; if the window has none, one is
    // made as for any other button.
    QAction* action = button == kMeasureButton ? window_.Action("butSize") : nullptr;
    if (action == nullptr) {
        action = new QAction(QString("but%1").arg(button), &window_);
        action->setObjectName(action->text());
        window_.findChild<QToolBar*>("tlbShort")->addAction(action);
        window_.AddAction(action);
    }
    // InstantPopup opens the menu on the first click instead of needing the arrow.
    if (IsDropDown(button)) {
        action->setMenu(new QMenu(&window_));
        for (auto* bar : window_.findChildren<QToolBar*>()) {
            if (auto* tool = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
                tool->setPopupMode(QToolButton::InstantPopup);
        }
    }
    // Hidden until Show lists the button.
    action->setVisible(false);
    buttons_.push_back({action, button});
    return action;
}

void QuickBar::Show(const std::vector<int>& shown, const std::function<bool(int, int)>& fits) {
    // Each button not listed in `shown` is both hidden and disabled.
    for (const auto& [action, button] : buttons_) {
        const bool on = std::find(shown.begin(), shown.end(), button) != shown.end();
        action->setVisible(on);
        action->setEnabled(on);
    }
    for (const Item& item : items_) {
        const bool on = fits(item.Tag, item.Value);
        item.Action->setVisible(on || item.Button == kVectorButton);  // the vector's are greyed
        item.Action->setEnabled(on);
    }
}

}  // namespace varn3d
