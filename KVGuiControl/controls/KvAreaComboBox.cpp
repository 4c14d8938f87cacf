// The area combo with its three naming modes and the block/extension combo
// it drives.
#include "KvAreaComboBox.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbNames_p.h"
#include "KvDbUtil.h"
#include "KvException.h"
#include "KvLog.h"
#include "ora_ident.h"

#include <QLineEdit>

#include <algorithm>
#include <cctype>
#include <cstdlib>

using kvgui::Literal;

namespace {

const char* const kAreaName = " -AREA NAME-";
const char* const kAreaCode = " -AREA CODE-";
const char* const kMmsCode = " -MMS CODE-";

struct ModeInfo
{
    const char* first;  // switch entries offered in the mode
    const char* second;
    const char* column; // what the mode lists
};

const ModeInfo& Mode(int mode)
{
    static const ModeInfo modes[] = {
        {kAreaName, kAreaCode, "area_abbr"},
        {kAreaCode, kMmsCode, "areaname"},
        {kAreaName, kMmsCode, "stcode"},
    };
    return modes[mode >= 0 && mode <= 2 ? mode : 0];
}

// The mode a switch entry names, or -1.
int SwitchedMode(const std::string& text)
{
    if (text == kAreaName)
        return CKvAreaComboBox::MODE_AREA_NAME;
    if (text == kAreaCode)
        return CKvAreaComboBox::MODE_AREA_CODE;
    if (text == kMmsCode)
        return CKvAreaComboBox::MODE_MMS_CODE;
    return -1;
}

} // namespace

CKvAreaComboBox::CKvAreaComboBox(QWidget* parent)
    : CKvDbComboBox(parent)
{
}

CKvAreaComboBox::~CKvAreaComboBox() = default;

void CKvAreaComboBox::SetBlkCombo(CKvBlkComboBox* blocks)
{
    m_pBlkCombo = blocks;
    if (m_pBlkCombo)
        m_pBlkCombo->SetMode(m_nMode);
}

const std::string& CKvAreaComboBox::AreaTable()
{
    if (m_strAreaTable.empty())
        m_strAreaTable = kvgui::CurrentTable("_connam2");
    return m_strAreaTable;
}

std::string CKvAreaComboBox::SwitchEntriesSql() const
{
    const ModeInfo& m = Mode(m_nMode);
    return std::string("select '") + m.first + "' from dual union select '" + m.second + "' from dual union ";
}

const char* CKvAreaComboBox::ModeColumn() const
{
    return Mode(m_nMode).column;
}

void CKvAreaComboBox::V_InitializeCombo()
{
    if (AreaTable().empty())
        return;
    std::string sql = SwitchEntriesSql() + "select distinct " + ModeColumn() + " from " + m_strAreaTable;
    if (m_nMode == MODE_MMS_CODE)
        sql += std::string(" where ") + "area_abbr" + " is not null";
    if (m_pBlkCombo)
        m_pBlkCombo->ResetContent();
    FillFromQuery(sql, true);
}

