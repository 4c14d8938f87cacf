// Two small dialogs of the property-sheet library that ask for one text.
//
// CKvGuiSymbolInfoDlg ("Symbol Information", 14033): the description of a
// new map symbol and, when shown, its number (600 to 700, stepped by 1).
// OK needs both texts non-empty (the number is "0" when hidden); the
// description loses its trailing blanks.
//
// CKvGuiEditTextDlg ("Edit Text", 14036): a text to edit; OK takes the
// edited text as it is, empty included.
#pragma once

#include "kvdialog.h"

#include <string>

class CNumEdit;
class CNumSpinCtrl;

class CKvGuiSymbolInfoDlg : public kvui::KvDialog
{
public:
    enum {
        IDD = 14033,
        IDC_SYMBOL_DESCRIPTION = 23606,
        IDC_SYMBOL_NUMBER = 23607,
        IDC_SYMBOL_SPIN = 23609,
        IDC_SYMBOL_RANGE_LABEL = 23735,
        IDC_SYMBOL_NUMBER_LABEL = 23736
    };

    CKvGuiSymbolInfoDlg(QWidget* parent, bool showNumber);
    ~CKvGuiSymbolInfoDlg() override;

    static const kvui::DialogResource& Resource();

    std::string GetDescription() const { return m_strDescription; }
    std::string GetSymbolNumber() const { return m_strSymbolNumber; }
    CNumSpinCtrl* GetSpin() const { return m_pSpin; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    bool m_bShowNumber = false;
    std::string m_strDescription;
    std::string m_strSymbolNumber;
    CNumSpinCtrl* m_pSpin = nullptr;  // made when the dialog opens; a child of it
    CNumEdit* m_pNumEdit = nullptr;   // made when the dialog opens; a child of it
};

class CKvGuiEditTextDlg : public kvui::KvDialog
{
public:
    enum { IDD = 14036, IDC_EDIT_TEXT = 23645 };

    explicit CKvGuiEditTextDlg(const std::string& text, QWidget* parent = nullptr);
    ~CKvGuiEditTextDlg() override;

    static const kvui::DialogResource& Resource();

    std::string GetEditText() const { return m_strText; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::string m_strText;
};
