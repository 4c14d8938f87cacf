// CKvGuiSelectNumSuperCtrl: a numeric range criterion, a minimum and a
// maximum number edit each with its spin button, both limited to the range
// the dialog gives.  OK writes <P>\<K>\MINIMUM and \MAXIMUM as doubles
// (-1000.0 for an empty edit, a value outside every range the dialogs
// give), CONTROL_TYPE 5 and TYPE 1; with both edits empty the criterion is
// off and removed.
#pragma once

#include "KvGuiSelectSuperCtrl.h"

#include <string>

class CNumEdit;
class CNumSpinCtrl;

class CKvGuiSelectNumSuperCtrl : public CKvGuiSelectSuperCtrl
{
public:
    // The value that stands for a missing bound.
    static constexpr double NO_BOUND = -1000.0;

    CKvGuiSelectNumSuperCtrl() = default;
    CKvGuiSelectNumSuperCtrl(CKvGuiSelectDlg* dialog, int labelId, int minimumEditId, int minimumSpinId,
                             int maximumEditId, int maximumSpinId, int selectRadioId, int rejectRadioId,
                             double lowerLimit, double upperLimit, double step, std::string column, std::string table,
                             std::string settingString);
    ~CKvGuiSelectNumSuperCtrl() override;

    void OnClear() override;
    bool OnOK() override;
    bool ExecuteCommand(int id, int code) override;
    bool Initialize() override;

    CNumEdit* GetMinimumEdit() const { return m_pMinEdit; }
    CNumEdit* GetMaximumEdit() const { return m_pMaxEdit; }

protected:
    // Binds one edit and its spin, with the range and the step; the stored
    // bound `name` is shown when `show` and a double is stored there.
    void BindPair(int editId, int spinId, CNumEdit*& edit, CNumSpinCtrl*& spin, const char* name, bool show);
    // Sets the edit's text without a notification.
    static void SetEditText(CNumEdit* edit, const std::string& text);
    static std::string EditText(const CNumEdit* edit);
    // Writes MINIMUM, MAXIMUM (in that order unless `maximumFirst`),
    // CONTROL_TYPE and TYPE, and turns the criterion on; off with both
    // edits empty.  `spinValues`: a filled edit gives its spin's position.
    void WriteBounds(bool spinValues, bool maximumFirst);

    CNumEdit* m_pMaxEdit = nullptr;   // children of the dialog
    CNumEdit* m_pMinEdit = nullptr;
    CNumSpinCtrl* m_pMaxSpin = nullptr;
    CNumSpinCtrl* m_pMinSpin = nullptr;
    double m_dStep = 0.0;
    double m_dUpper = 0.0;
    double m_dLower = 0.0;
    int m_nMaxSpinId = 0;
    int m_nMaxEditId = 0;
    int m_nMinSpinId = 0;
    int m_nMinEditId = 0;
};
