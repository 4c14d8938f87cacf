// The qualifier dialogs of the base-map culture layers, each over one
// culture table of its data set (owner.<dataset><suffix>, also the main
// table):
//   CKvGuiCountySelectsDlg (13515 "Detail Selection - County Line"): county
//     names, CULTNAME of subclass 30 in _SCI; main column CULTNAME.
//   CKvGuiStateSelectsDlg (13516 "Detail Selection - State Line"): state
//     names, CULTNAME of subclass 10 in _SCI; main column CULTNAME.
//   CKvGuiSurveyAbstractSelectsDlg (13513 "Detail Selection - Survey and
//     Abstract"): area codes of _SAI; main column REFNUM.
//   CKvGuiTwnSecSelectsDlg (13511 "Detail Selection - Township and
//     Section"): names, ltrim(upper(TRKEY)) of _TRI; main column REFNUM.
//   CKvGuiLandCultureSelectsDlg (13514 "Detail Selection - Land Culture"):
//     six fixed lists of class codes, SVCLASS of _CUI; main column REFNUM.
#pragma once

#include "KvGuiSelectDlg.h"

#include <string>

// What the five have alike: the culture table, rebuilt with the data set.
class CKvGuiCultureSelectsDlg : public CKvGuiSelectDlg
{
public:
    ~CKvGuiCultureSelectsDlg() override;

    void V_SetDataset(const std::string& dataset) override;
    std::string GetCultureTable() const { return m_strCultureTable; }

protected:
    CKvGuiCultureSelectsDlg(CKvSettings* settings, std::string prefix, const kvui::DialogResource& resource,
                            QWidget* parent, bool standAlone, E_DATASET_INDEX family, const char* title,
                            const char* suffix, const char* mainColumn);
    // The base's OnInitDialog and the window text.
    void InitCulture();

    std::string m_strCultureTable;

private:
    const char* m_pszTitle;
    const char* m_pszSuffix;
};

class CKvGuiCountySelectsDlg : public CKvGuiCultureSelectsDlg
{
public:
    enum { IDD = 13515 };
    CKvGuiCountySelectsDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone);
    ~CKvGuiCountySelectsDlg() override;
    static const kvui::DialogResource& Resource();
    int V_GetDialogIDD() override { return IDD; }

protected:
    bool OnInitDialog() override;
};

class CKvGuiStateSelectsDlg : public CKvGuiCultureSelectsDlg
{
public:
    enum { IDD = 13516 };
    CKvGuiStateSelectsDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone);
    ~CKvGuiStateSelectsDlg() override;
    static const kvui::DialogResource& Resource();
    int V_GetDialogIDD() override { return IDD; }

protected:
    bool OnInitDialog() override;
};

class CKvGuiSurveyAbstractSelectsDlg : public CKvGuiCultureSelectsDlg
{
public:
    enum { IDD = 13513 };
    CKvGuiSurveyAbstractSelectsDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone);
    ~CKvGuiSurveyAbstractSelectsDlg() override;
    static const kvui::DialogResource& Resource();
    int V_GetDialogIDD() override { return IDD; }

protected:
    bool OnInitDialog() override;
};

class CKvGuiTwnSecSelectsDlg : public CKvGuiCultureSelectsDlg
{
public:
    enum { IDD = 13511 };
    CKvGuiTwnSecSelectsDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone);
    ~CKvGuiTwnSecSelectsDlg() override;
    static const kvui::DialogResource& Resource();
    int V_GetDialogIDD() override { return IDD; }

protected:
    bool OnInitDialog() override;
};

class CKvGuiLandCultureSelectsDlg : public CKvGuiCultureSelectsDlg
{
public:
    enum { IDD = 13514 };
    CKvGuiLandCultureSelectsDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone);
    ~CKvGuiLandCultureSelectsDlg() override;
    static const kvui::DialogResource& Resource();
    int V_GetDialogIDD() override { return IDD; }

protected:
    bool OnInitDialog() override;
};
