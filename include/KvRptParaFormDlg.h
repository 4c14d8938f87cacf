// CKvRptParaFormDlg: the base of the report parameter forms.  A form is a
// modal qualifier dialog whose criteria land in a settings store under the
// report key; GetParamString shows it and turns the criteria into the
// parameter string that the report viewer appends to a report request:
//
//   &USERID=<cs>&P_CONNECT=<cs>&p_dataset=<owner>.<dataset>&<field>=<criterion>...
//
// cs being the login's connect string.  The criteria text is encoded by
// ConvertSpecialChars (quotes, commas, parentheses, "&", "+" and "%" in
// forms the report side reverses) and then percent-encoded, so that "#",
// "?" and non-ASCII text travel in a URL.  The string carries the login:
// it is handed to the caller only and never logged.
//
// The twenty forms (KvRptParaForms.h) are this class with their own dialog
// id; the id selects the form's controls, checks and defaults.
#pragma once

#include "KvGuiSelectDlg.h"

#include <memory>
#include <string>
#include <vector>

class CKvSettings;

namespace kvparaform {

struct FormLayout;

// The eleven replacements of the criteria text, in their order.
void ConvertSpecialChars(std::string& text);
// The text with every byte outside letters, digits, "-._~*!" and the
// parameter separators "&" and "=" percent-encoded.
std::string PercentEncode(const std::string& text);

// What GetParamString does after OK, without the dialog: the criteria of
// `prefix` in `settings` over owner.dataset_LEH as report parameters.
// False after a message (too many criteria or values, no connection).
bool BuildParamString(CKvSettings* settings, const std::string& prefix, const std::string& owner,
                      const std::string& dataset, bool valuesOnly, std::string& params);

// The report's data set in a layer's settings: Post#1\USET#0, or the first
// user set of the first post, else "GULF_MEXICO".
std::string ReportDataset(CKvSettings* layerSettings);

} // namespace kvparaform

class CKvRptParaFormDlg : public CZVGuiSelectDlg
{
    Q_OBJECT
public:
    enum { IDD = 16000, IDC_PARACLEAR = 43080 };

    CKvRptParaFormDlg(CKvSettings* settings, CKvSettings* layerSettings, std::string prefix, int idd,
                      QWidget* parent, bool standAlone);
    ~CKvRptParaFormDlg() override;

    int V_GetDialogIDD() override;
    void V_SetDataset(const std::string& dataset) override;

    // Shows the form; on OK replaces params by the parameter string and
    // returns true.  False on Cancel or a refused selection, params kept.
    virtual bool GetParamString(std::string& params, bool valuesOnly);

    // The dialog resource of a form id (16000 to 16020).
    static const kvui::DialogResource& ResourceOf(int idd);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    virtual bool V_CheckUsedFieldSize();
    bool CheckRequiredFldOnOK(int controlId, const std::string& label);
    bool CheckUsedFieldSize(int count);
    void OnParaclear();

    CKvSettings* m_pParaSettings;   // the caller's store (not owned)
    CKvSettings* m_pLayerSettings;  // read by the constructor only (not owned)
    std::string m_strParaPrefix;    // the report key

private:
    void AddFormControls();
    void ApplyDefaults();
    // A fixed list holds one of its choices (or is empty); else a message.
    bool CheckListedChoices();
    void OnSelchangeSortOn();

    int m_nIdd;
    const kvparaform::FormLayout* m_pLayout; // null for the base's own dialog
    std::unique_ptr<CKvSettings> m_pBeforeOK; // embedded: the criteria before a refused OK
};
