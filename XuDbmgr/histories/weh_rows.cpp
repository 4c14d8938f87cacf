// The drilling-history rows of a well built from its card images, column by
// column, and their writes, look-ups and deletes in a dataset's history
// tables (_weh_hdr and the five tables under it); the deletion-list lines.
#include "wellhist_p.h"

#include "ora_ident.h"
#include "record_values_p.h"

#include <algorithm>

namespace xudbmgr::hist {

namespace {

using detail::NumVar;
using detail::Sql;
using detail::SqlFailed;
using detail::TextVar;
using kvora::esql::HostVar;
using kvora::esql::HostVars;

constexpr std::size_t kMaxJoined = 1024;
constexpr int kDepthScale = 50000; // larger depths were written with an extra digit

std::string Col(std::string_view line, int c)
{
    return Trimmed(Cols(line, c, c));
}

// The columns of a well's lines read as numbers and dates; what does not
// read as such is stored as none, as the layout says, and noted to be said.
class Values
{
public:
    Values(std::vector<std::string>& unstored, const CardLists& cards, const CardLists* asRead)
        : m_unstored(unstored), m_cards(cards), m_asRead(asRead)
    {
    }

    // Text that does not read as a number is 0.
    int NumberOrZero(std::string_view piece, const char* name)
    {
        if (Blank(piece))
            return 0;
        bool ok = true;
        const int value = Number(Trimmed(piece), &ok);
        if (!ok)
            Note(name, detail::NoNumber(AsRead(piece)));
        return value;
    }
    // A depth of the history header: above 50000 it lost a digit to the
    // column, 0 or less is no value, text that does not read is 0.
    std::optional<int> Depth(std::string_view piece, const char* name)
    {
        bool ok = true;
        int value = Number(Trimmed(piece), &ok);
        if (!ok) {
            Note(name, detail::NoNumber(AsRead(piece)));
            return 0;
        }
        if (value > kDepthScale)
            value /= 10;
        if (value <= 0)
            return std::nullopt;
        return value;
    }
    std::optional<int> Positive(std::string_view piece, const char* name)
    {
        bool ok = true;
        const int value = Number(Trimmed(piece), &ok);
        if (!ok && !Blank(piece))
            Note(name, detail::NoNumber(AsRead(piece)));
        if (!ok || value <= 0)
            return std::nullopt;
        return value;
    }
    // A date that does not read or is no date of the calendar is none; all
    // zeros and blanks are none without a word.
    std::string Date(std::string_view piece, const char* name)
    {
        std::string text = DateText(piece);
        if (text.empty() && piece.find_first_not_of("0 ") != std::string_view::npos)
            Note(name, detail::NoDate(AsRead(piece)));
        return text;
    }

private:
    void Note(const char* name, const std::string& what) { m_unstored.push_back(std::string(name) + " " + what); }

    // The piece of a card as the file holds it, not upper-cased: the same
    // columns of the card as read.
    std::string AsRead(std::string_view piece) const
    {
        const std::less<const char*> before;
        for (std::size_t n = 0; m_asRead && n < m_cards.size(); ++n)
            for (std::size_t i = 0; i < m_cards[n].size() && i < (*m_asRead)[n].size(); ++i) {
                const std::string& card = m_cards[n][i];
                if (before(piece.data(), card.data()) || !before(piece.data(), card.data() + card.size()))
                    continue;
                return (*m_asRead)[n][i].substr(static_cast<std::size_t>(piece.data() - card.data()), piece.size());
            }
        return std::string(piece);
    }

