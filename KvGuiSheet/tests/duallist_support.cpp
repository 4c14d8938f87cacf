#include "duallist_support.h"

#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>

using namespace kvui;

namespace duallisttest {

DialogResource Resource(std::uint64_t availStyle, std::uint64_t chosenStyle)
{
    DialogResource r;
    r.id = 900;
    r.caption = "Lists";
    r.cx = 300;
    r.cy = 160;
    r.controls = {
        {AVAIL, Kind::ListBox, "", 5, 5, 100, 120, availStyle},
        {ADD, Kind::Button, "Add ->", 110, 10, 60, 14, 0},
        {REMOVE, Kind::Button, "<- Remove", 110, 30, 60, 14, 0},
        {ADDALL, Kind::Button, "Add All ->>", 110, 50, 60, 14, 0},
        {REMOVEALL, Kind::Button, "<<- Remove All", 110, 70, 60, 14, 0},
        {CHOSEN, Kind::ListBox, "", 175, 5, 100, 120, chosenStyle},
        {UP, Kind::Button, "Move Up", 175, 130, 50, 14, 0},
        {DOWN, Kind::Button, "Move Down", 230, 130, 50, 14, 0},
    };
    return r;
}

std::vector<std::string> Texts(const QListWidget* list)
{
    std::vector<std::string> out;
    for (int r = 0; list && r < list->count(); ++r)
        out.push_back(list->item(r)->text().toStdString());
    return out;
}

std::vector<std::string> SelectedTexts(const QListWidget* list)
{
    std::vector<std::string> out;
    for (int r = 0; list && r < list->count(); ++r)
        if (list->item(r)->isSelected())
            out.push_back(list->item(r)->text().toStdString());
    return out;
}

void SelectTexts(QListWidget* list, const std::vector<std::string>& texts)
{
    {
        const QSignalBlocker quiet(list);
        list->clearSelection();
        for (int r = 0; r < list->count(); ++r)
            if (std::find(texts.begin(), texts.end(), list->item(r)->text().toStdString()) != texts.end())
                list->setCurrentRow(r, QItemSelectionModel::Select);
    }
    emit list->itemSelectionChanged();
}

} // namespace duallisttest
