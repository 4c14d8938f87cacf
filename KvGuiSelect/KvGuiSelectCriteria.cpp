// The criterion tables of the layer dialogs (see KvGuiSelectCriteria_p.h).
#include "KvGuiSelectCriteria_p.h"

#include "KvGuiSelectComboSuperCtrl.h"
#include "KvGuiSelectDateSuperCtrl.h"
#include "KvGuiSelectLeaseSuperCtrl.h"
#include "KvGuiSelectNumSuperCtrl.h"
#include "KvLog.h"
#include "ora_ident.h"

#include <QWidget>

namespace kvselect {

CriterionSpec ComboSpec(int label, const char* text, int combo, int list, int select, int reject, const char* key,
                         const char* column, int table, CtrlKind kind)
{
    CriterionSpec c;
    c.kind = kind;
    c.row = SelectRow{label, text, combo};
    c.row.listButton = list;
    c.row.selectRadio = select;
    c.row.rejectRadio = reject;
    c.key = key;
    c.column = column;
    c.table = table;
    return c;
}

CriterionSpec NumSpec(int label, const char* text, int minimum, int minimumSpin, int maximum, int maximumSpin,
                       int select, int reject, const char* key, const char* column, double low, double high,
                       double step, int table)
{
    CriterionSpec c;
    c.kind = CtrlKind::Num;
    c.row = RangeRow(label, text, minimum, minimumSpin, maximum, maximumSpin, select, reject);
    c.key = key;
    c.column = column;
    c.table = table;
    c.low = low;
    c.high = high;
    c.step = step;
    return c;
}

CriterionSpec DateSpec(int label, const char* text, int from, int to, int select, int reject, const char* key,
                        const char* column, int table, CtrlKind kind)
{
    CriterionSpec c;
    c.kind = kind;
    c.row = DateRow(label, text, from, to, select, reject);
    c.key = key;
    c.column = column;
    c.table = table;
    return c;
}

CriterionSpec CustomSpec(SelectRow row, const char* key)
{
    CriterionSpec c;
    c.row = row;
    c.key = key;
    return c;
}

std::vector<SelectRow> SpecRows(const std::vector<CriterionSpec>& table, int dateFormatCombo)
{
    std::vector<SelectRow> rows;
    rows.reserve(table.size() + 1);
    for (const CriterionSpec& c : table)
        rows.push_back(c.row);
    if (dateFormatCombo)
        rows.push_back(SelectRow{kvui::IDC_STATIC, "Date Format", dateFormatCombo,
                                 kvui::st::DropList | kvui::st::VScroll});
    return rows;
}

CKvGuiSelectSuperCtrl* MakeSpecCtrl(CKvGuiSelectDlg* dialog, const CriterionSpec& c, const std::string& table,
                                     int formatCombo, const std::string& defaultFormat)
{
    const SelectRow& r = c.row;
    switch (c.kind) {
    case CtrlKind::Combo:
        return new CKvGuiSelectComboSuperCtrl(dialog, r.label, r.value, r.listButton, r.selectRadio, r.rejectRadio,
                                              c.column, table, c.key);
    case CtrlKind::Lease:
        return new CKvGuiSelectLeaseSuperCtrl(dialog, r.label, r.value, r.listButton, r.selectRadio, r.rejectRadio,
                                              c.column, table, c.key);
    case CtrlKind::Num:
        return new CKvGuiSelectNumSuperCtrl(dialog, r.label, r.value, r.valueSpin, r.second, r.secondSpin,
                                            r.selectRadio, r.rejectRadio, c.low, c.high, c.step, c.column, table,
                                            c.key);
    case CtrlKind::Date:
        return new CKvGuiSelectDateSuperCtrl(dialog, r.label, r.value, r.second, r.selectRadio, r.rejectRadio,
                                             c.column, table, c.key, formatCombo, defaultFormat, false);
    case CtrlKind::RecentDate:
        return new CKvGuiSelectRecentDateSuperCtrl(dialog, r.label, r.value, r.second, r.selectRadio, r.rejectRadio,
                                                   c.column, table, c.key, formatCombo, defaultFormat, false);
    case CtrlKind::Custom:
        break;
    }
    return nullptr;
}

std::string OwnedTable(const std::string& owner, const std::string& dataset, const std::string& suffix)
{
    if (kvora::IsPlainIdentifier(owner))
        return owner + "." + dataset + suffix;
    CKvLog::Output("The owner \"" + owner + "\" of " + dataset + suffix + " is not usable; the table is not read",
                   KVLOG_SYSTEM, false);
    return std::string();
}

void EnableEvery(kvui::KvDialog& dialog, bool enable)
{
    for (QWidget* w : dialog.Controls())
        w->setEnabled(enable);
}

} // namespace kvselect
