// CComboBoxExx: the combo box of the control library that completes what
// the user types from its own list (type-ahead) and paints its edit field
// and list in colours of its own.  CKvDbComboBox: the base of the combos
// that fill themselves from one database query (the area and block combos
// of KvAreaComboBox.h); each derived combo fills its list in
// V_InitializeCombo and reacts to the user's choice in V_SelChanged.
//
// A dialog built from a resource table replaces its combo control with one
// of these through SubclassDlgItem, which keeps the control's place, its
// edit field and its sort style.  A combo holds "no selection" as Windows
// does: typing a text that is no entry leaves the current index at -1.
#pragma once

#include <QColor>
#include <QComboBox>

#include <string>

namespace kvui {
class KvDialog;
}

class CComboBoxExx : public QComboBox
{
    Q_OBJECT
public:
    explicit CComboBoxExx(QWidget* parent = nullptr);
    ~CComboBoxExx() override;

    // Takes the place, edit field, sort style and entries of control `id`
    // of `dialog`; false when the dialog has no combo of that id.
    bool SubclassDlgItem(int id, kvui::KvDialog* dialog);

    // Nothing happens for the colour already set; otherwise it is kept and,
    // with `redraw`, the combo repaints at once.
    void SetBkColor(const QColor& color, bool redraw);
    void SetTextColor(const QColor& color, bool redraw);
    QColor GetBkColor() const { return m_crBkColor; }
    QColor GetTextColor() const { return m_crTextColor; }
    // The colours the combo paints with now: the set ones, or the button
    // face and grey text while it is disabled.
    QColor PaintedBkColor() const;
    QColor PaintedTextColor() const;

    // Entries as the Windows combo calls handle them: added in order when
    // the combo is sorted; the prefix search ignores case.
    int AddString(const std::string& text);
    int FindString(int startAfter, const std::string& prefix) const;
    int FindStringExact(int startAfter, const std::string& text) const;
    // Empties the list and the edit text.
    void ResetContent();
    // The edit text (or the selected entry of a drop-down list).
    std::string GetWindowText() const;
    void SetWindowText(const std::string& text);
    // The edit selection: start and end, both the caret position when
    // nothing is selected; -1, -1 without an edit field.
    void GetEditSel(int& start, int& end) const;
    void SetEditSel(int start, int end);
    // Clears the current entry and keeps the edit text and its selection.
    void ClearSelectionKeepText();

signals:
    void focusIn();
    // the focus left the box for another place; a box shown over the
    // window meanwhile is none
    void focusOut();
    void dropDown();

protected:
    // The type-ahead, run after each edit by the user.
    void OnEditUpdate();

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showPopup() override;

private:
    void SetColor(QColor& field, const QColor& color, bool redraw);
    void ApplyColors();
    void Configure();

    bool m_bAutoComplete = true; // the next edit completes the typed text
    QColor m_crBkColor;
    QColor m_crTextColor;
};

class CKvDbComboBox : public CComboBoxExx
{
    Q_OBJECT
public:
    explicit CKvDbComboBox(QWidget* parent = nullptr);
    ~CKvDbComboBox() override;

    // Fills the list.
    virtual void V_InitializeCombo() = 0;
    // Reacts to the current entry or, with `force`, to the typed text.
    virtual void V_SelChanged(bool force) = 0;

protected:
    // Adds column 0 of every row of `sql` in result order, emptying the
    // list first when `reset`.  A database failure is logged; the list then
    // keeps what was added before it.
    void FillFromQuery(const std::string& sql, bool reset);
    // V_SelChanged, unless it runs already (an event of its query's wait,
    // the focus leaving for the Progress window, would run it again).
    void SelChangedOnce(bool force);

private:
    bool m_bInSelChanged = false;
};
