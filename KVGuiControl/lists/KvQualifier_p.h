// The qualifier value rule of the list and code dialogs: the caller's
// combo box (or edit) shows "" for no value, the value itself for one, and
// "<LIST>" for several, which then travel in the caller's vector.
#pragma once

#include <string>
#include <vector>

class QComboBox;
class QLineEdit;

namespace kvgui {

inline const char* const LIST_MARK = "<LIST>";

// The text for `values`; "<LIST>" also whenever `listFile` is set.
std::string QualifierText(const std::vector<std::string>& values, bool listFile = false);
// The text of the combo (its edit text, or its selected entry), else of
// the edit; "" without either.
std::string TargetText(const QComboBox* combo, const QLineEdit* edit);
void SetTargetText(QComboBox* combo, QLineEdit* edit, const std::string& text);

} // namespace kvgui
