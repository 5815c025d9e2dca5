// The new-parameter command: a parameter of value 1 within −99..99, stepping by 1, its
// label placed below the value objects already on the page.
#include "interact/new_parameter.h"

#include <algorithm>

#include "document/append.h"
#include "document/history.h"
#include "geometry/recompute.h"

namespace varn3d {

namespace {

constexpr float kLabelLeft = 20, kLabelTop = 30, kLabelStep = 24;
constexpr int kLabelWidth = 70, kLabelHeight = 14;

// Below the lowest label of the page's texts, values and buttons.
float NextLabelTop(const ObjectTable& table, int except) {
    float top = kLabelTop - kLabelStep;
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
        const TmyObject& o = table[row];
        const bool labelled =
            o.Kind == Kind::Text || o.Kind == Kind::Calculation || o.Kind == Kind::Button;
        if (row != except && o.Alive() && labelled) top = std::max(top, o.Pos.y);
    }
    return top + kLabelStep;
}

}  // namespace

std::optional<int> CreateParameter(InteractContext& context) {
    ObjectTable& table = context.Table;
    const auto row =
        AppendObject(table, Kind::Calculation, CalculationSub::Parameter, context.Messages);
    if (!row) return std::nullopt;
    TmyObject& p = table[*row];
    p.Selected = false;
    p.Return = false;
    p.BaseRow = 0;
    p.Strs[2].clear();
    p.TagFont = "Arial";
    p.TagSize = 9;
    p.TagStyle = "1000";
    p.TagPos[0] = 0;
    p.TagPixW = kLabelWidth;
    p.TagPixH = kLabelHeight;
    p.Size = p.Angle = p.Shape3 = 1;
    p.RuleY.x = -99;
    p.RuleY.z = 99;
    p.TraceLen = 100;
    p.Trace = false;
    p.Pos.x = kLabelLeft;
    p.Pos.y = NextLabelTop(table, *row);
    RecordHistory(table, context.History, HistCreate, *row);
    RecomputeRange(context.Compute, *row, table.LastRow);
    context.Host.ObjectsChanged();
    context.Host.Refresh(true);
    return row;
}

}  // namespace varn3d