void CKvAreaComboBox::V_SelChanged(bool force)
{
    int start = 0, end = 0;
    GetEditSel(start, end);
    const int index = currentIndex();
    std::string text;
    if (index >= 0)
        text = itemText(index).toStdString();
    else if (force)
        text = GetWindowText();
    else
        return;
    const int len = lineEdit() ? static_cast<int>(lineEdit()->text().size()) : 0;
    const bool partial = start != end && !(start == 0 && end == len);
    if (partial && index > 1 && !force)
        return;
    // The block typed stays while another area is typed and taken (the
    // lists are filled again under it): Run names it when the area lacks
    // it, rather than the box emptying silently.
    const std::string typedBlock = m_pBlkCombo && !m_bSettingArea ? m_pBlkCombo->GetWindowText() : std::string();
    const auto keepBlock = [this, &typedBlock] {
        if (m_pBlkCombo && m_pBlkCombo->GetWindowText().empty() && !typedBlock.empty())
            m_pBlkCombo->SetWindowText(typedBlock);
    };
    // A code, name or abbreviation typed while the list names areas in
    // another way: the list turns to that way and the area is taken.
    if (index < 0 && !partial && !text.empty() && SwitchedMode(text) < 0) {
        const int naming = ModeNaming(text);
        if (naming >= 0 && naming != m_nMode) {
            m_nMode = naming;
            V_InitializeCombo();
            const int found = FindStringExact(-1, text);
            setCurrentIndex(found);
            if (found < 0)
                SetWindowText(text);
            text = GetWindowText();
            keepBlock();
        }
    }
    const int switched = SwitchedMode(text);
    if (switched >= 0) {
        m_nMode = switched;
        V_InitializeCombo();
    } else if (!text.empty() && m_pBlkCombo && !m_pBlkCombo->Lists(text, m_nMode)) {
        // The list of the area shown already is kept, and so is the block
        // typed in it: leaving the area box unchanged emptied it.
        m_pBlkCombo->SetMode(m_nMode);
        m_pBlkCombo->SetArea(text);
        m_pBlkCombo->V_InitializeCombo();
        keepBlock();
    }
    if (m_pBlkCombo) {
        m_pBlkCombo->setEnabled(true);
        // The focus moves on to the block box when the area is taken in the
        // area box (Enter, Tab, a choice from the list), not while it is
        // typed, nor when the focus left the box for another place: a jump
        // in the middle of the typing sent the next keys elsewhere.
        const bool focused = hasFocus() || (lineEdit() && lineEdit()->hasFocus());
        if (force && !m_bTyping && focused && EnableBlkCombo() && m_pBlkCombo->GetWindowText().empty())
            m_pBlkCombo->setFocus();
    }
}

void CKvAreaComboBox::TakeTyped()
{
    m_bTyping = true;
    SelChangedOnce(true);
    m_bTyping = false;
}

int CKvAreaComboBox::ModeNaming(const std::string& text)
{
    return S_ModeNaming(AreaTable(), text);
}

int CKvAreaComboBox::S_ModeNaming(const std::string& areaTable, const std::string& text)
{
    if (!kvora::IsPlainIdentifier(areaTable, true))
        return -1;
    std::string upper = text;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const std::string value = Literal(upper);
    const std::string sql = "select stcode, upper(areaname), upper(area_abbr) from " + areaTable +
                            " where stcode = " + value + " or upper(areaname) = " + value +
                            " or upper(area_abbr) = " + value;
    // Most telling first: a code, then a name, then an abbreviation.
    int mode = -1;
    CKvDbAbsDataMgr mgr(KV_CONNECT_ORACLE);
    try {
        mgr.Connect();
        const int rows = mgr.Select(sql);
        for (int row = 0; row < rows; ++row) {
            if (upper == mgr.GetItem(row, 0))
                mode = MODE_AREA_CODE;
            else if (upper == mgr.GetItem(row, 1) && mode != MODE_AREA_CODE)
                mode = MODE_AREA_NAME;
            else if (mode < 0)
                mode = MODE_MMS_CODE;
        }
        mgr.FreeData();
        mgr.Disconnect();
    } catch (const CKvException& e) {
        kvgui::LogFailure(e.GetErrorMessage(true, true));
    }
    return mode;
}

std::string CKvAreaComboBox::GetAreacode(bool quoted) const
{
    const std::string text = GetWindowText();
    if (text.empty())
        return std::string();
    auto quote = [quoted](const std::string& code) { return quoted && !code.empty() ? Literal(code) : code; };
    if (m_nMode == MODE_AREA_CODE)
        return quote(text);
    if (m_nMode == MODE_AREA_NAME)
        return quote(CKvDbUtil::S_GetArea(text, false));
    const std::string block = m_pBlkCombo ? m_pBlkCombo->GetBlk(true) : std::string();
    if (!block.empty() && block != "ALL")
        return quote(CKvDbUtil::S_GetAreacodeFromMMSandBlk(text, m_pBlkCombo->GetBlk(false)));
    std::string joined;
    for (const std::string& code : CKvDbUtil::S_GetAreacodesFromMMS(text)) {
        if (code.empty())
            continue;
        joined += (joined.empty() ? "" : ",") + quote(code);
    }
    return quoted && !joined.empty() ? "(" + joined + ")" : joined;
}

