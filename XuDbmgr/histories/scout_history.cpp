// The Scout loader's drilling history of a well: a stored history in the
// target dataset kept, replaced or confirmed by the existing-history option
// (replace when the menu was not shown), the correction rows of the stored
// history carried into the new rows, the card images into _weh, the rows of
// the drilling-history tables (and a copy in the check dataset for a
// completed well), the casing and completion detail, the deletion lines and
// the area changes.
#include "scout_p.h"

#include "XuCommon.h"
#include "XuParsingRows.h"

namespace xudbmgr::scout {

namespace {

using detail::Msg;
using detail::Sql;
using detail::Text;
using detail::TextVar;
using hist::Trimmed;

std::string Api(const WellRecord& w)
{
    return Text(w.apinum.View());
}

// Rows of the well in a _weh table; -1 after a database error.
int CardImages(const std::string& table, const std::string& api)
{
    TextVar<14> id;
    id.Set(api);
    int count = 0;
    Sql().SelectInto("select count(apinum) from " + table + " where " + "apinum = :c1 ", {id.Var()},
                     {kvora::esql::HostVar::Int32(&count)});
    return detail::SqlFailed() ? -1 : count;
}

bool DeleteCardImages(const std::string& table, const std::string& api)
{
    TextVar<14> id;
    id.Set(api);
    Sql().Prepare("XU_SC_WEHDEL", "DELETE FROM " + table + " WHERE APINUM  = :B1");
    if (!detail::SqlFailed())
        Sql().Execute("XU_SC_WEHDEL", {id.Var()});
    return !detail::SqlFailed();
}

// The well's history entries into a _weh table; the rows written, or -1.
int InsertCardImages(const std::string& table)
{
    Sql().Prepare("XU_SC_WEHINS", "INSERT INTO " + table + " (apinum,rectype,cardnum,actflag,well_info) VALUES " +
                                      "(:b1,:b2,:b3,:b4,:b5)");
    if (detail::SqlFailed())
        return -1;
    int rows = 0;
    for (int i = 0; i < wellhist.count; ++i) {
        const WellHistEntry& e = wellhist.entry[i];
        TextVar<14> api;
        TextVar<2> code;
        TextVar<4> card;
        TextVar<1> flag;
        TextVar<80> text;
        api.SetField(e.wellId.View());
        code.SetField(e.code.View());
        card.Set(e.seq.View());
        flag.SetField(e.flag.View());
        text.SetField(e.text.View());
        Sql().Execute("XU_SC_WEHINS", {api.Var(), code.Var(), card.Var(), flag.Var(), text.Var()});
        if (detail::SqlFailed())
            return -1;
        ++rows;
    }
    return rows;
}

enum class Stored { None, Skip, Replace };

// What to do with the well's stored history in the target.
Stored Decide(Load& l, const std::string& api, bool stored, bool mainTarget)
{
    if (!stored)
        return Stored::None;
    const int option = l.menuShown ? l.existing : 2;
    if (option == 1) {
        Msg(" . . . Existing Drilling History, skipping API Number : " + api);
        return Stored::Skip;
    }
    const std::string question = " * WARNING : Existing History, API Number : " + api + " *\nShould we REPLACE it ? ";
    const char* const skipped = " Skipping this Well Drilling History  . . .";
    const char* const replacing = " OK, will REPLACE this Drilling History  . . .";
    if (option == 3)
        return hist::ConfirmReplace(" &&&&&& Answering FIN to bypass the confirmation &&&&&& ", question, skipped,
                                    replacing, l.existing)
                   ? Stored::Replace
                   : Stored::Skip;
    // A main-dataset history is replaced only after the question, asked
    // before anything of it goes (its card images too); a well confirmed
    // under option 3 is not asked twice.
    if (mainTarget && !hist::ConfirmReplace("", question, skipped, replacing, l.existing))
        return Stored::Skip;
    return Stored::Replace;
}

// The correction rows of the stored history that the new rows keep.
std::vector<hist::DrillingRow> Carried(Load& l, const Match& m, const Dataset& target, int storedRef,
                                       const std::string& api)
{
    std::vector<hist::DrillingRow> rows;
    if (m.newWell || m.activeToCheck || !m.trusted)
        return rows;
    if (!hist::ReadCorrections(target.history.drlg, storedRef, rows))
        DbError(l);
    bool fromCheck = &target == &l.check;
    if (rows.empty() && m.moved) {
        int checkRef = 0;
        bool found = false;
        if (!hist::FindHistory(l.check.history.hdr, api, checkRef, found) ||
            (found && !hist::ReadCorrections(l.check.history.drlg, checkRef, rows)))
            DbError(l);
        fromCheck = true;
    }
    if (rows.empty())
        return rows;
    Log(l, fromCheck ? "  >>>  Load Well History to   SCOUTCHECK DB" : " >>>  Load Well History to  SCOUT_WEH DB");
    for (hist::DrillingRow& r : rows)
        if (r.date.empty() && m.mainEntry > 0)
            r.date = detail::Formatted("(i8.8)", m.mainEntry);
    return rows;
}

// The parsing library's statements on the loader's own connection, inside
// the well's transaction: a second logon would wait on the loader's locks.
// The rows go with the well's commit; a failing statement leaves its error
// for the loader's handler, which undoes the well.
class LoaderRows : public xuparsing::RowWriter
{
public:
    bool Begin() override { return !m_failed; }
    bool End(bool) override { return true; }
    int Select(const std::string& sql) override
    {
        int found = 0;
        Sql().SelectInto("select count(*) from (" + sql + ")", {}, {kvora::esql::HostVar::Int32(&found)});
        return Check() ? -1 : found;
    }
    bool Insert(const std::string& sql) override { return Execute(sql); }
    bool Delete(const std::string& sql) override { return Execute(sql); }
    bool Failed() const { return m_failed; }

private:
    bool Execute(const std::string& sql)
    {
        Sql().ExecuteImmediate(sql);
        return !Check();
    }
    // Whether this or an earlier statement failed.
    bool Check()
    {
        m_failed = m_failed || detail::SqlFailed();
        return m_failed;
    }

