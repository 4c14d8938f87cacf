// The combo, edit and up-down wrappers and the in-place combo.
#include "GuiWrappers.h"

#include "kvcontrols.h"
#include "kvdialog.h"
#include "kvfs.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <vector>

namespace {

template <class T> T* FindById(QWidget* dialog, int id)
{
    if (!dialog)
        return nullptr;
    if (auto* kv = qobject_cast<kvui::KvDialog*>(dialog))
        if (auto* w = kv->Item<T>(id))
            return w;
    for (T* w : dialog->findChildren<T*>())
        if (kvui::ControlId(w) == id)
            return w;
    return nullptr;
}

// The wrappers alive, by their edit (the window-to-object map of the old
// class library).
std::map<const QLineEdit*, CGuiEdit*>& EditWrappers()
{
    static std::map<const QLineEdit*, CGuiEdit*> wrappers;
    return wrappers;
}

} // namespace

// --- combo ------------------------------------------------------------------

CGuiCombo::CGuiCombo(int id, QWidget* dialog)
    : m_pCombo(FindById<QComboBox>(dialog, id))
{
}

CGuiCombo::~CGuiCombo() = default;

void CGuiCombo::ResetContent()
{
    if (m_pCombo)
        m_pCombo->clear();
}

int CGuiCombo::GetCount() const
{
    return m_pCombo ? m_pCombo->count() : 0;
}

int CGuiCombo::GetCurSel() const
{
    return m_pCombo ? m_pCombo->currentIndex() : -1;
}

int CGuiCombo::SetCurSel(int index)
{
    if (!m_pCombo || index < 0 || index >= m_pCombo->count())
        return -1;
    m_pCombo->setCurrentIndex(index);
    return m_pCombo->currentIndex();
}

int CGuiCombo::AddString(const char* text, bool allowDuplicates)
{
    if (!m_pCombo || !text)
        return -1;
    const QString entry = QString::fromUtf8(text);
    if (!allowDuplicates && kvui::FindStringExact(m_pCombo, -1, entry) >= 0)
        return -1;
    return kvui::AddString(m_pCombo, entry);
}

void CGuiCombo::GetLBText(std::string& text) const
{
    if (m_pCombo && m_pCombo->currentIndex() >= 0)
        text = m_pCombo->itemText(m_pCombo->currentIndex()).toStdString();
}

void CGuiCombo::GetText(std::string& text) const
{
    text.clear();
    GetLBText(text);
}

int CGuiCombo::FindIndexByString(const char* text) const
{
    if (!m_pCombo || !text)
        return -1;
    return kvui::FindStringExact(m_pCombo, -1, QString::fromUtf8(text));
}

int CGuiCombo::Dir(const char* pattern)
{
    if (!m_pCombo || !pattern)
        return -1;
    const QFileInfo spec(QString::fromUtf8(pattern));
    const std::string folder = spec.dir().path().toStdString();
    const QRegularExpression wanted(
        QRegularExpression::anchoredPattern(QRegularExpression::wildcardToRegularExpression(
            spec.fileName(), QRegularExpression::UnanchoredWildcardConversion)),
        QRegularExpression::CaseInsensitiveOption);
    std::vector<std::string> names;
    std::error_code error;
    kvfs::ListFolder(folder, names, error);
    int last = -1;
    for (const std::string& name : names) {
        const QString shown = QString::fromStdString(name);
        if (wanted.match(shown).hasMatch() && kvfs::IsFile(kvfs::JoinPath(folder, name)))
            last = kvui::AddString(m_pCombo, shown);
    }
    return last;
}

// --- edit -------------------------------------------------------------------

int ParseLeadingInt(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                               text[i] == '\f' || text[i] == '\v'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1; // saturate instead of wrapping
    }
    if (negative)
        value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

CGuiEdit::CGuiEdit(int id, QWidget* dialog)
    : m_pEdit(FindById<QLineEdit>(dialog, id))
{
    if (m_pEdit)
        EditWrappers()[m_pEdit] = this;
}

