// Table-driven loading and saving of a page's settings.
#include "KvGuiPageBinding_p.h"

#include "KvColorButton.h"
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
        case Hold::SpinInt: {
            int value = 0;
            if (auto* spin = page.Item<CNumSpinCtrl>(row.id); spin && settings.GetInteger(key, value))
                spin->SetPos(value);
            break;
        }
        case Hold::SpinDouble: {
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
        }
    }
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
