// The criterion tables of the layer dialogs: one row a criterion, holding
// both its template row and what its super-control is made of, so that a
// dialog lays out and builds its criteria from the one table.
#pragma once

#include "KvGuiSelectDlg.h"

#include <string>
#include <vector>

class CKvGuiSelectSuperCtrl;

namespace kvselect {

// The super-control class of a criterion; Custom rows are built by their
// dialog (area/block, operator and other criteria of their own arguments).
enum class CtrlKind { Combo, Lease, Num, Date, RecentDate, Custom };

struct CriterionSpec
{
    CtrlKind kind = CtrlKind::Custom;
    SelectRow row;
    const char* key = "";
    const char* column = "";
    int table = 0; // index into the dialog's tables
    double low = 0.0, high = 0.0, step = 0.0;
};

// A combo-family criterion: label, combo, "List...", Select, Reject.
CriterionSpec ComboSpec(int label, const char* text, int combo, int list, int select, int reject, const char* key,
                         const char* column, int table = 0, CtrlKind kind = CtrlKind::Combo);
// A numeric range: label, minimum edit (its spin), maximum edit (its spin),
// Select, Reject, then the range and the spin step.
CriterionSpec NumSpec(int label, const char* text, int minimum, int minimumSpin, int maximum, int maximumSpin,
                       int select, int reject, const char* key, const char* column, double low, double high,
                       double step, int table = 0);
// A date range: label, "from" and "to" pickers, Select, Reject.
CriterionSpec DateSpec(int label, const char* text, int from, int to, int select, int reject, const char* key,
                        const char* column, int table = 0, CtrlKind kind = CtrlKind::Date);
// A row whose super-control the dialog makes itself.
CriterionSpec CustomSpec(SelectRow row, const char* key);

// The template rows of a table, in its order, and the row of the dialog's
// "Date Format" combo after them when `dateFormatCombo` is not 0.
std::vector<SelectRow> SpecRows(const std::vector<CriterionSpec>& table, int dateFormatCombo = 0);

// The super-control of a criterion over `table`: date rows take the dialog's
// format combo (0: none) and the default layout; null for a Custom row.
CKvGuiSelectSuperCtrl* MakeSpecCtrl(CKvGuiSelectDlg* dialog, const CriterionSpec& criterion, const std::string& table,
                                     int formatCombo = 0, const std::string& defaultFormat = std::string());

// owner + "." + dataset + suffix; "" (logged) when the owner is no plain
// name, so that no statement is built on it.
std::string OwnedTable(const std::string& owner, const std::string& dataset, const std::string& suffix);

// Every control of the dialog enabled or disabled.
void EnableEvery(kvui::KvDialog& dialog, bool enable);

} // namespace kvselect
