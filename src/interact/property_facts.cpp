// The facts of an object the property panel's rules read, taken once per refresh.
#include "interact/property_facts.h"

#include "document/naming.h"

namespace varn3d {
namespace {

// A parent slot's row when it names a row of the page, else 0.
int ParentRow(const ObjectTable& table, int row, int slot) {
    // A slot outside 1..LastRow, or one naming the row itself, gives 0. Aliveness and order are
    // not checked here.
    const int p = table[row].Parents[size_t(slot)];
    return p >= 1 && p <= table.LastRow && p != row ? p : 0;
}

std::string NameIn(const ObjectTable& table, int row, int slot) {
    const int p = ParentRow(table, row, slot);
    // Only an alive earlier row yields a name. A later or dead row gives an empty string, which
    // FillScreenPlace reads as unbound.
    return p > 0 && p < row && table[p].Alive() ? DisplayName(table[p]) : std::string();
}

}  // namespace

PanelFacts FactsOf(const ObjectTable& table, int row) {
    const TmyObject& o = table[row];
    PanelFacts f(table, o);
    f.row = row;
    f.k = o.Kind;
    f.s = o.SubKind;
    const int p0 = ParentRow(table, row, 0), p1 = ParentRow(table, row, 1);
    const int p2 = ParentRow(table, row, 2);
    if (p0 > 0) {
        f.pk0 = table[p0].Kind;
        f.ps0 = table[p0].SubKind;
        f.p0Width = table[p0].Width;
    }
    if (p1 > 0) {
        f.pk1 = table[p1].Kind;
        f.ps1 = table[p1].SubKind;
        f.p1Verts = table.RowVerts[p1].size();
    }
    if (p2 > 0) f.pk2 = table[p2].Kind;
    const auto flatLine = [&](int p) {
        // A line counts as flat when the z part of its PlaneEq is below 1e-5 in magnitude.
        return p > 0 && table[p].Kind == Kind::Line && std::fabs(table[p].PlaneEq.z) < 1e-5f;
    };
    f.horizontalP1P2 = flatLine(p1) && flatLine(p2);
    // A BaseRow outside 1..LastRow falls back to the row itself, so bk and bs are then its own
    // kind and subtype.
    const int base = o.BaseRow >= 1 && o.BaseRow <= table.LastRow ? o.BaseRow : row;
    f.bk = table[base].Kind;
    f.bs = table[base].SubKind;
    // lround rounds halves away from zero: an Angle of 2.5 gives 3.
    f.q = std::lround(o.Angle);
    f.p2Name = NameIn(table, row, 2);
    f.p9Name = NameIn(table, row, 9);
    // Slot 10 gives a name only when it holds an object row.
    if (table[row].Parents[10] >= kFirstObjectRow) f.p10Name = NameIn(table, row, 10);
    return f;
}

int BoundRowOf(const PanelFacts& facts, int slot) {
    const int p = ParentRow(facts.table, facts.row, slot);
    // This is the same test NameIn applies before reading a name.
    return p > 0 && p < facts.row && facts.table[p].Alive() ? p : 0;
}

}  // namespace varn3d
