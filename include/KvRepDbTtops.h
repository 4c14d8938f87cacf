// CKvRepDb_TTOPS, the base of the report kinds of the tops-correlation
// program ("TTOPS_..." keys).  The program names in the request's extra
// clause the wells it works on (the 12-character API numbers between single
// quotes of the list after the first "(") and, after a ";", the path of a
// text file it wrote beforehand, the special file (see KvTtopsFiles.h).
//
// The base turns that into the master list (the wells in request order:
// the columns of the correlation reports), the description of each well
// and the four rows that head the correlation reports.  The lookups of a
// well's number, operator and surface block are for outside users.
#pragma once

#include "KvRepDb.h"

#include <istream>
#include <map>
#include <string>
#include <vector>

// The record of the correlation reports and of the rows heading them: a row
// label and a cell under each well of the master list.
struct KvRepTtopsCorrRecord
{
    char label[20];
    char cells[100][30];
};

class CKvRepDb_TTOPS : public CKvRepDb
{
public:
    CKvRepDb_TTOPS();
    ~CKvRepDb_TTOPS() override;

    // "Active Well=>" and one column per well of the master list (at most
    // 99); fills the master list, the special file name and the
    // descriptions.
    bool V_SetColFormat(KvDataFmt* format) override;

    // The text after the first ";" of the clause when that ";" is not its
    // first character, else "NA".
    virtual std::string GetSpecialFileName(std::string clause);
    // Operator name (DB_NAME), surface area, block and extension, well
    // number of a well: true with the value when the well has one; a
    // database error is shown and gives false.
    virtual bool V_Get_OPERATOR(std::string wellId, std::string& result);
    virtual bool V_Get_BlockExt(std::string wellId, std::string& result);
    virtual bool V_Get_WellNo(std::string wellId, std::string& result);
    // Adds the rows "Description =>", "Velocity Well =>", "Description =>"
    // and "**********" from the special file's well lines.
    virtual void AddSpecialRecord();

protected:
    // Appends the master list's API numbers to `list`; sets the special
    // file name and reads the descriptions from it.
    void DecodeMasterListOfAPI(std::vector<std::string>& list);
    // One line of a special file; true at its end (see kvttops::ReadLine).
    static bool ReadLine(std::istream& file, std::string& line);
    // The number of well columns: the master list's, at most 99.
    int WellColumns() const;
    // The column of a well of the master list among the well columns, -1
    // for none.
    int ColumnOf(const std::string& api) const;
    // BuildSqlStr with the clause before its first ";" outside quotes: the
    // special file's path that follows is no SQL.
    void BuildSqlStrWithoutFile(std::string select, std::string from, std::string where);
    // A new correlation record, every cell `blank`, with its row label.
    KvRepTtopsCorrRecord* NewCorrRecord(const char* label, const char* blank);

    std::vector<std::string> m_vecMasterApi;
    std::string m_strSpecialFileName;
    std::map<std::string, std::string> m_mapApiDesc;

private:
    // One value of a lookup query, shown and false on a database error.
    bool Lookup(const std::string& sql, std::string& result);
};
