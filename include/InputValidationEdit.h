// CInputValidationEdit: an edit that takes only the characters of a signed
// decimal number while typing: a sign at the start, a point after it,
// digits anywhere.  A second point or sign is not caught.  Backspace,
// Delete, Return and Escape do their usual work in the edit and its dialog.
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
