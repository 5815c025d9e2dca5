// A headless viewport for the interaction tests: the real geometry, a top view projected
// orthographically at 10 pixels per unit (or any other services, such as a turned camera),
// and a host and messenger that record.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "computed/kind_routines.h"
#include "document/history.h"
#include "geometry/recompute.h"
#include "interact/viewport_controller.h"
#include "support/table_fixture.h"

namespace varn3d::testing {

inline constexpr int kClientHeight = 600;

// Window x = 400 + 10·x, window y = 300 + 10·y, depth = 0.5 − z/100.
class TopView : public ViewServices {
  public:
    TopView(const ObjectTable& table, const ViewState&) : table_(table) {}

    WindowPoint ProjectPoint(const TPos& p) override {
        return {400 + 10.0 * p.x, 300 + 10.0 * p.y, 0.5 - p.z / 100.0};
    }
    TPos Unproject(int row, const TPos& reference, const WindowPoint& mouse,
                   Modifiers mods) override {
        const TPos raw{float((mouse.X - 400) / 10), float((mouse.Y - 300) / 10),
                       float((0.5 - mouse.Depth) * 100), 0, 0};
        if (row == 0) return raw;
        TPos p = table_[row].Pos;
        p.x = mods.Ctrl ? reference.x : raw.x;
        p.y = mods.Ctrl ? reference.y : raw.y;
        p.z = mods.Ctrl ? raw.z : reference.z;
        if (mods.Shift) p = TPos{std::round(p.x), std::round(p.y), std::round(p.z), p.w, p.tag};
        return p;
    }
    int ClientHeight() const override { return kClientHeight; }

    // Client (mouse) coordinates of a scene point.
    static int MouseX(float x) { return int(std::lround(400 + 10 * x)); }
    static int MouseY(float y) { return int(std::lround(kClientHeight - (300 + 10 * y))); }

  private:
    const ObjectTable& table_;
};

class RecordingHost : public InteractHost {
  public:
    void ShowHint(const std::string& text) override { Hints.push_back(text); }
    void HideHint() override { HintShown = false; }
    void SetCursor(CursorId cursor) override { Cursor = cursor; }
    void RowsRemoved(int first, int last) override { Removed.push_back({first, last}); }
    void ToolReleased() override { ++Releases; }
    void SceneRowsChanged() override { ++SceneChanges; }
    void EditText(int row) override { TextEditors.push_back(row); }
    void EditCalculation(int row) override { EditedCalculations.push_back(row); }
    void EditFunction(int kind, int row) override { EditedFunctions.push_back({kind, row}); }
    std::optional<PixelSize> LabelTextSize(const TmyObject&, const std::string& name,
                                           const std::string& tail) override {
        MeasuredLabels.push_back(name + tail);
        return LabelSize;
    }

    std::vector<std::string> Hints;
    bool HintShown = true;
    CursorId Cursor = CursorId::Default;
    std::vector<std::pair<int, int>> Removed;
    int Releases = 0;
    int SceneChanges = 0;
    std::vector<int> TextEditors;                      // the rows whose text editor was asked for
    std::vector<int> EditedCalculations;               // 0 asks for a new calculation
    std::vector<std::pair<int, int>> EditedFunctions;  // kind and row
    std::optional<PixelSize> LabelSize;  // what every label measures; nothing by default
    std::vector<std::string> MeasuredLabels;
};

template <class Services = TopView>
struct BasicViewport {
    ObjectTable table;
    TBackObj history;
    ComputeContext compute{table, StandardKindRoutines()};
    ViewState view;
    Services services{table, view};
    RecordingMessenger messenger;
    RecordingHost host;
    InteractContext context{table, history, compute, view, services, messenger, host};
    ViewportController controller{context};

    BasicViewport() {
        view.viewRotX = view.viewRotZ = view.viewRotY = 0;
        ViewToSceneRow(view, table[1]);
    }

    ToolMachine& Tools() { return controller.Tools(); }

    // Gives axis `row` (2, 3, 4) its lengths and computes it.
    void SetAxis(int row, float size, float negative) {
        table[row].Size = size;
        table[row].Angle = negative;
        compute.Routines.ByKind[2](compute, row, false);
    }

    // A free point at (x, y, z), computed.
    int AddPoint(float x, float y, float z = 0) {
        const int row = AddObject(table, 1, 1);
        table[row].Pos = TPos{x, y, z, 0, 0};
        RecomputeRange(compute, row, row);
        return row;
    }

    static PointerEvent At(MouseButton button, float x, float y, int picked = -1,
                           Modifiers mods = {}) {
        return PointerEvent{button, TopView::MouseX(x), TopView::MouseY(y), mods, picked, {}};
    }

    // The mouse over scene point p, whatever the services' view.
    PointerEvent Over(MouseButton button, const TPos& p, int picked = -1) {
        const WindowPoint w = services.ProjectPoint(p);
        return PointerEvent{button,
                            int(std::lround(w.X)),
                            int(std::lround(services.ClientHeight() - w.Y)),
                            {},
                            picked,
                            {}};
    }

    // Moves to the event's place, then presses and releases there.
    void Click(const PointerEvent& e) {
        controller.Move({MouseButton::None, e.X, e.Y, e.Mods, e.PickedRow, {}});
        controller.Press(e);
        controller.Release(e);
    }
    // A left click at scene position (x, y) over `picked`.
    void Click(float x, float y, int picked = -1, Modifiers mods = {}) {
        Click(At(MouseButton::Left, x, y, picked, mods));
    }

    void RightClick(int picked = -1) {
        const PointerEvent e{MouseButton::Right, 0, 0, {}, picked, {}};
        controller.Press(e);
        controller.Release(e);
    }

    // Presses at the event, moves in steps by (dx, dy) pixels, releases.
    void Drag(PointerEvent e, int dx, int dy, int steps = 4) {
        controller.Press(e);
        const int x0 = e.X, y0 = e.Y;
        for (int i = 1; i <= steps; ++i) {
            e.X = x0 + dx * i / steps;
            e.Y = y0 + dy * i / steps;
            controller.Move(e);
        }
        controller.Release(e);
    }
    // Presses on `picked` at scene (x, y), moves in steps by (dx, dy) pixels, releases.
    void Drag(MouseButton button, float x, float y, int picked, int dx, int dy, Modifiers mods = {},
              int steps = 4) {
        Drag(At(button, x, y, picked, mods), dx, dy, steps);
    }
};

using Viewport = BasicViewport<>;

}  // namespace varn3d::testing
