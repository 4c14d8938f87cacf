// The area/block/extension criterion over a layer table.
#include "KvGuiSelectABETableSuperCtrl.h"

#include "KvGuiDynBlkExtDlg.h"
#include "KvGuiSelect_p.h"
#include "ora_ident.h"

namespace {

// Column names joined by "||".
bool IsBlockExpression(const std::string& expression)
{
    for (size_t start = 0;;) {
        const size_t bar = expression.find("||", start);
        if (!kvora::IsPlainIdentifier(kvselect::TrimBlanks(expression.substr(start, bar - start))))
            return false;
        if (bar == std::string::npos)
            return true;
        start = bar + 2;
    }
}

} // namespace

CKvGuiSelectABETableSuperCtrl::CKvGuiSelectABETableSuperCtrl(
    CKvGuiSelectDlg* dialog, int labelId, int areaComboId, int blockComboId, int listButtonId, int selectRadioId,
    int rejectRadioId, std::string dataSetName, std::string settingString, std::string owner, std::string layerTable,
    std::string areaColumn, std::string blockExpression, std::string secondAreaColumn,
    std::string secondBlockExpression, bool singleArea)
    : CKvGuiSelectABESuperCtrl(dialog, labelId, areaComboId, blockComboId, listButtonId, selectRadioId,
                               rejectRadioId, std::move(dataSetName), std::move(settingString), owner)
    , m_bSingleArea(singleArea)
    , m_strSecondBlock(std::move(secondBlockExpression))
    , m_strSecondArea(std::move(secondAreaColumn))
    , m_strBlock(std::move(blockExpression))
    , m_strArea(std::move(areaColumn))
    , m_strLayerTable(std::move(layerTable))
{
    if (m_strLayerTable.find('.', 1) == std::string::npos)
        m_strLayerTable = owner + "." + m_strLayerTable;
    m_strAreaOption = "areaname";
    m_strAreaQuery = V_BuildAreaQuery(MODE_AREA_NAME);
    m_strBlockQuery = "select distinct lbnum||lbext from " + m_strBlockTable;
}

CKvGuiSelectABETableSuperCtrl::~CKvGuiSelectABETableSuperCtrl() = default;

void CKvGuiSelectABETableSuperCtrl::V_initializeDialog()
{
    m_pBlockDlg = std::make_unique<CKvGuiDynBlkExtDlg>(m_strLayerTable, m_strArea, m_strBlock, m_strSecondArea,
                                                       m_strSecondBlock, m_bSingleArea);
}

void CKvGuiSelectABETableSuperCtrl::OnSelchangeArenamCombo(bool fromEdit)
{
    SwitchModeOrListBlocks(fromEdit, false);
}

bool CKvGuiSelectABETableSuperCtrl::NamesUsable() const
{
    if (!kvora::IsPlainIdentifier(m_strAreaTable, true) || !kvora::IsPlainIdentifier(m_strLayerTable, true) ||
        !kvora::IsPlainIdentifier(m_strArea) || !IsBlockExpression(m_strBlock))
        return false;
    return m_bSingleArea || (kvora::IsPlainIdentifier(m_strSecondArea) && IsBlockExpression(m_strSecondBlock));
}

std::string CKvGuiSelectABETableSuperCtrl::V_AreaOptionOf(Mode mode) const
{
    if (mode == MODE_MMS_CODE && m_bSingleArea)
        return "c.area_abbr";
    return CKvGuiSelectABESuperCtrl::V_AreaOptionOf(mode);
}

std::string CKvGuiSelectABETableSuperCtrl::V_BuildAreaQuery(Mode mode) const
{
    if (!NamesUsable())
        return std::string();
    const char* first = mode == MODE_AREA_NAME ? AREA_CODE_ENTRY : AREA_NAME_ENTRY;
    const char* second = mode == MODE_MMS_CODE ? AREA_CODE_ENTRY : MMS_CODE_ENTRY;
    const char* column = mode == MODE_AREA_NAME ? "areaname" : mode == MODE_AREA_CODE ? "stcode" : "area_abbr";
    std::string sql = std::string("select '") + first + "' from dual union select '" + second +
                      "' from dual union select distinct c." + column + " from " + m_strAreaTable + " c, " +
                      m_strLayerTable + " abe where c.stcode = abe." + m_strArea;
    if (!m_bSingleArea)
        sql += " or c.stcode = abe." + m_strSecondArea;
    return sql;
}

std::string CKvGuiSelectABETableSuperCtrl::BlockSelect(const std::string& areaColumn, const std::string& block,
                                                       const std::string& value) const
{
    // a block occurs once in the list however many rows lie in it
    const std::string columns = "select distinct " + kvselect::BlockNameSql(block, "a." + areaColumn) + ", " +
                                CKvGuiDynBlkExtDlg::SortColumn(block) + " from " + m_strLayerTable + " a";
    if (m_strAreaOption == "stcode")
        return columns + " where a." + areaColumn + " = " + value;
    const std::string column = m_strAreaOption == "areaname" ? "c.areaname" : "c.area_abbr";
    return columns + ", " + m_strAreaTable + " c where c.stcode = a." + areaColumn + " and " + column + " = " + value;
}

std::string CKvGuiSelectABETableSuperCtrl::V_BuildBlockQuery(const std::string& area) const
{
    if (!NamesUsable())
        return std::string();
    // the statement text is all the data manager takes: the area text goes
    // in as a quoted literal
    const std::string value = kvora::QuoteLiteral(area);
    std::string sql = BlockSelect(m_strArea, m_strBlock, value);
    if (!m_bSingleArea)
        sql += " union " + BlockSelect(m_strSecondArea, m_strSecondBlock, value);
    return sql + " order by 2";
}
