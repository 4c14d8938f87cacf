// CKvWellReportBuilder: the report builder of the Wells layer (25); the ZV
// search module also makes it for the scout layer (69).  The selected
// format names an output form ("Default Report", "PDF Report", "List
// Report") or one well report ("Well Header Report", "Drilling Report",
// "Scout Ticket", "wlog_sum", "sc_casing" ...); each entry tests the names
// it knows in its own order and runs the first that matches.
//
// Every request uses the report id "WE".  Ids, blocks and area codes enter
// the clauses as quoted literals; dataset and owner names only when they are
// plain identifiers (else the dataset marker takes their place).
#pragma once

#include "KvGenericReportBuilder.h"

#include <string>
#include <vector>

class COrderDlg;

class CKvWellReportBuilder : public CKvGenericReportBuilder
{
public:
    explicit CKvWellReportBuilder(E_Layer layer);
    CKvWellReportBuilder(const CKvWellReportBuilder&) = default;
    CKvWellReportBuilder& operator=(const CKvWellReportBuilder&) = default;
    ~CKvWellReportBuilder() override;

    // The URL of the report "well" for the keys, not opened.
    std::string V_RunReportForList(std::vector<CKvNavKey>& keys, std::string text) override;
    // Area-block pairs; false when the pairs cannot be built.
    bool V_RunReportForArea(const std::vector<std::string>& areas, const std::vector<std::string>& blocks) override;
    // One quoted area code ('WC') and a block with its extension, or "ALL".
    void V_RunReportForArea(const std::string& area, const std::string& block) override;
    // The first picked item only; an empty list runs nothing.
    void V_RunReportForItem(std::vector<CKvDispPickedItem*>& items) override;
    // "List Report" only; key "Post#<p>USET#<u>".
    void V_RunReportForIDs(std::vector<std::string>& ids, std::string key) override;
    // `from` is the FROM part of a select of well ids; empty: the wells of
    // the temporary id table under "WE".
    bool V_RunReport(std::string from) override;

    virtual bool V_RunWellListReport(std::string from);
    virtual bool V_RunWellHeaderReport(std::string from);

    // The formats that V_RunReport passes on; false when none matches.
    bool RunReportForAPI(const std::string& apis);

    void SetOrderDlg(COrderDlg* dialog) { m_pOrderDlg = dialog; }
    void SetShowSub(bool show) { m_bShowSub = show; }
    void SetShowBlank(bool show) { m_bShowBlank = show; }
    void SetShowBHL(bool show) { m_bShowBHL = show; }

    // " IN [v]" for a list (with "~") or a plain value, " LIKE v " with each
    // "*" as "!!" for a pattern.
    void HandleWildCard(std::string value, std::string& out);
    void RunLogImageReportForArea(const std::string& area, const std::string& block);
    void RunLogImageReportForItem(std::vector<CKvDispPickedItem*>& items);
    void RunWsumForFieldName(const std::string& name);

    // "Post#<p>USET#<u>" into post and user set; an empty or one-blank key
    // gives post 0 and user set -1, as does a key of another form.
    static void S_ParsePostUSetKey(const std::string& key, int& post, int& userSet);

    static const char* const REPORT_ID; // "WE"

protected:
    // The dataset text of the list reports and whether the wells are scout
    // data (the dataset names SCOUTCHECK, SCOUT or OOSA).
    void GetWellDataset(bool ownerQualified, int post, int userSet, int subPost, int subUserSet,
                        std::string& datasets, bool& scout);
    static std::string ReplaceComma(const std::string& text);
    // Scout data: the dataset name (without owner) holds SCOUTCHECK, SCOUT
    // or OOSA.
    static bool S_IsScoutDataset(const std::string& dataset);

    void RunWdirForSQL(const std::string& clause);
    void RunWtopForSQL(const std::string& clause);
    void RunWvelForSQL(const std::string& clause);
    void RunWsumForSQL(const std::string& clause);

    // The parameters shared by the well reports, joined by `separator`:
    // production, completions, directional, logs, tops, velocities of the
    // given post (0) and every user set.
    std::string WellParameterList(const std::string& separator, int post = 0) const;
    // "p_machineid=" and this session's key in the temporary id table.
    static std::string MachineIdParameter();
    // "p_showsub=0&", "p_showbhl=1&", "p_addblankspaces=1&" in front of text.
    std::string OptionPrefixes(const std::string& text, bool drilling) const;
    // "owner.dataset" for a navigation key's dataset; "" for none.
    static std::string KeyDatabase(const std::vector<CKvNavKey>& keys);
    // The order clause of the drilling report and the scout ticket.
    static std::string ScoutOrder(bool customOrder, const std::string& database);
    // The well report `report` for the FROM part of a select of well ids,
    // or (empty) for the wells of the temporary id table.
    void RunWellReportForFrom(const char* report, const std::string& from);

    // The well or scout list report with the variant of the dataset's data.
    void RunWellList(const std::string& datasets, bool scout, const std::string& column,
                     const CKvSettings* settings, const std::string& clause, const std::string& titleEnd = "");

private:
    std::vector<std::string> GetDataset(E_Layer layer, bool ownerQualified, int post, int userSet);
    std::string GetMultiDS(E_Layer layer, std::string name);
    std::string BuildWellSQLforArea(const std::string& area, const std::string& block);
    std::string BuildWellSQLforArea(const std::string& list);

    void RunWtestForSQL(const std::string& clause);

    void RunWsumForAPI(const std::string& apis);
    void RunWproForAPI(const std::string& apis);
    void RunWdirForAPI(const std::string& apis);
    void RunWtopForAPI(const std::string& apis);
    void RunWvelForAPI(const std::string& apis);
    void RunWtestForAPI(const std::string& apis);
    void RunScasForApi(std::string apis);
    void RunSCmpForApi(std::string apis);
    void RunSDrmForApi(std::string apis);

    void RunWvelForArea(const std::string& area, const std::string& block);
    void RunWproForArea(const std::string& area, const std::string& block);
    void RunWlogForArea(const std::string& area, const std::string& block);
    void RunWdirForArea(const std::string& area, const std::string& block);
    void RunWtopForArea(const std::string& area, const std::string& block);
    void RunWcmpForArea(const std::string& area, const std::string& block);
    void RunScasForArea(const std::string& area, const std::string& block);
    void RunSCmpForArea(const std::string& area, const std::string& block);
    void RunSDrmForArea(const std::string& area, const std::string& block);
    void RunWsumForArea(const std::string& area, const std::string& block);
    void RunWtestForArea(const std::string& area, const std::string& block);

    void RunWsumForArea(const std::string& list);
    void RunWdirForArea(const std::string& list);
    void RunWcmpForArea(const std::string& list);
    void RunWlogForArea(const std::string& list);
    void RunWtopForArea(const std::string& list);
    void RunWvelForArea(const std::string& list);
    void RunWproForArea(const std::string& list);
    void RunWtestForArea(const std::string& list);

    void RunWlisForArea(const std::string& area, const std::string& block);
    void RunWlisForArea(const std::string& list);

    // Drilling report or scout ticket of one area, one request per dataset.
    void RunScoutReportsForArea(const std::string& format, const std::string& area, const std::string& block);
    // The sub-report text of a runner: parameters, then "p_clause=" and clause.
    void RunSubReport(const char* report, const std::string& parameters, const std::string& clause);

    bool m_bShowBlank = true;
    bool m_bShowSub = true;
    bool m_bShowBHL = false;
    COrderDlg* m_pOrderDlg = nullptr; // not owned
};
