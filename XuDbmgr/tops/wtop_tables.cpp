// Writes of the tops tables: one well's control row and top rows under the
// existing-well option, committed together, and the index build.
#include "wtop_p.h"
#include "xudbmgr_p.h"

#include "XuCommon.h"

#include <vector>

namespace xudbmgr::tops {

namespace {

using detail::Sql;
using detail::SqlFailed;
using kvora::esql::HostVar;

constexpr int kLookupRows = 10;

// A text host array: `rows` texts of `width` characters, each ended by a
// NUL; an empty text binds NULL.
class TextArray
{
public:
    TextArray(std::size_t rows, std::size_t width) : m_width(width), m_data(rows * (width + 1), '\0') {}
    void Set(std::size_t row, std::string_view text)
    {
        const std::string t = detail::Text(text);
        const std::size_t n = std::min(t.size(), m_width);
        std::copy(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(n), m_data.begin() + row * (m_width + 1));
    }
    HostVar Var() { return HostVar::Text(m_data.data(), m_width + 1); }

private:
    std::size_t m_width;
    std::vector<char> m_data;
};

} // namespace

namespace {

const char* const kSuffixes[] = {"_wtop_cntl", "_wtop_data", "_wtop_pay", "_wtop_calcval"};

} // namespace

void Tables::Name()
{
    std::string* names[] = {&cntl, &data, &pay, &calcval};
    for (int i = 0; i < 4; ++i)
        *names[i] = detail::Lower(dataset.Named(kSuffixes[i]));
}

std::vector<std::string> Tables::ShortNames() const
{
    std::vector<std::string> names;
    for (const char* s : kSuffixes)
        names.push_back(detail::Upper(dataset.Dataset() + s));
    return names;
}

bool Tables::Prepare()
{
    const std::pair<const char*, std::string> statements[] = {
        {"XT_CNTL", "insert into " + cntl + " values(:c1,:c2,:c3," + "to_date(:c4,'yyyymmdd')," +
                        "to_date(:c5,'yyyymmdd')," + ":c6,:c7,:c8)"},
        {"XT_DATA", "insert into " + data + " values(:c1,:c2,:c3,:c4,:c5,:c6,:c7," + ":c8,:c9,:c10,:c11,:c12,:c13,:c14,:c15," +
                        ":c16,:c17,:c18,:c19,:c20,:c21)"},
        {"XT_DELDATA", "delete from " + data + " where refnum = :c1"},
        {"XT_DELCNTL", "delete from " + cntl + " where refnum = :c1"},
        {"XT_LOOKUP", "select refnum from " + cntl + " where well_id = :c1"},
        {"XT_HASTOPS", "select refnum,nvl(name,' '),nvl(code,0) from " + data + " where refnum = :c1"},
    };
    for (const auto& [name, text] : statements) {
        Sql().Prepare(name, text);
        if (SqlFailed())
            return false;
    }
    Sql().DeclareCursor("XT_LOOKUP_C", "XT_LOOKUP");
    Sql().DeclareCursor("XT_HASTOPS_C", "XT_HASTOPS");
    return !SqlFailed();
}

bool Tables::Count(int& rows, int& maxRefnum)
{
    Sql().SelectInto("select nvl(max(refnum),0),nvl(count(refnum),0) from " + cntl, {},
                     {HostVar::Int32(&maxRefnum), HostVar::Int32(&rows)});
    return !SqlFailed();
}

bool Tables::Lookup(const std::string& wellId, int& refnum, bool& found)
{
    detail::TextVar<20> id;
    id.Set(wellId);
    int refnums[kLookupRows] = {};
    Sql().Open("XT_LOOKUP_C", {id.Var()});
    if (!SqlFailed())
        Sql().Fetch("XT_LOOKUP_C", {HostVar::Int32(refnums)}, kLookupRows);
    if (SqlFailed())
        return false;
    found = Sql().sqlca().sqlerrd[2] > 0;
    if (found)
        refnum = refnums[0];
    Sql().Close("XT_LOOKUP_C");
    return true;
}

bool Tables::HasTops(int refnum, bool& has)
{
    int ref = refnum, rowRefnum = 0, code = 0;
    char name[76] = {};
    Sql().Open("XT_HASTOPS_C", {HostVar::Int32(&ref)});
    if (!SqlFailed())
        Sql().Fetch("XT_HASTOPS_C", {HostVar::Int32(&rowRefnum), HostVar::Text(name, sizeof name), HostVar::Int32(&code)});
    if (SqlFailed())
        return false;
    has = !detail::SqlNoRow();
    Sql().Close("XT_HASTOPS_C");
    return true;
}

bool Tables::DeleteTops(int refnum, long& deleted)
{
    int ref = refnum;
    Sql().Execute("XT_DELDATA", {HostVar::Int32(&ref)});
    if (SqlFailed())
        return false;
    deleted = Sql().sqlca().sqlerrd[2];
    return true;
}

bool Tables::DeleteControl(int refnum)
{
    int ref = refnum;
    Sql().Execute("XT_DELCNTL", {HostVar::Int32(&ref)});
    return !SqlFailed();
}

bool Tables::InsertControl(int refnum, const std::string& wellId, const Control& c)
{
    int ref = refnum;
    detail::TextVar<20> id;
    detail::TextVar<9> file;
    detail::TextVar<8> entry, revision;
    detail::TextVar<1> unit, act;
    id.Set(wellId);
    file.Set(detail::Text(c.fileId));
    entry.Set(c.entryDate);
    revision.Set(c.revisionDate);
    // The control row's last reviser: ten blanks, as the load has always
    // written it.
    char lastRevBy[11] = "          ";
    unit.Set(c.depthUnit);
    act.Set(c.act);
    Sql().Execute("XT_CNTL", {HostVar::Int32(&ref), id.Var(), file.Var(), entry.Var(), revision.Var(),
                              HostVar::Text(lastRevBy, sizeof lastRevBy), unit.Var(), act.Var()});
    return !SqlFailed();
}

bool Tables::InsertTops(int refnum, const std::vector<Top>& tops)
{
    const std::size_t n = tops.size();
    if (n == 0)
        return true;
    std::vector<int> ref(n, refnum), code(n);
    std::vector<double> num[11];
    for (std::vector<double>& v : num)
        v.resize(n);
    TextArray name(n, 75), type(n, 5), eco(n, 6), quality(n, 5), source(n, 10), company(n, 20), geologist(n, 10),
        comment(n, 100);
    for (std::size_t i = 0; i < n; ++i) {
        const Top& t = tops[i];
        code[i] = t.code;
        const double values[11] = {t.topMdepth, t.topTvd,     t.topTime,    t.baseMdepth,   t.baseTvd,  t.baseTime,
                                   t.netsand,   t.faultThrow, t.corrFactor, t.dipDirection, t.dipAngle};
        for (int k = 0; k < 11; ++k)
            num[k][i] = values[k];
        name.Set(i, t.name);
        type.Set(i, t.type);
        eco.Set(i, t.ecozone);
        quality.Set(i, t.quality);
        source.Set(i, t.source);
        company.Set(i, t.company);
        geologist.Set(i, t.geologist);
        comment.Set(i, t.comment);
    }
    kvora::esql::HostVars vars = {HostVar::Int32(ref.data()), name.Var(), HostVar::Int32(code.data()), type.Var(),
                                  eco.Var()};
    for (std::vector<double>& v : num)
        vars.push_back(HostVar::Double(v.data()));
    for (TextArray* t : {&quality, &source, &company, &geologist, &comment})
        vars.push_back(t->Var());
    Sql().Execute("XT_DATA", vars, static_cast<int>(n));
    return !SqlFailed();
}

Written Tables::Write(const Well& w, const std::string& wellId, int refnum, int option, const Control& c,
                      std::string& message)
{
    const auto fail = [] { return Written::Failed; };
    int ref = refnum;
    bool found = false, has = false;
    if (!Lookup(wellId, ref, found))
        return fail();
    bool keepControl = false;
    if (found) {
        if (!HasTops(ref, has))
            return fail();
        if (has && option == 1)
            return Written::Skipped;
        if (has && option == 2) {
            long deleted = 0;
            if (!DeleteTops(ref, deleted))
                return fail();
            message = detail::Formatted("(a,i6,a,a)", " . . . DELETE ", static_cast<int>(deleted),
                                        " OLD Tops for API: ", w.apiRead);
            has = false;
        }
        if (!has && !DeleteControl(ref))
            return fail();
        keepControl = has;
    }
    if (!keepControl && !InsertControl(ref, wellId, c))
        return fail();
    if (!InsertTops(ref, w.tops))
        return fail();
    Sql().Commit();
    if (SqlFailed())
        return fail();
    return Written::Written;
}

bool Tables::BuildIndexes(const std::string& tablespace, bool& sqlFailed)
{
    sqlFailed = false;
    // In the schema of the tables, by their maker.
    const auto check = [this](const std::string& name, int& exists) {
        exists = dataset.IndexExists(name.substr(name.find('.') + 1));
        if (exists < 0) {
            detail::Msg("*** ERROR checking index status ***", 1);
            return false;
        }
        return true;
    };
    for (const std::string* table : {&data, &calcval, &pay}) {
        const std::string index = *table + "_idx";
        int exists = 0;
        if (!check(index, exists))
            return false;
        if (exists)
            continue;
        const std::string shortName = table->substr(table->find('.') + 1);
        if (!dataset.MayIndex(shortName)) {
            detail::Msg(" *** The index " + index + " is left to the maker of " + *table + " ***");
            continue;
        }
        if (!dataset.BuildIndex("CREATE INDEX " + index + " ON " + *table + " (refnum) " + "TABLESPACE " + tablespace +
                                    " STORAGE (INITIAL 10K NEXT 10K PCTINCREASE 10)",
                                index)) {
            sqlFailed = true;
            return false;
        }
        detail::Msg("INDEX : " + index.substr(index.find('.') + 1) + " Created.");
    }
    for (const char* suffix : {"_idx", "_idx2"}) {
        int exists = 0;
        if (!check(cntl + suffix, exists))
            return false;
    }
    Sql().Commit();
    sqlFailed = SqlFailed();
    return !sqlFailed;
}

} // namespace xudbmgr::tops
