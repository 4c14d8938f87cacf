// The area, MMS-code and block combos of the quick-report bar, the rows
// behind them, and the selection they write into the shared record.
#include "RapidBar.h"
#include "RapidBar_p.h"

#include "KvDbAbsDataMgr.h"
#include "KvException.h"
#include "KvLog.h"
#include "kvcontrols.h"
#include "ora_ident.h"

#include <QComboBox>
#include <QPointer>

#include <cstring>
#include <string>
#include <vector>

using rapidbar::CutField;
using rapidbar::Locked;
using rapidbar::Message;
using rapidbar::State;

namespace {

struct ConnamRow
{
    std::string areaAbbr, areaName, stCode;
};

struct BlockRow
{
    std::string areaName, stCode, blockText, lbNum, lbExt;
};

// The quick bar's combos; they go with the bar when its window closes.
QPointer<QComboBox> g_areaCombo;
QPointer<QComboBox> g_mmsCombo;
QPointer<QComboBox> g_blockCombo;
QWidget* g_goWnd = nullptr;
std::vector<ConnamRow> g_areas;
std::vector<BlockRow> g_blocks;
std::vector<int> g_blockIndex;

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

std::string Text(QComboBox* combo, int index)
{
    return combo ? combo->itemText(index).toStdString() : std::string();
}

void EnableGo(bool enable)
{
    if (g_goWnd)
        g_goWnd->setEnabled(enable);
}

void SetAreaName(const std::string& name)
{
    Locked lock;
    CutField(State().areaName, name.c_str());
}

void SetAreaCode(const std::string& code)
{
    Locked lock;
    CutField(State().areaCode, code.c_str());
}

// "17707A" names the area of "17707".
std::string AreaCodeAlias(const std::string& code)
{
    return QString::fromStdString(code).compare("17707A", Qt::CaseInsensitive) == 0 ? "17707" : code;
}

const char* Suffix(const std::string& stCode)
{
    if (stCode.find("426") != std::string::npos)
        return "-S";
    if (stCode.find("427") != std::string::npos)
        return "-L";
    if (stCode.find("42") != std::string::npos)
        return "-BAY";
    return "";
}

// A block text without its "-L", "-S" or "-BAY" suffix.
std::string CutSuffix(const std::string& text)
{
    for (const char* suffix : {"-L", "-S", "-BAY"}) {
        const size_t at = text.find(suffix);
        if (at != std::string::npos)
            return text.substr(0, at);
    }
    return text;
}

// "OWNER.TABLE", or "" when the shared owner is no plain name.
std::string Table(const char* table)
{
    const std::string owner = State().owner;
    if (!kvora::IsPlainIdentifier(owner))
        return "";
    return owner + "." + table;
}

// Runs one query on a connection of its own; the rows as texts.
bool Query(const std::string& sql, const char* connectFailure, std::vector<std::vector<std::string>>& rows)
{
    try {
        CKvDbAbsDataMgr mgr(KV_CONNECT_ORACLE);
        if (!mgr.Connect() || !mgr.IsConnected()) {
            Message(connectFailure);
            return false;
        }
        mgr.Select(sql);
        rows.clear();
        for (int r = 0; r < mgr.NumberOfRows(); ++r) {
            std::vector<std::string> row;
            for (int c = 0; c < mgr.NumberOfCols(); ++c)
                row.emplace_back(mgr.GetItem(r, c));
            rows.push_back(std::move(row));
        }
        mgr.FreeData();
        mgr.Disconnect();
        return true;
    } catch (const CKvException& e) {
        Message(e.GetErrorMessage(true, true));
        return false;
    }
}

// Appends the block rows of a query and fills both combos from them.
void AddBlockRows(const std::vector<std::vector<std::string>>& rows)
{
    for (const auto& r : rows) {
        if (r.size() < 6)
            continue;
        BlockRow b;
        b.blockText = r[0] + Suffix(r[4]);
        b.lbNum = r[2];
        b.lbExt = r[3];
        b.stCode = r[4];
        b.areaName = r[5];
        if (g_blockCombo)
            g_blockCombo->addItem(Q(b.blockText));
        if (g_areaCombo && kvui::FindStringExact(g_areaCombo, -1, Q(b.areaName)) < 0)
            g_areaCombo->addItem(Q(b.areaName));
        g_blockIndex.push_back(static_cast<int>(g_blocks.size()));
        g_blocks.push_back(std::move(b));
    }
}

std::string BlockQuery(const std::string& lbi, const std::string& connam, const std::string& condition)
{
    return "select distinct \t\t\t(LBNUM || LBEXT) blk, to_number(lbnum) blk2, LBNUM, nvl(lbext,' ') LBEXT, "
           "stcode, areaname \t\t\tfrom " + lbi + " i, " + connam + " c \t\t\twhere \t\t\t(i.areacode = c.stcode) AND " +
           condition + " order by blk2";
}

// The codes of "('a', 'b')", each quoted again: "" when the text is no
// such list.
std::string QuotedCodeList(const std::string& list)
{
    std::string text = list;
    const size_t open = text.find_first_not_of(" \t");
    const size_t close = text.find_last_not_of(" \t");
    if (open == std::string::npos || text[open] != '(' || text[close] != ')')
        return "";
    text = text.substr(open + 1, close - open - 1);
    std::vector<std::string> codes;
    size_t pos = 0;
    while (pos <= text.size()) {
        // one item: blanks, a quoted code ('' inside for a quote), blanks
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
            ++pos;
        std::string code;
        if (pos < text.size() && text[pos] == '\'') {
            ++pos;
            for (;;) {
                if (pos >= text.size())
                    return "";
                if (text[pos] == '\'') {
                    if (pos + 1 < text.size() && text[pos + 1] == '\'') {
                        code += '\'';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                code += text[pos++];
            }
        } else {
            while (pos < text.size() && text[pos] != ',' && text[pos] != ' ' && text[pos] != '\t')
                code += text[pos++];
            if (code.empty())
                return "";
        }
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
            ++pos;
        codes.push_back(code);
        if (pos >= text.size())
            break;
        if (text[pos] != ',')
            return "";
        ++pos;
    }
    if (codes.size() == 1)
        codes[0] = AreaCodeAlias(codes[0]);
    std::string out = "(";
    for (size_t i = 0; i < codes.size(); ++i)
        out += (i ? "," : "") + kvora::QuoteLiteral(codes[i]);
    return out + ")";
}

int FillBlockCombo(const std::string& areaName)
{
    if (g_blocks.empty())
        return 0;
    std::string current;
    if (g_blockCombo && g_blockCombo->currentIndex() >= 0)
        current = g_blockCombo->currentText().toStdString();
    if (g_blockCombo)
        g_blockCombo->clear();
    g_blockIndex.clear();
    SetStcodeByArea(areaName.c_str());
    const size_t all = areaName.find("All");
    const bool listAll = all != std::string::npos && all > 0;
    if (listAll)
        EnableGo(false);
    for (size_t i = 0; i < g_blocks.size(); ++i) {
        if (!listAll && g_blocks[i].areaName != areaName)
            continue;
        if (g_blockCombo)
            g_blockCombo->addItem(Q(g_blocks[i].blockText));
        g_blockIndex.push_back(static_cast<int>(i));
    }
    if (g_blockIndex.empty())
        return 0;
    SetAreaName(areaName);
    if (!current.empty() && g_blockCombo) {
        const int at = kvui::FindStringExact(g_blockCombo, -1, Q(current));
        if (at >= 0)
            g_blockCombo->setCurrentIndex(at);
    }
    return 1;
}

} // namespace

namespace rapidbar {

void ClearLists()
{
    g_areas.clear();
    g_blocks.clear();
    g_blockIndex.clear();
}

} // namespace rapidbar

extern "C" {

int GetConnamData(HWND areaNameCombo, HWND mmsCodeCombo)
{
    g_areaCombo = qobject_cast<QComboBox*>(static_cast<QWidget*>(areaNameCombo));
    g_mmsCombo = qobject_cast<QComboBox*>(static_cast<QWidget*>(mmsCodeCombo));
    const std::string connam = Table("GULF_MEXICO_CONNAM2");
    if (connam.empty()) {
        Message("GetConnamData - connect to database failed ");
        return 0;
    }
    std::vector<std::vector<std::string>> rows;
    if (!Query("select nvl(AREA_ABBR, 'zzzzzz') AREA_ABBR, AREANAME, STCODE from " + connam + " ",
               "GetConnamData - connect to database failed ", rows))
        return 0;
    if (rows.empty()) {
        Message("RapidBar.DLL-GetConnamData retrieved no record");
        return 0;
    }
    if (g_mmsCombo)
        g_mmsCombo->clear();
    g_areas.clear();
    for (const auto& r : rows) {
        if (r.size() < 3)
            continue;
        // an empty cell gives an empty field, not the previous row's
        ConnamRow row{r[0], r[1], r[2]};
        if (g_mmsCombo && QString::fromStdString(row.areaAbbr).compare("zzzzzz", Qt::CaseInsensitive) != 0 &&
            kvui::FindString(g_mmsCombo, -1, Q(row.areaAbbr)) < 0)
            g_mmsCombo->addItem(Q(row.areaAbbr));
        g_areas.push_back(std::move(row));
    }
    return 1;
}

int UpdateAreanameField(const char* mmsCode)
{
    const std::string code = mmsCode ? mmsCode : "";
    if (!g_areaCombo)
        return -1;
    g_areaCombo->clear();
    for (const ConnamRow& a : g_areas)
        if (a.areaAbbr == code)
            g_areaCombo->addItem(Q(a.areaName));
    if (g_areaCombo->count() == 0)
        return -1;
    if (g_areaCombo->count() > 1 && !g_areaCombo->itemText(0).startsWith(" All"))
        g_areaCombo->insertItem(0, g_areaCombo->itemText(0) + " - All");
    g_areaCombo->setCurrentIndex(0);
    return static_cast<int>(g_areas.size());
}

int UpdateMMSField(const char* areaName)
{
    const std::string name = areaName ? areaName : "";
    SetAreaName(name);
    int result = -1;
    for (size_t i = 0; i < g_areas.size(); ++i) {
        if (g_areas[i].areaName != name)
            continue;
        const int at = g_mmsCombo ? kvui::FindString(g_mmsCombo, -1, Q(g_areas[i].areaAbbr)) : -1;
        if (g_mmsCombo)
            g_mmsCombo->setCurrentIndex(at);
        if (at >= 0) {
            Locked lock;
            CutField(State().mmsCode, g_areas[i].areaAbbr.c_str());
            result = static_cast<int>(i);
        }
        break;
    }
    FillBlockCombo(name);
    return result;
}

void SetStcodeByArea(const char* areaName)
{
    const std::string name = areaName ? areaName : "";
    for (const ConnamRow& a : g_areas)
        if (a.areaName == name) {
            SetAreaCode(a.stCode);
            return;
        }
}

int PopulateBlock(HWND blockCombo, const char* areaName)
{
    g_blockCombo = qobject_cast<QComboBox*>(static_cast<QWidget*>(blockCombo));
    return FillBlockCombo(areaName ? areaName : "");
}

int UpdateMMSFieldByStcode(const char* stateCodeList)
{
    g_blocks.clear();
    g_blockIndex.clear();
    const std::string codes = QuotedCodeList(stateCodeList ? stateCodeList : "");
    const std::string lbi = Table("GULF_MEXICO_LBI"), connam = Table("GULF_MEXICO_CONNAM2");
    if (codes.empty() || lbi.empty()) {
        Message("ListAllBlock - connect to database failed ");
        return 0;
    }
    std::vector<std::vector<std::string>> rows;
    if (!Query(BlockQuery(lbi, connam, "(c.stcode in " + codes + ")"), "ListAllBlock - connect to database failed ",
               rows))
        return 0;
    AddBlockRows(rows);
    if (g_areaCombo) {
        const std::string first = Text(g_areaCombo, 0);
        if (!first.empty())
            UpdateMMSField(first.c_str());
        if (g_areaCombo->count() > 1)
            g_areaCombo->insertItem(0, Q(first.substr(0, first.find('(')) + " - All"));
        g_areaCombo->setCurrentIndex(0);
    }
    return 1;
}

int ListAllBlockByMMScode(const char* mmsCode)
{
    const std::string code = mmsCode ? mmsCode : "";
    {
        Locked lock;
        CutField(State().mmsCode, code.c_str());
    }
    const std::string lbi = Table("GULF_MEXICO_LBI"), connam = Table("GULF_MEXICO_CONNAM2");
    if (lbi.empty()) {
        Message("ListAllBlockByMMScode - connect to database failed ");
        return 0;
    }
    std::vector<std::vector<std::string>> rows;
    if (!Query(BlockQuery(lbi, connam, "(c.AREA_ABBR = " + kvora::QuoteLiteral(code) + ")"),
               "ListAllBlockByMMScode - connect to database failed ", rows))
        return 0;
    g_blocks.clear();
    g_blockIndex.clear();
    if (g_blockCombo)
        g_blockCombo->clear();
    AddBlockRows(rows);
    if (g_areaCombo) {
        if (g_areaCombo->count() > 1 && !g_areaCombo->itemText(0).contains("All")) {
            g_areaCombo->insertItem(0, g_areaCombo->itemText(0) + " - All");
            EnableGo(false);
        }
        g_areaCombo->setCurrentIndex(0);
    }
    return 1;
}

int UpdateAreanameFieldByBlockIdx(int comboIndex)
{
    if (g_blocks.empty() || comboIndex < 0 || comboIndex >= static_cast<int>(g_blockIndex.size()))
        return 0;
    const BlockRow& b = g_blocks[g_blockIndex[comboIndex]];
    SetAreaName(b.areaName);
    SetAreaCode(b.stCode);
    SetBlock(b.blockText.c_str());
    if (g_areas.empty() || !g_areaCombo)
        return 0;
    const int at = kvui::FindStringExact(g_areaCombo, -1, Q(b.areaName));
    if (at >= 0)
        g_areaCombo->setCurrentIndex(at);
    return g_areaCombo->count();
}

int UpdateAreanameFieldByBlock(const char* blockText)
{
    const std::string text = blockText ? blockText : "";
    if (g_blocks.empty() || g_areas.empty())
        return 0;
    const BlockRow* block = nullptr;
    for (const BlockRow& b : g_blocks)
        if (b.blockText == text) {
            block = &b;
            break;
        }
    if (!block)
        return 0;
    const std::string stCode = block->stCode;
    SetAreaCode(stCode);
    SetBlock(text.c_str());
    for (size_t i = 0; i < g_areas.size(); ++i) {
        if (g_areas[i].stCode != stCode)
            continue;
        const std::string name = g_areas[i].areaName;
        SetAreaName(name);
        if (g_areaCombo) {
            const int at = kvui::FindStringExact(g_areaCombo, -1, Q(name));
            if (at >= 0 && at != g_areaCombo->currentIndex()) {
                g_areaCombo->setCurrentIndex(at);
                FillBlockCombo(name);
                if (g_blockCombo) {
                    const int b = kvui::FindStringExact(g_blockCombo, -1, Q(text));
                    if (b >= 0)
                        g_blockCombo->setCurrentIndex(b);
                }
            }
        }
        return static_cast<int>(i);
    }
    return static_cast<int>(g_areas.size());
}

int SetAreaSelect(const char* areaCode)
{
    const std::string given = areaCode ? areaCode : "";
    std::string log = "SetAreaSelect " + given;
    const std::string code = AreaCodeAlias(given);
    int result = 0;
    for (const ConnamRow& a : g_areas) {
        if (a.stCode != code)
            continue;
        SetAreaCode(a.stCode);
        SetAreaName(a.areaName);
        const int at = g_areaCombo ? kvui::FindStringExact(g_areaCombo, -1, Q(a.areaName)) : -1;
        if (at >= 0) {
            g_areaCombo->setCurrentIndex(at);
            FillBlockCombo(a.areaName);
            log += " success";
            result = 1;
        }
        break;
    }
    if (!result) {
        log += "  unable to match with data retrieve from CONNAM2";
        Message(log);
    }
    CKvLog::Output(log, 101, false);
    EnableGo(result == 1);
    return result;
}

int SetBlockSelect(const char* block)
{
    const std::string text = block ? block : "";
    std::string log = "SetBlockSelect-" + text;
    const int at = g_blockCombo ? kvui::FindString(g_blockCombo, -1, Q(text)) : -1;
    int result = 0;
    if (at >= 0) {
        g_blockCombo->setCurrentIndex(at);
        SetBlock(text.c_str());
        log += "  success";
        result = 1;
    } else {
        log += "  unable to match this block from CONNAM2 record";
        Message(log);
    }
    CKvLog::Output(log, 101, false);
    EnableGo(result == 1);
    return result;
}

void SetBlock(const char* blockText)
{
    const std::string block = CutSuffix(blockText ? blockText : "");
    Locked lock;
    CutField(State().block, block.c_str());
}

int GetBlkAndExt(const char* block, char* blockNumber, char* extension)
{
    const std::string wanted = block ? block : "";
    for (const BlockRow& b : g_blocks) {
        if (CutSuffix(b.blockText) != wanted)
            continue;
        if (b.lbExt == " ")
            return 0;
        if (blockNumber)
            std::strcpy(blockNumber, b.lbNum.c_str());
        if (extension)
            std::strcpy(extension, b.lbExt.c_str());
        return 1;
    }
    return 0;
}

void EmptyBuffer(void)
{
    g_blocks.clear();
    g_blockIndex.clear();
}

void SetGoWnd(HWND goWindow)
{
    g_goWnd = qobject_cast<QWidget*>(static_cast<QWidget*>(goWindow));
}

} // extern "C"
