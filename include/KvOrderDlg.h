// The order of area names in list reports:
//  - CCustomOrderDlg (15110 "Customize Area Name Order"): the user moves
//    area names (Top, Move Up, Move Down, Bottom) or returns to the default
//    order (Reset), and OK rewrites the positions that changed in the area
//    order table (owner.tam2000_area_order: areaname, seq, defseq), in one
//    transaction;
//  - COrderDlg (15109 "Order By"): "Custom" or "Area Name" order, with
//    "&Customize..." opening the custom order dialog; the choice stays in
//    the object for the caller to read (GetbCustom).
// CSuperComboBox: a combo box that tells its parent about scrolling
// (WM_USER) and about each command it has handled (WM_USER + 1).
#pragma once

#include "KvReusableDialog.h"

#include <QComboBox>

#include <map>
#include <string>

class CCustomOrderDlg : public kvui::KvDialog
{
public:
    enum {
        IDD = 15110,
        IDC_LIST = 29094,
        IDC_MOVE_UP = 29095,
        IDC_TOP = 29096,
        IDC_MOVE_DOWN = 29097,
        IDC_BOTTOM = 29098,
        IDC_RESET = 29099
    };

    explicit CCustomOrderDlg(QWidget* parent = nullptr);
    ~CCustomOrderDlg() override;

    static const kvui::DialogResource& Resource();

    // The text of the selected entry.
    std::string GetArea() const;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnBtnTop();
    void OnBtnMoveup();
    void OnBtnMovedown();
    void OnBtnDown();
    void OnBtnReset();
    void OnSelchangeListArea();

private:
    // Reads the names ordered by `column` into the list (when asked) and
    // their row indexes into `positions`; at most `limit` rows (-1: all).
    int ReadOrder(const std::string& column, std::map<std::string, int>& positions, bool fill, int limit);
    void Select(int row);
    std::string Table() const;

    // Positions from 0 by name, shared by every dialog of the process.
    static std::map<std::string, int> s_mapCurrent;
    static std::map<std::string, int> s_mapDefault;
};

class COrderDlg : public CKvReusableDialog
{
public:
    enum { IDD = 15109, IDC_GROUP = 29090, IDC_CUSTOM = 29091, IDC_AREA_NAME = 29092, IDC_CUSTOMIZE = 29093 };

    explicit COrderDlg(QWidget* parent = nullptr);
    ~COrderDlg() override;

    static const kvui::DialogResource& Resource();

    // True when "Custom" was on at the last OK, or never changed.
    bool GetbCustom() const { return m_bCustom; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnBtnCustomize();

private:
    bool m_bCustom = true;
};

class CSuperComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CSuperComboBox(QWidget* parent = nullptr);
    ~CSuperComboBox() override;

    // The edit field and the drop-down list.
    QLineEdit* GetEdit() const { return lineEdit(); }
    QAbstractItemView* GetListBox() const { return view(); }

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void Notify(int message);
};
