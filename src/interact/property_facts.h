// What the property panel's rules ask of an object: its kind and subtype, those of its
// first parents and of its base row, and the names its text rows show.
#pragma once

#include <cmath>
#include <initializer_list>
#include <string>

#include "document/object_table.h"
#include "interact/property_rows.h"

namespace varn3d {

constexpr bool In(int value, std::initializer_list<int> set) {
    for (const int v : set) {
        if (v == value) return true;
    }
    return false;
}

struct PanelFacts {
    PanelFacts(const ObjectTable& t, const TmyObject& object) : table(t), o(object) {}

    const ObjectTable& table;
    const TmyObject& o;
    int row = 0;
    int k = 0, s = 0;
    int pk0 = 0, ps0 = 0, pk1 = 0, ps1 = 0, pk2 = 0;  // kinds and subtypes of P0, P1, P2
    int bk = 0, bs = 0;                               // of the base row
    long q = 0;                                       // a vector's form: round(Angle)
    float p0Width = 0;
    size_t p1Verts = 0;
    std::string p2Name, p9Name, p10Name;
    bool horizontalP1P2 = false;  // P1 and P2 are lines lying in planes z = const
    PanelClient client;

    bool K(std::initializer_list<int> kinds) const { return In(k, kinds); }
    bool S(std::initializer_list<int> subKinds) const { return In(s, subKinds); }
    bool KS(int kind, int subKind) const { return k == kind && s == subKind; }
    bool PointAbove9() const { return k == 1 && row > 9; }
    // Planes that have edges and a rotation: parallel, perpendicular, middle, regular polygons.
    bool PlaneWithEdges() const { return S({3, 4, 5}) || (s == 6 && o.Invert); }
    bool TraceShown() const {
        return (K({1, 2}) && row > 9) || (k == 11 && s == 2) || (k == 4 && row > 10) ||
               (k == 6 && bs == 3 && o.Style < 7) || K({3, 5, 7, 15, 16, 19}) ||
               (k == 18 && s == 2) || (k == 17 && s == 1);
    }
};

PanelFacts FactsOf(const ObjectTable& table, int row);

// The row in `slot` when it names an alive earlier row, else 0.
int BoundRowOf(const PanelFacts& facts, int slot);

}  // namespace varn3d
