// CInputValidationEdit: an edit that takes only the characters of a signed
// decimal number while typing: a sign at the start, a point after it,
// digits and Backspace anywhere.  A second point or sign is not caught.
#pragma once

#include <QLineEdit>

class CInputValidationEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CInputValidationEdit(QWidget* parent = nullptr);
    ~CInputValidationEdit() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
