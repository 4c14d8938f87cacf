// Helpers the super-controls share (see KvGuiSelect_p.h).
#include "KvGuiSelect_p.h"

#include "KvGuiSelectDlg.h"
#include "KvLog.h"
#include "kvcontrols.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>

#include <algorithm>
#include <string>

namespace kvselect {

void FitListWidth(QComboBox* combo, const std::vector<std::string>& texts, int borders)
{
    if (!combo || texts.empty())
        return;
    size_t longest = 0;
    for (size_t i = 1; i < texts.size(); ++i)
        if (texts[i].size() > texts[longest].size())
            longest = i;
    const int border = std::max(combo->style()->pixelMetric(QStyle::PM_DefaultFrameWidth), 1);
    combo->view()->setMinimumWidth(
        QFontMetrics(combo->font()).horizontalAdvance(QString::fromStdString(texts[longest])) + borders * border);
}

void AddFixedEntries(QComboBox* combo, const std::vector<const char*>& entries)
{
    if (!combo)
        return;
    for (const char* entry : entries)
        kvui::AddString(combo, entry);
    combo->setCurrentIndex(-1);
}

std::string BlockNameSql(const std::string& block, const std::string& areaColumn)
{
    std::string sql = block + "||decode(substr(" + areaColumn + ",1,3),'426','-S','427','-L'";
    for (const char* bay : {"420", "421", "422", "423", "424", "425", "428", "429"})
        sql += std::string(",'") + bay + "','-BAY'";
    return sql + ",null)";
}

std::string QualifiedDataset(const std::string& owner, const std::string& dataset)
{
    if (CKvGuiSelectDlg::IsUsableName(owner))
        return owner + "." + dataset;
    CKvLog::Output("The owner \"" + owner + "\" of " + dataset + " is not usable; its tables are not read",
                   KVLOG_SYSTEM, false);
    return std::string();
}

} // namespace kvselect
