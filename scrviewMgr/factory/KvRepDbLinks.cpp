// Master and detail linking: the table of the 102 (master, detail) pairs and
// the three lookups of the report windows.
#include "KvRepDbFactory.h"

#include "KvRepDbKinds_p.h"

#include "KvLog.h"
#include "KvTableOwner.h"

#include <cctype>
#include <cstdint>
#include <cstring>
#include <memory>
#include <sstream>

namespace {

enum FieldKind { TEXT = 0, INT = 8 };

struct Field
{
    const char* title; // of the master kind's column
    FieldKind kind;
};

struct LinkRow
{
    const char* masters; // blank-separated keys
    const char* details;
    const char* keyColumn;
    std::vector<Field> fields;
    const char* head; // "${OWNER}" for the owner of the data tables; null: "N/A"
    const char* tail;
};

const Field kFieldName{"Field Name", TEXT};
const Field kPlayName{"Play Name", TEXT};
const Field kLeaseNumber{"Lease Number", TEXT};
const Field kWellId{"Well ID", TEXT};
const Field kActiveWell{"Active Well", TEXT};
const Field kRefNumber{"Ref Number", INT};

const char* const kWellDetails = "wdir wdirimage wfileimage wcmp wprd wtest wpct wlog wlogimage wtop wvel wbhp";
const char* const kUnitHead = "select refnum from ${OWNER}.gulf_mexico_unit_lease where lease_number in (";
const char* const kProspectHead =
    "select refnum from ${OWNER}.gulf_mexico_prospect_blocks blk where lease_number in (";
const char* const kFieldBlocksHead =
    "select lease_number from ${OWNER}.gulf_mexico_field_blocks where field_name in(";

const std::vector<LinkRow>& LinkRows()
{
    static const std::vector<LinkRow> rows = {
        // compared with the master values directly
        {"field", "fsand fprd fres fpool well", "FIELD_NAME", {kFieldName}, nullptr, nullptr},
        {"field", "wcmp2", "WCMP.BOTT_FIELD_CODE", {kFieldName}, nullptr, nullptr},
        {"fsand", "fplay", "PLAY_NAME", {kPlayName}, nullptr, nullptr},
        {"fsand", "fpool", "POOL_NAME", {{"Pool name", TEXT}}, nullptr, nullptr},
        {"fsand", "fres", "SAND_NAME", {{"Sand Name", TEXT}}, nullptr, nullptr},
        {"fres", "fsand", "SAND_NAME", {{"Sand Name", TEXT}}, nullptr, nullptr},
        {"fres", "fpool", "(PLAY_NAME,FIELD_NAME)", {kPlayName, kFieldName}, nullptr, nullptr},
        {"fres", "wcmp2", "(MER_RES_NAME,BOTT_FIELD_CODE)", {{"Res Name", TEXT}, kFieldName}, nullptr, nullptr},
        {"fplay", "fsand fpool fres", "PLAY_NAME", {kPlayName}, nullptr, nullptr},
        {"fpool", "fplay", "PLAY_NAME", {kPlayName}, nullptr, nullptr},
        {"fpool", "fsand", "POOL_NAME", {{"Pool Name", TEXT}}, nullptr, nullptr},
        {"fpool", "fres", "(PLAY_NAME,FIELD_NAME)", {kPlayName, kFieldName}, nullptr, nullptr},
        {"lease", "lessee", "OCSNUM", {kLeaseNumber}, nullptr, nullptr},
        {"lease", "lopt ldes bid", "LENUM", {kLeaseNumber}, nullptr, nullptr},
        {"lease", "lprd", "p.LENUM", {kLeaseNumber}, nullptr, nullptr},
        {"lease", "cprd", "lpro.LENUM", {kLeaseNumber}, nullptr, nullptr},
        {"lease", "lrem", "LESNUM", {kLeaseNumber}, nullptr, nullptr},
        {"lease", "lstat", "LEASENUMBER", {kLeaseNumber}, nullptr, nullptr},
        {"lease", "well laimg", "LEASE_NUMBER", {kLeaseNumber}, nullptr, nullptr},
        {"lease", "lcmt", "cmt.ID", {kLeaseNumber}, nullptr, nullptr},
        {"well scout", kWellDetails, "WELL_ID", {kWellId}, nullptr, nullptr},
        {"well scout", "weh_cmt", "WELL_ID", {kWellId, {"Dataset", TEXT}}, nullptr, nullptr},
        {"well scout", "lease lessee", "LENUM", {kLeaseNumber}, nullptr, nullptr},
        {"scout", "weh_hdr weh_abhloc weh_pbl weh_psl weh_drlg weh_casing weh_caseinfo weh_completion weh_compinfo",
         "WELL_ID", {kWellId}, nullptr, nullptr},
        {"plan", "pblocks psubs psites", "(PLAN_CONTROL_CODE, PLAN_CONTROL_NUMBER)",
         {{"Plan Control Code", TEXT}, {"Plan Control Number", TEXT}}, nullptr, nullptr},
        {"plt_str", "plt_loc plt_rem", "(COM_ID_NUM, STRUC_NUM)",
         {{"Complex ID Number", INT}, {"Structure Number", INT}}, nullptr, nullptr},
        {"pipe", "pipe_val pipe_rem", "REFNUM", {{"Segment Number", INT}}, nullptr, nullptr},
        {"shot2d", "shot2dSub", "REFNUM", {{"Refnum", INT}}, nullptr, nullptr},
        {"shot3d", "shot3dSub", "REFNUM", {{"Refnum", INT}}, nullptr, nullptr},
        // The lease kind's header table is aliased h: the table's own name
        // is no column there (ORA-00904).
        {"openblock", "lease", "(h.areacode, h.lbnum, nvl(h.lbext,' '))",
         {{"Area Code", TEXT}, {"Block", INT}, {"Block Ext.", TEXT}}, nullptr, nullptr},
        {"prospects", "prospectblks", "pblk.REFNUM", {kRefNumber}, nullptr, nullptr},
        {"prospects", "prospectpts", "pts.REFNUM", {kRefNumber}, nullptr, nullptr},
        {"prospects", "prospectcomm", "pcomm.REFNUM", {kRefNumber}, nullptr, nullptr},
        {"unit", "unit_cmt unit_lease", "REFNUM", {kRefNumber}, nullptr, nullptr},
        {"unit", "unit_file", "f.REFNUM", {kRefNumber}, nullptr, nullptr},
        {"TTOPS_well_rpt", "TTOPS_wtops", "APINUM", {kActiveWell}, nullptr, nullptr},
        {"TTOPS_tops_rpt", "TTOPS_w_corr TTOPS_w_corr_diff", "APINUM", {kActiveWell}, nullptr, nullptr},
        {"TTOPS_td_rpt", "TTOPS_tdchart", "APINUM", {kActiveWell}, nullptr, nullptr},
        // through a sub-select
        {"field", "fplay", "PLAY_NAME", {kFieldName},
         "select play_name from ${OWNER}.gulf_mexico_pool_hdr where field_name in (", ")"},
        {"field", "lease", "LENUM", {kFieldName}, kFieldBlocksHead, ")"},
        {"field", "lessee", "OCSNUM", {kFieldName}, kFieldBlocksHead, ")"},
        {"field", "lprd", "p.LENUM", {kFieldName}, kFieldBlocksHead, ")"},
        {"fsand", "well", "WELL_ID", {{"Sand Name", TEXT}, {"Field name", TEXT}},
         "select WELL_ID from ${OWNER}.gulf_mexico_well_dizi where (MER_RES_NAME,BOTT_FIELD_CODE) in \n("
         "select RES_NAME,FIELD_NAME from ${OWNER}.gulf_mexico_res_hdr where (SAND_NAME,FIELD_NAME) in \n( ",
         "))"},
        {"fsand", "wcmp2", "(MER_RES_NAME,BOTT_FIELD_CODE)", {{"Sand Name", TEXT}, {"Field name", TEXT}},
         "select RES_NAME,FIELD_NAME from ${OWNER}.gulf_mexico_res_hdr where (SAND_NAME,FIELD_NAME) in (", ")"},
        {"fres", "well", "WELL_ID", {{"Res Name", TEXT}, kFieldName},
         "select WELL_ID from ${OWNER}.gulf_mexico_well_dizi where (MER_RES_NAME,BOTT_FIELD_CODE) in (", ")"},
        {"lease well scout", "unit", "REFNUM", {kLeaseNumber}, kUnitHead, ")"},
        {"lease well scout", "prospects", "prsp.REFNUM", {kLeaseNumber}, kProspectHead, ")"},
        {"openblock", "lrem", "LESNUM", {{"Area Code", TEXT}, {"Block", INT}, {"Block Ext.", TEXT}},
         "select lenum from ${OWNER}.gulf_mexico_leh a where (a.areacode, lbnum, nvl(lbext,' ') ) in (", ")"},
    };
    return rows;
}

std::vector<std::string> Words(const char* text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

std::string WithOwner(std::string text, const std::string& owner)
{
    const std::string mark = "${OWNER}";
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + owner.size()))
        text.replace(at, mark.size(), owner);
    return text;
}

