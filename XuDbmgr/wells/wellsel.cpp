// The well selection dialogue: selection and rejection criteria of API
// numbers, well types, depths, companies, sources, dates, area codes,
// blocks, field types and names, OCS and well numbers.
#include "wellsel_p.h"

#include "XuCommon.h"
#include "kvfs.h"

#include <cstdlib>
#include <sys/stat.h>

namespace xudbmgr::wellsel {

Criteria& Current()
{
    static Criteria criteria;
    return criteria;
}

namespace {

using detail::AskInt;
using detail::AskText;
using detail::AskWord;
using detail::Msg;
using detail::Text;

enum Crit { kApi, kType, kMd, kTvd, kWdepth, kCompany, kSource, kComp, kSpud, kRev, kScc, kBlock, kFldType,
            kFldName, kOcs, kWellNum, kPedigree, kCritCount };

// Where the dialogue goes next: a criterion's qualify question, or one of
// these.
constexpr int kStep1 = -1;
constexpr int kConfirm = 100;
constexpr int kCompanyReject = 101; // the company REJECT question, then on

enum Part { kSelect, kReject };

constexpr int kNo = 0, kYes = 1, kFinished = 3, kOoops = 5;

struct Questions
{
    const char* qualify;
    const char* select;
    const char* reject;
};

const Questions kQuestions[kCritCount] = {
    {" Qualify by   API number                ?    ", " SELECT by well API number              ?    ",
     " REJECT by well API number              ?    "},
    {" Qualify by   Well type (P&A, etc.)     ?    ", " SELECT by well types (P&A,etc.)        ?    ",
     " REJECT by well type                    ?    "},
    {" Qualify by   Measured depth            ?    ", " SELECT by Measured depth               ?    ",
     " REJECT by Measured depth               ?    "},
    {" Qualify by   True Vertical Depth       ?    ", " SELECT by TVD                          ?    ",
     " REJECT by TVD                          ?    "},
    {" Qualify by   Water Depth               ?    ", " SELECT by Water Depth                  ?    ",
     " REJECT by Water Depth                  ?    "},
    {" Qualify by   Company name              ?    ", " SELECT by company name                 ?    ",
     " REJECT by company name                 ?    "},
    {" Qualify by   Source name               ?    ", " SELECT by   Source name                ?    ",
     " REJECT by Source  name                 ?    "},
    {" Qualify by   Completion date           ?    ", " SELECT by Completion date            ?      ",
     " REJECT by Completion date              ?    "},
    {" Qualify by   Spud date                 ?    ", " SELECT by Spud date                    ?    ",
     " REJECT by Spud date                    ?    "},
    {" Qualify by   Revision date             ?    ", " SELECT by Revision date                ?    ",
     " REJECT by Revision date                ?    "},
    {" Qualify by   State/County code         ?    ", " SELECT by State/County code            ?    ",
     " REJECT by State/County code            ?    "},
    {" Qualify by   Lease block or Section#   ?    ", " SELECT by block#/section#              ?    ",
     " REJECT by Block#/Section#              ?    "},
    {" Qualify by   Field type                ?    ", " SELECT by Field type                   ?   ",
     " REJECT by Field type                   ?    "},
    {" Qualify by   Field name                ?    ", " SELECT by Field name                   ?    ",
     " REJECT by Field name                   ?    "},
    {" Qualify by   OCS number                ?    ", " SELECT  by   OCS number                ?    ",
     " REJECT  by   OCS number                ?    "},
    {" Qualify by   Well number               ?    ", " SELECT  by   Well number               ?    ",
     " REJECT  by   Well number               ?    "},
    {" Qualify by   Well Pedigree             ?    ", " SELECT  by   Pedigree                  ?    ",
     " REJECT  by   Pedigree                  ?    "},
};

// A list criterion's texts and limits.
struct ListDef
{
    Crit crit;
    std::size_t width;      // entry width
    std::size_t limit;
    const char* limitMessage;
    const char* entry[2];   // prompts
    const char* none[2];    // zero-entry messages
    bool noneBell[2];
};

const ListDef kLists[] = {
    {kApi, 14, 30000, "Limit of 30000 entries reached",
     {" Enter an API # to SELECT : [ No more entries ] ", " Enter an API # to REJECT :  [ No more entries ] "},
     {" * You have entered 0 API#s, please try again *", " * You have entered 0 API#s, please try again *"},
     {false, false}},
    {kType, 6, 250, "Limit of 250 entries reached",
     {" Enter a well type to SELECT (\"LIST\" = List types): [ No more entries ]",
      " Enter a well type to REJECT (\"LIST\" = List types): [ No more entries ]"},
     {" * You have entered 0 well types, please try again *", " * You have entered 0 types, please try again *"},
     {false, false}},
    {kCompany, 25, 250, "Limit of 250 entries reached",
     {" Enter a company name to SELECT:  [ No more entries ]  ",
      " Enter a company name to REJECT :  [ No more entries ]  "},
     {" * You have entered 0 Co. names, try again *", " * You have entered 0 Co. names, try again *"},
     {false, true}},
    {kSource, 3, 250, "Limit of 250 entries reached",
     {" Enter a source to SELECT:  [ No more entries ]  ", "   Enter a source name to REJECT :  [ No more entries ]  "},
     {" * You have entered 0 source names, try again *", " * You have entered 0 Co. names, try again *"},
     {false, true}},
    {kScc, 5, 250, "Limit of 250 entries reached",
     {" Enter a State/County code to SELECT:  [ No more entries ]  ",
      " Enter a State/County code to REJECT :  [ No more entries ] "},
     {" * You have entered 0 Areacodes, try again *", " * You have entered 0 areas, try again *"},
     {false, true}},
    {kBlock, 80, 250, "Limit of 250 entries reached",
     {" Enter a block#/section# to SELECT:  [ No more entries ]  ",
      " Enter a block/section to REJECT :  [ No more entries ]  "},
     {" * You have made No selections, try again *", " * You have made No selections, try again *"},
     {false, true}},
    {kFldType, 1, 10, "Limit of 10 entries reached",
     {" Enter a Field type to SELECT (W,D,E):  [ No more entries ]  ",
      " Enter a Field type to REJECT (W,D,E):  [ No more entries ]  "},
     {" * You have made No selections, try again *", " * You have made No selections, try again *"},
     {false, true}},
    {kFldName, 30, 250, "Limit of 250 entries reached",
     {" Enter a Field name to SELECT : [ No more entries ]  ", " Enter a Field name to REJECT :  [ No more entries ]  "},
     {" * You have made No selections, try again *", " * You have made No selections, try again *"},
     {false, true}},
    {kOcs, 10, 250, "Limit of 250 entries reached",
     {" Enter an OCS number to SELECT :  [ No more entries ]  ", " Enter an OCS number to REJECT :  [ No more entries ]  "},
     {" * You have made No selections, try again *", " * You have made No selections, try again *"},
     {false, true}},
    {kWellNum, 8, 250, "Limit of 250 entries reached",
     {" Enter an Well number to SELECT :  [ No more entries ] ", " Enter an Well number to REJECT :  [ No more entries ] "},
     {" * You have made No selections, try again *", " * You have made No selections, try again *"},
     {false, true}},
};

// The file questions of the first five list criteria.
struct FileDef
{
    Crit crit;
    const char* question[2];
    const char* nameLine[2];
    const char* openError[2];
    const char* readError[2];
};

const FileDef kFiles[] = {
    {kApi,
     {" Do you have a file of API #s to SELECT ?    ", " Do you have a file of API#s to REJECT  ?    "},
     {"Enter the file name : ", "   Enter the file name:   "},
     {" * Error opening API# file *", " * Error opening API# file *"},
     {"Fatal error reading the API select file", "Fatal error reading the API reject file"}},
    {kType,
     {" Do you have a file of types to SELECT  ?    ", " Do you have a file of well types to REJECT ? "},
     {"   Enter the file name:   ", "   Enter the file name:   "},
     {" * Error opening type file *", " * Error opening typ# file *"},
     {"Fatal error reading the Well type select file", "Fatal error reading the Well type reject file"}},
    {kCompany,
     {"   Do you have a file of names to SELECT  ? \t", " Do you have a file of names to REJECT  ? \t"},
     {"   Enter the file name:   ", "   Enter the file name:   "},
     {" * Error opening name file *", " * Error opening con# file *"},
     {"Fatal error reading the Company name select file", "Fatal error reading the Company name reject file"}},
    {kSource,
     {" Do you have a file of names to SELECT  ?    ", " Do you have a file of names to REJECT  ?    "},
     {"   Enter the file name:   ", "   Enter the file name:   "},
     {" * Error opening name file *", " * Error opening sour# file *"},
     {"Fatal error reading the Company name select file", "Fatal error reading the Company name reject file"}},
    {kScc,
     {" Do you have a file of codes to SELECT ?     ", " Do you have a file of codes to REJECT ?     "},
     {"   Enter the file name:   ", "   Enter the file name:   "},
     {" * Error opening name file *", " * Error opening scco# file *"},
     {"Fatal error reading the Areacode name select file", "Fatal error reading the Areacode name reject file"}},
};

const ListDef& ListOf(Crit c)
{
    for (const ListDef& d : kLists)
        if (d.crit == c)
            return d;
    return kLists[0];
}

const FileDef* FileOf(Crit c)
{
    for (const FileDef& f : kFiles)
        if (f.crit == c)
            return &f;
    return nullptr;
}

List* ListData(Crit c)
{
    Criteria& k = Current();
    switch (c) {
    case kApi:
        return &k.api;
    case kType:
        return &k.type;
    case kCompany:
        return &k.company;
    case kSource:
        return &k.source;
    case kScc:
        return &k.areaCode;
    case kFldType:
        return &k.fieldType;
    case kFldName:
        return &k.fieldName;
    case kOcs:
        return &k.ocs;
    case kWellNum:
        return &k.wellNumber;
    default:
        return nullptr;
    }
}

RangePair* RangeData(Crit c)
{
    Criteria& k = Current();
    switch (c) {
    case kMd:
        return &k.mdepth;
    case kTvd:
        return &k.tvd;
    case kWdepth:
        return &k.wdepth;
    case kComp:
        return &k.compdate;
    case kSpud:
        return &k.spuddate;
    case kRev:
        return &k.revdate;
    case kPedigree:
        return &k.pedigree;
    default:
        return nullptr;
    }
}

void ClearCriterion(Crit c)
{
    if (List* l = ListData(c))
        l->Clear();
    if (RangePair* r = RangeData(c))
        r->Clear();
    if (c == kBlock) {
        Current().blockSelect.clear();
        Current().blockReject.clear();
    }
}

std::string Padded(std::string text, std::size_t width)
{
    text.resize(width, ' ');
    return text;
}

// ---- entries

// An API entry: a pattern clears the sorted flag; a shorter number is
// filled with zeros to 12 digits.
std::string ApiEntry(const std::string& text)
{
    if (text.find_first_of("*?") != std::string::npos) {
        Current().sortedApi = false;
        return Padded(text, 14);
    }
    char field[19];
    std::string padded = Padded(text, 18);
    std::copy(padded.begin(), padded.end(), field);
    field[18] = '\0';
    padapi(field);
    return std::string(field, 14);
}

// A typed State/County code or name; empty when it gives no code.
std::string AreaCodeEntry(const std::string& typed)
{
    const std::string entry = Padded(typed, 10);
    if (!typed.empty() && typed[0] >= '0' && typed[0] <= '9' && entry <= Padded("9", 10))
        return entry.substr(0, 5);
    const std::string name = detail::Upper(Text(typed));
    if (name == "MOBBAY")
        return "01297";
    if (name == "MISSOUND")
        return "23247";
    if (name.compare(0, 2, "NG") == 0 || name.compare(0, 2, "NH") == 0) {
        for (const xucommon::ConcessionName& c : xucommon::ConcessionNames().entries)
            if (Text(c.name) == name)
                return Padded(c.code, 5);
        return std::string();
    }
    char code[6] = "     ";
    mapname_new(name.c_str(), static_cast<int>(name.size()), code, 5);
    const std::string found = Text(std::string_view(code, 5));
    if (found.empty())
        Msg(" * No area code is known for " + name + " *");
    return found.empty() ? std::string() : Padded(found, 5);
}

enum class Entries { Done, Empty, OpenError, ReadError };

bool Full(std::size_t count, const ListDef& d)
{
    if (count < d.limit)
        return false;
    Msg(d.limitMessage, 1);
    return true;
}

// The criteria file of a list into `out`.
Entries ReadFile(const ListDef& d, const FileDef& f, Part part, std::vector<std::string>& out)
{
    Msg(f.nameLine[part]);
    int unit = 0, status = 0;
    const int group = 6;
    getlun(&unit, &group, &status);
    xforc::Char<80> name;
    if (status == 0) {
        const int nwidth = 80, usegiven = 0, retry = 0, kind = 1, form = 2, unused = 0, fwidth = 128;
        int notfound = 0;
        char full[129] = {};
        getfil(name.Data(), &nwidth, &usegiven, &unit, &retry, &kind, &form, &unused, &notfound, full, &fwidth,
               &status);
    }
    if (status != 0) {
        Msg(f.openError[part], 1);
        freelun(&unit);
        return Entries::OpenError;
    }
    for (;;) {
        xforc::Char<30> line;
        const xforc::IoStatus s = xforc::Read(unit, "(a)", line);
        if (s.IsEnd())
            break;
        if (s.IsError()) {
            Msg(f.readError[part], 1);
            freelun(&unit);
            return Entries::ReadError;
        }
        if (Full(out.size(), d))
            break;
        std::string entry(line.View().substr(0, d.width));
        if (d.crit == kApi)
            entry = ApiEntry(Text(entry));
        else if (d.crit != kType)
            entry = detail::Upper(entry);
        out.push_back(Padded(entry, d.width));
    }
    freelun(&unit);
    return out.empty() ? Entries::Empty : Entries::Done;
}

void ReadBlocks(const ListDef& d, Part part, std::vector<BlockEntry>& out)
{
    for (;;) {
        xforc::Char<80> text;
        const int typed = AskText(d.entry[part], text.F(), " ", true);
        if (typed == 0 || Text(text.View()).empty())
            return;
        if (Full(out.size(), d))
            return;
        int number = 0;
        xforc::Read(text.View(), "(i80)", number);
        xforc::Char<3> ext;
        AskText(part == kSelect ? " Enter a 1-3 character Extension:  \t       [ None ]  "
                                : " Enter a 1-3 character Extension:  \t\t[ None ] ",
                ext.F(), "   ", true);
        out.push_back({number, detail::Upper(ext.View())});
    }
}

void ReadTyped(const ListDef& d, Part part, std::vector<std::string>& out)
{
    for (;;) {
        xforc::Char<30> text;
        const std::size_t width = d.crit == kScc ? 10 : d.width;
        const int typed = AskText(d.entry[part], text.F().Sub(1, width), " ", true);
        if (typed == 0)
            return;
        std::string entry = Text(text.View().substr(0, width));
        if (d.crit == kType && detail::Upper(entry) == "LIST") {
            char topic[] = "help wellsym";
            vexhelp(topic, static_cast<int>(sizeof topic - 1));
            continue;
        }
        if (Full(out.size(), d))
            return;
        if (d.crit == kApi)
            entry = ApiEntry(entry);
        else if (d.crit == kScc)
            entry = AreaCodeEntry(entry);
        else
            entry = detail::Upper(entry);
        if (!entry.empty())
            out.push_back(Padded(entry, d.width));
    }
}

// ---- the criteria

// One part of a list criterion; -2 to go on with the next part, else where
// the dialogue goes.
constexpr int kNextPart = -2;

int ListPart(const ListDef& d, Part part, int self)
{
    const Crit c = d.crit;
    for (;;) {
        if (c == kFldType && part == kSelect)
            for (const char* line : {" Standard Field Type designations are:", "  W = Wildcat", "  D = Development",
                                     "  E = Exploration", " -----------------"})
                Msg(line);
        const int answer = AskWord(part == kSelect ? kQuestions[c].select : kQuestions[c].reject, kNo);
        if (answer == kOoops)
            return self;
        if (answer == kFinished) {
            const bool countsAsNo = (c == kFldName && part == kReject) ||
                                    ((c == kOcs || c == kWellNum) && part == kSelect);
            if (!countsAsNo)
                return kConfirm;
        }
        if (answer != kYes)
            return kNextPart;
        std::vector<std::string> entries;
        std::vector<BlockEntry> blocks;
        bool typed = true;
        if (const FileDef* f = FileOf(c)) {
            const int fa = AskWord(f->question[part], kNo);
            if (fa == kOoops)
                return part == kReject && c == kCompany ? kMd : part == kReject && c == kSource ? kCompany : self;
            if (fa == kFinished && (c == kApi || (c == kType && part == kReject)))
                return kConfirm;
            if (fa == kYes) {
                typed = false;
                const Entries e = ReadFile(d, *f, part, entries);
                if (e == Entries::OpenError)
                    continue;
                if (e == Entries::ReadError) {
                    if (c == kApi || (c == kType && part == kReject))
                        continue;
                    return c == kSource ? kCompany : self;
                }
            }
        }
        if (typed && c == kBlock)
            ReadBlocks(d, part, blocks);
        else if (typed)
            ReadTyped(d, part, entries);
        if (entries.empty() && blocks.empty()) {
            Msg(d.none[part], d.noneBell[part] ? 1 : 0);
            if (part == kReject && c == kScc)
                return kCompanyReject;
            if (part == kReject && c == kOcs)
                return self;
            continue;
        }
        if (c == kBlock) {
            (part == kSelect ? Current().blockSelect : Current().blockReject) = blocks;
        } else {
            List* l = ListData(c);
            (part == kSelect ? l->select : l->reject) = entries;
        }
        return kNextPart;
    }
}

int ListCriterion(Crit c, Part first)
{
    const ListDef& d = ListOf(c);
    for (int p = first; p <= kReject; ++p) {
        const int go = ListPart(d, static_cast<Part>(p), c);
        if (go != kNextPart)
            return go;
    }
    return c + 1;
}

// ---- ranges

struct DatePrompts
{
    const char* minMonth;
    const char* minDay;
    const char* minYear;
    const char* maxMonth;
    const char* maxDay;
    const char* maxYear;
};

const char* const kMonthSelect = " Enter Minimum month (1-12) to SELECT: ";
const char* const kDaySelect = " Enter Minimum day   (1-31) to SELECT: ";
const char* const kMaxMonthSelect = " Enter Maximum month (1-12) to SELECT: ";

const DatePrompts kSelectDates[3] = {
    {kMonthSelect, kDaySelect, " Enter Minimum year (1984,1985,etc) to SELECT:  ", kMaxMonthSelect,
     " Enter Maximum day   (1-31) to SELECT:", "   Enter Maximum year (1984,1985,etc) to SELECT:   "},
    {kMonthSelect, kDaySelect, " Enter Minimum year (1984,1985,etc) to SELECT:   ", kMaxMonthSelect,
     " Enter Maximum day   (1-31) to SELECT: ", " Enter Maximum year (1984,1985,etc) to SELECT:   "},
    {kMonthSelect, kDaySelect, " Enter Minimum year (1984,1985,etc) to SELECT:   ", kMaxMonthSelect,
     " Enter Maximum day   (1-31) to SELECT: ", "Enter Maximum year (1984,1985,etc) to SELECT:  "},
};

DatePrompts RejectDates(Crit c)
{
    return {c == kComp ? " Enter Minimum month (1-12) to REJECT:" : " Enter Minimum month (1-12) to REJECT: ",
            " Enter Minimum day   (1-31) to REJECT: ",
            " Enter Minimum year (1984,1985,etc) to REJECT:   ",
            " Enter Maximum month (1-12) to REJECT: ",
            " Enter Maximum day   (1-31) to REJECT: ",
            " Enter Maximum year (1984,1985,etc) to REJECT:   "};
}

int AskMonthDay(const char* prompt, int kind)
{
    const std::string p(prompt);
    const int plen = static_cast<int>(p.size());
    int value = 0, def = 0, use = 0, typed = 0;
    getkvmorday(p.c_str(), &plen, &value, &def, &use, &typed, &kind);
    return value;
}

int AskDate(const char* month, const char* day, const char* year, const char* illegal)
{
    for (;;) {
        int m = AskMonthDay(month, 1);
        int d = AskMonthDay(day, 2);
        int y = 0;
        for (;;) {
            y = AskInt(year, 0, false);
            if (y >= 1900 && y <= 2099)
                break;
            Msg("** Year must be between 1900 and 2099 **", 1);
        }
        int mode = 2, date = 0, status = 0;
        kvdate(&mode, &date, &y, &m, &d, &status);
        int valid = 0;
        validdate(&m, &d, &y, &valid);
        if (status == 0 && valid == 0)
            return date;
        Msg(illegal, 1);
    }
}

struct DepthPrompts
{
    const char* min[2];
    const char* max[2];
};

const DepthPrompts kDepths[] = {
    {{" Enter Minimum measured depth to SELECT:   ", "Enter Minimum measured depth to REJECT:   "},
     {" Enter Maximum measured depth to SELECT:  ", "Enter Maximum measured depth to REJECT:   "}},
    {{" Enter Minimum TVD to SELECT:   ", "Enter Minimum TVD to REJECT:   "},
     {" Enter Maximum TVD to SELECT:   ", "Enter Maximum TVD to REJECT:   "}},
    {{" Enter Minimum Water Depth to SELECT:   ", " Enter Minimum Water Depth to REJECT:   "},
     {" Enter Maximum Water Depth to SELECT:   ", " Enter Maximum Water Depth to REJECT:   "}},
    {{" Enter Minimum Pedigree to SELECT:   ", " Enter Minimum Pedigree to REJECT:   "},
     {" Enter Maximum Pedigree to SELECT:   ", " Enter Maximum Pedigree to REJECT:   "}},
};

const DepthPrompts& DepthOf(Crit c)
{
    return kDepths[c == kMd ? 0 : c == kTvd ? 1 : c == kWdepth ? 2 : 3];
}

bool IsDate(Crit c)
{
    return c == kComp || c == kSpud || c == kRev;
}

int RangeCriterion(Crit c)
{
    RangePair& pair = *RangeData(c);
    for (int p = kSelect; p <= kReject; ++p) {
        const Part part = static_cast<Part>(p);
        Range& r = part == kSelect ? pair.select : pair.reject;
        for (;;) {
            r = Range();
            r.flag = AskWord(part == kSelect ? kQuestions[c].select : kQuestions[c].reject, kNo);
            if (r.flag == kNo)
                break;
            if (IsDate(c)) {
                const DatePrompts dp = part == kSelect ? kSelectDates[c - kComp] : RejectDates(c);
                r.min = AskDate(dp.minMonth, dp.minDay, dp.minYear, "* Illegal minimum date specification *");
                r.max = AskDate(dp.maxMonth, dp.maxDay, dp.maxYear, "* Illegal maximum  date specification *");
            } else {
                r.min = AskInt(DepthOf(c).min[part], 0, false);
                r.max = AskInt(DepthOf(c).max[part], 0, false);
                if (c == kWdepth) {
                    r.min = std::abs(r.min);
                    r.max = std::abs(r.max);
                }
            }
            const bool atMost = c == kWdepth || c == kRev;
            if (atMost ? r.min <= r.max : r.min < r.max)
                break;
            Msg(c == kWdepth && part == kSelect ? " * The Minimum must be less than or equal to the Maximum *"
                                                : " * The Minimum must be smaller than the Maximum *");
        }
    }
    return c + 1;
}

// ---- the dialogue

int Back(Crit c)
{
    switch (c) {
    case kApi:
        return kStep1;
    case kComp:
        return kCompany;
    case kScc:
        return kSpud;
    default:
        return c - 1;
    }
}

int Qualify(Crit c)
{
    ClearCriterion(c);
    const int answer = AskWord(kQuestions[c].qualify, kNo);
    if (answer == kOoops)
        return Back(c);
    if (answer == kFinished)
        return kConfirm;
    if (c == kPedigree)
        return RangeCriterion(c);
    if (answer != kYes)
        return c + 1;
    if (RangeData(c))
        return RangeCriterion(c);
    return ListCriterion(c, kSelect);
}

void Introduction()
{
    for (const char* line : {"--------------------------------------------------------",
                             " For some queries, user can type in YES, NO, FIN or OOP",
                             "    = FIN  to by-pass the rest of queries", "    = OOP  to back up one query",
                             " -------------------------------------------------------"})
        Msg(line);
}

// The concession names of the loader's region, when its file is there.
void LoadConcessionNames()
{
    const std::string template_ = kvfs::JoinPath(detail::HomeFolder(), "template");
    for (const std::string& prefix : {Text(shared.datasetPrefix.View()), std::string("gul")}) {
        if (prefix.empty())
            continue;
        struct stat st;
        if (kvfs::StatOf(kvfs::NativePath(kvfs::JoinPath(template_, prefix + "connam.tab")), st) == 0) {
            const int klen = static_cast<int>(prefix.size());
            ldaname(prefix.c_str(), &klen);
            return;
        }
    }
}

} // namespace

} // namespace xudbmgr::wellsel

extern "C" void wellsel_prompt(int* status)
{
    using namespace xudbmgr::wellsel;
    LoadConcessionNames();
    for (;;) {
        Introduction();
        Criteria& k = Current();
        k.sortedApi = true;
        const int all = AskWord(" Select  all  available wells           ?    ", kNo);
        if (all != kNo) {
            k.selectAll = all;
            return;
        }
        k.selectAll = 0;
        int at = kApi;
        for (;;) {
            while (at >= 0 && at < kCritCount)
                at = Qualify(static_cast<Crit>(at));
            if (at == kCompanyReject) {
                at = ListCriterion(kCompany, kReject);
                continue;
            }
            if (at == kStep1)
                break;
            const int ok = AskWord(" Are your Selections/Rejections OK      ?    ", kYes);
            if (ok == kYes) {
                SortApiLists(k);
                *status = 0;
                return;
            }
            if (ok == kOoops) {
                at = kOcs;
                continue;
            }
            break;
        }
    }
}
