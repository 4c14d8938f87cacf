// Table-driven loading and saving of a page's settings.
#include "KvGuiPageBinding_p.h"

#include "KvColorButton.h"
#include "KvGuiLineButtons.h"
#include "KvGuiPointSymbolButton.h"
#include "KvGuiSheetPages_p.h"
#include "KvSettings.h"
#include "NumEdit.h"
#include "kvdialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace kvsheet {

namespace {

std::string Key(const std::string& post, const std::string& name)
{
    return post + "\\" + name;
}

constexpr int kPointSymbolBase = 13021;
constexpr int kNumberSymbolBase = 13046;

// The spin's edit holds a number in its range.
bool HoldsNumber(CNumSpinCtrl* spin)
{
    return spin && spin->GetBuddy() && spin->GetBuddy()->IsValid() == CNumEdit::VALID;
}

} // namespace

void LoadBindings(kvui::KvDialog& page, const CKvSettings& settings, const std::string& post,
                  const std::vector<Binding>& rows)
{
    for (const Binding& row : rows) {
        const std::string key = Key(post, row.key);
        switch (row.hold) {
        case Hold::Check: {
            bool on = false;
            if (settings.GetBoolean(key, on))
                page.CheckDlgButton(row.id, on);
            break;
        }
        case Hold::ComboIndex: {
            int index = 0;
            auto* combo = page.Item<QComboBox>(row.id);
            if (combo && settings.GetInteger(key, index)) {
                const QSignalBlocker quiet(combo);
                combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
            }
            break;
        }
        case Hold::EditText: {
            std::string text;
            if (settings.GetString(key, text))
                page.SetDlgItemText(row.id, text);
            break;
        }
        case Hold::SpinInt:
        case Hold::SpinIntKept: {
            int value = 0;
            if (auto* spin = page.Item<CNumSpinCtrl>(row.id); spin && settings.GetInteger(key, value))
                spin->SetPos(value);
            break;
        }
        case Hold::SpinDouble:
        case Hold::SpinDoubleKept: {
            double value = 0;
            if (auto* spin = page.Item<CNumSpinCtrl>(row.id); spin && settings.GetDouble(key, value))
                spin->SetPos(value);
            break;
        }
        case Hold::ValueButton: {
            int value = 0;
            if (auto* button = page.Item<CColorButton>(row.id); button && settings.GetInteger(key, value))
                button->SetChange(value);
            break;
        }
        case Hold::ListEntry: {
            std::string text;
            if (settings.GetString(key, text))
                SelectByText(page.Item<QComboBox>(row.id), text);
            break;
        }
        case Hold::PointSymbol: {
            int value = 0;
            if (auto* button = page.Item<CKvGuiPointSymbolButton>(row.id); button && settings.GetInteger(key, value))
                button->SetChange(static_cast<unsigned>(kPointSymbolBase + value));
            break;
        }
        case Hold::NumberSymbol: {
            int value = 0;
            if (auto* button = page.Item<CKvGuiLineNumSymbolButton>(row.id); button && settings.GetInteger(key, value))
                button->SetChange(kNumberSymbolBase + value);
            break;
        }
        }
    }
}

void RefreshBindings(kvui::KvDialog& page, const CKvSettings& settings, const std::string& post,
                     const std::vector<Binding>& rows)
{
    ShowFallbacks(page, rows);
    LoadBindings(page, settings, post, rows);
}

void ShowFallbacks(kvui::KvDialog& page, const std::vector<Binding>& rows)
{
    for (const Binding& row : rows) {
        switch (row.hold) {
        case Hold::Check:
            page.CheckDlgButton(row.id, row.fallback != 0.0);
            break;
        case Hold::ComboIndex:
            if (auto* combo = page.Item<QComboBox>(row.id)) {
                const QSignalBlocker quiet(combo);
                combo->setCurrentIndex(static_cast<int>(row.fallback));
            }
            break;
        case Hold::EditText:
            page.SetDlgItemText(row.id, row.text ? row.text : "");
            break;
        case Hold::SpinInt: case Hold::SpinIntKept: case Hold::SpinDouble: case Hold::SpinDoubleKept:
            if (auto* spin = page.Item<CNumSpinCtrl>(row.id))
                spin->SetPos(row.fallback);
            break;
        case Hold::ValueButton:
            if (auto* button = page.Item<CColorButton>(row.id))
                button->SetChange(static_cast<int>(row.fallback));
            break;
        case Hold::ListEntry:
            SelectByText(page.Item<QComboBox>(row.id), row.text ? row.text : "");
            break;
        case Hold::PointSymbol:
            if (auto* button = page.Item<CKvGuiPointSymbolButton>(row.id))
                button->SetChange(static_cast<unsigned>(kPointSymbolBase + static_cast<int>(row.fallback)));
            break;
        case Hold::NumberSymbol:
            if (auto* button = page.Item<CKvGuiLineNumSymbolButton>(row.id))
                button->SetChange(kNumberSymbolBase + static_cast<int>(row.fallback));
            break;
        }
    }
}

