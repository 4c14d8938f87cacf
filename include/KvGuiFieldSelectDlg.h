// The qualifier dialogs of the field base: fields, plays, pools, reservoirs
// and sands, each over the tables of the user set's DATASET (family 21; no
// fallback data set).
//
// CKvGuiFieldSelectDlg (1004 "Fields - ZizuzUrev"): field name, area and
// block of the field blocks, operator and partner (operators of the leases
// that hold a block of a field), lease, status, hydrocarbon and trap types,
// water depth, three dates (one "Date Format" combo), production, reserves
// and the ratio of remaining to discovered barrels of oil equivalent.
// CKvGuiPlaySelectDlg (1007), CKvGuiPoolSelectDlg (1008): plays and pools
// with their production and reservoir figures; their templates keep OK,
// Cancel and Clear hidden (the search module embeds them).
// CKvGuiReservoirSelectDlg (174), CKvGuiSandSelectDlg (175): reservoirs and
// sands.
#pragma once

#include "KvGuiSelectDlg.h"

#include <vector>

class CKvGuiSelectDateSuperCtrl;

// What the five dialogs share: their table names, rebuilt with the data set,
// and the building of their criteria (a base between them and
// CKvGuiSelectDlg, which they would otherwise each repeat).
class CKvGuiFieldBaseSelectDlg : public CKvGuiSelectDlg
{
public:
    // The tables are owner.<dataset><suffix>, the main table first.
    CKvGuiFieldBaseSelectDlg(CKvSettings* settings, std::string prefix, const kvui::DialogResource& resource,
                             QWidget* parent, bool standAlone, std::vector<std::string> suffixes,
                             const char* mainColumn, const char* title, const char* windowText);
    ~CKvGuiFieldBaseSelectDlg() override;

    void V_SetDataset(const std::string& dataset) override;
    // The table names, in the order of the suffixes.
    const std::vector<std::string>& GetTables() const { return m_vecTables; }

protected:
    bool OnInitDialog() override;
    // Adds the dialog's criteria; date criteria take the format combo.
    virtual void AddCriteria() = 0;

    const char* m_pWindowText;

private:
    void BuildTables();

    std::vector<std::string> m_vecSuffixes;
    std::vector<std::string> m_vecTables;
};

class CKvGuiFieldSelectDlg : public CKvGuiFieldBaseSelectDlg
{
public:
    enum { IDD = 1004, IDC_DATE_FORMAT = 18291 };

    // The BOE ratio criterion's expression.
    static const std::string& BoeRatioExpression();

    CKvGuiFieldSelectDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone);
    ~CKvGuiFieldSelectDlg() override;

    static const kvui::DialogResource& Resource();
    int V_GetDialogIDD() override { return IDD; }

protected:
    void AddCriteria() override;

private:
    void OnComboSelchangeDateFormat();

    CKvGuiSelectDateSuperCtrl* m_pInitialProdDate = nullptr;
    CKvGuiSelectDateSuperCtrl* m_pFinalProdDate = nullptr;
    CKvGuiSelectDateSuperCtrl* m_pDiscoveryDate = nullptr;
};

class CKvGuiPlaySelectDlg : public CKvGuiFieldBaseSelectDlg
{
public:
    enum { IDD = 1007 };
    CKvGuiPlaySelectDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone);
    ~CKvGuiPlaySelectDlg() override;
    static const kvui::DialogResource& Resource();
    int V_GetDialogIDD() override { return IDD; }

protected:
    void AddCriteria() override;
};

class CKvGuiPoolSelectDlg : public CKvGuiFieldBaseSelectDlg
{
public:
    enum { IDD = 1008 };
    CKvGuiPoolSelectDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone);
    ~CKvGuiPoolSelectDlg() override;
    static const kvui::DialogResource& Resource();
    int V_GetDialogIDD() override { return IDD; }

protected:
    void AddCriteria() override;
};

class CKvGuiReservoirSelectDlg : public CKvGuiFieldBaseSelectDlg
{
public:
    enum { IDD = 174 };
    CKvGuiReservoirSelectDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone);
    ~CKvGuiReservoirSelectDlg() override;
    static const kvui::DialogResource& Resource();
    int V_GetDialogIDD() override { return IDD; }

protected:
    void AddCriteria() override;
};

class CKvGuiSandSelectDlg : public CKvGuiFieldBaseSelectDlg
{
public:
    enum { IDD = 175 };
    CKvGuiSandSelectDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone);
    ~CKvGuiSandSelectDlg() override;
    static const kvui::DialogResource& Resource();
    int V_GetDialogIDD() override { return IDD; }

protected:
    void AddCriteria() override;
};
