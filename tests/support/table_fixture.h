// Small helpers for building object tables by hand in tests.
#pragma once

#include <initializer_list>
#include <vector>

#include "document/messenger.h"
#include "document/object_table.h"

namespace varn3d::testing {

// Appends an object after LastRow with number = row, naming its parents by row.
inline int AddObject(ObjectTable& table, int kind, int subKind,
                     std::initializer_list<int> parents = {}) {
    const int row = ++table.LastRow;
    TmyObject& o = table[row];
    o = TmyObject{};
    o.Id = row;
    o.Kind = kind;
    o.SubKind = subKind;
    o.BaseRow = row;
    o.ObjShow.fill(true);
    int slot = 0;
    for (const int p : parents) {
        o.Parents[slot] = p;
        o.Links[slot] = table[p].Id;
        ++slot;
    }
    if (row < kIdSlots) table.IdInUse[row] = true;
    return row;
}

// A cube at the end of the table with its 12 edges and 8 vertices after it.
inline int AddCube(ObjectTable& table, int base) {
    const int cube = AddObject(table, 6, 3, {base});
    table[cube].Style = 2;
    for (int e = 0; e < 12; ++e) AddObject(table, 2, 13, {cube});
    for (int v = 0; v < 8; ++v) AddObject(table, 1, 13, {cube});
    return cube;
}

// An intersection group: the owner point and `members` further points.
inline int AddIntersectionGroup(ObjectTable& table, int a, int b, int members) {
    const int owner = AddObject(table, 1, 4, {a, b});
    table[owner].Shape3 = float(members);
    for (int k = 1; k <= members; ++k) {
        const int m = AddObject(table, 1, 4, {a, b, owner});
        table[m].Invert = true;
    }
    return owner;
}

class RecordingMessenger : public Messenger {
  public:
    void Show(MessageId message) override { Shown.push_back(message); }
    std::vector<MessageId> Shown;
};

}  // namespace varn3d::testing
