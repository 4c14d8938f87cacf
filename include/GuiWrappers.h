// Wrappers of a combo box, an edit and an up-down control that a dialog
// already holds (found by their control id), and the in-place combo that a
// sorted list (SortedListCtrl.h) puts over a cell to edit it.
#pragma once

#include <QComboBox>
#include <QPointer>
#include <QStringList>
#include <QStyledItemDelegate>

#include <string>

#include <QLineEdit>

#include "kvcontrols.h"

class CGuiCombo
{
public:
    CGuiCombo(int id, QWidget* dialog);
    virtual ~CGuiCombo();

    QComboBox* Combo() const { return m_pCombo; }
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    // -1, and no change, for an index outside the entries.
    int SetCurSel(int index);
    // The new entry's index; without `allowDuplicates` a text already there
    // (ignoring case) is not added and -1 comes back.
    int AddString(const char* text, bool allowDuplicates);
    // The chosen entry; `text` is left as it is when none is chosen.
    void GetLBText(std::string& text) const;
    // The same, `text` emptied first.
    void GetText(std::string& text) const;
    int FindIndexByString(const char* text) const;
    // Adds the names of the ordinary files that match the pattern (a folder
    // and "*" "?" wildcards); the index of the last one added, or -1.
    int Dir(const char* pattern);
    void SetWinID(QWidget*) {}

private:
    QPointer<QComboBox> m_pCombo;
};

class CGuiEdit
{
public:
    CGuiEdit(int id, QWidget* dialog);
    virtual ~CGuiEdit();

    QLineEdit* Edit() const { return m_pEdit; }
    void GetLBText(std::string& text) const;
    void SetWindowTextA(const std::string& text);
    // Optional blanks and sign, then digits up to the first other
    // character; 0 when there are none.
    int GetIntValue() const;
    void SetWinID(QWidget*) {}

    // The wrapper of an edit, null when none wraps it.
    static CGuiEdit* FromEdit(const QLineEdit* edit);

private:
    QPointer<QLineEdit> m_pEdit;
};

// The number of a text as GetIntValue reads it.
int ParseLeadingInt(const std::string& text);

class CGuiSpinCtrl
{
public:
    CGuiSpinCtrl(int id, CGuiEdit* buddy, QWidget* dialog);
    virtual ~CGuiSpinCtrl();

    kvui::KvUpDown* Spin() const { return m_pSpin; }
    void SetBuddy(CGuiEdit* buddy);
    // The wrapper of the buddy edit; null when the buddy has none.
    virtual CGuiEdit* GetBuddy() const;
    void SetRange(int lower, int upper);
    void SetPos(int pos);
    // Always decimal.
    void SetBase(int) {}
    // The buddy wrapper's number; -1 without one.
    int GetPos() const;
    void SetWinID(QWidget*) {}

private:
    QPointer<kvui::KvUpDown> m_pSpin;
};

class CInPlaceCombo : public QComboBox
{
    Q_OBJECT
public:
    CInPlaceCombo(int item, int subItem, const QStringList& choices, int selection, QWidget* parent = nullptr);
    ~CInPlaceCombo() override;

    int Item() const { return m_nItem; }
    int SubItem() const { return m_nSubItem; }
    bool IsCancelled() const { return m_bCancelled; }
    void hidePopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_nItem;
    int m_nSubItem;
    bool m_bCancelled = false;
};

// Makes the in-place combo of a list's cell edit; the list asks for one
// edit at a time.
class CInPlaceComboDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CInPlaceComboDelegate(QObject* parent = nullptr);
    void Prepare(const QStringList& choices, int selection);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QStringList m_choices;
    int m_nSelection = 0;
};
