// For widget tests: a list box's selection as a user's click gives it,
// exactly the rows of some texts selected and then one selection
// notification.
#pragma once

#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>
#include <string>
#include <vector>

namespace kvui {

inline void SelectListTexts(QListWidget* list, const std::vector<std::string>& texts)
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

} // namespace kvui
