// CKvDbWellItem: the names derived from a well's header for the export
// converters: names of area, block, operator and well number run together,
// and the sidetrack and bypass code held in a well name ("ST00BP01").
#include "KvDbWellItem.h"

#include <algorithm>

namespace {

// Most characters of the operator name together with the rest of the name.
constexpr int kNameRoom = 18;

// The operator name cut to fit beside `used` characters, blanks as "_": the
// whole name when it does not fit at all, nothing when it just fits.
std::string CutOperator(const std::string& name, size_t used)
{
    const long room = kNameRoom - static_cast<long>(used);
    std::string cut = room < 0 ? name : name.substr(0, static_cast<size_t>(room));
    std::replace(cut.begin(), cut.end(), ' ', '_');
    return cut;
}

} // namespace

bool CKvDbWellItem::VerifyWellName(const std::string& name)
{
    return name.size() >= 6 && name.compare(0, 2, "ST") == 0 && name.compare(4, 2, "BP") == 0;
}

std::string CKvDbWellItem::GetWellSuffix()
{
    return VerifyWellName(m_strWellName) ? m_strWellName.substr(0, 8) : std::string();
}

std::string CKvDbWellItem::GetBPfromWellName()
{
    if (!VerifyWellName(m_strWellName))
        return std::string();
    const std::string code = m_strWellName.substr(4, 4);
    if (code == "BP00")
        return std::string();
    if (code == "BP01")
        return "BP";
    return m_strWellName.size() >= 8 ? "BP" + m_strWellName.substr(7, 1) : std::string("BP");
}

std::string CKvDbWellItem::GetAltWellNum()
{
    return m_strWellNum.substr(0, 8) + GetBPfromWellName();
}

std::string CKvDbWellItem::PlainAbbreviation()
{
    const bool saved = m_bStandardOpAbbr;
    m_bStandardOpAbbr = false;
    const std::string name = GetOpName(true);
    m_bStandardOpAbbr = saved;
    return name;
}

std::string CKvDbWellItem::NewWellName(const std::string& tail)
{
    const std::string area = GetSurfAreaname(true);
    const std::string prefix = area + m_strSurfBlock + m_strSurfBext;
    const size_t used = prefix.size() + m_strWellNum.size();
    return prefix + "_" + CutOperator(PlainAbbreviation(), used) + "_" + tail;
}

std::string CKvDbWellItem::GetNewWellName()
{
    return NewWellName(m_strWellNum);
}

std::string CKvDbWellItem::GetNewWellName2()
{
    return NewWellName(GetAltWellNum());
}

std::string CKvDbWellItem::GetNewWellName_OCS()
{
    const size_t used = m_strOCSNum.size() + m_strWellNum.size();
    return m_strOCSNum + "_" + CutOperator(GetOpName(true), used) + "_" + m_strWellNum;
}

std::string CKvDbWellItem::GetAltWellName()
{
    std::string block = m_strBottBlock;
    if (block.size() < 4)
        block.insert(0, 4 - block.size(), ' ');
    const std::string name = GetBottAreaname(true) + " " + block + m_strBottBext + " " + m_strWellNum +
                             GetBPfromWellName() + " " + PlainAbbreviation();
    return name.substr(0, 19);
}
