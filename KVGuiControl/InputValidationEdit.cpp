// The edit that takes the characters of a signed decimal number.
#include "InputValidationEdit.h"

#include <QKeyEvent>

CInputValidationEdit::CInputValidationEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

CInputValidationEdit::~CInputValidationEdit() = default;

void CInputValidationEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    if (typed.isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar c = typed.at(0);
    const int position = hasSelectedText() ? selectionStart() : cursorPosition();
    const bool digit = c >= QChar('0') && c <= QChar('9');
    const bool accepted = digit || c == QChar('\b') || ((c == QChar('+') || c == QChar('-')) && position == 0) ||
                          (c == QChar('.') && position > 0);
    if (accepted)
        QLineEdit::keyPressEvent(event);
}
