// The operator-name options of a text page's operator item.
//
// CKvGuiOperatorOptDlg ("Operator Options", 14058): abbreviate the name
// (<post>\<item>\ABBREVIATE_OP), standard or short abbreviation
// (<post>\<item>\STANDARD_OPABBR), and, for pipelines, wells, platforms,
// permits and plans, whether the names come from a user-defined operator
// table (<post>\<layer flag key>) and which (<post>\<layer table key>).
// Everything is written on OK; Cancel leaves the store as it was.  A missing
// key shows as checked (abbreviate, standard) or unchecked (table).
//
// CKvGuiSelOpTableDlg ("Select User-defined Operator Table", 14092): a combo
// of the visible tables and views named *_OPERATORS (not WORK*), or a typed
// name; OK takes only a plain table name.
#pragma once

#include "KvLayerInfo.h"
#include "kvdialog.h"

#include <string>

class CKvSettings;

class CKvGuiOperatorOptDlg : public kvui::KvDialog
{
public:
    enum {
        IDD = 14058,
        IDC_ABBREVIATE_OP = 23869,
        IDC_STANDARD_OPABBR = 23870,
        IDC_SHORT_OPABBR = 23871,
        IDC_SELECT_OPTABLE = 24269
    };

    explicit CKvGuiOperatorOptDlg(QWidget* parent = nullptr);
    ~CKvGuiOperatorOptDlg() override;

    static const kvui::DialogResource& Resource();

    void SetSettings(CKvSettings* settings) { m_pSettings = settings; }
    void SetPost(std::string post) { m_strPost = std::move(post); }
    void SetTextItem(std::string item) { m_strTextItem = std::move(item); }
    void SetLayer(E_Layer layer) { m_eLayer = layer; }
    E_Layer GetLayer() const { return m_eLayer; }

    // The flag and table keys of a layer with a user-defined operator
    // table; false for the other layers.
    static bool S_OperatorTableKeys(E_Layer layer, std::string& flagKey, std::string& tableKey);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnAbbreviateOperatorName();
    void OnSelectOperatorTable();
    std::string ItemKey(const std::string& key) const;
    std::string PostKey(const std::string& key) const;

    CKvSettings* m_pSettings = nullptr; // not owned
    std::string m_strPost;
    std::string m_strTextItem;
    E_Layer m_eLayer = L_ALL_LAYERS;
    bool m_bTableChosen = false; // the table dialog ended with OK
    std::string m_strTableName;  // its choice, stored on OK
};

class CKvGuiSelOpTableDlg : public kvui::KvDialog
{
public:
    enum { IDD = 14092, IDC_OPERATOR_TABLE = 24268 };

    explicit CKvGuiSelOpTableDlg(QWidget* parent = nullptr);
    ~CKvGuiSelOpTableDlg() override;

    static const kvui::DialogResource& Resource();
    // The statement that lists the operator tables.
    static std::string S_TableNameQuery();

    void SetTableName(std::string name) { m_strTableName = std::move(name); }
    std::string GetTableName() const { return m_strTableName; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void LoadTableNames();

    QWidget* m_pTableCombo = nullptr; // the dialog's control
    std::string m_strTableName;
};
