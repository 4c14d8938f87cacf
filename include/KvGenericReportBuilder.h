// CKvGenericReportBuilder: the base of the report builders.  A builder is
// made for one layer and holds an option string and the report formats its
// host offers; the class-wide state that every builder shares lives here
// too: the settings manager of the open map, the report-server name (read
// once from "server.tsf", the home folder's before the user's) and the
// logon, owner and workstation of the running session.
//
// The layer's selected format is its setting "Post#1\RPT_FORMAT".
//
// A formatted report is a request to the report server (V_RunOracleReport):
// its address carries the user and service of the logon, never the
// password; the server asks for the password on its own logon page.  A list
// report is a screen-report window (V_RunListReport).  Id lists travel in
// the clause while short (fewer than 1000 ids) and through the temporary id
// table tam2000_rpt_refnums, keyed by this session and a report id, when
// long.  A failed write of that table refuses every report of the builder
// that would read it.
#pragma once

#include "KvLayerInfo.h"

#include <map>
#include <string>
#include <vector>

class CKvDispPickedItem;
class CKvNavKey;
class CKvSettings;
class CKvSettingsManager;

class CKvGenericReportBuilder
{
public:
    explicit CKvGenericReportBuilder(E_Layer layer);
    CKvGenericReportBuilder(const CKvGenericReportBuilder&) = default;
    CKvGenericReportBuilder& operator=(const CKvGenericReportBuilder&) = default;

    // Without a report of its own a builder does nothing: "" and true.
    virtual std::string V_RunReportForList(std::vector<CKvNavKey>& keys, std::string title);
    virtual bool V_RunReportForArea(const std::vector<std::string>& areas, const std::vector<std::string>& blocks);
    virtual void V_RunReportForArea(const std::string& area, const std::string& block);
    virtual void V_RunReportForItem(std::vector<CKvDispPickedItem*>& picked);
    virtual void V_RunReportForIDs(std::vector<std::string>& ids, std::string title);
    virtual ~CKvGenericReportBuilder();
    // "" when the layer has no settings or no such key.
    virtual std::string V_GetSelectedFormat() const;
    virtual void V_SetSelectedFormat(const std::string& format);
    virtual bool V_RunReport(std::string text) = 0;
    // A report-server request for report `name`.  `useParams`: `params` is
    // the whole parameter text; otherwise it is the beginning of a clause
    // that the sub-select of this session's ids of `reportId` and `extra`
    // complete (refused above 100 ids).  With `open` clear the address is
    // returned; with `open` set the report is shown (`shell`: the desktop's
    // browser, else a screen-report window) and "" returned.  "" as well
    // when the request is refused or no report server is set (the user is
    // told).
    virtual std::string V_RunOracleReport(const std::string& name, const std::string& params,
                                          const std::string& reportId, bool useParams, const std::string& extra,
                                          bool paramForm, bool open, bool shell);

protected:
    // Opens a list report of `kind` over `dataset`: the clause is `idColumn`
    // followed by `extraClause`, or with an empty `extraClause` `idColumn`
    // IN this session's ids of `reportId`.  `settings` (may be null) goes to
    // the window.
    virtual void V_RunListReport(std::string kind, std::string dataset, std::string idColumn, std::string reportId,
                                 std::string windowName, std::string reportKey, std::string caption,
                                 const CKvSettings* settings, std::string extraClause);

public:
    E_Layer GetLayer() const { return m_eLayer; }
    // The layer's store; the well sub-layers 59 to 65 read that of the
    // Wells; null without a manager or settings.
    CKvSettings* GetSettings() const;
    void SetConfString(const std::string& options) { m_strConf = options; }
    std::string GetConfString() const { return m_strConf; }
    void SetFormats(const std::vector<std::string>& formats) { m_vecFormats = formats; }
    std::vector<std::string> GetFormatVector() const { return m_vecFormats; }

    static void S_SetSettingsMgr(CKvSettingsManager* manager) { m_pSettingsMgr = manager; }
    static CKvSettingsManager* S_GetSettingsMgr() { return m_pSettingsMgr; }
    // The running session's logon.
    static std::string S_GetUserName();
    static std::string S_GetPassword();
    static std::string S_GetConnectString();
    static std::string S_GetOwner();
    // This session's key in the temporary id tables: computer, login user
    // and process (two programs of one user never share rows).
    static std::string S_GetComputerID();

    // Loaded on first use while still NOT_INITIALIZED.
    static std::string S_GetServerName();
    static void S_SetServerName(std::string name);
    // False when the name is the notice of a missing setting (or empty).
    static bool S_HasServerName();
    // `text` with every occurrence of the logon's password replaced by
    // "********", for logs.
    static std::string S_MaskPassword(const std::string& text);

    // --- Datasets of a layer ----------------------------------------------
    // post 0: the first of POST_LIST; n > 0: "Post#n"; -1: every post of
    // POST_LIST; other negatives: none.  uset 0: the post's first user set;
    // n > 0: "USET#n"; -1: every user set.  "NO_DATASET" (owner-qualified
    // when `qualified`) when nothing is chosen; several joined by ",".
    static std::string S_GetDataset(E_Layer layer, bool qualified, int post, int uset);
    static void S_SetDataset(E_Layer layer, const std::string& datasets);
    // Each dataset of the ordered list mapped to those before it.
    static std::map<std::string, std::string> S_GetMultiPrioDataset(const std::string& list,
                                                                   const std::string& separators);
    static std::string S_GetHigherPrioDataset(const std::string& chain, bool last, const std::string& separators);

