// ld_sale: the menu of the MMS lease-sale loader.  It asks the sale name
// and, for the loads and appends, the sale date and the three sale files,
// then runs one of seven sale operations; it never returns to its caller.
#include "sale_operators_p.h"
#include "xudbmgr_p.h"

#include "XuCommon.h"

namespace xudbmgr::sale {

namespace {

using detail::AskInt;
using detail::AskFileName;
using detail::AskText;
using detail::AskWord;
using detail::Msg;

constexpr int kFirstYear = 1994;
constexpr int kDefaultOption = 6;
constexpr int kExit = 9;
constexpr int kNotAvailable = 8;

using Operation = void (*)(int*, int, const char*, const char*, const char*, const char*);

struct Option
{
    const char* line;
    Operation run;      // null for the list and the options without one
    const char* error;
};

const Option kOptions[] = {
    {"   1. LOAD Lease History Info. data from MMS Sale      ", &saleleh,
     " ERROR = = In loading LEH info file from MMS Sale"},
    {"   2. LOAD Lessee and Percent Ownership from MMS Sale  ", &saleleo,
     " ERROR = = In loading LESSEE file from MMS Sale"},
    {"   3. LOAD Bid History files from MMS Sale        ", &salebid,
     " ERROR = = In loading Bid History files from MMS Sale"},
    {"   4. APPEND Lease/Lessee Sale data to existing database", &salelehapp,
     " ERROR = = In appending Lease/Lessee data from MMS Sale"},
    {"   5. APPEND Bid History Sale data to existing database", &salebidapp,
     " ERROR = = In appending Bid History from MMS Sale"},
    {"   6. Set Plotflag for Leases in Sale Blocks", &salelehpf, " ERROR = = In setting plotflag"},
    {"   7. Create list of Leases from MMS Sale", nullptr, " ERROR = = In Creating Lease List"},
    {"   8. NOT AVAILABLE [SPECIAL OPTION: Load Lessee from MMS PUBOWNR.TAP ] ", nullptr, ""},
    {"   9. EXIT                 ", nullptr, ""},
};

// The run parameters, kept from one pass of the menu to the next.
struct Run
{
    int date = 0;
    xforc::Char<4> name;
    xforc::Char<80> bidFile, acreageFile, companyFile;
    int continueAnswer = 1;
    bool saleEntered = false;
    bool mayLoad = true; // the sale's load rights, checked before its file questions
};

void ShowMenu()
{
    const std::string dashes(55, '-');
    Msg(" ");
    Msg(dashes);
    Msg(" Load Lease /Bid History from MMS Sale                 ");
    for (const Option& o : kOptions)
        Msg(o.line);
    Msg(dashes);
    Msg(" ");
}

// The option, asked again (without the menu) until it lies from 1 to 9.
int AskOption()
{
    for (;;) {
        const int option = AskInt(" Enter your desired option : [ 6 ] ", kDefaultOption, true);
        if (option >= 1 && option <= kExit)
            return option;
        Msg(" *** Ambiguous Function. Enter <CR> to End ***");
    }
}

void AskSaleName(Run& r)
{
    for (;;) {
        Msg(" ");
        xforc::Char<4> name;
        AskText(" Enter sale name  : ", name.F(), "", false);
        if (name.LenTrim() > 0) {
            r.name = name;
            r.saleEntered = true;
            return;
        }
    }
}

struct Today
{
    int year = 0, month = 0, day = 0;
};

Today Now()
{
    Today t;
    int hour = 0, minute = 0, second = 0, status = 0;
    gettim(&t.month, &t.day, &t.year, &hour, &minute, &second, &status);
    return t;
}

// A date question with its default: the formatted start and " ] ", whose
// trailing blank the formatted line would lose.
std::string DatePrompt(const char* format, int value)
{
    return detail::Formatted(format, value, xforc::kNul) + " ] ";
}

int AskSaleDate()
{
    int year = 0;
    for (;;) {
        const Today t = Now();
        // Text that is no year is refused with its reason rather than read as 0.
        if (!xucommon::AskInteger(DatePrompt("(' Enter sale year  : [ ',i4,a)", t.year).c_str(), t.year, true, year)) {
            xucommon::RefuseAnswer("not a number");
            Msg(" *** INVALID Entry for a Number ***");
            continue;
        }
        if (year >= kFirstYear)
            break;
    }
    const Today t = Now();
    int month = 0;
    do
        month = AskInt(DatePrompt("(' Enter sale month : [ ',i2,a)", t.month), t.month, true);
    while (month < 1 || month > 12);
    int day = 0;
    do
        day = AskInt(DatePrompt("(' Enter sale date  : [ ',i2,a)", t.day), t.day, true);
    while (day < 1 || day > 31);
    int mode = 2, date = 0, status = 0;
    kvdate(&mode, &date, &year, &month, &day, &status);
    return date;
}

// A file name, asked until a file of that name can be read: a folder or a
// file that does not open is said at the question too, before any table
// of the load is made (the existence test alone let them by).
void AskFile(xforc::Char<80>& file, const std::string& what, const char* defaultName, const std::string& missing)
{
    for (;;) {
        xforc::Char<80> answer;
        AskFileName(" Enter " + what + " : [ " + defaultName + " ] ", answer.F(), defaultName, true);
        const std::string name = detail::Trim(answer.View());
        if (name.empty() || !xforc::InquireFile(name).exists) {
            Msg(missing + name);
            continue;
        }
        if (const std::string why = xucommon::UnreadableFile(name); !why.empty()) {
            Msg(" *** " + why + " ***");
            continue;
        }
        file = name;
        return;
    }
}

// The right of a load of the sale that no dataset answer changes (to add
// the sale's new companies to the service's operator names), checked
// before the first file question, as every load checks its rights before
// it asks for its files; the dataset's own rights after its question.
bool MayLoadSale()
{
    xucommon::DatasetTables tables;
    xucommon::DatasetTables::Plan plan = detail::LoadPlan("SALE", xucommon::TableSchema::User, {});
    plan.shared = {OperatorNames::Table()};
    if (tables.Open(plan))
        return true;
    SetLoadFailed();
    return false;
}

void AskFiles(Run& r)
{
    AskFile(r.companyFile, "Company Name file", "company2.dat", " Can not find Company Name file : ");
    AskFile(r.bidFile, "MMS bidder file", "bid.dat", " Can not find MMS bidder file  : ");
    AskFile(r.acreageFile, "MMS sale acreage file", "prebid.dat", " Can not find MMS sale acreage file : ");
}

int Dispatch(int option, Run& r)
{
    Msg(" ");
    // The writers' locks the operation takes go when it ends: the menu
    // never returns, and another loader must not wait for it meanwhile.
    const detail::LoaderOperation operation;
    int status = 0;
    if (option == kNotAvailable) {
        Msg(" NOT AVAILABLE");
    } else if (option == 7) {
        prtsaleh(&status);
    } else if (option <= 3 && !r.mayLoad) {
        status = 1;
    } else {
        kOptions[option - 1].run(&status, r.date, r.name.Data(), r.bidFile.Data(), r.acreageFile.Data(),
                                 r.companyFile.Data());
    }
    return status;
}

} // namespace

} // namespace xudbmgr::sale

extern "C" void ld_sale(void)
{
    using namespace xudbmgr::sale;
    Msg(" ");
    Msg("    This program is used to load MMS Sale data to KV Lease");
    Msg("      INfo/Location and Lessee and Bid History database.");
    Msg(" ");
    Run r;
    r.continueAnswer = AskWord(" Continue ? ", 1);
    if (r.continueAnswer == 0)
        xforc::Stop();
    r.saleEntered = false;
    for (;;) {
        ShowMenu();
        const int option = AskOption();
        if (option == kExit)
            xforc::Stop();
        if (option <= 3 || !r.saleEntered) {
            AskSaleName(r);
            if (option <= 5) {
                r.date = AskSaleDate();
                r.mayLoad = option > 3 || MayLoadSale();
                if (r.mayLoad)
                    AskFiles(r);
            }
        }
        const int status = Dispatch(option, r);
        if (status != 0) {
            Msg(kOptions[option - 1].error);
            r.continueAnswer = AskWord(" Continue ? ", 1);
        }
        if (r.continueAnswer != 1) {
            xforc::CloseAll();
            // A run with a failed operation exits non-zero (the menu exited 0).
            throw xforc::StopRequest(xudbmgr::LoadFailed() ? 1 : 0);
        }
    }
}
