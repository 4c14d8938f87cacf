// The report viewer's navigation rules and server addresses.
#include "ZVReportsRules.h"

#include "KvGenericReportBuilder.h"
#include "KvRptParaForms.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <QLibrary>

#include <algorithm>
#include <cctype>

namespace kvzvreports {

namespace {

template <class F> FormMaker Make()
{
    return [](CKvSettings* s, CKvSettings* l, const std::string& key) -> std::unique_ptr<CKvRptParaFormDlg> {
        return std::make_unique<F>(s, l, key, nullptr, true);
    };
}

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

bool AtPositive(const std::string& text, const std::string& name)
{
    const std::size_t at = text.find(name);
    return at != std::string::npos && at > 0;
}

ScreenReportEntry& TestEntry()
{
    static ScreenReportEntry entry = nullptr;
    return entry;
}

} // namespace

const std::vector<FormRow>& FormRows()
{
    static const std::vector<FormRow> rows = {
        {"=NBL.JSP", "NBL", L_LEASES, false, Make<CKvNBLParaForm>()},
        {"=UNDRILLED.JSP", "UNDRILLED", L_LEASES, false, Make<CKvLeUndrillParaform>()},
        {"=ANLESUM.JSP", "ANNUAL", L_LEASES, false, Make<CKvLeAnnualParaform>()},
        {"=FIELDRANK.JSP", "FLDRANK", L_LEASES, false, Make<CKvFieldRankParaForm>()},
        {"=FIELDPROD.JSP", "FLDPROD", L_LEASES, false, Make<CKvLeFieldProdParaForm>()},
        {"=ANBIDSUM.JSP", "BIDANNUAL", L_LEASES, false, Make<CKvBidAnnualSumParaForm>()},
        {"=CANBIDSUM.JSP", "CBIDANNUAL", L_LEASES, false, Make<CKvCompanyBidParaForm>()},
        {"=ANLEEXP.JSP", "ANLEEXP", L_LEASES, false, Make<CKvAnLeExpireParaForm>()},
        {"=OPENBLK.JSP", "OPENBLK", L_LEASES, false, Make<CKvOpenBlockParaForm>()},
        {"=BIDDER.JSP", "HBIDDER", L_LEASES, false, Make<CKvHighBidderParaForm>()},
        {"=LOSTBID.JSP", "LOSTBID", L_LEASES, true, Make<CKvLostBidsParaForm>()},
        {"=SUM.JSP", "SUM", L_LEASES, false, Make<CKvSaleSumParaForm>()},
        {"=TOP.JSP", "TOP", L_LEASES, false, Make<CKvTopBidderParaForm>()},
        {"=REJBID.JSP", "REJBID", L_LEASES, true, Make<CKvRejectBidsParaForm>()},
        {"=TOBEEXPLEASE.JSP", "TOBEEXPLEASE", L_LEASES, false, Make<CKvLeExpireParaForm>()},
        {"=LEASEGROSSPRD.JSP", "LEASEGROSSPRD", L_LEASES, false, Make<CKvLeRProdParaForm>()},
        {"=LEASEOWNER.JSP", "LEASEOWNER", L_LEASES, false, Make<CKvLeaseOwnerParaForm>()},
        {"=APD.JSP", "APD", L_APDS, false, Make<CKvAPDParaForm>()},
        {"=LEASENETPRD.JSP", "LEASENETPRD", L_LEASES, false, Make<CKvLeNetProdParaForm>()},
        {"=CMPNETPRD.JSP", "CMPNETPRD", L_LEASES, false, Make<CKvComNetProdParaForm>()},
    };
    return rows;
}

Decision Decide(const std::string& url, const std::string& target)
{
    Decision d;
    if (Upper(url).find(".JSP") == std::string::npos)
        return d;
    d.base = url + "&" + "recursive_load=no";
    const std::string page = Upper(d.base);
    if (target == "detail")
        return d;
    if (page.find("PDF") == std::string::npos) {
        for (const FormRow& row : FormRows()) {
            if (AtPositive(page, row.page)) {
                d.action = Action::Form;
                d.row = &row;
                return d;
            }
        }
    }
    for (const char* name : {"=LEASE.JSP", "=LEASEOWNERDET.JSP", "=TOBEEXPLEASEDET.JSP", "=CMPNETPRD.JSP"}) {
        if (AtPositive(page, name)) {
            d.action = Action::ScreenReport;
            return d;
        }
    }
    return d;
}

std::string BidderPageRequest(std::string base)
{
    // any case: the server's page names are not case-sensitive
    for (const std::string name : {"=LOSTBID.JSP", "=REJBID.JSP"}) {
        const std::size_t at = Upper(base).find(name);
        if (at != std::string::npos)
            base.replace(at, name.size(), "=bidder.jsp");
    }
    return base;
}

std::string ToPdf(std::string url)
{
    for (std::size_t at = url.find("htmlcss"); at != std::string::npos; at = url.find("htmlcss", at + 3))
        url.replace(at, 7, "pdf");
    return url;
}

std::string ServerUrl(const std::string& path)
{
    const std::string server = CKvGenericReportBuilder::S_GetServerName();
    const std::string lower = [&] {
        std::string s = server;
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    }();
    // a server named with its scheme keeps it (https stays https)
    if (lower.rfind("https://", 0) == 0 || lower.rfind("http://", 0) == 0)
        return server + path;
    return "http://" + server + path;
}

bool HasServer()
{
    return CKvGenericReportBuilder::S_HasServerName();
}

void SetScreenReportEntry(ScreenReportEntry entry)
{
    TestEntry() = entry;
}

bool OpenScreenReport(const std::string& selection, int parentWindow)
{
    ScreenReportEntry entry = TestEntry();
    if (!entry) {
        static QLibrary library(QString::fromStdString(kvfs::ModuleFile("scrview")));
        if (library.load())
            entry = reinterpret_cast<ScreenReportEntry>(library.resolve("ScreenRptGetdataAndCreate"));
        if (!entry) {
            KvShowMessage(("The screen report window could not be loaded: " + library.errorString().toStdString())
                              .c_str(),
                          nullptr, KV_MB_OK);
            return false;
        }
    }
    char title[2] = "";
    entry("oracle_rpt", "", "", "", "", selection.c_str(), parentWindow, "", "", title);
    return true;
}

} // namespace kvzvreports