    std::vector<std::string>& m_unstored;
    const CardLists& m_cards;
    const CardLists* m_asRead;
};

HeaderRow Header(const CardLists& cards, const std::string& api, Values& v)
{
    HeaderRow h;
    h.wellId = api;
    const std::string none;
    const std::string& c01 = cards[1].empty() ? none : cards[1].front();
    h.seqnum = v.NumberOrZero(Cols(c01, 51, 56), "seqnum");
    h.wellkey = Trimmed(Cols(c01, 1, 45));
    h.fieldDesc = Trimmed(Cols(c01, 58, 77));
    h.permitNum = cards[8].empty() ? std::string() : Trimmed(Cols(cards[8].front(), 58, 67));
    h.tdDate = v.Date(Cols(c01, 193, 200), "td_date");
    for (int i = 0; i < 4; ++i)
        h.flags[static_cast<std::size_t>(i)] = Col(c01, 202 + i);
    if (cards[3].empty())
        return h;
    const std::string& first = cards[3].front();
    const std::string& last = cards[3].back();
    h.suspDate = v.Date(Cols(last, 81, 88), "susp_date");
    const struct
    {
        int first, last;
        const char* name;
    } lastCols[] = {{105, 110, "prop_tvd"}, {114, 119, "atd_oh"}, {120, 125, "atd_st1"}, {126, 131, "atd_st2"},
                    {132, 137, "atd_st3"}},
      firstCols[] = {{138, 143, "atd_st4"},  {144, 149, "atd_st5"},    {150, 155, "atd_st6"}, {156, 161, "plgbk_td"},
                     {162, 167, "prop_md"}, {168, 173, "deepest_md"}, {174, 179, "pres_atd"}};
    std::size_t d = 0;
    for (const auto& c : lastCols)
        h.depths[d++] = v.Depth(Cols(last, c.first, c.last), c.name);
    for (const auto& c : firstCols)
        h.depths[d++] = v.Depth(Cols(first, c.first, c.last), c.name);
    const std::optional<int> propMd = h.depths[9];
    if ((!h.depths[0] || *h.depths[0] == 0) && propMd && *propMd > 0)
        h.depths[0] = propMd;
    return h;
}

LocationRow Location(const std::string& line, const char* type, Values& v)
{
    LocationRow r;
    r.recSeq = v.NumberOrZero(Cols(line, 48, 50), "rec_seq");
    r.locType = type;
    r.ns = v.NumberOrZero(Cols(line, 58, 62), "ns_offset");
    r.nsDir = Col(line, 63);
    r.ew = v.NumberOrZero(Cols(line, 64, 68), "ew_offset");
    r.ewDir = Col(line, 69);
    r.area = Trimmed(Cols(line, 70, 74));
    r.block = v.NumberOrZero(Cols(line, 76, 80), "blk_num");
    r.ext = !Col(line, 75).empty() ? Col(line, 75) : Col(line, 81);
    r.remark = Trimmed(Cols(line, 82, 207));
    return r;
}

BottomRow Bottom(const std::string& line, Values& v)
{
    BottomRow r;
    r.recSeq = v.NumberOrZero(Cols(line, 48, 50), "rec_seq");
    r.md = v.NumberOrZero(Cols(line, 58, 63), "abhl_md");
    r.tvd = v.NumberOrZero(Cols(line, 64, 69), "abhl_tvd");
    r.ns = v.NumberOrZero(Cols(line, 70, 74), "ns_offset");
    r.nsDir = Col(line, 75);
    r.ew = v.NumberOrZero(Cols(line, 76, 80), "ew_offset");
    r.ewDir = Col(line, 81);
    r.remark = Trimmed(Cols(line, 82, 203));
    r.holeId = Trimmed(Cols(line, 204, 207));
    return r;
}

DrillingRow Drilling(const std::string& line, Values& v)
{
    DrillingRow r;
    r.date = v.Date(Cols(line, 58, 65), "scout_date");
    r.activity = Trimmed(Cols(line, 66, 75));
    r.presdep = v.Positive(Cols(line, 76, 81), "presdep");
    r.holeInd = Trimmed(Cols(line, 82, 85));
    r.mudWt = v.Positive(Cols(line, 86, 88), "mud_wt");
    r.remark = Trimmed(Cols(line, 90, 209));
    return r;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& l : lines) {
        const std::string piece = Trimmed(Cols(l, 58, 183));
        if (piece.empty())
            continue;
        text += (text.empty() ? "" : " ") + piece;
    }
    return text.substr(0, kMaxJoined);
}

// Runs a prepared insert; false after a database error.
bool Insert(const std::string& name, const std::string& sql, const HostVars& values)
{
    Sql().Prepare(name, sql);
    if (!SqlFailed())
        Sql().Execute(name, values);
    return !SqlFailed();
}

NumVar<int> Nullable(const std::optional<int>& v)
{
    NumVar<int> n;
    n.SetOrNull(v.value_or(0), !v);
    return n;
}

bool WriteHeader(const std::string& table, int refnum, const HeaderRow& h)
{
    NumVar<int> ref, seq;
    ref.Set(refnum);
    seq.Set(h.seqnum);
    TextVar<20> id;
    TextVar<50> key;
    TextVar<25> field;
    TextVar<10> permit;
    TextVar<8> td, susp;
    id.Set(h.wellId);
    key.Set(h.wellkey);
    field.Set(h.fieldDesc);
    permit.Set(h.permitNum);
    td.Set(h.tdDate);
    susp.Set(h.suspDate);
    std::array<NumVar<int>, 12> depths;
    std::array<TextVar<1>, 4> flags;
    HostVars values = {ref.Var(), id.Var(), seq.Var(), key.Var(), field.Var(), permit.Var(), td.Var(), susp.Var()};
    for (std::size_t i = 0; i < depths.size(); ++i) {
        depths[i] = Nullable(h.depths[i]);
        values.push_back(depths[i].Var());
    }
    for (std::size_t i = 0; i < flags.size(); ++i) {
        flags[i].Set(h.flags[i]);
        values.push_back(flags[i].Var());
    }
    return Insert("XU_H_HDR", "insert into " + table + " values(:c1,:c2,:c3,:c4,:c5,:c6," +
                                  "to_date(:c7,'yyyymmdd')," + "to_date(:c8,'yyyymmdd')," +
                                  ":c9,:c10,:c11,:c12,:c13,:c14,:c15," + ":c16,:c17,:c18,:c19,:c20,:c21,:c22,:c23,:c24)",
                  values);
}

bool WriteLocations(const std::string& table, int refnum, const std::vector<LocationRow>& rows)
{
    for (const LocationRow& r : rows) {
        NumVar<int> ref, seq, ns, ew, block;
        ref.Set(refnum);
        seq.Set(r.recSeq);
        ns.Set(r.ns);
        ew.Set(r.ew);
        block.Set(r.block);
        TextVar<2> type;
        TextVar<1> nsDir, ewDir;
        TextVar<5> area;
        TextVar<3> ext;
        TextVar<126> remark;
        type.Set(r.locType);
        nsDir.Set(r.nsDir);
        ewDir.Set(r.ewDir);
        area.Set(r.area);
        ext.Set(r.ext);
        remark.Set(r.remark);
        if (!Insert("XU_H_SPBH", "insert into " + table + " values(:c1,:c2,:c3,:c4,:c5,:c6,:c7," + ":c8,:c9,:c10,:c11)",
                    {ref.Var(), seq.Var(), type.Var(), ns.Var(), nsDir.Var(), ew.Var(), ewDir.Var(), area.Var(),
                     block.Var(), ext.Var(), remark.Var()}))
            return false;
    }
    return true;
}

bool WriteBottoms(const std::string& table, int refnum, const std::vector<BottomRow>& rows)
{
    for (const BottomRow& r : rows) {
        NumVar<int> ref, seq, md, tvd, ns, ew;
        ref.Set(refnum);
        seq.Set(r.recSeq);
        md.Set(r.md);
        tvd.Set(r.tvd);
        ns.Set(r.ns);
        ew.Set(r.ew);
        TextVar<1> nsDir, ewDir;
        TextVar<122> remark;
        TextVar<4> hole;
        nsDir.Set(r.nsDir);
        ewDir.Set(r.ewDir);
        remark.Set(r.remark);
        hole.Set(r.holeId);
        if (!Insert("XU_H_ABH", "insert into " + table + " values(:c1,:c2,:c3,:c4,:c5,:c6,:c7," + ":c8,:c9,:c10)",
                    {ref.Var(), seq.Var(), md.Var(), tvd.Var(), ns.Var(), nsDir.Var(), ew.Var(), ewDir.Var(),
                     remark.Var(), hole.Var()}))
            return false;
    }
    return true;
}

bool WriteCasings(const std::string& table, int refnum, const std::vector<CasingRow>& rows)
{
    for (const CasingRow& r : rows) {
        NumVar<int> ref, seq;
        ref.Set(refnum);
        seq.Set(r.recSeq);
        TextVar<2> type;
        TextVar<126> remark;
        type.Set(r.type);
        remark.Set(r.remark);
        if (!Insert("XU_H_CAS", "insert into " + table + " values(:c1,:c2,:c3,:c4)",
                    {ref.Var(), seq.Var(), type.Var(), remark.Var()}))
            return false;
    }
    return true;
}

bool WriteDrilling(const std::string& table, int refnum, const std::vector<DrillingRow>& rows)
{
    for (const DrillingRow& r : rows) {
        NumVar<int> ref, seq;
        ref.Set(refnum);
        seq.Set(r.recSeq);
        NumVar<int> depth = Nullable(r.presdep), mud = Nullable(r.mudWt);
        TextVar<8> date;
        TextVar<10> activity;
        TextVar<4> hole;
        TextVar<120> remark;
        date.Set(r.date);
        activity.Set(r.activity);
        hole.Set(r.holeInd);
        remark.Set(r.remark);
        if (!Insert("XU_H_DRLG", "insert into " + table + " values(:c1,:c2," + "to_date(:c3,'yyyymmdd')," +
                                     ":c4,:c5,:c6,:c7,:c8)",
                    {ref.Var(), seq.Var(), date.Var(), activity.Var(), depth.Var(), hole.Var(), mud.Var(),
                     remark.Var()}))
            return false;
    }
    return true;
}

bool WriteMaintenance(const std::string& table, int refnum, const MaintenanceRow& m)
{
    NumVar<int> ref, code;
    ref.Set(refnum);
    code.Set(m.prospectCode);
    TextVar<8> qtr, maint, reactiv;
    TextVar<39> oldKey, key;
    TextVar<20> name;
    qtr.Set(m.qtrDate);
    maint.Set(m.maintDate);
    reactiv.Set(m.reactivDate);
    oldKey.Set(m.oldSortKey);
    key.Set(m.sortKey);
    name.Set(m.prospectName);
    return Insert("XU_H_MAINT", "insert into " + table + " values(:c1," + "to_date(:c2,'yyyymmdd')," +
                                    "to_date(:c3,'yyyymmdd'),:c4," + "to_date(:c5,'yyyymmdd')," + ":c6,:c7,:c8)",
                  {ref.Var(), qtr.Var(), maint.Var(), oldKey.Var(), reactiv.Var(), key.Var(), code.Var(), name.Var()});
}

} // namespace

