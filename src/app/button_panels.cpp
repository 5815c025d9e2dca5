// The page's control buttons in the window: one panel per button, made, placed, shown
// and dropped as the records say, its presses handed on.
#include "app/button_panels.h"

#include <algorithm>

#include "app/button_panel.h"
#include "document/object_table.h"
#include "interact/button_lists.h"

namespace varn3d {

// The widget is owned by the scene, so Qt deletes it with the scene; panels are made lazily by
// Sync, keyed by row, and parented to the same scene widget.
ButtonPanels::ButtonPanels(QWidget* scene) : QObject(scene), scene_(scene) {}

void ButtonPanels::Sync(const ObjectTable& table, const std::function<bool(int row)>& paused) {
    // Panels go first for rows that are no longer control buttons, so a deleted or changed record
    // loses its widget; erase hands back the next iterator, so the loop neither skips nor revisits
    // an entry.
    for (auto it = panels_.begin(); it != panels_.end();) {
        if (IsControlButton(table, it->first)) {
            ++it;
            continue;
        }
        delete it->second;
        it = panels_.erase(it);
    }
    // Clamped so that an out-of-range CurrentLayer still indexes ObjShow; for example -1 reads
    // layer 0, and kLayerCount reads the last layer.
    const int layer = std::clamp(table.CurrentLayer, 0, kLayerCount - 1);
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
        if (!IsControlButton(table, row)) continue;
        // operator[] inserts a null entry for a new row, so each row gets exactly one panel and
        // its three signals are wired only once; later Syncs reuse the panel.
        ButtonPanel*& panel = panels_[row];
        if (panel == nullptr) {
            panel = new ButtonPanel(scene_, row);
            connect(panel, &ButtonPanel::Pressed, this, &ButtonPanels::Pressed);
            connect(panel, &ButtonPanel::Released, this, &ButtonPanels::Released);
            connect(panel, &ButtonPanel::PauseClicked, this, &ButtonPanels::PauseClicked);
        }
        panel->Sync(table[row], table[row].ObjShow[size_t(layer)], paused(row));
    }
}

ButtonPanel* ButtonPanels::PanelOf(int row) const {
    const auto it = panels_.find(row);
    return it == panels_.end() ? nullptr : it->second;
}

}  // namespace varn3d
