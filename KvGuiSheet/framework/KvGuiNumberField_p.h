// Number fields of the pages (a CNumEdit, usually with a spin as its
// arrows) that hold no value of the post they show write nothing: an edit
// left empty, or one that refused every value stored for it, would else
// save the lower end of its range over the stored value.
#pragma once

#include <optional>
#include <vector>

class CNumEdit;

namespace kvsheet {

// Offers the values in turn (none: the key is missing); the last one in
// range stays shown.  A field that takes none is emptied, so that it shows
// no value of another post or text and a save leaves the key alone.
void LoadNumberField(CNumEdit* edit, const std::vector<std::optional<double>>& values);
// The field's number; none for an empty field, no number or one out of range.
std::optional<double> NumberFieldValue(const CNumEdit* edit);

} // namespace kvsheet
