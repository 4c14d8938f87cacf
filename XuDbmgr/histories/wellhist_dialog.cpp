// Dialogue and table work that the OOSA and the Scout loader share: the
// check dataset prompt, the existing-history menu and its confirmation,
// table existence and drops, the load date, and the deletion lines of the
// files' "00" records.
#include "wellhist_p.h"

#include "XuCommon.h"
#include "ora_ident.h"

namespace xudbmgr::hist {

namespace {

using detail::AskWord;
using detail::Msg;
using detail::Sql;

constexpr std::size_t kMaxDataset = 12;

} // namespace

std::string AskCheckDataset(const std::string& prompt, const std::string& defaultName)
{
    for (;;) {
        xforc::Char<13> answer;
        const int typed = detail::AskText(prompt, answer.F(), defaultName, true);
        const std::string name = detail::Upper(detail::Trim(answer.View()));
        if (name.empty() || name.size() > kMaxDataset || !kvora::IsPlainIdentifier(name) ||
            name.find_first_of("$#") != std::string::npos) {
            // Typed, asked again; from an answer file the loader stops.
            if (!name.empty())
                xucommon::RefuseAnswer("no dataset name");
            Msg(" --- MUST enter ORACLE Scout Check dataset  ---");
            if (!name.empty())
                detail::SayNoDatasetName(name);
            continue;
        }
        if (name == "SCOUT") {
            // Typed, asked again; from an answer file the loader stops.
            xucommon::RefuseAnswer("the Scout dataset itself");
            Msg(" Your Scout Check should not be SCOUT . . .");
            Msg(" Please reenter your ScoutCheck dataset . . .");
            continue;
        }
        if (typed == 0) {
            detail::DatasetPrompt taken;
            taken.prompt = prompt;
            taken.defaultName = defaultName;
            taken.keySuffixes = {"_WELL_HDR", "_WEH_HDR"};
            detail::SayDatasetTaken(name, taken);
        }
        return name;
    }
}

int AskExistingOption(const char* prompt, int defaultOption, bool useDefault)
{
    for (;;) {
        for (const char* line : {"   How would you like to handle Entering Well History",
                                 " whose API Number may already Exist in the Database ?",
                                 " 1.  DO NOT Enter any Data if API already Exists.",
                                 " 2.  DELETE Old Data and REPLACE with New Data.",
                                 " 3.  GET Confirmation before Appending New Data", " 4.  QUIT/EXIT "})
            Msg(line);
        const int option = detail::AskInt(prompt, defaultOption, useDefault);
        if (option >= 1 && option <= 4)
            return option;
        Msg("--- INVALID Option, valid options are between 1 and 4 ---");
    }
}

bool ConfirmReplace(const std::string& hint, const std::string& question, const char* skipped, const char* replacing,
                    int& option)
{
    if (!hint.empty())
        Msg(hint);
    const int answer = AskWord(question, 1);
    if (answer == 0) {
        Msg(skipped);
        return false;
    }
    Msg(replacing);
    if (answer == XU_ANSWER_FINISHED)
        option = 2;
    return true;
}

int ObjectExists(const std::string& name)
{
    const std::size_t dot = name.find('.');
    const std::string shortName = detail::Upper(dot == std::string::npos ? name : name.substr(dot + 1));
    const int nlen = static_cast<int>(shortName.size());
    char owner[31] = {};
    char type[13] = {};
    const int olen = 30, tlen = 12;
    int exists = 0, status = 0;
    kv_qobject(shortName.c_str(), &nlen, owner, &olen, type, &tlen, &exists, &status);
    if (status != 0)
        return -1;
    return exists ? 1 : 0;
}

bool DropTable(xucommon::DatasetTables& tables, const std::string& name)
{
    if (tables.Exists(name) != 1)
        return true;
    const std::string qualified = tables.Qualified(name);
    if (!tables.Drop(name)) {
        if (detail::SqlFailed())
            detail::OracleMessageLine();
        return false;
    }
    Msg(" Table " + qualified + " dropped");
    return true;
}

int AskDrop(xucommon::DatasetTables& tables, const std::string& dataset, std::initializer_list<const char*> suffixes,
            const char* question)
{
    std::vector<std::string> names;
    for (const char* s : suffixes)
        names.push_back(dataset + s);
    return tables.AskDrop(question, 0, names);
}

int Today()
{
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, status = 0;
    gettim(&month, &day, &year, &hour, &minute, &second, &status);
    int mode = 2, date = 0;
    kvdate(&mode, &date, &year, &month, &day, &status);
    return date;
}

bool DeletionLines(const std::vector<std::string>& lines, int seqFirst,
                   const std::vector<std::pair<std::string, std::string>>& datasets, int listUnit, int sqlUnit,
                   SqlDeletionsOf sql)
{
    for (const std::string& line : lines) {
        bool ok = true;
        int seq = Number(Trimmed(Cols(line, seqFirst, seqFirst + 5)), &ok);
        if (!ok || Blank(Cols(line, seqFirst, seqFirst + 5)))
            continue;
        bool found = false;
        for (const auto& [header, dataset] : datasets) {
            detail::TextVar<20> id;
            int refnum = 0;
            Sql().Prepare("XU_H_SEQ", "select well_id,refnum from " + header + " WHERE SEQNUM  = :B1");
            if (!detail::SqlFailed())
                Sql().DeclareCursor("XU_H_SEQ_C", "XU_H_SEQ");
            if (!detail::SqlFailed())
                Sql().Open("XU_H_SEQ_C", {kvora::esql::HostVar::Int32(&seq)});
            if (!detail::SqlFailed())
                Sql().Fetch("XU_H_SEQ_C", {id.Var(), kvora::esql::HostVar::Int32(&refnum)});
            if (detail::SqlFailed())
                return false;
            const bool here = !detail::SqlNoRow();
            Sql().Close("XU_H_SEQ_C");
            if (!here)
                continue;
            found = true;
            xforc::Write(listUnit, "(a)", RemoveLine(id.Value(), refnum, seq));
            for (const std::string& deletion : sql(dataset, id.Value()))
                xforc::Write(sqlUnit, "(a)", deletion);
        }
        if (!found)
            xforc::Write(listUnit, "(' *** Cannot locate well_id with this sequence number =',i6)", seq);
        xforc::Write(listUnit, "(a)", std::string(Cols(line, 1, 60)));
    }
    xforc::Write(sqlUnit, "(a)", "commit;");
    return true;
}

} // namespace xudbmgr::hist
