// The database-driven block selection dialog (see KvGuiDynBlkExtDlg.h).
#include "KvGuiDynBlkExtDlg.h"

#include "ora_ident.h"

namespace {

std::string Trim(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Column names joined by "||".
bool IsBlockExpression(const std::string& expression)
{
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = expression.find("||", start);
        if (!kvora::IsPlainIdentifier(Trim(expression.substr(start, bar == std::string::npos ? bar : bar - start))))
            return false;
        if (bar == std::string::npos)
            return true;
        start = bar + 2;
    }
}

} // namespace

CKvGuiDynBlkExtDlg::CKvGuiDynBlkExtDlg(std::string table, std::string firstCode, std::string firstBlock,
                                       std::string secondCode, std::string secondBlock, bool onePair)
    : CKvGuiBlkExtDlg(IDD, nullptr),
      m_bOnePair(onePair),
      m_strSecondBlock(std::move(secondBlock)),
      m_strSecondCode(std::move(secondCode)),
      m_strFirstBlock(std::move(firstBlock)),
      m_strFirstCode(std::move(firstCode)),
      m_strTableName(std::move(table))
{
}

CKvGuiDynBlkExtDlg::~CKvGuiDynBlkExtDlg() = default;

std::string CKvGuiDynBlkExtDlg::SortColumn(const std::string& expression)
{
    const std::size_t bar = expression.find("||");
    return bar == std::string::npos || bar == 0 ? expression : expression.substr(0, bar);
}

bool CKvGuiDynBlkExtDlg::NamesAreUsable() const
{
    const std::string& f = m_strField;
    if ((f != "areaname" && f != "stcode" && f != "area_abbr") || !kvora::IsPlainIdentifier(m_strTable, true) ||
        !kvora::IsPlainIdentifier(m_strTableName, true) || !kvora::IsPlainIdentifier(m_strFirstCode) ||
        !IsBlockExpression(m_strFirstBlock))
        return false;
    return m_bOnePair || (kvora::IsPlainIdentifier(m_strSecondCode) && IsBlockExpression(m_strSecondBlock));
}

// The area column is qualified with the area table's alias: the data table
// may have a column of the same name.
std::string CKvGuiDynBlkExtDlg::GetAreaQuery(const std::string& pattern)
{
    if (!NamesAreUsable())
        return std::string();
    const std::string join = m_bOnePair ? "c.stcode = abe." + m_strFirstCode
                                        : "(c.stcode = abe." + m_strFirstCode + " or c.stcode = abe." +
                                              m_strSecondCode + ")";
    return "select distinct c." + m_strField + " from " + m_strTable + " c, " + m_strTableName + " abe where " +
           join + " and c." + m_strField + " like " + kvora::QuoteLiteral(pattern);
}

std::string CKvGuiDynBlkExtDlg::BlockSelect(const std::string& code, const std::string& block,
                                            const std::string& area) const
{
    const bool alone = m_strField == "stcode";
    const std::string column = (alone ? "" : "a.") + code;
    std::string sql = "select decode(substr(" + column + ", 1, 3), '426', " + block + "|| '-S'," + "'427', " + block +
                      " || '-L',";
    for (const char* bay : {"420", "421", "422", "423", "424", "425", "428", "429"})
        sql += std::string("'") + bay + "', " + block + " || '-BAY',";
    sql += block + ")," + SortColumn(block);
    if (alone)
        return sql + " from " + m_strTableName + " where " + code + " = " + kvora::QuoteLiteral(area);
    return sql + " from " + m_strTableName + " a, " + m_strTable + " c where c.stcode = a." + code + " and c." +
           m_strField + " = " + kvora::QuoteLiteral(area);
}

std::string CKvGuiDynBlkExtDlg::GetBlkExtQuery(const std::string& area)
{
    if (!NamesAreUsable())
        return std::string();
    std::string sql = BlockSelect(m_strFirstCode, m_strFirstBlock, area);
    if (!m_bOnePair)
        sql += " union " + BlockSelect(m_strSecondCode, m_strSecondBlock, area);
    return sql + " order by 2";
}
