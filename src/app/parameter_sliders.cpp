// The page's parameters in the window: the new-parameter command, and one slider widget
// per parameter over the scene, made, placed and shown as the records say.
#include "app/parameter_sliders.h"

#include <QAction>
#include <QColor>

#include "app/main_window.h"
#include "app/scene_view.h"
#include "app/slider_widget.h"
#include "app/viewport_input.h"
#include "interact/new_parameter.h"

namespace varn3d {

namespace {

// A row carries a slider only while it is alive and is a Calculation of the Parameter sub-kind.
bool HasSlider(const TmyObject& o) {
    return o.Alive() && o.Kind == Kind::Calculation && o.SubKind == CalculationSub::Parameter;
}

}  // namespace

// Every ViewportInput::Changed re-runs Sync. The new-parameter item is enabled only when the
// window has it, and it runs through the input's command runner.
ParameterSliders::ParameterSliders(MainWindow& window, ViewportInput& input)
    : QObject(&window), window_(window), input_(input) {
    connect(&input_, &ViewportInput::Changed, this, &ParameterSliders::Sync);
    if (QAction* create = window_.Action("men112")) {
        create->setEnabled(true);
        connect(create, &QAction::triggered, this, [this] {
            input_.RunCommand(
                [](InteractContext& context, Selection&) { CreateParameter(context); });
        });
    }
}

// There are two passes. The first deletes widgets whose row is no longer an object row or no
// longer a parameter. The second makes widgets for new parameter rows and brings every remaining
// one up to date with the scene's background colour.
void ParameterSliders::Sync() {
    SceneView* view = window_.Viewport();
    const ObjectTable& table = window_.Doc().Table;
    const auto& back = view->Renderer().View().backColor;
    const QColor background = QColor::fromRgbF(back.r, back.g, back.b);
    // erase returns the next iterator, which keeps the walk valid while entries are deleted.
    for (auto it = widgets_.begin(); it != widgets_.end();) {
        if (table.IsObjectRow(it->first) && HasSlider(table[it->first])) {
            ++it;
            continue;
        }
        delete it->second;
        it = widgets_.erase(it);
    }
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
        if (!HasSlider(table[row])) continue;
        // operator[] inserts a null pointer for a row seen the first time, so the widget is made
        // only then.
        SliderWidget*& widget = widgets_[row];
        if (!widget) widget = new SliderWidget(view, input_, row);
        widget->Sync(table, background);
    }
}

}  // namespace varn3d