void SaveBindings(const kvui::KvDialog& page, CKvSettings& settings, const std::string& post,
                  const std::vector<Binding>& rows)
{
    for (const Binding& row : rows) {
        const std::string key = Key(post, row.key);
        switch (row.hold) {
        case Hold::Check:
            settings.SetBoolean(key, page.IsDlgButtonChecked(row.id));
            break;
        case Hold::ComboIndex:
            if (auto* combo = page.Item<QComboBox>(row.id))
                settings.SetInteger(key, combo->currentIndex());
            break;
        case Hold::EditText:
            settings.SetString(key, page.GetDlgItemText(row.id));
            break;
        case Hold::SpinInt:
            if (auto* spin = page.Item<CNumSpinCtrl>(row.id))
                settings.SetInteger(key, static_cast<int>(spin->GetPos()));
            break;
        case Hold::SpinDouble:
            if (auto* spin = page.Item<CNumSpinCtrl>(row.id))
                settings.SetDouble(key, spin->GetPos());
            break;
        case Hold::ValueButton:
            if (auto* button = page.Item<CColorButton>(row.id))
                settings.SetInteger(key, button->GetCWTValue());
            break;
        case Hold::SpinIntKept:
            if (auto* spin = page.Item<CNumSpinCtrl>(row.id); HoldsNumber(spin))
                settings.SetInteger(key, static_cast<int>(spin->GetPos()));
            break;
        case Hold::SpinDoubleKept:
            if (auto* spin = page.Item<CNumSpinCtrl>(row.id); HoldsNumber(spin))
                settings.SetDouble(key, spin->GetPos());
            break;
        case Hold::ListEntry:
            if (const auto entry = SelectedEntry(page.Item<QComboBox>(row.id)))
                settings.SetString(key, *entry);
            break;
        case Hold::PointSymbol:
            if (auto* button = page.Item<CKvGuiPointSymbolButton>(row.id))
                settings.SetInteger(key, static_cast<int>(button->GetSymbol()) - kPointSymbolBase);
            break;
        case Hold::NumberSymbol:
            if (auto* button = page.Item<CKvGuiLineNumSymbolButton>(row.id))
                settings.SetInteger(key, button->m_nSymbol - kNumberSymbolBase);
            break;
        }
    }
}

CNumSpinCtrl* MakeNumber(kvui::KvDialog& dialog, int editId, int spinId, double low, double high, double step,
                         CNumEdit** edit)
{
    auto* field = new CNumEdit;
    dialog.Place(editId, field);
    auto* spin = new CNumSpinCtrl;
    dialog.Place(spinId, spin);
    spin->SetBuddy(field);
    spin->SetRange(low, high);
    spin->SetDelta(step);
    if (edit)
        *edit = field;
    return spin;
}

bool FieldNumber(const CNumEdit* edit, double& value)
{
    if (!edit || edit->IsValid() != CNumEdit::VALID)
        return false;
    value = edit->GetValue();
    return true;
}

bool ShowNumber(CNumEdit* edit, double value)
{
    if (!edit)
        return false;
    if (edit->SetValue(value))
        return true;
    edit->clear();
    return false;
}

void FillCombo(QComboBox* combo, std::initializer_list<const char*> items)
{
    if (!combo || combo->count() > 0)
        return;
    for (const char* item : items)
        combo->addItem(item);
}

CColorButton* AttachValueButton(CColorButton* button, int id, E_DIALOG_TYPE kind, kvui::KvDialog* page)
{
    button->SetDlgType(kind);
    if (kind == DLG_BASIC_COLOR || kind == DLG_FULL_COLOR)
        button->SetEventType(EVT_POPUP);
    button->AutoLoad(id, page);
    button->setEnabled(true);
    return button;
}

} // namespace kvsheet