CGuiEdit::~CGuiEdit()
{
    auto& wrappers = EditWrappers();
    for (auto it = wrappers.begin(); it != wrappers.end(); ++it)
        if (it->second == this) {
            wrappers.erase(it);
            break;
        }
}

CGuiEdit* CGuiEdit::FromEdit(const QLineEdit* edit)
{
    auto& wrappers = EditWrappers();
    auto it = wrappers.find(edit);
    return it == wrappers.end() ? nullptr : it->second;
}

void CGuiEdit::GetLBText(std::string& text) const
{
    text = m_pEdit ? m_pEdit->text().toStdString() : std::string();
}

void CGuiEdit::SetWindowTextA(const std::string& text)
{
    if (m_pEdit)
        m_pEdit->setText(QString::fromStdString(text));
}

int CGuiEdit::GetIntValue() const
{
    return m_pEdit ? ParseLeadingInt(m_pEdit->text().toStdString()) : 0;
}

// --- up-down ----------------------------------------------------------------

CGuiSpinCtrl::CGuiSpinCtrl(int id, CGuiEdit* buddy, QWidget* dialog)
    : m_pSpin(FindById<kvui::KvUpDown>(dialog, id))
{
    SetBuddy(buddy);
}

CGuiSpinCtrl::~CGuiSpinCtrl() = default;

void CGuiSpinCtrl::SetBuddy(CGuiEdit* buddy)
{
    if (m_pSpin)
        m_pSpin->SetBuddy(buddy ? buddy->Edit() : nullptr, true);
}

CGuiEdit* CGuiSpinCtrl::GetBuddy() const
{
    return m_pSpin ? CGuiEdit::FromEdit(m_pSpin->Buddy()) : nullptr;
}

void CGuiSpinCtrl::SetRange(int lower, int upper)
{
    if (m_pSpin)
        m_pSpin->SetRange(lower, upper);
}

void CGuiSpinCtrl::SetPos(int pos)
{
    if (m_pSpin)
        m_pSpin->SetPos(static_cast<short>(pos & 0xFFFF));
}

int CGuiSpinCtrl::GetPos() const
{
    CGuiEdit* buddy = GetBuddy();
    return buddy ? buddy->GetIntValue() : -1;
}

// --- in-place combo ---------------------------------------------------------

CInPlaceCombo::CInPlaceCombo(int item, int subItem, const QStringList& choices, int selection, QWidget* parent)
    : QComboBox(parent)
    , m_nItem(item)
    , m_nSubItem(subItem)
{
    if (parent)
        setFont(parent->font());
    addItems(choices);
    setCurrentIndex(selection >= 0 && selection < count() ? selection : -1);
    setFocus();
}

CInPlaceCombo::~CInPlaceCombo() = default;

void CInPlaceCombo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        m_bCancelled = true;
    QComboBox::keyPressEvent(event);
}

void CInPlaceCombo::hidePopup()
{
    QComboBox::hidePopup();
    // the choice is made: the list takes the focus back, which ends the edit
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            view->setFocus();
            break;
        }
}

CInPlaceComboDelegate::CInPlaceComboDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void CInPlaceComboDelegate::Prepare(const QStringList& choices, int selection)
{
    m_choices = choices;
    m_nSelection = selection;
}

QWidget* CInPlaceComboDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                             const QModelIndex& index) const
{
    return new CInPlaceCombo(index.row(), index.column(), m_choices, m_nSelection, parent);
}

void CInPlaceComboDelegate::setEditorData(QWidget*, const QModelIndex&) const
{
    // the combo shows its starting choice, not the cell's text
}

void CInPlaceComboDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* combo = qobject_cast<CInPlaceCombo*>(editor);
    if (!combo || combo->IsCancelled())
        return;
    model->setData(index, combo->currentText(), Qt::EditRole);
}
