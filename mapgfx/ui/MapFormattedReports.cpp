// Formatted reports of one block or one item: the module by the chosen
// report format; report modules go to the report server with the report
// run-time's parameters, form modules to the configured forms run-time,
// "LIST REPORT" to the list-report windows.
#include "mapgfx_reports.h"
#include "mapgfx_ui.h"
#include "mapgfx_data.h"

#include "KvGenericReportBuilder.h"
#include "KvProgramStarter.h"
#include "KvUtRegistry.h"
#include "RapidBar.h"
#include "kvregistry.h"
#include "ora_ident.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace mapgfx {

namespace {

constexpr int kModeBlock = 100, kModeItem = 101;

// The report server's requests, as the report builders send them.
class MapReportBuilder : public CKvGenericReportBuilder
{
public:
    MapReportBuilder()
        : CKvGenericReportBuilder(L_ALL_LAYERS)
    {
    }
    bool V_RunReport(std::string) override { return false; }
    void Run(const std::string& module, const std::string& params)
    {
        OracleReportOptions options;
        options.dataset = " ";
        RunOracleReportWith(options, module, params, std::string(), true, std::string(), false, true, false);
    }
};

std::string Ds(int kind, int index = 0)
{
    return GuiGetDatasetStr(kind, index);
}

std::string Q(const std::string& text)
{
    return kvora::QuoteLiteral(text);
}

std::string Number(const std::string& text)
{
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    return digits ? text : Q(text);
}

// A dataset name inside a statement: "owner.name" when plain.
std::string Table(const std::string& dataset)
{
    return kvora::IsPlainIdentifier(dataset, true) ? dataset : std::string(grpGetOwner()) + ".NO_DATASET";
}

std::string Owner()
{
    const std::string owner = grpGetOwner();
    return kvora::IsPlainIdentifier(owner) ? owner : std::string("NO_OWNER");
}

std::string Module(int type)
{
    auto pick = [](int code, std::vector<const char*> modules) {
        const int format = GuiGetReportFormat(code);
        return format >= 0 && format < static_cast<int>(modules.size()) ? std::string(modules[format]) : std::string();
    };
    switch (type) {
    case 2: return pick(11, {"well", "newdrill", "list_report", "sct_tck"});
    case 3: return pick(16, {"lease", "leh_ful", "list_report", "leh_sale", "net_prod"});
    case 4: return pick(21, {"pipe", "list_report"});
    case 5: return "well_dir";
    case 6: return pick(25, {"shot2D", "list_report"});
    case 7: return pick(26, {"shot3D", "list_report"});
    case 8: {
        const int format = GuiRecords().formats.format[6];
        return format == 0 ? "platform" : format == 1 ? "list_report" : "";
    }
    case 11: case 12: case 13: case 14: return "kvlogo.fmx";
    case 20: case 21: return "all";
    default: return type >= 22 && type <= 31 ? "list_report" : "";
    }
}

std::string DatasetOf(int type, int index)
{
    switch (type) {
    case 2: return Ds(11, index);
    case 3: return Ds(16);
    case 4: return Ds(21);
    case 5: return Ds(12, index);
    case 6: return Ds(25, index);
    case 7: return Ds(26, index);
    case 8: return Ds(15, index);
    case 11: case 12: case 13: case 14: case 32: return "TAMBRIN.GULF_MEXICO";
    case 20: case 21: {
        std::string text;
        for (int code : {16, 11, 15, 20, 18, 21})
            text += (text.empty() ? "" : ";") + Ds(code);
        return text;
    }
    default: return std::string();
    }
}

std::string BlockCondition(const std::string& area, const std::string& block, const std::string& extension)
{
    if (area.empty())
        return std::string();
    std::string c = " and areaname=" + Q(area) + " ";
    if (!block.empty())
        c += " and lbnum =" + Number(block) + " and nvl(lbext,'#')=" + Q(extension) + " and stat not in ('NO INFO') ";
    return c;
}

std::string WellBlock(const std::string& area, const std::string& block, const std::string& extension,
                      const std::string& dataset)
{
    const std::string n = Number(block), e = Q(extension);
    return "areaname=" + Q(area) + " and ((surf_block=" + n + " and nvl(surf_bext,'#')=" + e +
           ") or (bott_block=" + n + " and nvl(bott_bext,'#')=" + e + ")) order by " + Table(dataset) +
           "_well_hdr.well_id";
}

bool ScoutModule(const std::string& module)
{
    return module == "sct_tck" || module == "newdrill";
}

// The clause parameter. Values are SQL literals (doubled quotes inside),
// where the run-time's command line had them pasted between '' marks.
std::string Clause(int mode, int type, const std::string& module, const std::string& area, const std::string& block,
                   const std::string& extension, const std::string& item, const std::string& dataset)
{
    if (ScoutModule(module)) {
        if (mode == kModeBlock)
            return "p_clause1=\" and " + WellBlock(area, block, extension, dataset) + "\"";
        return "p_clause1=\" and " + Table(dataset) + "_well_hdr.well_id=" + Q(item) + "\"";
    }
    if (mode == kModeBlock) {
        switch (type) {
        case 3:
            return "p_clause=\" " + BlockCondition(area, block, extension) + " order by " + Owner() +
                   ".lesort(lenum) DESC \" ";
        case 2: return "p_clause=\" and c1." + WellBlock(area, block, extension, dataset) + "\"";
        case 8: {
            std::string c = "p_clause=\" ";
            const char* owner = GethOwner();
            const std::string own = owner && kvora::IsPlainIdentifier(owner) ? owner : Owner();
            if (!area.empty())
                c += " and m.area_abbr in ( select area_abbr from " + own + ".GULF_MEXICO_CONNAM2 where areaname = " +
                     Q(area) + " ) ";
            if (!block.empty())
                c += " and (rtrim(ltrim(m.block_num, ' '), ' ') = " + Q(block) + ") \t\t\tand nvl(m.block_ext,'#')=" +
                     Q(extension) + " ";
            return c + "\"";
        }
        default: return std::string();
        }
    }
    switch (type) {
    case 3: return "p_clause=\" and lenum=" + Q(item) + "\"";
    case 2: return "p_clause=\" and " + Table(dataset) + "_well_hdr.well_id=" + Q(item) + "\"";
    case 8: return "p_clause=\" and s.com_id_num || '-' || ltrim(s.struc_num,' ')=" + Q(item) + "\"";
    default: return "p_clause=" + Q(item);
    }
}

std::string LeaseFullClause(int mode, const std::string& area, const std::string& block,
                            const std::string& extension, const std::string& item)
{
    if (mode == kModeBlock)
        return "p_clause1=\" (select lenum from " + Table(Ds(16)) + "_leh h," + Owner() +
               ".gulf_mexico_connam2 where h.areacode=stcode " + BlockCondition(area, block, extension) +
               ") order by " + Owner() + ".lesort(lenum) DESC \" ";
    return "p_clause1=" + Q("(" + Q(item) + ")");
}

std::string Joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& p : parts)
        text += (text.empty() ? "" : " ") + p;
    return text;
}

