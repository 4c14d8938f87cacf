// Helpers the super-controls share (see KvGuiSelect_p.h).
#include "KvGuiSelect_p.h"

#include "KvGuiSelectDlg.h"
#include "KvLog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cctype>
#include <cstdlib>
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

bool ParseConversionFactor(const std::string& text, std::string& factor)
{
    // digits with at most one decimal point: no sign, exponent or hex, so
    // that the query builders read the same number
    const std::string trimmed = TrimBlanks(text);
    const bool digits = std::any_of(trimmed.begin(), trimmed.end(),
                                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    const bool plain = std::all_of(trimmed.begin(), trimmed.end(),
                                   [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; });
    if (!digits || !plain || std::count(trimmed.begin(), trimmed.end(), '.') > 1)
        return false;
    const double value = std::strtod(trimmed.c_str(), nullptr);
    if (!std::isfinite(value) || value < 1)
        return false;
    // plain decimals, never an exponent
    std::string plainText(std::snprintf(nullptr, 0, "%.6f", value) + 1, '\0');
    std::snprintf(plainText.data(), plainText.size(), "%.6f", value);
    plainText.resize(plainText.size() - 1);
    while (plainText.back() == '0')
        plainText.pop_back();
    if (plainText.back() == '.')
        plainText.pop_back();
    factor = plainText;
    return true;
}

} // namespace kvselect
