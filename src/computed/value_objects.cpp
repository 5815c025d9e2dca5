// A parameter keeps the value it holds; every other value object computes it anew; texts
// take the values that decide whether they show. The saved screen position is never
// touched here: it is clamped only where it is drawn.
#include "computed/value_objects.h"

#include "computed/calculations.h"
#include "computed/measurements.h"
#include "computed/parameters.h"
#include "computed/text_objects.h"

namespace varn3d {

void ComputeValueObject(ComputeContext& context, int row, bool) {
    ObjectTable& table = context.Table;
    TmyObject& o = table[row];
    if (o.Kind == Kind::Text) {
        ComputeTextObject(table, row);
        return;
    }
    if (o.Kind == Kind::Calculation) {
        if (o.Style < 0 || o.Style > 8) o.Style = 4;
        if (o.SubKind == CalculationSub::Parameter) {
            ComputeParameter(table, row);
            return;
        }
        if (o.SubKind == CalculationSub::Calculator) {
            ComputeCalculation(table, row);
            return;
        }
    }
    o.Size = float(MeasureValue(table, row));
}

}  // namespace varn3d
