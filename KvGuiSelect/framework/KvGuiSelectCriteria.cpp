// The criterion tables of the layer dialogs (see KvGuiSelectCriteria_p.h).
#include "KvGuiSelectCriteria_p.h"

#include "KvGuiSelectComboSuperCtrl.h"
#include "KvGuiSelectDateSuperCtrl.h"
#include "KvGuiSelectLatLongSuperCtrl.h"
#include "KvGuiSelectLeaseSuperCtrl.h"
#include "KvGuiSelectNumSuperCtrl.h"
#include "KvGuiSelectStatSuperCtrl.h"

#include <QWidget>

namespace kvselect {

namespace {

CriterionRow MakeCriterion(CtrlKind kind, SelectRow row, const char* key, const char* column, int table)
{
    CriterionRow c;
    c.kind = kind;
    c.row = std::move(row);
    c.key = key;
    c.column = column;
    c.table = table;
    return c;
}

} // namespace

CriterionRow ComboCriterion(int label, const char* text, int combo, int list, int select, int reject, const char* key,
                            const char* column, int table, CtrlKind kind)
{
    return MakeCriterion(kind, ComboRow(label, text, combo, list, select, reject), key, column, table);
}

CriterionRow NumCriterion(int label, const char* text, int minimum, int minimumSpin, int maximum, int maximumSpin,
                          int select, int reject, const char* key, const char* column, double low, double high,
                          double step, int table)
{
    CriterionRow c =
        MakeCriterion(CtrlKind::Num, RangeRow(label, text, minimum, minimumSpin, maximum, maximumSpin, select, reject),
                      key, column, table);
    c.low = low;
    c.high = high;
    c.step = step;
    return c;
}

CriterionRow LatLongCriterion(int label, const char* text, int minimum, int minimumSpin, int maximum, int maximumSpin,
                              int enter, int select, int reject, const char* key, const char* column, bool latitude,
                              int table)
{
    CriterionRow c = MakeCriterion(
        CtrlKind::LatLong,
        RangeRow(label, text, minimum, minimumSpin, maximum, maximumSpin, select, reject, enter, "Enter"), key, column,
        table);
    const double limit = latitude ? 90 : 180;
    c.low = -limit;
    c.high = limit;
    c.step = 1;
    c.latitude = latitude;
    return c;
}

CriterionRow DateCriterion(int label, const char* text, int from, int to, int select, int reject, const char* key,
                           const char* column, int table, CtrlKind kind)
{
    return MakeCriterion(kind, DateRow(label, text, from, to, select, reject), key, column, table);
}

CriterionRow CustomCriterion(SelectRow row, const char* key)
{
    return MakeCriterion(CtrlKind::Custom, std::move(row), key, "", 0);
}

SelectRow DateFormatRow(int combo)
{
    return SelectRow{kvui::IDC_STATIC, "Date Format", combo, kvui::st::DropList | kvui::st::VScroll};
}

std::vector<SelectRow> TemplateRows(const std::vector<CriterionRow>& table, int dateFormatCombo)
{
    std::vector<SelectRow> rows;
    rows.reserve(table.size() + 1);
    for (const CriterionRow& c : table)
        rows.push_back(c.row);
    if (dateFormatCombo)
        rows.push_back(DateFormatRow(dateFormatCombo));
    return rows;
}

CKvGuiSelectSuperCtrl* MakeCriterionCtrl(CKvGuiSelectDlg* dialog, const CriterionRow& c, const std::string& table,
                                         int formatCombo, const std::string& defaultFormat)
{
    const SelectRow& r = c.row;
    switch (c.kind) {
    case CtrlKind::Combo:
        return new CKvGuiSelectComboSuperCtrl(dialog, r.label, r.value, r.listButton, r.selectRadio, r.rejectRadio,
                                              c.column, table, c.key);
    case CtrlKind::Status:
        return new CKvGuiSelectStatSuperCtrl(dialog, r.label, r.value, r.listButton, r.selectRadio, r.rejectRadio,
                                             c.column, table, c.key);
    case CtrlKind::Lease:
        return new CKvGuiSelectLeaseSuperCtrl(dialog, r.label, r.value, r.listButton, r.selectRadio, r.rejectRadio,
                                              c.column, table, c.key);
    case CtrlKind::Num:
        return new CKvGuiSelectNumSuperCtrl(dialog, r.label, r.value, r.valueSpin, r.second, r.secondSpin,
                                            r.selectRadio, r.rejectRadio, c.low, c.high, c.step, c.column, table,
                                            c.key);
    case CtrlKind::LatLong:
        return new CKvGuiSelectLatLongSuperCtrl(dialog, r.label, r.value, r.valueSpin, r.second, r.secondSpin,
                                                r.listButton, r.selectRadio, r.rejectRadio, c.low, c.high, c.step,
                                                c.column, table, c.key, 0, 0, c.latitude);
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

void ApplyDateFormats(const CKvGuiSelectDlg& dialog)
{
    for (CKvGuiSelectSuperCtrl* c : dialog.GetSuperCtrls())
        if (auto* date = dynamic_cast<CKvGuiSelectDateSuperCtrl*>(c))
            date->ApplyDateFormat();
}

void EnableEvery(kvui::KvDialog& dialog, bool enable)
{
    for (QWidget* w : dialog.Controls())
        w->setEnabled(enable);
}

} // namespace kvselect
