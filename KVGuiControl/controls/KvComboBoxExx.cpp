// The type-ahead combo with its own colours, and the base of the database
// combos with its fill from one query.
#include "KvComboBoxExx.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbNames_p.h"
#include "KvException.h"
#include "kvcontrols.h"
#include "kvdialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>

#include <algorithm>

CComboBoxExx::CComboBoxExx(QWidget* parent)
    : QComboBox(parent)
    , m_crBkColor(QApplication::palette().color(QPalette::Active, QPalette::Base))
    , m_crTextColor(QApplication::palette().color(QPalette::Active, QPalette::Text))
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    Configure();
    ApplyColors();
}

CComboBoxExx::~CComboBoxExx() = default;

void CComboBoxExx::Configure()
{
    if (!lineEdit())
        return;
    // the type-ahead is ours, not Qt's inline completer
    setCompleter(nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, &CComboBoxExx::OnEditUpdate, Qt::UniqueConnection);
}

bool CComboBoxExx::SubclassDlgItem(int id, kvui::KvDialog* dialog)
{
    auto* old = dialog ? dialog->Item<QComboBox>(id) : nullptr;
    if (!old)
        return false;
    setEditable(old->isEditable());
    setInsertPolicy(QComboBox::NoInsert);
    setProperty(kvui::SORTED_PROPERTY, old->property(kvui::SORTED_PROPERTY));
    for (int i = 0; i < old->count(); ++i)
        addItem(old->itemText(i), old->itemData(i));
    setCurrentIndex(-1);
    // the control keeps the text it shows, as a subclassed window does
    if (old->isEditable())
        setEditText(old->currentText());
    Configure();
    dialog->Place(id, this);
    resize(width(), sizeHint().height());
    return true;
}

void CComboBoxExx::SetBkColor(const QColor& color, bool redraw)
{
    SetColor(m_crBkColor, color, redraw);
}

void CComboBoxExx::SetTextColor(const QColor& color, bool redraw)
{
    SetColor(m_crTextColor, color, redraw);
}

void CComboBoxExx::SetColor(QColor& field, const QColor& color, bool redraw)
{
    if (color == field)
        return;
    field = color;
    ApplyColors();
    if (redraw)
        repaint();
}

QColor CComboBoxExx::PaintedBkColor() const
{
    return isEnabled() ? m_crBkColor : QApplication::palette().color(QPalette::Active, QPalette::Button);
}

QColor CComboBoxExx::PaintedTextColor() const
{
    return isEnabled() ? m_crTextColor : QApplication::palette().color(QPalette::Disabled, QPalette::Text);
}

void CComboBoxExx::ApplyColors()
{
    QPalette p = palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Base, PaintedBkColor());
        p.setColor(g, QPalette::Text, PaintedTextColor());
        p.setColor(g, QPalette::ButtonText, PaintedTextColor());
    }
    setPalette(p);
    if (lineEdit())
        lineEdit()->setPalette(p);
    view()->setPalette(p);
}

void CComboBoxExx::changeEvent(QEvent* event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        ApplyColors();
}

int CComboBoxExx::AddString(const std::string& text)
{
    if (!lineEdit())
        return kvui::AddString(this, QString::fromStdString(text));
    const QSignalBlocker block(lineEdit());
    const QString saved = lineEdit()->text();
    const bool none = currentIndex() < 0;
    const int at = kvui::AddString(this, QString::fromStdString(text));
    // adding never selects, as on Windows
    if (none && currentIndex() >= 0) {
        setCurrentIndex(-1);
        lineEdit()->setText(saved);
    }
    return at;
}

int CComboBoxExx::FindString(int startAfter, const std::string& prefix) const
{
    return kvui::FindString(this, startAfter, QString::fromStdString(prefix));
}

int CComboBoxExx::FindStringExact(int startAfter, const std::string& text) const
{
    return kvui::FindStringExact(this, startAfter, QString::fromStdString(text));
}

void CComboBoxExx::ResetContent()
{
    clear();
    if (lineEdit())
        lineEdit()->clear();
}

std::string CComboBoxExx::GetWindowText() const
{
    return currentText().toStdString();
}

void CComboBoxExx::SetWindowText(const std::string& text)
{
    if (lineEdit())
        lineEdit()->setText(QString::fromStdString(text));
    else
        setCurrentIndex(findText(QString::fromStdString(text)));
}