std::string Trimmed(const std::string& text)
{
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

bool SameTitle(const std::string& a, const std::string& b)
{
    const std::string x = Trimmed(a), y = Trimmed(b);
    if (x.size() != y.size())
        return false;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(x[i])) != std::tolower(static_cast<unsigned char>(y[i])))
            return false;
    return true;
}

// The column formats of the master kinds the library holds, made once.
class MasterFormats
{
public:
    const KvDataFmt* Of(const std::string& key)
    {
        auto it = m_formats.find(key);
        if (it != m_formats.end())
            return it->second.get();
        std::unique_ptr<KvDataFmt> format;
        if (std::unique_ptr<CKvRepDb> report{kvrep::CreateKind(key)})
            format = std::make_unique<KvDataFmt>(*report->GetDataFormat());
        return (m_formats[key] = std::move(format)).get();
    }

private:
    std::map<std::string, std::unique_ptr<KvDataFmt>> m_formats;
};

std::string FieldText(const void* record, int pos, int type)
{
    const char* at = static_cast<const char*>(record) + pos;
    if (type == INT) {
        std::int32_t value = 0;
        std::memcpy(&value, at, sizeof value);
        return std::to_string(value);
    }
    std::string text(at);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    return text;
}

} // namespace

void CKvRepDbFactory::InitializeColumn()
{
    const std::string owner = CKvTableOwner().GetTableOwner();
    MasterFormats formats;
    for (const LinkRow& row : LinkRows()) {
        for (const std::string& master : Words(row.masters)) {
            // Fields are named by their column titles in the master kind's
            // format; a master kind not in the library leaves them at -1.
            const KvDataFmt* format = formats.Of(master);
            CKvRepDbColumnInfo info;
            info.strKeyColumn = row.keyColumn;
            if (row.head) {
                info.strQueryHead = WithOwner(row.head, owner);
                info.strQueryTail = row.tail;
            }
            int* const pos[3] = {&info.nPos1, &info.nPos2, &info.nPos3};
            int* const type[3] = {&info.nType1, &info.nType2, &info.nType3};
            for (std::size_t f = 0; f < row.fields.size() && f < 3; ++f) {
                *type[f] = row.fields[f].kind;
                for (int c = 0; format && c < format->numCols; ++c)
                    if (SameTitle(format->colTitle[c], row.fields[f].title)) {
                        *pos[f] = format->colOffset[c];
                        break;
                    }
                if (format && *pos[f] < 0)
                    CKvLog::Output("Report linking: kind \"" + master + "\" has no column \"" +
                                       row.fields[f].title + "\"",
                                   KVLOG_SYSTEM);
            }
            for (const std::string& detail : Words(row.details))
                m_mapColumns[{master, detail}] = info;
        }
    }
}