void CKvAreaComboBox::SetArea(const std::string& areaCode)
{
    std::string text = areaCode;
    if (m_nMode == MODE_MMS_CODE)
        text = CKvDbUtil::S_GetAreaName(areaCode, true);
    else if (m_nMode == MODE_AREA_NAME)
        text = CKvDbUtil::S_GetAreaName(areaCode, false);
    if (text.empty()) {
        CKvLog::Output("Selected area could not be found from the database table", KVLOG_SYSTEM);
        return;
    }
    const int found = FindString(0, text);
    // another area set: the block of the one before goes with it
    const bool another = QString::fromStdString(GetWindowText()).compare(found >= 0 ? itemText(found) : QString(),
                                                                         Qt::CaseInsensitive) != 0;
    setCurrentIndex(found);
    // no entry found: the selection and the edit text are cleared
    if (found < 0 && lineEdit())
        lineEdit()->clear();
    if (another && m_pBlkCombo)
        m_pBlkCombo->SetWindowText(std::string());
    m_bSettingArea = true;
    V_SelChanged(true);
    m_bSettingArea = false;
}

bool CKvAreaComboBox::EnableBlkCombo()
{
    // Departs from emptying the block text while the area text names no
    // area (as while another area is typed): the block typed is kept, to
    // be taken with the area or named as one the area lacks.
    if (FindStringExact(-1, GetWindowText()) < 0)
        return false;
    int start = 0, end = 0;
    GetEditSel(start, end);
    const int len = lineEdit() ? static_cast<int>(lineEdit()->text().size()) : 0;
    return start == end || (start == 0 && end == len);
}

CKvBlkComboBox::CKvBlkComboBox(QWidget* parent)
    : CKvDbComboBox(parent)
{
}

CKvBlkComboBox::~CKvBlkComboBox() = default;

std::string CKvBlkComboBox::GetBlk(bool strip) const
{
    std::string text = GetWindowText();
    if (strip) {
        const size_t dash = text.find('-');
        if (dash != std::string::npos && dash != 0)
            text.erase(dash);
    }
    return text;
}

void CKvBlkComboBox::V_SelChanged(bool)
{
}

bool CKvBlkComboBox::NameTables()
{
    if (m_strAreaTable.empty() || m_strBlkTable.empty()) {
        m_strAreaTable = kvgui::CurrentTable("_connam2");
        m_strBlkTable = kvgui::CurrentTable("_lbi");
    }
    return !m_strAreaTable.empty() && !m_strBlkTable.empty();
}

std::string CKvBlkComboBox::LabelSql(const std::string& alias)
{
    return alias + "lbnum||" + alias + "lbext||decode(substr(" + alias +
           "areacode,1,3),'426','-S','427','-L','420','-BAY','421','-BAY','422','-BAY','423','-BAY',"
           "'424','-BAY','425','-BAY','428','-BAY','429','-BAY',null)";
}

std::string CKvBlkComboBox::AreaCondition(const std::string& alias) const
{
    const std::string area = Literal(m_strArea);
    switch (m_nMode) {
    case CKvAreaComboBox::MODE_AREA_CODE:
        return alias + "areacode = " + area;
    case CKvAreaComboBox::MODE_AREA_NAME:
        return alias + "areacode = (select stcode from " + m_strAreaTable + " where areaname = " + area + ")";
    default:
        return alias + "areacode in (select stcode from " + m_strAreaTable + " where area_abbr = " + area + ")";
    }
}

std::string CKvBlkComboBox::WithAllRow(const std::string& select) const
{
    // the second column orders; the label orders blocks of one number
    const std::string order = " order by 2, 1";
    if (!m_bIncludeAll)
        return select + order;
    return "select 'ALL', -1 from dual union " + select + order;
}

void CKvBlkComboBox::V_InitializeCombo()
{
    if (!NameTables())
        return;
    FillFromQuery(WithAllRow("select " + LabelSql("") + ", lbnum from " + m_strBlkTable + " where " +
                             AreaCondition("")),
                  true);
}
