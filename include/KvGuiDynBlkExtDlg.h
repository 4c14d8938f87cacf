// CKvGuiDynBlkExtDlg: the block and extension selection dialog whose area
// search and block listing run over a data table named by its creator
// (bids, fields, plans, platforms, prospects, permits to drill), so that
// only the areas and blocks occurring in that data are offered.  The table
// has one pair of area code column and block expression, or two (such as a
// surface and a bottom location).  A block expression is column names
// joined by "||" (LBNUM||LBEXT); rows are listed by its first column.
// Everything else is the base dialog's.
#pragma once

#include "KvGuiBlkExtDlg.h"

#include <string>

class CKvGuiDynBlkExtDlg : public CKvGuiBlkExtDlg
{
public:
    // The data table (qualified with its owner), the first code column and
    // block expression, the second ones, and whether only the first pair
    // is used.
    CKvGuiDynBlkExtDlg(std::string table, std::string firstCode, std::string firstBlock, std::string secondCode,
                       std::string secondBlock, bool onePair);
    ~CKvGuiDynBlkExtDlg() override;

    // The column a block expression sorts by: the part before the first
    // "||", or the whole expression when it has none or begins with it.
    static std::string SortColumn(const std::string& expression);

protected:
    std::string GetBlkExtQuery(const std::string& area) override;
    std::string GetAreaQuery(const std::string& pattern) override;

private:
    // Whether every name the statements paste is a plain name.
    bool NamesAreUsable() const;
    std::string BlockSelect(const std::string& code, const std::string& block, const std::string& area) const;

    bool m_bOnePair;
    std::string m_strSecondBlock;
    std::string m_strSecondCode;
    std::string m_strFirstBlock;
    std::string m_strFirstCode;
    std::string m_strTableName;
};