    // --- Id lists and the temporary id table --------------------------------
    // Fewer than 1000 ids: `clause` = " in (" quoted ids ") ", true.  Else
    // the ids go to the table under `reportId`, `clause` is "" and false.
    bool BuildMultiIDQry(std::vector<std::string>& ids, std::string& clause, std::string reportId);
    // Replaces this session's rows of `reportId` by the ids, in one
    // transaction: on a database error the old rows stay, the user is told,
    // the builder refuses the reports that would read the table, and false.
    bool InsertTempTable(std::vector<std::string>& ids, std::string reportId);
    // " (SELECT refnum FROM <owner>.tam2000_rpt_refnums WHERE MACHINE_ID='<this
    // session>' AND REPORT_ID= '<reportId>' ) "
    static std::string S_TempTableSubSelect(const std::string& reportId);
    // True after a failed InsertTempTable of this builder.
    bool TempTableFailed() const { return m_bTempTableFailed; }

    static const char* const SERVER_NOT_INITIALIZED; // "SERVERNAME_NOT_INITIALIZED"
    static const char* const NO_SERVER_NAME;         // "Currently no server name set"
    static const char* const SERVER_FILE;            // "server.tsf"
    static const char* const SERVER_NAME_KEY;        // "SERVER_NAME"
    static const char* const NO_DATASET;             // "NO_DATASET"
    static const char* const NO_SERVER_MESSAGE;      // "No report server is set: Settings > Server..."
    static const char* const TOO_MANY_MESSAGE;       // the two lines of a refused formatted report

protected:
    static int S_GetDatasetNumber(E_Layer layer, int post);
    static std::string S_GetDatasetByIndex(E_Layer layer, bool qualified, int post, int index);

    // Appends the ids, each quoted as an SQL literal, joined by ", "; true.
    bool BuildMultiIDString(const std::vector<std::string>& ids, std::string& out);
    // More than 100 rows of this session's `reportId`, or a database error
    // while counting: the user is told, true.
    bool NumberOfItemsInTempTableExceedsLimit(std::string reportId);
    // The summary report when `ids` holds "~", else the single report, over
    // `column` IN (ids) or, with "*" in ids, LIKE; in a screen window.  True.
    bool RunOracleReport(std::string ids, std::string summaryReport, std::string singleReport, std::string column,
                         std::string reportId);
    // Appends 'area block' literals for the pairs, ", " between; the areas
    // translated to their abbreviations when `translate`.  False (the user
    // told) for empty or unequal lists or a database error.
    bool BuildMultiABEString(const std::vector<std::string>& areas, const std::vector<std::string>& blocks,
                             std::string& out, bool translate);
    // Replaces the stored where-clause of `machine` in ZV9I_WHERE.
    void InsertClauseToTempTbl(const std::string& machine, const std::string& clause);

    // What a builder may change in the steps of V_RunOracleReport.
    struct OracleReportOptions
    {
        bool forcePdf = false;           // "DESFORMAT=pdf" whatever the selected format
        bool recursiveLoad = true;       // the "recursive_load=no" part
        std::string dataset;             // screen window: this text instead of the layer's datasets
        std::string windowName = "oracle0";
        std::string reportKey = "zvoracle0";
        std::string caption = "Oracle Report";
    };
    // V_RunOracleReport's steps with `options`; V_RunOracleReport is this
    // with the defaults.
    std::string RunOracleReportWith(const OracleReportOptions& options, const std::string& name,
                                    const std::string& params, const std::string& reportId, bool useParams,
                                    const std::string& extra, bool paramForm, bool open, bool shell);

    // The ids of the keys appended to `text`, each followed by ","; quoted
    // as SQL literals when `quote`.  When the text has grown beyond 1800
    // characters and keys remain, the user is told "Only able to display
    // first <n> items due to size limitation" and the rest is left out.
    std::string AppendKeyIds(const std::vector<CKvNavKey>& keys, std::string text, bool quote);

public:
    // A text value for SQL inside a formatted report's parameter text: an
    // SQL literal (the clean-up keeps its doubled quotes).
    static std::string S_QuoteForReport(const std::string& value);
    // owner + "." + dataset when both are plain names, else owner +
    // ".NO_DATASET".
    static std::string S_QualifiedDataset(const std::string& dataset);
    // An area text of quoted codes: 'MC' or ('MC','GA') (blanks allowed
    // around the parts); `codes` gets the codes unquoted.  False for
    // anything else (`codes` then empty).
    static bool S_ParseAreaCodes(const std::string& text, std::vector<std::string>& codes);
    static bool S_IsQuotedAreaText(const std::string& text);

private:
    static void S_SetServerNameFromSettingFile();
    // The sub-key of a layer kept in its parent's store; `layer` becomes the
    // parent.
    static std::string S_GetDatasetSubID(E_Layer& layer);

    E_Layer m_eLayer;
    std::string m_strConf;
    std::vector<std::string> m_vecFormats;
    // a failed write of the id table: the reports that read it are refused
    bool m_bTempTableFailed = false;

    static CKvSettingsManager* m_pSettingsMgr; // not owned
    static std::string m_strServerName;
};
