// The up-down control and the combo/list box string helpers.
#include "kvcontrols.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include <algorithm>

namespace kvui {

KvDatePicker::KvDatePicker(QWidget* parent)
    : QWidget(parent)
    , m_box(new QCheckBox(this))
    , m_edit(new QDateEdit(QDate::currentDate(), this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(m_box);
    row->addWidget(m_edit, 1);
    m_edit->setCalendarPopup(true);
    m_edit->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    setFocusProxy(m_edit);
    ShowState(false);
    connect(m_box, &QCheckBox::clicked, this, [this](bool on) {
        ShowState(on);
        emit dateTimeChange();
    });
    connect(m_edit, &QDateEdit::dateChanged, this, [this] {
        if (m_box->isChecked())
            emit dateTimeChange();
    });
}

void KvDatePicker::ShowState(bool hasDate)
{
    m_box->setChecked(hasDate);
    m_edit->setEnabled(hasDate);
}

bool KvDatePicker::HasDate() const
{
    return m_box->isChecked();
}

QDate KvDatePicker::GetDate() const
{
    return HasDate() ? m_edit->date() : QDate();
}

void KvDatePicker::SetDate(const QDate& date)
{
    const QSignalBlocker blockBox(m_box);
    const QSignalBlocker blockEdit(m_edit);
    if (date.isValid())
        m_edit->setDate(date);
    ShowState(date.isValid() && m_edit->date() == date);
}

void KvDatePicker::SetFormat(const QString& format)
{
    const QSignalBlocker block(m_edit);
    m_edit->setDisplayFormat(format);
}

QString KvDatePicker::Format() const
{
    return m_edit->displayFormat();
}

QString KvDatePicker::GetText() const
{
    return HasDate() ? m_edit->text() : QString();
}

KvUpDown::KvUpDown(QWidget* parent, bool horizontal)
    : QWidget(parent)
{
    QBoxLayout* box = new QBoxLayout(horizontal ? QBoxLayout::RightToLeft : QBoxLayout::TopToBottom, this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    m_up = new QToolButton(this);
    m_down = new QToolButton(this);
    m_up->setArrowType(horizontal ? Qt::RightArrow : Qt::UpArrow);
    m_down->setArrowType(horizontal ? Qt::LeftArrow : Qt::DownArrow);
    for (QToolButton* b : {m_up, m_down}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        box->addWidget(b);
    }
    connect(m_up, &QToolButton::clicked, this, [this] { Step(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { Step(-1); });
}

void KvUpDown::SetRange(int lower, int upper)
{
    m_lower = lower;
    m_upper = upper;
    m_pos = std::clamp(m_pos, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
}

void KvUpDown::SetPos(int pos)
{
    m_pos = std::clamp(pos, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
    if (m_buddy && m_setInt)
        m_buddy->setText(QString::number(m_pos));
}

int KvUpDown::GetPos() const
{
    if (m_buddy && m_setInt) {
        bool ok = false;
        int v = m_buddy->text().trimmed().toInt(&ok);
        if (ok)
            return v;
    }
    return m_pos;
}

void KvUpDown::SetBuddy(QLineEdit* buddy, bool setInt)
{
    m_buddy = buddy;
    m_setInt = setInt;
}

void KvUpDown::Step(int delta)
{
    int pos = GetPos();
    emit deltaPos(pos, delta);
    int direction = m_upper >= m_lower ? 1 : -1;
    int before = m_pos;
    SetPos(pos + delta * direction);
    if (m_pos != before || (m_buddy && m_setInt))
        emit valueChanged(m_pos);
}

namespace {

bool Sorted(const QWidget* w) { return w->property(SORTED_PROPERTY).toBool(); }

template <class Texts>
int Find(int count, int startAfter, Texts textAt, const QString& wanted, bool exact)
{
    for (int n = 0; n < count; ++n) {
        int i = (startAfter + 1 + n) % count;
        if (i < 0)
            i += count;
        QString t = textAt(i);
        bool hit = exact ? t.compare(wanted, Qt::CaseInsensitive) == 0 : t.startsWith(wanted, Qt::CaseInsensitive);
        if (hit)
            return i;
    }
    return -1;
}

} // namespace

int AddString(QComboBox* combo, const QString& text)
{
    int at = combo->count();
    if (Sorted(combo)) {
        at = 0;
        while (at < combo->count() && combo->itemText(at).compare(text, Qt::CaseInsensitive) <= 0)
            ++at;
    }
    combo->insertItem(at, text);
    return at;
}

int AddString(QListWidget* list, const QString& text)
{
    int at = list->count();
    if (Sorted(list)) {
        at = 0;
        while (at < list->count() && list->item(at)->text().compare(text, Qt::CaseInsensitive) <= 0)
            ++at;
    }
    list->insertItem(at, text);
    return at;
}

int FindString(const QComboBox* combo, int startAfter, const QString& prefix)
{
    return Find(combo->count(), startAfter, [combo](int i) { return combo->itemText(i); }, prefix, false);
}

int FindString(const QListWidget* list, int startAfter, const QString& prefix)
{
    return Find(list->count(), startAfter, [list](int i) { return list->item(i)->text(); }, prefix, false);
}

int FindStringExact(const QComboBox* combo, int startAfter, const QString& text)
{
    return Find(combo->count(), startAfter, [combo](int i) { return combo->itemText(i); }, text, true);
}

int SelectString(QComboBox* combo, int startAfter, const QString& prefix)
{
    int i = FindString(combo, startAfter, prefix);
    if (i >= 0)
        combo->setCurrentIndex(i);
    return i;
}

} // namespace kvui