// The forms run-time: the configured program, the logon in the child's
// environment rather than on its command line.
void StartForms(int type)
{
    std::string program;
    kvreg::GetValue(CKvUtRegistry::S_GetHomePath(), "FORMS_RUNTIME", program);
    if (program.empty() || tambrin::FindProgram(program).empty()) {
        WarningBox("The forms run-time is not configured (FORMS_RUNTIME), the logo form cannot be shown.");
        return;
    }
    GuiSaveSettingsToFile(1);
    static const int startForm[] = {2, 1, 5, 4};
    const std::string logon = std::string(grpGetUser()) + "@" + grpGetDatabase();
    ::setenv("TAMBRIN_PASSWORD", grpGetPassword(), 1);
    tambrin::StartProgram({program, " ", "kvlogo.fmx", logon, "WINDOW_STATE=MINIMIZE",
                           "P_STARTFORM=" + std::to_string(startForm[type - 11])},
                          std::string());
    ::unsetenv("TAMBRIN_PASSWORD");
}

void Run(int mode, const std::string& area, const std::string& block, const std::string& extension,
         const std::string& item, int type, int index)
{
    const std::string module = Module(type);
    if (module == "list_report") {
        if (mode == kModeBlock)
            rptListForBlock(type, area.c_str(), block.c_str(), extension.c_str());
        else
            rptListForItem(type, item.c_str(), index);
        return;
    }
    if (mode == kModeItem && type == 3 && module == "net_prod") {
        const std::string datasets = "LEH:" + Ds(16) + ";LEO:" + Ds(17) + ";LPRO:" + Ds(19);
        const std::string condition = "and (l.lenum = " + Q(item) + ")";
        DoCustomRpt(GethUID(), GethPWD(), GethDB(), datasets.c_str(), 3, condition.c_str());
        return;
    }
    const std::string dataset = DatasetOf(type, index);
    if (dataset.empty() || module.empty()) {
        WarningBox("Please report this error to Korvane, Inc.");
        return;
    }
    if (type >= 11 && type <= 14) {
        StartForms(type);
        return;
    }
    SetWaitCursor();
    // The report server takes the run-time's parameters; the logon, the
    // connection and the destination are its own.
    MapReportBuilder builder;
    const std::string dbname = "p_dbname='" + dataset + "'";
    const std::string clause = Clause(mode, type, module, area, block, extension, item, dataset);
    switch (type) {
    case 3:
        if (module == "leh_ful")
            builder.Run(module, Joined({"p_dbleh=" + Ds(16), "p_dbopr=" + Ds(18), "p_dbbid=" + Ds(20),
                                        "p_dbleo=" + Ds(17), std::string("p_full=") + GuiGetCheckboxStat(101),
                                        LeaseFullClause(mode, area, block, extension, item)}));
        else
            builder.Run(module, Joined({dbname, clause, "p_lpro_db=" + Ds(19)}));
        break;
    case 4: case 5: case 8: builder.Run(module, Joined({dbname, clause})); break;
    case 6: case 7: builder.Run(module, Joined({dbname, "p_clause=" + Q(item)})); break;
    case 20: case 21:
        builder.Run(module, Joined({dbname, "p_areaname=" + Q(area), "p_block=" + Number(block),
                                    "p_ext=" + Q(extension),
                                    std::string("p_all=") + (type == 20 ? "1111111" : GuiGetCheckboxStat(100))}));
        break;
    case 2: {
        const std::string wdir = Ds(12);
        const std::string wells = Joined({"p_wpro_hdr=" + std::string(_GetMulDatasetStr(13)),
                                          "p_dizi=" + std::string(_GetMulDatasetStr(14)),
                                          "p_wdir_hdr=" + (wdir.empty() ? std::string() : wdir + "_WDIR_HDR"),
                                          "p_ds_log=" + std::string(_GetMulDatasetStr(22)),
                                          "p_ds_tops=" + std::string(_GetMulDatasetStr(23)),
                                          "p_ds_velo=" + std::string(_GetMulDatasetStr(24))});
        auto scoutName = [](const std::string& ds) { return kvora::ToUpperAscii(ds).find("SCOUT") != std::string::npos; };
        const bool scout = ScoutModule(module);
        const std::string started = module == "sct_tck" ? "ssct_tck" : module == "newdrill" ? "sewdrill" : module;
        if (mode == kModeItem) {
            if (scout && !scoutName(dataset)) {
                OpenDatasetMsgDlg(dataset.c_str());
                break;
            }
            builder.Run(started, Joined({dbname, clause, wells}));
            break;
        }
        std::string higher;
        for (int i = 0; i < std::max(GuiGetSelectedCount(11), 0); ++i) {
            const std::string ds = Ds(11, i);
            if (ds.empty())
                continue;
            if (!scout || scoutName(ds)) {
                std::string name = started;
                if (scout && kvora::ToUpperAscii(ds).find("SCOUTCHECK") != std::string::npos)
                    name += "2";
                std::string param = "p_dbname='" + ds + "'";
                if (!higher.empty())
                    param += " p_higherPrioDS='" + higher + "'";
                builder.Run(name, Joined({param, Clause(mode, type, module, area, block, extension, item, ds), wells}));
            }
            higher += (higher.empty() ? "" : ",") + ds;
        }
        if (scout)
            OpenDatasetMsgDlg(_GetMulDatasetStr(11));
        break;
    }
    default: break;
    }
    SetArrowCursor();
}

} // namespace

void rptReportForBlock(const char* areaName, const char* blockText, int reportType)
{
    const std::string area = areaName ? areaName : "";
    const std::string text = blockText ? blockText : "";
    std::string block, extension;
    if (area == "GALVESTON BAY (CHAMBERS)" && text.size() == 5) {
        block = text.substr(0, 2);
        extension = text.substr(2);
    } else {
        const std::size_t cut = text.find_first_not_of("0123456789 ");
        block = text.substr(0, cut);
        extension = cut == std::string::npos ? std::string() : text.substr(cut);
    }
    while (!block.empty() && block.back() == ' ')
        block.pop_back();
    if (extension.empty())
        extension = "#";
    Run(kModeBlock, area, block, extension, std::string(), reportType, 0);
}

void rptReportForItem(const char* item, int reportType, int datasetIndex)
{
    std::string id = item ? item : "";
    while (!id.empty() && id.back() == ' ')
        id.pop_back();
    Run(kModeItem, std::string(), std::string(), std::string(), id, reportType, datasetIndex);
}

} // namespace mapgfx
