// The row tables of the layer dialogs (see KvGuiSelectRows_p.h).
#include "KvGuiSelectRows_p.h"

#include "KvGuiSelectComboSuperCtrl.h"
#include "KvGuiSelectDateSuperCtrl.h"
#include "KvGuiSelectLatLongSuperCtrl.h"
#include "KvGuiSelectNumSuperCtrl.h"
#include "KvGuiSelectStatSuperCtrl.h"

#include <algorithm>

namespace kvselect {

CriterionRow ComboCriterion(int label, const char* text, int combo, int list, int select, int reject,
                            const char* setting, const char* column, Criterion kind)
{
    return CriterionRow{kind, label, text, combo, 0, 0, 0, list, select, reject, setting, column};
}

CriterionRow NumberCriterion(int label, const char* text, int from, int fromSpin, int to, int toSpin, int select,
                             int reject, const char* setting, const char* column, double lower, double upper,
                             double step)
{
    return CriterionRow{Criterion::Number, label, text, from, to, fromSpin, toSpin, 0, select, reject, setting,
                        column, lower, upper, step};
}

CriterionRow LatLongCriterion(int label, const char* text, int from, int fromSpin, int to, int toSpin, int enter,
                              int select, int reject, const char* setting, const char* column, bool latitude)
{
    const double limit = latitude ? 90 : 180;
    return CriterionRow{Criterion::LatLong, label, text, from, to, fromSpin, toSpin, enter, select, reject, setting,
                        column, -limit, limit, 1, latitude};
}

CriterionRow DateCriterion(int label, const char* text, int from, int to, int select, int reject,
                           const char* setting, const char* column)
{
    return CriterionRow{Criterion::Date, label, text, from, to, 0, 0, 0, select, reject, setting, column};
}

SelectRow TemplateRow(const CriterionRow& r)
{
    switch (r.kind) {
    case Criterion::Number:
        return RangeRow(r.label, r.text, r.value, r.valueSpin, r.second, r.secondSpin, r.select, r.reject);
    case Criterion::LatLong:
        return RangeRow(r.label, r.text, r.value, r.valueSpin, r.second, r.secondSpin, r.select, r.reject, r.button,
                        "Enter");
    case Criterion::Date:
        return DateRow(r.label, r.text, r.value, r.second, r.select, r.reject);
    case Criterion::Combo:
    case Criterion::Status:
        break;
    }
    return ComboRow(r.label, r.text, r.value, r.button, r.select, r.reject);
}

std::vector<SelectRow> TemplateRows(const std::vector<CriterionRow>& rows)
{
    std::vector<SelectRow> out;
    for (const CriterionRow& r : rows)
        out.push_back(TemplateRow(r));
    return out;
}

CKvGuiSelectSuperCtrl* MakeCriterion(CKvGuiSelectDlg* dialog, const CriterionRow& r, const std::string& table,
                                     int formatCombo)
{
    switch (r.kind) {
    case Criterion::Combo:
        return new CKvGuiSelectComboSuperCtrl(dialog, r.label, r.value, r.button, r.select, r.reject, r.column, table,
                                              r.setting);
    case Criterion::Status:
        return new CKvGuiSelectStatSuperCtrl(dialog, r.label, r.value, r.button, r.select, r.reject, r.column, table,
                                             r.setting);
    case Criterion::Number:
        return new CKvGuiSelectNumSuperCtrl(dialog, r.label, r.value, r.valueSpin, r.second, r.secondSpin, r.select,
                                            r.reject, r.lower, r.upper, r.step, r.column, table, r.setting);
    case Criterion::LatLong:
        return new CKvGuiSelectLatLongSuperCtrl(dialog, r.label, r.value, r.valueSpin, r.second, r.secondSpin,
                                                r.button, r.select, r.reject, r.lower, r.upper, r.step, r.column,
                                                table, r.setting, 0, 0, r.latitude);
    case Criterion::Date:
        return new CKvGuiSelectDateSuperCtrl(dialog, r.label, r.value, r.second, r.select, r.reject, r.column, table,
                                             r.setting, formatCombo, "", false);
    }
    return nullptr;
}

SelectRow DateFormatRow(int combo)
{
    return SelectRow{kvui::IDC_STATIC, "Date Format", combo, kvui::st::DropList | kvui::st::VScroll};
}

void ApplyDateFormats(const CKvGuiSelectDlg& dialog)
{
    for (CKvGuiSelectSuperCtrl* c : dialog.GetSuperCtrls())
        if (auto* date = dynamic_cast<CKvGuiSelectDateSuperCtrl*>(c))
            date->ApplyDateFormat();
}

namespace {

void AddStyle(kvui::DialogResource& resource, int id, std::uint64_t style)
{
    auto it = std::find_if(resource.controls.begin(), resource.controls.end(),
                           [id](const kvui::Control& c) { return c.id == id; });
    if (it != resource.controls.end())
        it->style |= style;
}

} // namespace

void DisableControl(kvui::DialogResource& resource, int id)
{
    AddStyle(resource, id, kvui::st::Disabled);
}

void HideControl(kvui::DialogResource& resource, int id)
{
    AddStyle(resource, id, kvui::st::Hidden);
}

} // namespace kvselect
