// Helpers the property panel's per-kind rules share to fill a panel layout: fields of the
// record, value rows with their steps and ranges, captions, check boxes and radio pairs.
#pragma once

#include <optional>
#include <string>

#include "interact/property_rows.h"

namespace varn3d::panel_fill {

using R = PanelRow;

inline constexpr float kTwoPi = 6.2831855f;

inline FieldRef Scalar(float TmyObject::*m) {
    FieldRef f;
    f.Scalar = m;
    return f;
}
inline FieldRef Part(TPos TmyObject::*slot, float TPos::*part) {
    FieldRef f;
    f.Point = slot;
    f.Part = part;
    return f;
}
inline FieldRef Integer(int32_t TmyObject::*m) {
    FieldRef f;
    f.Integer = m;
    return f;
}

// A value row with a drag step and range; typed values take the wide default range.
inline ValueField Value(FieldRef field, int slot, float step, float lo, float hi,
                        int decimals = 4) {
    ValueField v;
    v.Field = field;
    v.Slot = slot;
    v.Step = step;
    v.Drag = {lo, hi};
    v.Decimals = decimals;
    return v;
}

// A value that is shown only: computed by the object itself.
inline ValueField Shown(FieldRef field, int decimals = 4) {
    ValueField v;
    v.Field = field;
    v.Decimals = decimals;
    v.Editable = false;
    return v;
}

// The same range for typing as for dragging: a natural bound of the field.
inline ValueField Natural(ValueField v) {
    v.Typed = v.Drag;
    return v;
}

inline void Put(PanelLayout& p, R row, const std::string& caption,
                std::optional<ValueField> value) {
    if (!caption.empty()) p[row].Caption = caption;
    p[row].Value = std::move(value);
}

inline void Caption(PanelLayout& p, R row, const std::string& caption) { p[row].Caption = caption; }

inline void Check(PanelLayout& p, R row, bool TmyObject::*flag, const std::string& caption = {},
                  bool negated = false) {
    p[row].Check = CheckField{CheckTarget::Flag, flag, negated};
    if (!caption.empty()) p[row].Caption = caption;
}

inline void Radios(PanelLayout& p, bool TmyObject::*flag, const char* first, const char* second) {
    p.Radios = {flag, first, second};
}

inline void DegreeRadios(PanelLayout& p) { Radios(p, &TmyObject::Degree, "selRadian", "selAngle"); }

// An angle row: a degree per pixel with Degree set, else a thousandth of a radian.
inline ValueField AngleValue(const TmyObject& o, FieldRef field, int slot) {
    return o.Degree ? Value(field, slot, 1, -360, 360)
                    : Value(field, slot, 0.001f, -kTwoPi, kTwoPi);
}

}  // namespace varn3d::panel_fill
