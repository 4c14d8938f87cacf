// A dialog holding the two lists and six buttons of a dual list, and the
// texts of a list box.
#pragma once

#include "kvdialog.h"

#include <cstdint>
#include <string>
#include <vector>

class QListWidget;

namespace duallisttest {

enum { AVAIL = 100, CHOSEN = 101, ADD = 102, REMOVE = 103, UP = 104, DOWN = 105, ADDALL = 106, REMOVEALL = 107 };

kvui::DialogResource Resource(std::uint64_t availStyle, std::uint64_t chosenStyle);
// Every entry of the list, and the selected ones, top to bottom.
std::vector<std::string> Texts(const QListWidget* list);
std::vector<std::string> SelectedTexts(const QListWidget* list);
// Selects the entries of these texts (the last one the caret row) and sends
// one selection notification, as a user's click does.
void SelectTexts(QListWidget* list, const std::vector<std::string>& texts);

} // namespace duallisttest
