// The owner-drawn bitmap button: faces by state, AutoLoad onto a dialog
// control, and the drawing hook of derived buttons.
#include "KvBitmapButton.h"

#include "KvBitmaps_p.h"
#include "kvdialog.h"

#include <QPainter>

CBitmapButton::CBitmapButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

CBitmapButton::~CBitmapButton() = default;

bool CBitmapButton::AutoLoad(int id, kvui::KvDialog* dialog)
{
    QWidget* old = dialog ? dialog->GetDlgItem(id) : nullptr;
    if (!old)
        return false;
    auto* button = qobject_cast<QAbstractButton*>(old);
    const QString caption = button ? button->text() : QString();
    const QPoint at = old->pos();
    m_nId = id;
    dialog->Place(id, this);
    LoadBitmaps(caption.isEmpty() ? m_strDefaultFace : caption);
    move(at);
    return true;
}

void CBitmapButton::LoadBitmaps(const QString& name)
{
    m_strFace = name;
    resize(kvgui::FaceSize(name));
    update();
}

QSize CBitmapButton::sizeHint() const
{
    return kvgui::FaceSize(m_strFace.isEmpty() ? m_strDefaultFace : m_strFace);
}

void CBitmapButton::DrawItem(QPainter&, const QRect&, unsigned)
{
}

void CBitmapButton::NotifyParent()
{
    emit clicked(false);
}

QRect CBitmapButton::ScreenRect() const
{
    return QRect(mapToGlobal(QPoint(0, 0)), size());
}

void CBitmapButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    unsigned state = 0;
    char face = 'U';
    if (!isEnabled()) {
        state |= ODS_DISABLED;
        face = 'X';
    } else if (isDown()) {
        state |= ODS_SELECTED;
        face = 'D';
    } else if (hasFocus()) {
        face = 'F';
    }
    if (hasFocus())
        state |= ODS_FOCUS;
    const QString name = m_strFace.isEmpty() ? m_strDefaultFace : m_strFace;
    painter.drawPixmap(0, 0, kvgui::ButtonFace(name, face));
    DrawItem(painter, rect(), state);
}