CardLists FileByCode(const std::vector<std::string>& lines)
{
    CardLists cards;
    for (const std::string& line : lines) {
        bool ok = true;
        const std::string_view code = Cols(line, 46, 47);
        if (code.size() != 2 || code[0] < '0' || code[0] > '9' || code[1] < '0' || code[1] > '9')
            continue;
        const int n = Number(code, &ok);
        if (ok && n >= 1 && n <= 10)
            cards[static_cast<std::size_t>(n)].push_back(line);
    }
    return cards;
}

HistoryRows BuildRows(const CardLists& cards, const std::string& api, const CardLists* asRead)
{
    HistoryRows rows;
    Values v(rows.unstored, cards, asRead);
    rows.header = Header(cards, api, v);
    for (const std::string& l : cards[2])
        rows.locations.push_back(Location(l, "02", v));
    for (const std::string& l : cards[4])
        rows.locations.push_back(Location(l, "04", v));
    for (const std::string& l : cards[5])
        rows.bottoms.push_back(Bottom(l, v));
    for (const char* type : {"06", "07"}) {
        for (const std::string& l : cards[type[1] == '6' ? 6 : 7])
            rows.casings.push_back({v.NumberOrZero(Cols(l, 48, 50), "rec_seq"), type, Trimmed(Cols(l, 58, 183))});
    }
    rows.casingText = Joined(cards[6]);
    rows.completionText = Joined(cards[7]);
    for (const std::string& l : cards[9])
        rows.drilling.push_back(Drilling(l, v));
    if (!cards[10].empty()) {
        const std::string& l = cards[10].front();
        MaintenanceRow m;
        m.qtrDate = v.Date(Cols(l, 58, 65), "qtr_date");
        m.maintDate = v.Date(Cols(l, 66, 73), "maint_date");
        m.oldSortKey = Trimmed(Cols(l, 74, 112));
        m.reactivDate = v.Date(Cols(l, 113, 120), "reactiv_date");
        m.sortKey = Trimmed(Cols(l, 121, 159));
        m.prospectCode = v.NumberOrZero(Cols(l, 160, 162), "prospect_code");
        m.prospectName = Trimmed(Cols(l, 163, 182));
        rows.maintenance = m;
    }
    return rows;
}