std::vector<std::pair<std::string, std::string>> CKvRepDbFactory::LinkedPairs()
{
    Initialize();
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& entry : m_mapColumns)
        pairs.push_back(entry.first);
    return pairs;
}

std::string CKvRepDbFactory::GetKeyColumn(std::string master, std::string detail)
{
    Initialize();
    auto it = m_mapColumns.find({master, detail});
    return it == m_mapColumns.end() ? "N/A" : it->second.strKeyColumn;
}

std::string CKvRepDbFactory::GetKeyValue(std::string master, std::string detail, void* record, std::string separator)
{
    Initialize();
    auto it = m_mapColumns.find({master, detail});
    if (it == m_mapColumns.end())
        return "N/A";
    const CKvRepDbColumnInfo& info = it->second;
    if (info.nPos1 < 0 || !record) {
        CKvLog::Output("Report linking: no key value of \"" + master + "\" for \"" + detail +
                           "\": the master kind is not in this library",
                       KVLOG_SYSTEM);
        return "N/A";
    }
    std::string value = FieldText(record, info.nPos1, info.nType1);
    if (info.nPos2 != -1)
        value += separator + FieldText(record, info.nPos2, info.nType2);
    if (info.nPos3 != -1) {
        std::string third = FieldText(record, info.nPos3, info.nType3);
        if (third.empty())
            third = " ";
        if (info.nPos2 == -1)
            value += separator;
        value += separator + third;
    }
    return value;
}

bool CKvRepDbFactory::GetQueryPath(std::string master, std::string detail, std::string& head, std::string& tail)
{
    Initialize();
    auto it = m_mapColumns.find({master, detail});
    if (it == m_mapColumns.end())
        return false;
    if (it->second.strQueryHead == "N/A") {
        head = "N/A";
        tail = "N/A";
        return false;
    }
    head = it->second.strQueryHead;
    tail = it->second.strQueryTail;
    return true;
}

std::string CKvRepDbFactory::ReplaceSingleQuote(std::string text)
{
    for (std::size_t at = text.find('\''); at != std::string::npos; at = text.find('\'', at + 2))
        text.insert(at, 1, '\'');
    return text;
}
