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
    // Return, Escape, Delete and Backspace go to the edit and on to the
    // dialog as keys, whatever text Qt gives them.
    const int key = event->key();
    if (typed.isEmpty() || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape ||
        key == Qt::Key_Delete || key == Qt::Key_Backspace) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar c = typed.at(0);
    const int position = hasSelectedText() ? selectionStart() : cursorPosition();
    const bool digit = c >= QChar('0') && c <= QChar('9');
    const bool accepted = digit || ((c == QChar('+') || c == QChar('-')) && position == 0) ||
                          (c == QChar('.') && position > 0);
    if (accepted)
        QLineEdit::keyPressEvent(event);
}