    bool m_failed = false;
};

// The casing and completion detail of a completed well of the main dataset:
// the well's old rows deleted, then the texts parsed into the parsing
// library's rows, or its error rows.
void Detail(Load& l, int refnum, const hist::HistoryRows& rows)
{
    struct Side
    {
        const std::string* table;
        const std::string* text;
        bool (*write)(xuparsing::RowWriter&, int, const std::string&);
        const char* written;
        const char* error;
    };
    const Side sides[] = {
        {&l.caseInfo, &rows.casingText, xuparsing::WriteCasing,
         " ~!~!~!~!  Casing data written to scout_weh_case_info ~!~!~!~!  ",
         " ~!~!~!~!  &&&&&&&&&   ERROR IN PARSE_CASING ~!~!~!~!  "},
        {&l.diziInfo, &rows.completionText, xuparsing::WriteCompletion,
         " >!>!>!>!  Completion data written to scout_weh_dizi_info  >!>!>!>!  ",
         " ~!~!~!~!  $$$$$$$$$   ERROR IN PARSE_COMPLETION ~!~!~!~!  "},
    };
    for (const Side& p : sides) {
        if (p.text->empty())
            continue;
        int ref = refnum;
        Sql().Prepare("XU_SC_DETDEL", "DELETE FROM " + *p.table + " WHERE REFNUM  = :B1");
        if (!detail::SqlFailed())
            Sql().Execute("XU_SC_DETDEL", {kvora::esql::HostVar::Int32(&ref)});
        if (detail::SqlFailed())
            DbError(l);
        LoaderRows writer;
        const bool sound = p.write(writer, refnum, *p.text);
        if (writer.Failed())
            DbError(l);
        Log(l, sound ? p.written : p.error);
    }
}

// The rows under a dataset's number: the stored header's when the
// history was replaced, else the dataset's next.
int RowsRefnum(Dataset& d, bool replaced, int storedRef)
{
    return replaced ? storedRef : ++d.histRefnum;
}

// The copy of a completed well's rows in the check dataset.
void CheckCopy(Load& l, const std::string& api, const hist::HistoryRows& rows)
{
    int ref = 0;
    bool found = false, deleted = false;
    if (!hist::FindHistory(l.check.history.hdr, api, ref, found) ||
        (found && !hist::DeleteHistory(l.check.history.hdr, api, deleted)))
        DbError(l);
    if (!found)
        ref = ++l.check.histRefnum;
    if (!hist::WriteRows(l.check.history, ref, rows))
        DbError(l);
}

void AreaChanges(Load& l, const WellRecord& w)
{
    const hist::Control& c = hist::ReaderControl();
    if (c.surfAreaChanged)
        Log(l, " >>>>> SURF AREA CHANGED...... <<<<<" + Api(w) + " " + c.surfArea);
    if (c.bottAreaChanged)
        Log(l, " >>>>> BOTT AREA CHANGED....." + Api(w) + " " + c.bottArea);
}

} // namespace

void Deletions(Load& l)
{
    const hist::Control& c = hist::ReaderControl();
    if (!hist::DeletionLines(c.wellDeletions, 51,
                             {{l.main.history.hdr, "scout"}, {l.check.history.hdr, detail::Lower(l.check.name)}},
                             l.datUnit, l.delUnit, hist::SqlDeletions))
        DbError(l);
}

void History(Load& l, WellRecord& w, Match& m, std::string& suspDate)
{
    const hist::Control& c = hist::ReaderControl();
    const bool checkRun = l.loadOption == kCheckRun;
    const bool completed = !c.notCompleted;
    const std::string api = Trimmed(Api(w));
    if (l.history && !c.wellDeletions.empty())
        Deletions(l);
    AreaChanges(l, w);
    if (checkRun)
        return;
    Dataset& target = m.TargetIsCheck() ? l.check : l.main;
    int storedRef = 0;
    bool header = false;
    if (!hist::FindHistory(target.history.hdr, api, storedRef, header))
        DbError(l);
    const int cards = CardImages(target.weh, api);
    if (cards < 0)
        DbError(l);
    const Stored decision = Decide(l, api, header || cards > 0, &target == &l.main);
    if (decision == Stored::Skip)
        return;
    std::vector<hist::DrillingRow> carried;
    if (decision == Stored::Replace) {
        if (header)
            carried = Carried(l, m, target, storedRef, api);
        bool deleted = false;
        if (!DeleteCardImages(target.weh, api) ||
            (header && !hist::DeleteHistory(target.history.hdr, api, deleted)))
            DbError(l);
    }
    const bool copy = completed && &target == &l.main;
    if (l.history && wellhist.count > 0) {
        if (copy && (!DeleteCardImages(l.check.weh, api) || InsertCardImages(l.check.weh) < 0))
            DbError(l);
        const int rows = InsertCardImages(target.weh);
        if (rows < 0)
            DbError(l);
        l.n.history += rows;
    }
    const hist::CardLists lists = hist::FileByCode(c.lines), asRead = hist::FileByCode(c.linesAsRead);
    hist::HistoryRows rows = hist::BuildRows(lists, api, &asRead);
    for (const std::string& line : hist::UnstoredLines(rows, api))
        Both(l, line);
    hist::FinishDrilling(rows, carried);
    const int refnum = RowsRefnum(target, decision == Stored::Replace && header, storedRef);
    if (copy)
        CheckCopy(l, api, rows);
    if (!hist::WriteRows(target.history, refnum, rows))
        DbError(l);
    if (copy)
        Detail(l, refnum, rows);
    suspDate = rows.header.suspDate;
}

} // namespace xudbmgr::scout
