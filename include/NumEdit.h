// CNumEdit: an edit for one floating-point number with a range (both ends
// inclusive), a step for the arrows, the decimals shown for fractional
// values and an optional "verbose" mode that explains rejected typing in an
// error box.  CNumSpinCtrl: arrows that step a CNumEdit buddy; it keeps no
// number of its own and forwards range, step and value to the buddy.
//
// Typing: spaces are refused; digits, "." and Backspace are taken as they
// come; any other character is checked at once and undone (the old value
// shown and selected) when the text is then out of range or no number.
// Leaving the field with a number outside the range says "Value out of
// range" with the field's label and its range, and shows the value it had
// before the typing again.  A read-only field takes no typing.
#pragma once

#include "kvcontrols.h"

#include <QLineEdit>

#include <string>

class CNumEdit : public QLineEdit
{
    Q_OBJECT
public:
    // IsValid codes.
    enum { VALID = 0, OUT_OF_RANGE = 1, NOT_A_NUMBER = 2, LONE_SIGN = 3 };

    explicit CNumEdit(QWidget* parent = nullptr);
    ~CNumEdit() override;

    virtual void ChangeAmount(int steps);
    virtual double GetDelta() { return m_dDelta; }
    virtual void SetDelta(double delta) { m_dDelta = delta; }
    virtual void GetRange(double& minimum, double& maximum) const;
    virtual void SetRange(double minimum, double maximum);
    virtual int Verbose() const { return m_nVerbose; }
    virtual void Verbose(int on) { m_nVerbose = on; }
    // The code of `text`, or of the window text; verbose mode explains
    // codes 1 and 2 in an error box.
    virtual int IsValid(const std::string& text) const;
    virtual int IsValid() const;
    // Shows the value and returns 1; 0, unchanged, outside the range.
    virtual int SetValue(double value);
    // The number of a valid text, else the range minimum.
    virtual double GetValue() const;
    void SetPrecision(int decimals) { m_nPrecision = decimals; }
    int GetPrecision() const { return m_nPrecision; }

    // The printf format of `value`: fixed with the precision's decimals
    // when its "%G" form holds a ".", else without decimals.
    std::string& ConstructFormat(std::string& format, double value) const;
    // `value` printed with ConstructFormat's format.
    std::string FormatValue(double value) const;
    // The text of the label the dialog put before the field ("" for none).
    std::string FieldName() const;
    // The message of a number left outside the range: the field and its range.
    std::string OutOfRangeText() const;

signals:
    // The edit lost the keyboard focus (EN_KILLFOCUS), after its range
    // check: the text is what the edit keeps.
    void focusLost();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int Decimals(double value) const;
    // Empty, or one number within the range.
    bool Keepable() const;

    int m_nVerbose = 0;
    double m_dDelta = 0.0;
    double m_dMinValue = 0.0;
    double m_dMaxValue = 0.0;
    int m_nPrecision = 3;
    QString m_strKept;      // the last text in range that was not typed, or found on focus in
    bool m_bTyping = false; // a key is being handled
};

class CNumSpinCtrl : public kvui::KvUpDown
{
    Q_OBJECT
public:
    explicit CNumSpinCtrl(QWidget* parent = nullptr);
    ~CNumSpinCtrl() override;

    virtual void SetDelta(double delta);
    virtual double GetDelta();
    // Null removes the buddy.
    virtual void SetBuddy(CNumEdit* edit);
    virtual CNumEdit* GetBuddy() const;
    // The buddy's range; outputs untouched without a buddy.
    virtual void GetRange(double& minimum, double& maximum) const;
    virtual void SetRange(double minimum, double maximum);
    // The buddy's value; 0 without a buddy.
    virtual double GetPos();
    virtual void SetPos(double value);

protected:
    // One arrow click: a step of the buddy.
    void OnDeltapos(int position, int delta);
};
