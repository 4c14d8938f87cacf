// The main menu's "Create a new Operator Table": checks the operator table
// of a dataset, offers to replace one of the old layout (the one with a
// NAME_20 column), and creates a missing one through cre_optable.  Every
// pass ends at the question that starts the next one or stops the program.
#include "xudbmgr_p.h"

#include "XuCommon.h"

namespace xudbmgr {

namespace {

using detail::AskWord;
using detail::Msg;
using detail::Sql;
using detail::Text;
using kvora::esql::HostVar;

constexpr std::size_t kMaxTableName = 30;

bool WithoutOperatorTable(const std::string& dataset)
{
    return dataset == "GULF_MEXICO" || dataset == "SCOUT" || dataset == "SCOUTCHECK";
}

// A failed statement: the Oracle error report and a rollback; the run ends
// with a non-zero exit code.
void SqlError()
{
    detail::OracleErrorReport(true);
    Sql().Rollback();
    SetLoadFailed();
}

// cre_optable in the schema of the dataset's tables.
void Create(xucommon::DatasetTables& tables)
{
    char tablespace[31] = {};
    const int tlen = 30;
    int status = 0;
    const xucommon::OperatorTableAnswers answers = xucommon::AskOperatorTableQuestions(tables);
    xucommon::CreateOperatorTable(tables, answers, tablespace, &tlen, &status);
    if (status == 0)
        status = tables.CommitMaking("optabledrv");
    if (status != 0)
        SetLoadFailed();
}

// The count of NAME_20 columns of the table; -1 after a database error.
int OldColumns(const xucommon::DatasetTables& tables, const std::string& table)
{
    detail::TextVar<30> owner, name, column;
    owner.Set(tables.Owner());
    name.Set(table);
    column.Set("NAME_20");
    int count = 0;
    // The columns of the table found above, in the owner's schema.
    Sql().Prepare("XU_OPT_COLS", " select count(distinct(column_name)) from all_tab_columns  where owner = :B0 and "
                                 "table_name = :B1 and column_name = : c1");
    if (!detail::SqlFailed())
        Sql().DeclareCursor("XU_OPT_COLS_C", "XU_OPT_COLS");
    if (!detail::SqlFailed())
        Sql().Open("XU_OPT_COLS_C", {owner.Var(), name.Var(), column.Var()});
    if (!detail::SqlFailed())
        Sql().Fetch("XU_OPT_COLS_C", {HostVar::Int32(&count)});
    if (detail::SqlFailed())
        return -1;
    Sql().Close("XU_OPT_COLS_C");
    return count;
}

void Pass()
{
    Msg(" ");
    Msg(" **********************************");
    Msg("   Create a new Operator Table ");
    detail::DatasetPrompt prompt;
    prompt.prompt = " Enter Operator Table dataset to be created : ";
    prompt.defaultName = detail::Upper(Text(logon.dataset.View())).substr(0, 12);
    prompt.keySuffixes = {"_OPERATORS", "_WELL_HDR"};
    const std::string dataset = detail::AskDataset(prompt);
    if (WithoutOperatorTable(dataset))
        return;
    const std::string table = (dataset + "_OPERATORS").substr(0, kMaxTableName);
    // The owner and the rights before any other question, and the writers'
    // lock: no other loader writes the dataset's tables while this one does.
    xucommon::DatasetTables tables;
    xucommon::DatasetTables::Plan plan = detail::LoadPlan(dataset, xucommon::TableSchema::Product, {table});
    plan.keys = {table, dataset + "_WELL_HDR"};
    if (detail::OpenDataset(tables, plan) != detail::Opened::Yes)
        return;
    // In the schema of the dataset's tables, where the well write finds it.
    const int exists = tables.Exists(table);
    // A query that failed has said so; the table then counts as present,
    // and the structure test says what the database holds.
    if (exists == 0) {
        Msg(" Operator Table " + table + " is NOT found");
        Msg(" We are creating this operators table now. ");
        Create(tables);
        return;
    }
    const int old = OldColumns(tables, table);
    if (old < 0)
        return SqlError();
    if (old >= 1) {
        Msg(" ");
        Msg(" Operator Table " + table + " is an OLD STRUCTURED table");
        Msg(" ");
        if (tables.AskDrop(" Would you like to drop this OPERATORS table and create a new one? ", 0) != XU_ANSWER_YES) {
            Msg(" *** PLEASE use scripts to convert this OLD structured table to a NEW one ***");
            return;
        }
        if (!tables.Drop(table))
            return SqlError();
        Create(tables);
    }
    Msg(" >>>> Operator Table " + table + " already exists");
}

} // namespace

} // namespace xudbmgr

extern "C" void optabledrv(void)
{
    using namespace xudbmgr;
    for (;;) {
        {
            // The dataset's writers' lock goes with the pass.
            const detail::LoaderOperation operation;
            Pass();
        }
        xforc::CloseAll();
        detail::Msg(" ");
        if (detail::AskWord(" Return to main menu  ? ", 0) == 0)
            xforc::Stop();
    }
}
