// Pieces shared by the coordinate windows (read-outs and converters): the
// length units, the degree-minute-second rows of a resource and the sorted
// choice lists.
#pragma once

#include "kvdialog.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace kvgui {

// The factor that turns feet into the unit of the text ("feet", "meter",
// "mile", "km"); 1 for any other text.
double FeetToUnit(const std::string& unit);

// A degree, minute and second row at (x, y): `ids` lists edit, spinner and
// label of the degrees, then of the minutes, then of the seconds.
void AddDmsGroup(std::vector<kvui::Control>& controls, int x, int y, const int ids[9]);

// Fills the combo `id` (a sorted list) with `texts` and selects entry 0.
void FillSorted(kvui::KvDialog* dialog, int id, std::initializer_list<const char*> texts);

} // namespace kvgui
