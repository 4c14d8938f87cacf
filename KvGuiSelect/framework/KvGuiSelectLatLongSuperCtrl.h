// CKvGuiSelectLatLongSuperCtrl: a latitude or longitude range, shown with
// six decimals; a button of the dialog opens the DMS dialog to enter both
// bounds in degrees, minutes and seconds.  The criterion is on while a
// bound is stored or entered; OK writes the bounds as the numeric range
// does, from the edits' values.
#pragma once

#include "KvGuiSelectNumSuperCtrl.h"

class CKvGuiSelectLatLongSuperCtrl : public CKvGuiSelectNumSuperCtrl
{
public:
    // The two integers are kept and never read.
    CKvGuiSelectLatLongSuperCtrl(CKvGuiSelectDlg* dialog, int labelId, int minimumEditId, int minimumSpinId,
                                 int maximumEditId, int maximumSpinId, int dmsButtonId, int selectRadioId,
                                 int rejectRadioId, double lowerLimit, double upperLimit, double step,
                                 std::string column, std::string table, std::string settingString, int first,
                                 int second, bool latitude);
    ~CKvGuiSelectLatLongSuperCtrl() override;

    bool OnOK() override;
    bool ExecuteCommand(int id, int code) override;
    bool Initialize() override;

private:
    // Shows `value` with six decimals when it lies within [low, high],
    // else empties the edit.
    static void ShowBound(CNumEdit* edit, double value, double low, double high);

    [[maybe_unused]] CKvGuiSelectDlg* m_pOwner = nullptr;
    [[maybe_unused]] int m_nFirst = 0;
    [[maybe_unused]] int m_nSecond = 0;
    bool m_bLatitude = true;
    int m_nDmsButtonId = 0;
};