std::vector<std::string> UnstoredLines(const HistoryRows& rows, const std::string& api)
{
    std::vector<std::string> lines;
    for (const std::string& what : rows.unstored)
        lines.push_back(detail::StoredWithout("Well " + api, 0, what));
    return lines;
}

void FinishDrilling(HistoryRows& rows, const std::vector<DrillingRow>& carried)
{
    std::vector<DrillingRow>& d = rows.drilling;
    d.insert(d.end(), carried.begin(), carried.end());
    const auto undated = std::find_if(d.begin(), d.end(), [](const DrillingRow& r) { return r.date.empty(); });
    std::stable_sort(d.begin(), undated, [](const DrillingRow& a, const DrillingRow& b) { return a.date < b.date; });
    for (std::size_t i = 0; i < d.size(); ++i)
        d[i].recSeq = static_cast<int>(i + 1);
}

HistoryTables HistoryTablesOf(const std::string& qualifiedPrefix)
{
    const std::string p = detail::Upper(qualifiedPrefix);
    return {p + "_WEH_HDR", p + "_WEH_SPBHLOC", p + "_WEH_ABHLOC", p + "_WEH_CASCOMP", p + "_WEH_DRLG",
            p + "_WEH_MAINT"};
}

bool WriteRows(const HistoryTables& t, int refnum, const HistoryRows& rows)
{
    return WriteHeader(t.hdr, refnum, rows.header) && WriteLocations(t.spbhloc, refnum, rows.locations) &&
           WriteBottoms(t.abhloc, refnum, rows.bottoms) && WriteCasings(t.cascomp, refnum, rows.casings) &&
           WriteDrilling(t.drlg, refnum, rows.drilling) &&
           (!rows.maintenance || WriteMaintenance(t.maint, refnum, *rows.maintenance));
}

