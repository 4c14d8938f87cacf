// Controls and helpers that dialog code ported from the Windows suite needs
// beside plain Qt widgets: the up-down control (arrows that step a number,
// optionally shown in a buddy edit) and the combo/list box string calls
// (sorted insertion, case-insensitive prefix search).
#pragma once

#include <QDate>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QToolButton;

namespace kvui {

class KvUpDown : public QWidget
{
    Q_OBJECT
public:
    explicit KvUpDown(QWidget* parent = nullptr, bool horizontal = false);

    // The up (right) arrow moves towards `upper`, which may be below `lower`.
    void SetRange(int lower, int upper);
    int Lower() const { return m_lower; }
    int Upper() const { return m_upper; }
    void SetPos(int pos);
    // The position; with a number buddy, the buddy's number when it parses.
    int GetPos() const;
    // `setInt`: the position is written into the buddy as a decimal number.
    void SetBuddy(QLineEdit* buddy, bool setInt);
    QLineEdit* Buddy() const { return m_buddy; }
    // What an arrow press does: +1 up, -1 down.
    void Step(int delta);

signals:
    // Before the position changes: the current position and the step.
    void deltaPos(int pos, int delta);
    void valueChanged(int pos);

private:
    QToolButton* m_up = nullptr;
    QToolButton* m_down = nullptr;
    QLineEdit* m_buddy = nullptr;
    bool m_setInt = false;
    int m_lower = 0;
    int m_upper = 100;
    int m_pos = 0;
};

// A date picker that may hold no date, as the Windows picker with its
// "none" box: a check box (checked: the picker holds a date) beside a date
// edit with a calendar pop-up.  The display format takes the picker codes
// dd, MM, MMM and yyyy.  dateTimeChange reports what the user changes, not
// what the code sets.
class KvDatePicker : public QWidget
{
    Q_OBJECT
public:
    explicit KvDatePicker(QWidget* parent = nullptr);

    bool HasDate() const;
    // The date; a null date when the picker holds none.
    QDate GetDate() const;
    // A null or invalid date: the picker holds none (and keeps showing,
    // greyed, the date it showed).
    void SetDate(const QDate& date);
    void SetFormat(const QString& format);
    QString Format() const;
    // The date as shown, "" when the picker holds none.
    QString GetText() const;

    QCheckBox* NoneBox() const { return m_box; }
    QDateEdit* DateEdit() const { return m_edit; }

signals:
    void dateTimeChange();

private:
    void ShowState(bool hasDate);

    QCheckBox* m_box = nullptr;
    QDateEdit* m_edit = nullptr;
};

// Name of the boolean property that marks a combo or list box as sorted.
inline constexpr const char* SORTED_PROPERTY = "kvuiSorted";

// Adds a string (in order when the box is sorted); its index.
int AddString(QComboBox* combo, const QString& text);
int AddString(QListWidget* list, const QString& text);
// First entry after `startAfter` (-1: from the top) that begins with
// `prefix`, ignoring case; the search wraps around.  -1 when none.
int FindString(const QComboBox* combo, int startAfter, const QString& prefix);
int FindString(const QListWidget* list, int startAfter, const QString& prefix);
// Like FindString, but the whole entry must equal `text` (ignoring case).
int FindStringExact(const QComboBox* combo, int startAfter, const QString& text);
// Selects the entry FindString finds; its index or -1 (selection unchanged).
int SelectString(QComboBox* combo, int startAfter, const QString& prefix);

} // namespace kvui
