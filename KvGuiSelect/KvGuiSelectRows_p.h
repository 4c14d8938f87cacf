// The row tables of the layer dialogs that are nothing but a list of
// criteria over their tables: one row gives the template row (through
// SelectTemplate) and the super-control of a criterion.
#pragma once

#include "KvGuiSelectDlg.h"

#include <string>
#include <vector>

class CKvGuiSelectSuperCtrl;

namespace kvselect {

// The super-control a row makes.
enum class Criterion {
    Combo,   // CKvGuiSelectComboSuperCtrl: distinct values
    Status,  // CKvGuiSelectStatSuperCtrl: distinct values, its check-box dialog
    Number,  // CKvGuiSelectNumSuperCtrl: a range
    LatLong, // CKvGuiSelectLatLongSuperCtrl: a range, "Enter" opens the DMS dialog
    Date     // CKvGuiSelectDateSuperCtrl: the dialog's "Date Format" combo, off by default
};

// A combo row: label, combo, "List...", Select, Reject.  A number row:
// label, from edit, its spin, to edit, its spin, Select, Reject.  A
// latitude or longitude row: the same with the "Enter" button as `button`.
// A date row: label, from picker, to picker, Select, Reject.
struct CriterionRow
{
    Criterion kind;
    int label;
    const char* text;
    int value;      // combo, from edit or from picker
    int second;     // to edit or to picker
    int valueSpin;
    int secondSpin;
    int button;     // "List..." or "Enter"
    int select;
    int reject;
    const char* setting;
    const char* column;
    double lower = 0, upper = 0, step = 0;
    bool latitude = false;
};

CriterionRow ComboCriterion(int label, const char* text, int combo, int list, int select, int reject,
                            const char* setting, const char* column, Criterion kind = Criterion::Combo);
CriterionRow NumberCriterion(int label, const char* text, int from, int fromSpin, int to, int toSpin, int select,
                             int reject, const char* setting, const char* column, double lower, double upper,
                             double step);
CriterionRow LatLongCriterion(int label, const char* text, int from, int fromSpin, int to, int toSpin, int enter,
                              int select, int reject, const char* setting, const char* column, bool latitude);
CriterionRow DateCriterion(int label, const char* text, int from, int to, int select, int reject,
                           const char* setting, const char* column);

// The template row of a criterion.
SelectRow TemplateRow(const CriterionRow& row);
std::vector<SelectRow> TemplateRows(const std::vector<CriterionRow>& rows);

// The super-control of a criterion over `table`; a date row takes the
// dialog's format combo `formatCombo`.
CKvGuiSelectSuperCtrl* MakeCriterion(CKvGuiSelectDlg* dialog, const CriterionRow& row, const std::string& table,
                                     int formatCombo);

// The dialog's "Date Format" combo as a template row.
SelectRow DateFormatRow(int combo);

// Every date criterion of the dialog, in the order added, takes the layout
// now chosen in the dialog's "Date Format" combo.
void ApplyDateFormats(const CKvGuiSelectDlg& dialog);

// Control `id` of the template disabled, or hidden.
void DisableControl(kvui::DialogResource& resource, int id);
void HideControl(kvui::DialogResource& resource, int id);

} // namespace kvselect
