// Pieces shared by the coordinate windows.
#include "KvCoordTools_p.h"

#include <QComboBox>
#include <QStringList>

namespace kvgui {

double FeetToUnit(const std::string& unit)
{
    if (unit == "meter")
        return 0.3048;
    if (unit == "mile")
        return 0.000189394;
    if (unit == "km")
        return 0.0003048;
    return 1.0;
}

void AddDmsGroup(std::vector<kvui::Control>& c, int x, int y, const int ids[9])
{
    using kvui::Kind;
    for (int k = 0; k < 3; ++k) {
        c.push_back({ids[3 * k], Kind::Edit, "", x + k * 44, y, 26, 12, 0});
        c.push_back({ids[3 * k + 1], Kind::UpDown, "", x + 26 + k * 44, y, 8, 12, 0});
        c.push_back({ids[3 * k + 2], Kind::Static, k == 0 ? "D" : k == 1 ? "M" : "S", x + 36 + k * 44, y + 2, 8, 8, 0});
    }
}

void FillSorted(kvui::KvDialog* dialog, int id, std::initializer_list<const char*> texts)
{
    auto* combo = dialog->Item<QComboBox>(id);
    combo->clear();
    QStringList list;
    for (const char* t : texts)
        list << t;
    list.sort();
    combo->addItems(list);
    combo->setCurrentIndex(0);
}

} // namespace kvgui
