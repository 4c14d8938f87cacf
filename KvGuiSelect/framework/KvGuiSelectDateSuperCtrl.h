// CKvGuiSelectDateSuperCtrl: a date-range criterion, a "from" and a "to"
// date picker that may each hold no date.  The criterion is on while a
// picker holds a date.  OK writes the bounds as text in the layout chosen
// in the dialog's "Date Format" combo (or the default layout the dialog
// gives): <P>\<K>\MINIMUM and \MAXIMUM (each removed when its picker holds
// none), CONTROL_TYPE 4, TYPE 2, the layout's stored form at
// <P>\<K>\DATE_FORMAT and at the dialog's <P>\DATE_FORMAT.  Bounds are read
// back in <P>\<K>\DATE_FORMAT, else <P>\DATE_FORMAT, else "MM/dd/yyyy", as
// the query builders read them.
//
// CKvGuiSelectRecentDateSuperCtrl: the same whose "from" picker starts at
// the Monday of the week before this one when the criterion was never
// saved; a criterion switched off is saved as off (<P>\<K>\ON_OFF false)
// and comes back off.
#pragma once

#include "KvDateText.h"
#include "KvGuiSelectSuperCtrl.h"

#include <string>

namespace kvui {
class KvDatePicker;
}

class CKvGuiSelectDateSuperCtrl : public CKvGuiSelectSuperCtrl
{
public:
    CKvGuiSelectDateSuperCtrl(CKvGuiSelectDlg* dialog, int labelId, int fromPickerId, int toPickerId,
                              int selectRadioId, int rejectRadioId, std::string column, std::string table,
                              std::string settingString, int formatComboId, std::string defaultFormat,
                              bool initiallyOn);
    ~CKvGuiSelectDateSuperCtrl() override;

    void OnClear() override;
    bool OnOK() override;
    bool ExecuteCommand(int id, int code) override;
    bool Initialize() override;

    // The dialog's format combo changed: the pickers show their dates in
    // the new layout.
    void ApplyDateFormat();

protected:
    // The stored form of the layout chosen now: the format combo's entry,
    // else the default layout; "MM/dd/yyyy" for a text that is no layout.
    std::string ChosenFormat() const;
    // The layout the criterion's bounds were written in.
    std::string BoundsFormat() const;
    // A stored bound as a date; invalid when missing or no date.
    kvdate::Date StoredBound(const char* name) const;
    // Both pickers from the stored bounds when on, else none.
    void LoadBounds();
    static void SetPicker(kvui::KvDatePicker* picker, const kvdate::Date& date);
    static kvdate::Date PickerDate(const kvui::KvDatePicker* picker);

    kvui::KvDatePicker* m_pTo = nullptr; // children of the dialog
    kvui::KvDatePicker* m_pFrom = nullptr;
    int m_nToId = 0;
    int m_nFromId = 0;
    int m_nFormatComboId = 0;
    std::string m_strDefaultFormat;
};

class CKvGuiSelectRecentDateSuperCtrl : public CKvGuiSelectDateSuperCtrl
{
public:
    using CKvGuiSelectDateSuperCtrl::CKvGuiSelectDateSuperCtrl;
    ~CKvGuiSelectRecentDateSuperCtrl() override;

    bool OnOK() override;
    bool Initialize() override;

private:
    // The "from" picker to the Monday that begins last week.
    void SetRecentDefaultDate();
};