bool FindHistory(const std::string& hdrTable, const std::string& api, int& refnum, bool& found)
{
    TextVar<20> id;
    id.Set(Trimmed(api));
    int value = 0;
    Sql().SelectInto("select  refnum from " + hdrTable + " where " + "well_id = :c1 ", {id.Var()},
                     {HostVar::Int32(&value)});
    if (SqlFailed())
        return false;
    found = !detail::SqlNoRow();
    refnum = found ? value : 0;
    return true;
}

bool DeleteHistory(const std::string& hdrTable, const std::string& api, bool& deleted)
{
    TextVar<20> id;
    id.Set(Trimmed(api));
    Sql().Prepare("XU_H_DELHDR", "DELETE FROM " + hdrTable + " WHERE well_id  = :B1");
    if (!SqlFailed())
        Sql().Execute("XU_H_DELHDR", {id.Var()});
    if (SqlFailed())
        return false;
    deleted = Sql().sqlca().sqlerrd[2] > 0;
    return true;
}

bool ReadCorrections(const std::string& drlgTable, int refnum, std::vector<DrillingRow>& rows)
{
    rows.clear();
    Sql().Prepare("XU_H_CORR", "select  nvl(REC_SEQ,0),nvl(to_number(to_char(SCOUT_DATE,'yyyymmdd')),0), "
                               "nvl(ACTIVITY,' '),nvl(PRESDEP,0),nvl(HOLE_IND,' '),nvl(MUD_WT,0),nvl(REMARK,' ')  "
                               "from " +
                                   drlgTable + " where " + "refnum = :c1 and REMARK like :c2 order by 1");
    if (!SqlFailed())
        Sql().DeclareCursor("XU_H_CORR_C", "XU_H_CORR");
    int ref = refnum;
    TextVar<20> pattern;
    pattern.Set("%[KV CORR%");
    if (!SqlFailed())
        Sql().Open("XU_H_CORR_C", {HostVar::Int32(&ref), pattern.Var()});
    if (SqlFailed())
        return false;
    for (;;) {
        int seq = 0, date = 0, depth = 0, mud = 0;
        TextVar<10> activity;
        TextVar<4> hole;
        TextVar<120> remark;
        Sql().Fetch("XU_H_CORR_C", {HostVar::Int32(&seq), HostVar::Int32(&date), activity.Var(),
                                    HostVar::Int32(&depth), hole.Var(), HostVar::Int32(&mud), remark.Var()});
        if (SqlFailed())
            return false;
        if (detail::SqlNoRow())
            break;
        DrillingRow r;
        r.recSeq = seq;
        r.date = date > 0 ? detail::Formatted("(i8.8)", date) : std::string();
        r.activity = activity.Value();
        if (depth > 0)
            r.presdep = depth;
        r.holeInd = hole.Value();
        if (mud > 0)
            r.mudWt = mud;
        r.remark = remark.Value();
        rows.push_back(r);
    }
    Sql().Close("XU_H_CORR_C");
    return true;
}

