// Value objects stack down the left of the view in the order they were made.
#include "computed/value_placement.h"

namespace varn3d {
namespace {

constexpr float kFirstX = 40, kFirstY = 100, kGap = 10;
constexpr int32_t kCalculationColor = 255;  // red
constexpr int kDefaultsRow = 1;
constexpr int kValueColorSlot = 8;  // the default colour of values among the scene's colours

}  // namespace

void PlaceValueObject(ObjectTable& table, int row, float height) {
    TmyObject& o = table[row];
    if (height <= 0) height = o.Pos.w > 0 ? o.Pos.w : float(kNewLabelHeight);
    float x = kFirstX, y = kFirstY;
    for (int r = kFirstObjectRow; r < row && r <= table.LastRow; ++r) {
        const TmyObject& other = table[r];
        const bool shown = other.Kind == Kind::Calculation || other.Kind == Kind::Button;
        if (!other.Alive() || !shown || !(other.Pos.y >= y)) continue;
        x = other.Pos.x;
        y = other.Pos.y + height + kGap;
    }
    o.Pos.x = x;
    o.Pos.y = y;
}

void StartValueObject(ObjectTable& table, int row) {
    TmyObject& o = table[row];
    const TmyObject& scene = table[kDefaultsRow];
    const int decimals = int(scene.RuleY.w);
    o.Style = decimals >= 0 && decimals <= 8 ? decimals : 4;
    o.TagColor = o.SubKind == CalculationSub::Calculator ? kCalculationColor
                                                         : scene.Parents[kValueColorSlot];
    o.TagFont = "Arial";
    o.Return = false;
    PlaceValueObject(table, row);
}

}  // namespace varn3d
