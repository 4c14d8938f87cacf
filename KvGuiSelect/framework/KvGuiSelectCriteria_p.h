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
enum class CtrlKind {
    Combo,      // CKvGuiSelectComboSuperCtrl: distinct values
    Status,     // CKvGuiSelectStatSuperCtrl: distinct values, its check-box dialog
    Lease,      // CKvGuiSelectLeaseSuperCtrl
    Num,        // CKvGuiSelectNumSuperCtrl: a range
    LatLong,    // CKvGuiSelectLatLongSuperCtrl: a range, "Enter" opens the DMS dialog
    Date,       // CKvGuiSelectDateSuperCtrl: off by default
    RecentDate, // CKvGuiSelectRecentDateSuperCtrl
    Custom
};

struct CriterionRow
{
    CtrlKind kind = CtrlKind::Custom;
    SelectRow row;
    const char* key = "";
    const char* column = "";
    int table = 0; // index into the dialog's tables
    double low = 0.0, high = 0.0, step = 0.0;
    bool latitude = false;
};

// A combo-family criterion: label, combo, "List...", Select, Reject.
CriterionRow ComboCriterion(int label, const char* text, int combo, int list, int select, int reject, const char* key,
                            const char* column, int table = 0, CtrlKind kind = CtrlKind::Combo);
// A numeric range: label, minimum edit (its spin), maximum edit (its spin),
// Select, Reject, then the range and the spin step.
CriterionRow NumCriterion(int label, const char* text, int minimum, int minimumSpin, int maximum, int maximumSpin,
                          int select, int reject, const char* key, const char* column, double low, double high,
                          double step, int table = 0);
// A latitude or longitude range: as NumCriterion with the "Enter" button, over
// -90..90 or -180..180 by 1.
CriterionRow LatLongCriterion(int label, const char* text, int minimum, int minimumSpin, int maximum, int maximumSpin,
                              int enter, int select, int reject, const char* key, const char* column, bool latitude,
                              int table = 0);
// A date range: label, "from" and "to" pickers, Select, Reject.
CriterionRow DateCriterion(int label, const char* text, int from, int to, int select, int reject, const char* key,
                           const char* column, int table = 0, CtrlKind kind = CtrlKind::Date);
// A row whose super-control the dialog makes itself.
CriterionRow CustomCriterion(SelectRow row, const char* key);

// The dialog's "Date Format" combo as a template row.
SelectRow DateFormatRow(int combo);

// The template rows of a table, in its order, and the row of the dialog's
// "Date Format" combo after them when `dateFormatCombo` is not 0.
std::vector<SelectRow> TemplateRows(const std::vector<CriterionRow>& table, int dateFormatCombo = 0);

// The super-control of a criterion over `table`: date rows take the dialog's
// format combo (0: none) and the default layout; null for a Custom row.
CKvGuiSelectSuperCtrl* MakeCriterionCtrl(CKvGuiSelectDlg* dialog, const CriterionRow& criterion,
                                         const std::string& table, int formatCombo = 0,
                                         const std::string& defaultFormat = std::string());

// Every date criterion of the dialog, in the order added, takes the layout
// now chosen in the dialog's "Date Format" combo.
void ApplyDateFormats(const CKvGuiSelectDlg& dialog);

// Every control of the dialog enabled or disabled.
void EnableEvery(kvui::KvDialog& dialog, bool enable);

} // namespace kvselect
