// The area and block combos limited to a built map: only areas and blocks
// with a block vertex inside the latitude/longitude window are listed.
#include "KvAreaComboBox.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbNames_p.h"
#include "KvDbUtil.h"
#include "KvException.h"
#include "KvNumberText_p.h"

#include <vector>

std::string CKvMapWindow::WindowCondition() const
{
    using kvgui::FormatFixed;
    return " where (I.refnum = V.refnum) and (V.lat between " + FormatFixed(m_dMinLat, 6) + " and " +
           FormatFixed(m_dMaxLat, 6) + ") and (V.lon between " + FormatFixed(m_dMinLon, 6) + " and " +
           FormatFixed(m_dMaxLon, 6) + ")";
}

CKvBuiltMapAreaComboBox::CKvBuiltMapAreaComboBox(QWidget* parent)
    : CKvAreaComboBox(parent)
{
}

CKvBuiltMapAreaComboBox::~CKvBuiltMapAreaComboBox() = default;

void CKvBuiltMapAreaComboBox::V_InitializeCombo()
{
    const std::string prefix = kvgui::CurrentPrefix();
    if (AreaTable().empty() || prefix.empty())
        return;
    const std::string blocksInWindow = " from " + prefix + "_LBI I, " + prefix + "_LBV V " +
                                       WindowCondition();
    std::string sql;
    if (m_nMode == MODE_AREA_CODE) {
        sql = SwitchEntriesSql() + "(select distinct stcode from " + m_strAreaTable +
              " where stcode in (select areacode" + blocksInWindow + "))";
    } else {
        std::vector<std::string> names;
        CKvDbAbsDataMgr mgr(KV_CONNECT_ORACLE);
        try {
            mgr.Connect();
            mgr.Select("select distinct areacode" + blocksInWindow);
            for (int row = 0; row < mgr.NumberOfRows(); ++row)
                names.push_back(CKvDbUtil::S_GetAreaName(mgr.GetItem(row, 0), m_nMode == MODE_MMS_CODE));
            mgr.FreeData();
            mgr.Disconnect();
        } catch (const CKvException& e) {
            kvgui::LogFailure(e.GetErrorMessage(true, true));
            return;
        }
        std::string list;
        for (const std::string& name : names)
            list += (list.empty() ? "" : ", ") + kvgui::Literal(name);
        const std::string column = ModeColumn();
        sql = SwitchEntriesSql();
        if (list.empty()) {
            // only the two switch entries: drop the trailing " union "
            sql.resize(sql.size() - 7);
        } else {
            sql += "select distinct " + column + " from " + m_strAreaTable + " where " + column + " in (" + list +
                   ")";
            if (m_nMode == MODE_MMS_CODE)
                sql += " and area_abbr is not null";
        }
    }
    if (m_pBlkCombo)
        m_pBlkCombo->ResetContent();
    FillFromQuery(sql, true);
}

CKvBuiltMapBlkComboBox::CKvBuiltMapBlkComboBox(QWidget* parent)
    : CKvBlkComboBox(parent)
{
}

CKvBuiltMapBlkComboBox::~CKvBuiltMapBlkComboBox() = default;

void CKvBuiltMapBlkComboBox::V_InitializeCombo()
{
    const std::string vertices = kvgui::CurrentTable("_lbv");
    if (!NameTables() || vertices.empty())
        return;
    const std::string window = WindowCondition();
    // the window condition starts with " where (I.refnum ...": join it with "and"
    const std::string select = "select distinct " + LabelSql("I.") + ", I.lbnum from " + m_strBlkTable + " I, " +
                               vertices + " V where " + AreaCondition("I.") + " and" + window.substr(6);
    FillFromQuery(WithAllRow(select), true);
}
