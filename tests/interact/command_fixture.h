// A page with the command runner and key handler over it and a window side that records;
// and a summary of the live objects to tell whether an undo brought a page back.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "interact/key_handler.h"
#include "interact_fixture.h"

namespace varn3d::testing {

// Records every call the command runner makes on the window side, so tests can compare sequences
// and counts afterwards.
class RecordingCommandHost : public CommandHost {
  public:
    void WindowCommand(Command command, int value) override { Window.push_back({command, value}); }
    void SceneReplaced() override { ++Replaced; }
    void SwitchPage(int page) override { Pages.push_back(page); }
    void StepObjectBox(int delta) override { BoxSteps.push_back(delta); }
    void EscapeWindow() override { ++Escapes; }

    std::vector<std::pair<Command, int>> Window;
    std::vector<int> Pages, BoxSteps;
    int Replaced = 0, Escapes = 0;
};

// Members are built in declaration order, and each one takes references to members declared above
// it. Moving a member up would hand it references to members not yet constructed.
struct CommandPage {
    Document doc;
    ComputeContext compute{doc.Table, StandardKindRoutines()};
    ViewState view;
    TopView services{doc.Table, view};
    RecordingMessenger messenger;
    RecordingHost host;
    InteractContext context{doc.Table, doc.History, compute, view, services, messenger, host};
    ToolMachine tools{context};
    RecordingCommandHost window;
    CommandRunner runner{doc, context, tools, window};
    KeyHandler keys{runner};

    ObjectTable& table = doc.Table;
    TBackObj& history = doc.History;

    // Each point is tagged "P" plus its row, and the page is recomputed at once so dependent
    // objects see its position.
    int Point(float x, float y, float z = 0) {
        const int row = AddObject(table, Kind::Point, PointSub::Free);
        table[row].Pos = TPos{x, y, z, 0, 0};
        table[row].Tag = "P" + std::to_string(row);
        Recompute();
        return row;
    }
    int Add(int kind, int subKind, std::initializer_list<int> parents) {
        const int row = AddObject(table, kind, subKind, parents);
        Recompute();
        return row;
    }
    // Every row is marked dirty before recomputing the whole range, so objects added since the
    // last recompute get their values from their parents.
    void Recompute() {
        for (int row = kFirstObjectRow; row <= table.LastRow; ++row) table[row].Dirty = true;
        RecomputeRange(compute, kFirstObjectRow, table.LastRow);
    }
    // Starts from an empty selection; the current row ends as the last row listed.
    void Select(std::initializer_list<int> rows) {
        tools.ClearSelection();
        for (const int row : rows) {
            tools.ToggleSelect(row);
            table.CurrentRow = row;
        }
    }
    std::vector<int> Selected() { return tools.CurrentSelection().Rows; }
    // Goes through the key handler exactly as a real key press would, and returns what it reports.
    bool Press(int code, Modifiers mods = {}, bool keypad = false) {
        return keys.KeyDown({code, mods, keypad});
    }
    void Layers(int max, int current) {
        doc.LayerMax = max;
        table.CurrentLayer = current;
    }
};

// Modifier fields are ctrl, shift, alt in that order, as these four constants show.
inline constexpr Modifiers kCtrl{true, false, false};
inline constexpr Modifiers kShift{false, true, false};
inline constexpr Modifiers kAlt{false, false, true};
inline constexpr Modifiers kCtrlShift{true, true, false};

// One line per alive object: what the commands of the keyboard and the menus change.
inline std::vector<std::string> Summary(const ObjectTable& table) {
    std::vector<std::string> lines;
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
        const TmyObject& o = table[row];
        // Dead rows are skipped, so a row deleted and later restored by undo compares equal to the
        // page before.
        if (!o.Alive()) continue;
        std::ostringstream line;
        line << row << " id" << o.Id << " k" << o.Kind << "." << o.SubKind << " " << o.Tag << " w"
             << o.Width << " s" << o.Style << " c" << o.Color.r << "," << o.Color.g << ","
             << o.Color.b << " f" << o.TagFont << o.TagSize << o.TagStyle << " t" << o.Trace
             << o.Return << " at" << o.Pos.x << "," << o.Pos.y << "," << o.Pos.z << " size"
             << o.Size << " show";
        // Object and tag visibility for every layer, side by side, so a change in any layer shows
        // up in the line.
        for (size_t l = 0; l < kLayerCount; ++l) line << o.ObjShow[l] << o.TagShow[l];
        line << " parents";
        // Only filled parent slots are written, each with its slot index, so a parent moved to
        // another slot changes the line.
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (o.Parents[slot] != 0) line << " " << slot << ":" << o.Parents[slot];
        }
        lines.push_back(line.str());
    }
    return lines;
}

}  // namespace varn3d::testing
