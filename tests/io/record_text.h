// Tests' view of records as text, one persistent field per line, so that comparing two
// tables shows exactly which fields of which rows differ.
#pragma once

#include <sstream>
#include <string>

#include "document/object_table.h"

namespace varn3d::testing {

inline std::string PosText(const TPos& p) {
    std::ostringstream out;
    out << p.x << ' ' << p.y << ' ' << p.z << ' ' << p.w << ' ' << p.tag;
    return out.str();
}

inline std::string ColorText(const TColor& c) {
    std::ostringstream out;
    out << c.r << ' ' << c.g << ' ' << c.b << ' ' << c.a;
    return out.str();
}

template <typename Array>
std::string FlagText(const Array& flags) {
    std::string text;
    for (const bool f : flags) text += f ? '1' : '0';
    return text;
}

// Every field a document or an undo step must keep; runtime state (selection, dirtiness,
// list numbers, deletion tags beyond alive or not) is left out.
inline std::string RecordText(const TmyObject& o) {
    std::ostringstream out;
    out << "Id=" << o.Id << "\nKind=" << o.Kind << '/' << o.SubKind << "\nTag=" << o.Tag
        << "\nTagFont=" << o.TagFont << "\nTagSize=" << o.TagSize << "\nTagColor=" << o.TagColor
        << "\nTagStyle=" << o.TagStyle << "\nTagPos=" << o.TagPos[0] << ' ' << o.TagPos[1] << ' '
        << o.TagPos[2] << ' ' << o.TagPos[3] << "\nPos=" << PosText(o.Pos)
        << "\nRuleX=" << PosText(o.RuleX) << "\nRuleY=" << PosText(o.RuleY)
        << "\nParam=" << PosText(o.Param) << "\nParam1=" << PosText(o.Param1)
        << "\nRuleZ=" << PosText(o.RuleZ) << "\nPlaneEq=" << PosText(o.PlaneEq)
        << "\nTransVec=" << PosText(o.TransVec) << "\nAuxPos=" << PosText(o.AuxPos)
        << "\nColor=" << ColorText(o.Color) << "\nColorB=" << ColorText(o.ColorB)
        << "\nColorV=" << o.ColorVMode << ' ' << o.ColorVMin << ' ' << o.ColorVMax
        << "\nShape=" << o.Size << ' ' << o.Width << ' ' << o.Shape3 << ' ' << o.Angle << ' '
        << o.Thick << ' ' << o.Angle0 << ' ' << o.Style << "\nTraceLen=" << o.TraceLen
        << "\nFlags=" << o.Invert << o.Return << o.Shadow << o.Sected << o.Degree << o.NoSel
        << o.Rand << o.Locked << o.Mask << o.Trace << "\nAlive=" << o.Alive()
        << "\nObjShow=" << FlagText(o.ObjShow) << "\nTagShow=" << FlagText(o.TagShow)
        << "\nAux=" << o.AuxInt1 << ' ' << o.AuxInt2 << "\nImage=" << o.Image.Type << ' '
        << o.Image.Hex.size();
    for (int i = 0; i < kStringCount; ++i) out << "\nStrs" << i << '=' << o.Strs[i];
    out << "\nLinks=";
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (o.Links[slot] != 0) out << slot << ':' << o.Links[slot] << ' ';
    }
    out << "\nSlotPos=";
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!(o.SlotPos[slot] == TPos{})) out << slot << ':' << PosText(o.SlotPos[slot]) << ' ';
    }
    out << "\nCutters=";
    for (const TCutter& c : o.Cutters) out << c.Id << '/' << c.Side << ' ';
    return out.str() + "\n";
}

// Rows first..last of a table, each headed by its row number.
template <typename Rows>
std::string RowsText(const Rows& rows, int first, int last) {
    std::string text;
    for (int row = first; row <= last; ++row) {
        text += "-- row " + std::to_string(row) + "\n" + RecordText(rows[row]);
    }
    return text;
}

}  // namespace varn3d::testing
