// The number edit: validity codes, the value's print format, typing and
// leaving rules; and the spin arrows that step it.
#include "NumEdit.h"

#include "KvNumberText_p.h"
#include "kvmessagebox.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <cmath>

using kvui::ShowMessage;

CNumEdit::CNumEdit(QWidget* parent)
    : QLineEdit(parent)
{
    // what the field shows but was not typed is what bad typing gives back
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!m_bTyping && Keepable())
            m_strKept = text();
    });
}

bool CNumEdit::Keepable() const
{
    // (not IsValid: a verbose field would explain a text nobody typed)
    const std::string current = text().toStdString();
    size_t pos = 0;
    double value = 0.0;
    return current.empty() || (kvgui::ScanNumber(current, pos, value) &&
                               current.find_first_not_of(" \t\n\r\f\v", pos) == std::string::npos &&
                               value >= m_dMinValue && value <= m_dMaxValue);
}

CNumEdit::~CNumEdit() = default;

void CNumEdit::GetRange(double& minimum, double& maximum) const
{
    minimum = m_dMinValue;
    maximum = m_dMaxValue;
}

void CNumEdit::SetRange(double minimum, double maximum)
{
    m_dMinValue = minimum;
    m_dMaxValue = maximum;
}

int CNumEdit::IsValid(const std::string& text) const
{
    if (text == "+" || text == "-")
        return LONE_SIGN;
    size_t pos = 0;
    double value = 0.0;
    int code = VALID;
    if (!kvgui::ScanNumber(text, pos, value) ||
        text.find_first_not_of(" \t\n\r\f\v", pos) != std::string::npos)
        code = NOT_A_NUMBER;
    else if (value > m_dMaxValue || value < m_dMinValue)
        code = OUT_OF_RANGE;
    if (m_nVerbose && code == OUT_OF_RANGE)
        ShowMessage("Given value is out of range.\n", "", KV_MB_OK | KV_MB_ICONERROR);
    else if (m_nVerbose && code == NOT_A_NUMBER)
        ShowMessage("Characters must be a number.\n", "", KV_MB_OK | KV_MB_ICONERROR);
    return code;
}

int CNumEdit::IsValid() const
{
    return IsValid(text().toStdString());
}

int CNumEdit::Decimals(double value) const
{
    return kvgui::FormatG(value).find('.') != std::string::npos ? m_nPrecision : 0;
}

std::string& CNumEdit::ConstructFormat(std::string& format, double value) const
{
    format = "%." + std::to_string(Decimals(value)) + "f";
    return format;
}

std::string CNumEdit::FormatValue(double value) const
{
    return kvgui::FormatFixed(value, Decimals(value));
}

int CNumEdit::SetValue(double value)
{
    if (value > m_dMaxValue || value < m_dMinValue)
        return 0;
    setText(QString::fromStdString(FormatValue(value)));
    return 1;
}

double CNumEdit::GetValue() const
{
    if (IsValid() != VALID)
        return m_dMinValue;
    size_t pos = 0;
    double value = 0.0;
    kvgui::ScanNumber(text().toStdString(), pos, value);
    return value;
}

void CNumEdit::ChangeAmount(int steps)
{
    const double value = std::clamp(GetValue() + steps * m_dDelta, m_dMinValue, std::max(m_dMinValue, m_dMaxValue));
    SetValue(value);
}

void CNumEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    if (typed.isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // a read-only field takes no typing: nothing to check or undo
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (typed == " ")
        return;
    GetValue(); // the text before the key, which a verbose field explains
    const QString before = text();
    m_bTyping = true;
    QLineEdit::keyPressEvent(event);
    m_bTyping = false;
    const QChar c = typed.at(0);
    if (c == QChar('\b') || (c >= QChar('0') && c <= QChar('9')) || c == QChar('.'))
        return;
    const int code = IsValid();
    if (code != OUT_OF_RANGE && code != NOT_A_NUMBER)
        return;
    // The text as it was comes back, not the value it read as: an empty
    // field would show the range minimum for a key such as Ctrl+A.
    setText(before);
    selectAll();
    QCoreApplication::removePostedEvents(this, QEvent::KeyPress);
}

void CNumEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (Keepable())
        m_strKept = text();
}

std::string CNumEdit::FieldName() const
{
    // the label the dialog put before the field names it
    if (parentWidget())
        for (const QLabel* label : parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (label->buddy() == this) {
                std::string name = label->text().remove('&').trimmed().toStdString();
                while (!name.empty() && name.back() == ':')
                    name.pop_back();
                return name;
            }
    return accessibleName().toStdString();
}

std::string CNumEdit::OutOfRangeText() const
{
    const std::string name = FieldName();
    return "Value out of range\n\n" + (name.empty() ? std::string("The field") : name) + " takes a number from " +
           kvgui::FormatG(m_dMinValue) + " to " + kvgui::FormatG(m_dMaxValue) + ".";
}

void CNumEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    const std::string current = text().toStdString();
    size_t pos = 0;
    double value = 0.0;
    // a text that does not begin with a number counts as out of range
    if (!current.empty() && !(kvgui::ScanNumber(current, pos, value) && value >= m_dMinValue && value <= m_dMaxValue)) {
        ShowMessage(OutOfRangeText(), "", KV_MB_OK);
        // The field gets back the value it had before the typing rather than
        // being emptied: OK then keeps that value, which the field shows.
        setText(m_strKept);
        selectAll();
        setFocus();
    }
    emit focusLost();
}

CNumSpinCtrl::CNumSpinCtrl(QWidget* parent)
    : KvUpDown(parent)
{
    KvUpDown::SetRange(0, 1000);
    KvUpDown::SetPos(500);
    connect(this, &KvUpDown::deltaPos, this, &CNumSpinCtrl::OnDeltapos);
    // the arrows' own position never reaches an end of 0..1000
    connect(this, &KvUpDown::valueChanged, this, [this](int position) {
        if (position <= 1 || position >= 999)
            KvUpDown::SetPos(500);
    });
}

CNumSpinCtrl::~CNumSpinCtrl() = default;

void CNumSpinCtrl::SetBuddy(CNumEdit* edit)
{
    KvUpDown::SetBuddy(edit, false);
}

CNumEdit* CNumSpinCtrl::GetBuddy() const
{
    return qobject_cast<CNumEdit*>(Buddy());
}

void CNumSpinCtrl::SetDelta(double delta)
{
    if (CNumEdit* buddy = GetBuddy())
        buddy->SetDelta(delta);
}

double CNumSpinCtrl::GetDelta()
{
    CNumEdit* buddy = GetBuddy();
    return buddy ? buddy->GetDelta() : 0.0;
}

void CNumSpinCtrl::GetRange(double& minimum, double& maximum) const
{
    if (CNumEdit* buddy = GetBuddy())
        buddy->GetRange(minimum, maximum);
}

void CNumSpinCtrl::SetRange(double minimum, double maximum)
{
    KvUpDown::SetRange(0, 1000);
    if (CNumEdit* buddy = GetBuddy())
        buddy->SetRange(minimum, maximum);
}

double CNumSpinCtrl::GetPos()
{
    CNumEdit* buddy = GetBuddy();
    return buddy ? buddy->GetValue() : 0.0;
}

void CNumSpinCtrl::SetPos(double value)
{
    KvUpDown::SetPos(500);
    if (CNumEdit* buddy = GetBuddy())
        buddy->SetValue(value);
}

void CNumSpinCtrl::OnDeltapos(int, int delta)
{
    if (CNumEdit* buddy = GetBuddy())
        buddy->ChangeAmount(delta);
}
