// The controls the option dialogs share.
#include "KvRepPickers_p.h"

#include <QDateEdit>
#include <QString>

namespace kvrep {

void PlaceDatePicker(kvui::KvDialog& dialog, int id)
{
    if (!dialog.GetDlgItem(id))
        return;
    auto* picker = new QDateEdit(&dialog);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat("MM/dd/yyyy");
    dialog.Place(id, picker);
}

QDate PickerDate(const kvui::KvDialog& dialog, int id)
{
    const auto* picker = dialog.Item<QDateEdit>(id);
    return picker ? picker->date() : QDate();
}

bool SetPickerDate(kvui::KvDialog& dialog, int id, const QDate& value)
{
    auto* picker = dialog.Item<QDateEdit>(id);
    if (!picker || !value.isValid())
        return false;
    picker->setDisplayFormat("MM/dd/yyyy");
    picker->setDate(value);
    return picker->date() == value;
}

float FactorOf(const std::string& text)
{
    bool ok = false;
    const double value = QString::fromStdString(text).trimmed().toDouble(&ok);
    return ok ? static_cast<float>(value) : 0.0f;
}

std::string FactorText(float value)
{
    return QString::number(static_cast<double>(value), 'f', 4).toStdString();
}

void ShowPeriod(kvui::KvDialog& dialog, bool show, std::initializer_list<int> ids)
{
    for (int id : ids)
        dialog.ShowItem(id, show);
}

} // namespace kvrep
