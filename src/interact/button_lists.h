// What a control button's list holds, read with every slot checked: its entries, the
// pairs of a movement, and the hide/show caption rewrite.
#pragma once

#include <string>

#include "document/object_table.h"

namespace varn3d {

// An alive control button in an object row of the page.
bool IsControlButton(const ObjectTable& table, int row);
bool IsButtonOf(const ObjectTable& table, int row, int32_t subKind);

// The entries before the first slot that names no object row (a hide/show list also ends
// at a reserved row).
int ListLength(const ObjectTable& table, int row);

// Pair `first` (0, 2, 4, ...) of a movement: its mover and target are both object rows.
bool CompletePair(const ObjectTable& table, int row, int first);

// The caption after a hide/show round: "Hide" once the objects show, "Show" once hidden,
// in both Chinese scripts and in English (any letter case).
std::string HideShowCaption(const std::string& caption, bool shown);

}  // namespace varn3d
