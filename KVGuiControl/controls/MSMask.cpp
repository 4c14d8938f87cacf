// The masked edit: the Masked Edit mask syntax on Qt's input masks, and
// the control's properties.
#include "MSMask.h"

#include <QDrag>
#include <QMimeData>

CMSMask::CMSMask(QWidget* parent)
    : QLineEdit(parent)
{
    // the next field when the mask is full, with AutoTab on
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (m_bAutoTab && !m_strMask.isEmpty() && hasAcceptableInput() && cursorPosition() >= text().size())
            focusNextChild();
    });
}

CMSMask::~CMSMask() = default;

QString CMSMask::QtMask(const QString& mask, QChar prompt)
{
    static const QString qtSpecial = "AaNnXx90Dd#HhBb><!;[]{}\\";
    QString result;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == '\\' && i + 1 < mask.size()) {
            result += '\\';
            result += mask[++i];
            continue;
        }
        switch (c.unicode()) {
        case '#': result += '9'; break;
        case '9': result += '0'; break;
        case '?': result += 'A'; break;
        case 'A': result += 'N'; break;
        case 'a': result += 'n'; break;
        case '&': result += 'X'; break;
        case 'C': result += 'x'; break;
        case '>': result += '>'; break;
        case '<': result += '<'; break;
        default:
            if (qtSpecial.contains(c))
                result += '\\';
            result += c;
        }
    }
    return result.isEmpty() ? result : result + ';' + prompt;
}

void CMSMask::ApplyMask()
{
    setInputMask(QtMask(m_strMask, m_prompt.isEmpty() ? QChar(' ') : m_prompt.at(0)));
}

void CMSMask::SetMask(const char* mask)
{
    m_strMask = QString::fromUtf8(mask);
    ApplyMask();
}

void CMSMask::SetPromptChar(const char* prompt)
{
    m_prompt = QString::fromUtf8(prompt).left(1);
    ApplyMask();
}

void CMSMask::SetHideSelection(bool hide)
{
    m_bHideSelection = hide;
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight,
               hide ? p.color(QPalette::Inactive, QPalette::Base) : p.color(QPalette::Active, QPalette::Highlight));
    setPalette(p);
}

void CMSMask::SetSelLength(long length)
{
    setSelection(static_cast<int>(GetSelStart()), static_cast<int>(length));
}

QString CMSMask::GetClipText() const
{
    return text();
}

QString CMSMask::GetText() const
{
    return m_bPromptInclude ? displayText() : text();
}

void CMSMask::SetBackColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

void CMSMask::SetForeColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, color);
    setPalette(p);
}

void CMSMask::SetBorderStyle(long style)
{
    m_nBorderStyle = style;
    setFrame(style != 0);
}

void CMSMask::SetOLEDropMode(long mode)
{
    m_nOLEDropMode = mode;
    setAcceptDrops(mode != 0);
}

void CMSMask::OLEDrag()
{
    auto* data = new QMimeData;
    data->setText(hasSelectedText() ? selectedText() : text());
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}