bool MaxRefnum(const std::string& table, int& value)
{
    value = 0;
    Sql().SelectInto("select nvl(max(refnum),0) from " + table, {}, {HostVar::Int32(&value)});
    return !SqlFailed();
}

std::string RemoveLine(const std::string& id, int refnum, int seq)
{
    return detail::Formatted("(' *** REMOVE well_id, refnum,seq number =',a12,2x,i6,2x,i6)", id, refnum, seq);
}

std::vector<std::string> SqlDeletions(const std::string& dataset, const std::string& id)
{
    const std::string ds = detail::Lower(dataset);
    const std::string literal = kvora::QuoteLiteral(id);
    return {"delete  " + ds + "_well_hdr where well_id  =" + literal + ";",
            "delete  " + ds + "_weh_hdr where well_id   =" + literal + ";",
            "delete  " + ds + "_wei where apinum        =" + literal + ";",
            "delete  " + ds + "_weh where apinum        =" + literal + ";"};
}

std::vector<std::string> OosaSqlDeletions(const std::string& dataset, const std::string& id)
{
    const std::string ds = detail::Lower(dataset);
    const std::string literal = kvora::QuoteLiteral(id);
    return {"delete  " + ds + "_well_hdr where well_id  =" + literal + ";",
            "delete  " + ds + "_weh_hdr where well_id   =" + literal + ";"};
}

} // namespace xudbmgr::hist
