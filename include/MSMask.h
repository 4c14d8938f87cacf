// CMSMask: the masked edit of the property sheets: a QLineEdit whose input
// mask is given in the Masked Edit control's syntax ("#" digit, "9" optional
// digit, "?" letter, "A" letter or digit, "a" optional letter or digit, "&"
// any character, "C" optional character, "\" the next character as it
// stands, ">" and "<" upper and lower case, other characters as they stand),
// with the control's properties as Get/Set pairs.  Properties that change
// nothing on Linux (clip mode, mouse pointer, appearance, border style,
// drag and drop modes) are kept and handed back.
#pragma once

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QLineEdit>
#include <QString>

class CMSMask : public QLineEdit
{
    Q_OBJECT
public:
    explicit CMSMask(QWidget* parent = nullptr);
    ~CMSMask() override;

    // The mask in the Masked Edit syntax as Qt's input mask.
    static QString QtMask(const QString& mask, QChar prompt);

    long GetClipMode() const { return m_nClipMode; }
    void SetClipMode(long mode) { m_nClipMode = mode; }
    bool GetPromptInclude() const { return m_bPromptInclude; }
    void SetPromptInclude(bool include) { m_bPromptInclude = include; }
    bool GetAllowPrompt() const { return m_bAllowPrompt; }
    void SetAllowPrompt(bool allow) { m_bAllowPrompt = allow; }
    bool GetAutoTab() const { return m_bAutoTab; }
    void SetAutoTab(bool on) { m_bAutoTab = on; }
    long GetMousePointer() const { return m_nMousePointer; }
    void SetMousePointer(long pointer) { m_nMousePointer = pointer; }
    bool GetHideSelection() const { return m_bHideSelection; }
    void SetHideSelection(bool hide);
    short GetMaxLength() const { return static_cast<short>(maxLength()); }
    void SetMaxLength(short length) { setMaxLength(length); }
    QString GetFormat() const { return m_strFormat; }
    void SetFormat(const char* format) { m_strFormat = QString::fromUtf8(format); }
    // The text as shown, prompt characters included.
    QString GetFormattedText() const { return displayText(); }
    void SetFormattedText(const char* text) { setText(QString::fromUtf8(text)); }
    QString GetMask() const { return m_strMask; }
    void SetMask(const char* mask);
    long GetSelLength() const { return static_cast<long>(selectedText().size()); }
    void SetSelLength(long length);
    long GetSelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }
    void SetSelStart(long start) { setCursorPosition(static_cast<int>(start)); }
    QString GetSelText() const { return selectedText(); }
    void SetSelText(const char* text) { insert(QString::fromUtf8(text)); }
    // The text without the mask's literals and prompts.
    QString GetClipText() const;
    void SetClipText(const char* text) { setText(QString::fromUtf8(text)); }
    QString GetPromptChar() const { return m_prompt; }
    void SetPromptChar(const char* prompt);
    // The text, with the prompt characters when PromptInclude is on.
    QString GetText() const;
    void SetText(const char* text) { setText(QString::fromUtf8(text)); }
    QCursor GetMouseIcon() const { return cursor(); }
    void SetMouseIcon(const QCursor& icon) { setCursor(icon); }
    void SetRefMouseIcon(const QCursor& icon) { setCursor(icon); }
    long GetAppearance() const { return m_nAppearance; }
    void SetAppearance(long appearance) { m_nAppearance = appearance; }
    QColor GetBackColor() const { return palette().color(QPalette::Base); }
    void SetBackColor(const QColor& color);
    QFont GetFont() const { return font(); }
    void SetRefFont(const QFont& f) { setFont(f); }
    QColor GetForeColor() const { return palette().color(QPalette::Text); }
    void SetForeColor(const QColor& color);
    bool GetEnabled() const { return isEnabled(); }
    void SetEnabled(bool enabled) { setEnabled(enabled); }
    long GetHWnd() const { return static_cast<long>(winId()); }
    long GetBorderStyle() const { return m_nBorderStyle; }
    void SetBorderStyle(long style);
    long GetOLEDragMode() const { return m_nOLEDragMode; }
    void SetOLEDragMode(long mode) { m_nOLEDragMode = mode; }
    long GetOLEDropMode() const { return m_nOLEDropMode; }
    void SetOLEDropMode(long mode);
    void Refresh() { update(); }
    // Starts dragging the selected text (or all of it).
    void OLEDrag();

private:
    void ApplyMask();

    long m_nClipMode = 0;
    bool m_bPromptInclude = true;
    bool m_bAllowPrompt = false;
    bool m_bAutoTab = false;
    long m_nMousePointer = 0;
    bool m_bHideSelection = true;
    QString m_strFormat;
    QString m_strMask;
    QString m_prompt = "_";
    long m_nAppearance = 1;
    long m_nBorderStyle = 1;
    long m_nOLEDragMode = 0;
    long m_nOLEDropMode = 0;
};