void CComboBoxExx::GetEditSel(int& start, int& end) const
{
    const QLineEdit* e = lineEdit();
    if (!e) {
        start = end = -1;
        return;
    }
    if (e->hasSelectedText()) {
        start = e->selectionStart();
        end = start + e->selectedText().size();
    } else {
        start = end = e->cursorPosition();
    }
}

void CComboBoxExx::SetEditSel(int start, int end)
{
    QLineEdit* e = lineEdit();
    if (!e)
        return;
    const int len = e->text().size();
    if (end < 0 || end > len)
        end = len;
    start = std::clamp(start, 0, len);
    if (start == end)
        e->setCursorPosition(start);
    else
        e->setSelection(start, end - start);
}

void CComboBoxExx::ClearSelectionKeepText()
{
    if (currentIndex() < 0)
        return;
    if (!lineEdit()) {
        setCurrentIndex(-1);
        return;
    }
    int start = 0, end = 0;
    GetEditSel(start, end);
    const QString text = lineEdit()->text();
    const QSignalBlocker block(lineEdit());
    setCurrentIndex(-1);
    lineEdit()->setText(text);
    SetEditSel(start, end);
}

void CComboBoxExx::keyPressEvent(QKeyEvent* event)
{
    m_bAutoComplete = event->key() != Qt::Key_Delete && event->key() != Qt::Key_Backspace;
    QComboBox::keyPressEvent(event);
}

void CComboBoxExx::OnEditUpdate()
{
    QLineEdit* e = lineEdit();
    if (!e)
        return;
    if (!m_bAutoComplete) {
        if (currentIndex() >= 0 && itemText(currentIndex()) != e->text())
            ClearSelectionKeepText();
        return;
    }
    const QString typed = e->text();
    const int len = static_cast<int>(typed.size());
    int start = 0, end = 0;
    GetEditSel(start, end);
    const int found = kvui::FindString(this, -1, typed);
    if (found >= 0 && len > 0) {
        const QSignalBlocker block(e);
        setCurrentIndex(found);
        e->setText(itemText(found));
    } else {
        // no entry begins with it: the typed text stays, without an entry
        const QSignalBlocker block(e);
        if (currentIndex() >= 0)
            setCurrentIndex(-1);
        e->setText(typed);
    }
    if (end < len)
        SetEditSel(start, end);
    else
        SetEditSel(len, -1);
    // the text was set with the edit's signals held back
    emit editTextChanged(e->text());
}

void CComboBoxExx::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    emit focusIn();
}

void CComboBoxExx::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // a box shown over the window takes the focus for a while, it does not
    // leave the box: a look-up then would show its failure over that box
    if (event->reason() == Qt::ActiveWindowFocusReason && QApplication::activeModalWidget() &&
        QApplication::activeModalWidget() != window())
        return;
    emit focusOut();
}

void CComboBoxExx::showPopup()
{
    emit dropDown();
    QComboBox::showPopup();
}

CKvDbComboBox::CKvDbComboBox(QWidget* parent)
    : CComboBoxExx(parent)
{
    connect(this, &QComboBox::activated, this, [this] { SelChangedOnce(true); });
    connect(this, &CComboBoxExx::focusOut, this, [this] { SelChangedOnce(true); });
    connect(this, &QComboBox::editTextChanged, this, [this] { SelChangedOnce(false); });
}

CKvDbComboBox::~CKvDbComboBox() = default;

void CKvDbComboBox::SelChangedOnce(bool force)
{
    if (m_bInSelChanged)
        return;
    m_bInSelChanged = true;
    V_SelChanged(force);
    m_bInSelChanged = false;
}

void CKvDbComboBox::FillFromQuery(const std::string& sql, bool reset)
{
    if (reset)
        ResetContent();
    CKvDbAbsDataMgr mgr(KV_CONNECT_ORACLE);
    try {
        mgr.Connect();
        mgr.Select(sql);
        for (int row = 0; row < mgr.NumberOfRows(); ++row)
            AddString(mgr.GetItem(row, 0));
        mgr.FreeData();
        mgr.Disconnect();
    } catch (const CKvException& e) {
        kvgui::LogFailure(e.GetErrorMessage(true, true));
        // a list left short by a refusal of the database says why
        CKvDbAbsDataMgr::CatchException(e.GetErrorMessage(false, false));
    }
}
