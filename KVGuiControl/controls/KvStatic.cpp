// The self-painted label.
#include "KvStatic.h"

#include <QFontDatabase>
#include <QPainter>

CKvStatic::CKvStatic(QWidget* parent)
    : QLabel(parent)
    , m_font(QFontDatabase::systemFont(QFontDatabase::GeneralFont))
{
    m_font.setFamily("Times New Roman");
    m_font.setPixelSize(12);
    setAttribute(Qt::WA_TranslucentBackground);
}

CKvStatic::~CKvStatic() = default;

void CKvStatic::SetColor(const QColor& color)
{
    m_color = color;
    update();
}

void CKvStatic::DrawLabel(const std::string& text)
{
    setText(QString::fromStdString(text));
    update();
}

void CKvStatic::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(m_font);
    p.setPen(m_color);
    // centred in the label from its top; centred on its left edge, half the
    // text would lie outside the label and be cut off
    p.drawText(rect(), Qt::AlignHCenter | Qt::AlignTop, text());
}
