// Helpers the super-controls share (see KvGuiSelect_p.h).
#include "KvGuiSelect_p.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>

#include <algorithm>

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

std::string BlockNameSql(const std::string& block, const std::string& areaColumn)
{
    std::string sql = block + "||decode(substr(" + areaColumn + ",1,3),'426','-S','427','-L'";
    for (const char* bay : {"420", "421", "422", "423", "424", "425", "428", "429"})
        sql += std::string(",'") + bay + "','-BAY'";
    return sql + ",null)";
}

} // namespace kvselect
