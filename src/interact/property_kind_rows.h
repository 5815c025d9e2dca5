// The property panel's rows of surfaces, marks, function surfaces, texts and pictures,
// iterations, buttons, paths and three-view drawings, markers and conics.
#pragma once

#include "interact/property_facts.h"
#include "interact/property_rows.h"

namespace varn3d {

// Fills the kind-specific rows of those kinds; other kinds are left as they are.
void FillKindRows(const PanelFacts& f, PanelLayout& p);

// The X and Y rows of an object placed on the screen (a text, a calculation): its place,
// or its offsets from the point it is anchored to; the Z row names that point.
void FillScreenPlace(const PanelFacts& f, PanelLayout& p);

}  // namespace varn3d
