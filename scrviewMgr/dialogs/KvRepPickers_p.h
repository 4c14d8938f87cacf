// The controls the option dialogs share: date pickers, the oil-gas factor
// edit and the period controls shown with their check box.
#pragma once

#include "kvdialog.h"

#include <QDate>

#include <initializer_list>
#include <string>

namespace kvrep {

// Places a date picker at control `id` ("MM/dd/yyy" on Windows, four-digit
// years here).
void PlaceDatePicker(kvui::KvDialog& dialog, int id);
QDate PickerDate(const kvui::KvDialog& dialog, int id);
// Sets the picker; false when there is none or the date is not valid.
bool SetPickerDate(kvui::KvDialog& dialog, int id, const QDate& value);
// A factor text as a number, 0 when it is none; a factor as "%.4f".
float FactorOf(const std::string& text);
std::string FactorText(float value);
void ShowPeriod(kvui::KvDialog& dialog, bool show, std::initializer_list<int> ids);

inline constexpr const char* kFactorNotPositive = "The conversion factor has to be positive!!!";

} // namespace kvrep
