// Readers of the four well-tops layouts and the grouping of their records
// into wells.
#include "wtop_files.h"

#include "XuCommon.h"
#include "record_values_p.h"
#include "xforc.h"

#include <algorithm>

namespace xudbmgr::tops {

namespace {

constexpr std::size_t kCsvField = 80;
constexpr std::size_t kNameWidth = 75;
constexpr std::size_t kPaleoDescription = 80; // the age splitter's field
constexpr int kTopGroups = 12;
constexpr int kFaultGroups = 10;
constexpr int kFirstTopField = 16;   // from 1
constexpr int kFirstFaultField = 64;
constexpr const char* kIgnoredHeader = "177034091600";

using xucommon::RecordField;
// The fields each layout's records are read for, and those a record cannot
// do without.
constexpr RecordField kFixedFields[] = {
    {1, 14, "API number"},         {21, 44, "top name", true}, {46, 50, "measured depth"},
    {51, 60, "true vertical depth"}, {61, 70, "time"},         {76, 80, "fault throw"},
};
constexpr xucommon::SeparatedField kPaleoFields[] = {
    {"API"}, {"RECORD"}, {"MDEPTH", true}, {"FAUNA_ID", true}, {"ECO"}, {"COMMENTS"}, {"FAUNA"}, {"AGE"}};
constexpr std::size_t kPaleoRead = 7; // AGE is not read
constexpr RecordField kMmsHeaderFields[] = {
    {2, 13, "API number"},  {16, 24, "file id", true},     {39, 46, "revision date"},     {47, 54, "entry date"},
    {55, 89, "source", true}, {90, 126, "geologist", true}, {127, 146, "company", true},
};
constexpr RecordField kMmsTopFields[] = {
    {2, 13, "API number"},       {14, 15, "code"},         {18, 22, "depth"},
    {23, 27, "true vertical depth"}, {28, 32, "quality", true}, {33, 108, "description", true},
    {133, 138, "ecozone", true},
};
constexpr std::size_t kMmsTopRequired = 4;

// The fields of an EDS record: its header, the groups of its tops and of
// its faults (their depths numbers, their names and throws quoted texts).
std::span<const xucommon::SeparatedField> EdsFields()
{
    struct Named
    {
        std::string what;
        bool number;
    };
    static const std::vector<Named> names = [] {
        std::vector<Named> n{{"API number", false}};
        for (int i = 2; i < kFirstTopField; ++i)
            n.push_back({"header field " + std::to_string(i), false});
        for (int g = 1; g <= kTopGroups; ++g)
            for (const auto& [what, number] : {std::pair{"name", false}, {"depth", true},
                                               {"true vertical depth", true}, {"extension", false}})
                n.push_back({std::string(what) + " of top " + std::to_string(g), number});
        for (int g = 1; g <= kFaultGroups; ++g)
            for (const auto& [what, number] :
                 {std::pair{"throw", false}, {"depth", true}, {"true vertical depth", true}})
                n.push_back({std::string(what) + " of fault " + std::to_string(g), number});
        return n;
    }();
    static const std::vector<xucommon::SeparatedField> fields = [] {
        std::vector<xucommon::SeparatedField> f;
        for (const Named& n : names)
            f.push_back({n.what.c_str(), n.number});
        return f;
    }();
    return fields;
}

std::string Trim(std::string_view s)
{
    const std::size_t n = xforc::TextLength(s);
    return std::string(s.substr(0, n));
}

// Columns first..first+width-1 (from 1) of a record, blank beyond its end.
std::string Cols(const std::string& record, std::size_t first, std::size_t width)
{
    std::string s = first - 1 < record.size() ? record.substr(first - 1, width) : std::string();
    s.resize(width, ' ');
    return s;
}

bool IsBlank(std::string_view s)
{
    return xforc::TextLength(s) == 0;
}

// Blanks of the first 12 characters turned into zeros.
std::string ZeroBlanks(std::string api)
{
    for (std::size_t i = 0; i < api.size() && i < 12; ++i)
        if (api[i] == ' ')
            api[i] = '0';
    return api;
}

// The text between the double quotes of a field.
std::string Unquoted(std::string_view field)
{
    if (!field.empty() && field.front() == '"')
        field.remove_prefix(1);
    if (!field.empty() && field.back() == '"')
        field.remove_suffix(1);
    return std::string(field);
}

std::string HeaderSource(const std::string& columns)
{
    const std::string s = Trim(columns);
    if (s == "MINERALS MANAGEMENT SERVICE")
        return "MMS";
    if (s == "COMPLETION REPORT (WELL SUMMARY)")
        return "DIZI REP";
    return s;
}

std::string Lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

} // namespace

// ---------------------------------------------------------------- sources and helpers

std::string StoredApi(int kind, std::string_view apiRead, bool api14)
{
    std::string api = Trim(apiRead);
    if (kind == 5)
        return ZeroBlanks(api.substr(0, 12));
    if (api14 && api.size() < 14)
        api.resize(14, ' ');
    std::replace(api.begin(), api.end(), ' ', '0');
    return api;
}

std::vector<std::string> CsvFields(std::string_view record)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = record.find(',', start);
        const std::string_view f = record.substr(start, comma == std::string_view::npos ? std::string_view::npos
                                                                                         : comma - start);
        fields.emplace_back(f.substr(0, std::min(f.size(), kCsvField)));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return fields;
}

std::vector<std::string> Reader::TakeMessages()
{
    std::vector<std::string> m;
    m.swap(m_messages);
    return m;
}

std::vector<std::string> Reader::TakeUnstored()
{
    std::vector<std::string> m;
    m.swap(m_unstored);
    return m;
}

int Reader::NextRecord(LineSource& in, std::string& record)
{
    const int rc = in.Next(record);
    if (rc > 0)
        m_line = in.Line();
    return rc;
}

void Reader::Unstored(const std::string& api, const std::string& what, const std::string& storedAs)
{
    const std::string well = "Well " + Trim(api);
    m_unstored.push_back(storedAs.empty() ? detail::StoredWithout(well, m_line, what)
                                          : detail::StoredAs(well, m_line, what, storedAs));
}

// Numbers are read whole, not from the first characters a column width
// would take: those alone may be another number.
template <class T>
T Reader::Number(std::string_view text, const std::string& api, const std::string& name)
{
    T value = 0;
    if (detail::ReadNumberField(text, value) == detail::NumberField::NoNumber)
        Unstored(api, name + " " + detail::NoNumber(text));
    return value;
}

// yyyymmdd of the month, day and year columns as fixdate makes it (a day
// past the end of its month mended, and said); 0 for none, and for columns
// that make no date of the calendar even so (said).
int Reader::HeaderDate(const std::string& columns, const std::string& api, const char* name)
{
    int month = 0, day = 0, year = 0;
    if (!xforc::Read(columns, "(i2,i2,i4)", month, day, year).IsOk()) {
        Unstored(api, std::string(name) + " " + detail::NoDate(columns));
        return 0;
    }
    int mode = 2, date = 0, status = 0;
    kvdate(&mode, &date, &year, &month, &day, &status);
    bool unread = false, repaired = false;
    const std::string text = detail::RepairedDate(date, unread, repaired);
    if (unread || repaired)
        Unstored(api, std::string(name) + " " + detail::NoDate(columns), text);
    return text.empty() ? 0 : std::stoi(text);
}

void Reader::NoteEnd(LineSource& in, Well& well, std::span<const RecordField> fields, std::size_t required)
{
    well.end.Note(xucommon::CheckRecordEnd(in.LineRead(), fields, required));
}

void Reader::NoteFieldsEnd(LineSource& in, Well& well, const std::string& record,
                           std::span<const xucommon::SeparatedField> fields, std::size_t read)
{
    well.end.Note(xucommon::CheckFieldsEnd(in.LineRead(), CsvFields(record), fields, read));
}

Top Reader::Blank() const
{
    Top t;
    t.quality = m_defaults.quality;
    t.company = m_defaults.company;
    t.geologist = m_defaults.geologist;
    return t;
}

void Reader::SayUndefined(const std::string& api, std::string_view text, const char* field)
{
    std::string storedAs;
    if (const std::string what = detail::UndefinedByte(text, field, storedAs); !what.empty())
        Unstored(api, what, storedAs);
}

void Reader::Add(Well& well, const Top& top, const std::string& api)
{
    SayUndefined(api, top.name, "top name");
    SayUndefined(api, top.comment, "comment");
    SayUndefined(api, top.ecozone, "ecozone");
    SayUndefined(api, top.quality, "pick quality");
    if (well.tops.size() >= kMaxTops) {
        well.tooManyTops = true;
        return;
    }
    well.tops.push_back(top);
}

Status Reader::Next(LineSource& in, Well& well)
{
    well = Well();
    switch (m_kind) {
    case 1:
    case 2:
        return FixedOrPaleo(in, well);
    case 3:
        return Eds(in, well);
    case 5:
        return MmsPaleo(in, well);
    default:
        return Status::End;
    }
}

// ---------------------------------------------------------------- kinds 1 and 2

bool Reader::FixedTop(const std::string& record, Top& top, std::string& api)
{
    xforc::Char<14> apiField;
    xforc::Char<24> name;
    float md = 0, tvd = 0, time = 0, faultThrow = 0;
    const xforc::IoStatus s =
        xforc::Read(record, "(a14,6x,a24,1x,f5.0,f10.0,f10.0,5x,f5.0)", apiField, name, md, tvd, time, faultThrow);
    if (!s.IsOk()) {
        m_error = s.code > 0 ? s.code : xforc::kIoBadValue;
        return false;
    }
    api = std::string(apiField.View());
    top.name = Trim(name.View());
    top.topMdepth = md;
    top.topTvd = tvd;
    top.topTime = time;
    top.faultThrow = faultThrow;
    top.type = faultThrow > 0 ? "FLT" : "GEO";
    return true;
}

void Reader::PaleoTop(const std::string& record, Top& top, std::string& api, std::string& fileId)
{
    std::vector<std::string> f = CsvFields(record);
    f.resize(std::max<std::size_t>(f.size(), 8));
    api = f[0].substr(0, std::min<std::size_t>(f[0].size(), 20));
    fileId = f[1].substr(0, std::min<std::size_t>(f[1].size(), 9));
    // A depth of RD and digits is a pick quality: no depth.  Each number is
    // kept as read when the other does not read.
    const std::string& depth = f[2];
    if (depth.compare(0, 2, "RD") == 0)
        top.quality = depth.substr(0, std::min<std::size_t>(depth.size(), 5));
    else
        top.topMdepth = Number<double>(depth, api, "MDEPTH");
    top.code = Number<int>(f[3], api, "FAUNA_ID");
    top.ecozone = Trim(f[4].substr(0, std::min<std::size_t>(f[4].size(), 6)));
    top.comment = Trim(f[5]);
    top.name = Trim(f[6].substr(0, std::min<std::size_t>(f[6].size(), kNameWidth)));
    top.type = top.name.empty() && !top.ecozone.empty() ? "ECO" : "PAL";
}

Status Reader::FixedOrPaleo(LineSource& in, Well& well)
{
    const auto passedOver = [this](const std::string& record) {
        return IsBlank(record) || (m_kind == 2 && record.compare(0, 3, "API") == 0);
    };
    std::string record;
    bool started = false;
    for (;;) {
        const int rc = NextRecord(in, record);
        if (rc < 0) {
            m_error = -rc;
            return Status::ReadError;
        }
        if (rc == 0)
            return started ? Status::Well : Status::End;
        if (!started && IsBlank(record))
            continue;
        if (started && m_kind == 2 && passedOver(record))
            continue;
        if (!started && passedOver(record))
            continue;
        Top top = Blank();
        std::string api, fileId;
        if (m_kind == 1) {
            if (!FixedTop(record, top, api))
                return Status::ReadError;
        } else {
            PaleoTop(record, top, api, fileId);
        }
        if (!started) {
            started = true;
            well.line = m_line;
            well.apiRead = Trim(api);
            well.fileId = fileId;
        } else if (Trim(api) != well.apiRead &&
                   !xucommon::CutInsideKey(in.LineRead(), api, well.apiRead,
                                           m_kind == 1 ? 14 : std::min(record.find(','), record.size()))) {
            in.Back();
            return Status::Well;
        }
        if (m_kind == 1)
            NoteEnd(in, well, kFixedFields, 1);
        else
            NoteFieldsEnd(in, well, record, kPaleoFields, kPaleoRead);
        Add(well, top, api);
    }
}

// ---------------------------------------------------------------- kind 3

Status Reader::Eds(LineSource& in, Well& well)
{
    std::string record;
    // A blank line is no record: passed over, where it was said as an API
    // number that does not decode and used up a refnum.
    do {
        const int rc = NextRecord(in, record);
        if (rc < 0) {
            m_error = -rc;
            return Status::ReadError;
        }
        if (rc == 0)
            return Status::End;
    } while (IsBlank(record));
    if (static_cast<std::size_t>(std::count(record.begin(), record.end(), ',')) > kMaxCommas) {
        m_offending = record.substr(0, std::min<std::size_t>(record.size(), 80));
        return Status::TooManyCommas;
    }
    well.line = m_line;
    std::vector<std::string> f = CsvFields(record);
    f.resize(std::max<std::size_t>(f.size(), kFirstFaultField + 3 * kFaultGroups - 1));
    // The fields read: the fault groups are read up to the first without a
    // throw, whose throw alone is read.
    int faults = 0;
    while (faults < kFaultGroups && Unquoted(f[kFirstFaultField - 1 + 3 * faults]).size() >= 2)
        ++faults;
    NoteFieldsEnd(in, well, record, EdsFields(),
                  static_cast<std::size_t>(kFirstFaultField - 1 + 3 * faults + (faults < kFaultGroups ? 1 : 0)));
    const std::string& first = f[0];
    const std::string inner = first.size() >= 2 ? first.substr(1, first.size() - 2) : std::string();
    if ((first.size() >= 2 && first.front() != '"') || inner.size() <= 10) {
        m_messages.push_back(" -- Cannot decode API number : " + record.substr(0, std::min<std::size_t>(record.size(), 80)));
        return Status::Skipped;
    }
    const std::string api = inner.substr(0, std::min<std::size_t>(inner.size(), 20));
    if (xforc::LenTrim(api) <= 9)
        return Status::Skipped;
    well.apiRead = ZeroBlanks(api);
    if (Trim(well.apiRead) == "000000000000")
        return Status::Skipped;
    for (int g = 0; g < kTopGroups; ++g) {
        const std::size_t at = static_cast<std::size_t>(kFirstTopField - 1 + 4 * g);
        std::string name = Unquoted(f[at]);
        if (name.size() < 2)
            break;
        Top top = Blank();
        const std::string extension = Trim(Unquoted(f[at + 3]));
        name = Trim(name);
        if (!extension.empty())
            name += "  " + extension;
        top.name = name.substr(0, std::min(name.size(), kNameWidth));
        top.type = "PAL";
        // Depths as read, decimals kept: their first three to five digits
        // alone would be other depths.
        top.topMdepth = Number<double>(f[at + 1], well.apiRead, "depth of " + top.name);
        top.topTvd = Number<double>(f[at + 2], well.apiRead, "true vertical depth of " + top.name);
        Add(well, top, well.apiRead);
    }
    for (int g = 0; g < kFaultGroups; ++g) {
        const std::size_t at = static_cast<std::size_t>(kFirstFaultField - 1 + 3 * g);
        const std::string faultThrow = Unquoted(f[at]);
        if (faultThrow.size() < 2)
            break;
        Top top = Blank();
        top.name = "FAULT" + std::to_string(g + 1);
        top.type = "FLT";
        // The throw as read, also below 1, where 0 would be another throw.
        top.faultThrow = Number<double>(faultThrow, well.apiRead, "throw of " + top.name);
        top.topMdepth = Number<double>(f[at + 1], well.apiRead, "depth of " + top.name);
        top.topTvd = Number<double>(f[at + 2], well.apiRead, "true vertical depth of " + top.name);
        Add(well, top, well.apiRead);
    }
    return Status::Well;
}

// ---------------------------------------------------------------- kind 5

Status Reader::MmsPaleo(LineSource& in, Well& well)
{
    bool headerTaken = false, topsRead = false;
    std::string api, source, geologist, company;
    std::string record;
    const auto finish = [&]() {
        for (Top& t : well.tops) {
            t.source = source;
            t.geologist = geologist;
            t.company = company;
        }
        well.apiRead = api;
        well.headerDates = true;
        if (Trim(api).empty() || Trim(api) == "000000000000")
            return Status::Skipped;
        return Status::Well;
    };
    for (;;) {
        const int rc = NextRecord(in, record);
        if (rc < 0) {
            m_error = -rc;
            return Status::ReadError;
        }
        if (rc == 0)
            return headerTaken || topsRead ? finish() : Status::End;
        if (record.empty())
            continue;
        if (record[0] == 'H') {
            const std::string headerApi = ZeroBlanks(Cols(record, 2, 12));
            if (!headerTaken && topsRead && headerApi == kIgnoredHeader)
                continue;
            if (headerTaken && headerApi != api) {
                in.Back();
                return finish();
            }
            if (!headerTaken)
                well.line = m_line;
            headerTaken = true;
            NoteEnd(in, well, kMmsHeaderFields, 1);
            api = headerApi;
            well.fileId = Trim(Cols(record, 16, 9));
            well.revisionDate = HeaderDate(Cols(record, 39, 8), api, "revision date");
            well.entryDate = HeaderDate(Cols(record, 47, 8), api, "entry date");
            const std::string s = HeaderSource(Cols(record, 55, 35));
            source = s.substr(0, std::min<std::size_t>(s.size(), 10));
            geologist = Trim(Cols(record, 90, 37).substr(0, 10));
            company = Trim(Cols(record, 127, 20));
            SayUndefined(api, source, "source");
            SayUndefined(api, geologist, "geologist");
            SayUndefined(api, company, "company");
        } else if (record[0] == 'P') {
            topsRead = true;
            NoteEnd(in, well, kMmsTopFields, kMmsTopRequired);
            Top top = Blank();
            const std::string topApi = ZeroBlanks(Cols(record, 2, 12));
            top.code = Number<int>(Cols(record, 14, 2), topApi, "code");
            // (single precision, as the layout's reals)
            top.topMdepth = static_cast<float>(Number<double>(Cols(record, 18, 5), topApi, "depth"));
            top.topTvd = static_cast<float>(Number<double>(Cols(record, 23, 5), topApi, "true vertical depth"));
            top.quality = Trim(Cols(record, 28, 5));
            top.ecozone = Trim(Cols(record, 133, 6));
            top.type = "PAL";
            char description[kPaleoDescription + 1];
            const std::string lowered = Lower(Cols(record, 33, 76));
            std::fill(description, description + kPaleoDescription, ' ');
            std::copy(lowered.begin(), lowered.end(), description);
            description[kPaleoDescription] = '\0';
            char rest[kPaleoDescription + 1] = {}, age[kPaleoDescription + 1] = {};
            std::fill(age, age + kPaleoDescription, ' ');
            const int width = static_cast<int>(kPaleoDescription);
            int found = 0;
            blank_name(description, &width, rest, &width, age, &width, &found);
            // The name is the text after the age, without the blank between.
            std::string name = Trim(std::string_view(rest, kPaleoDescription));
            name.erase(0, found ? name.find_first_not_of(' ') : 0);
            top.name = name.substr(0, std::min(name.size(), kNameWidth));
            if (found)
                top.comment = Trim(std::string_view(age, kPaleoDescription));
            Add(well, top, topApi);
        }
    }
}

} // namespace xudbmgr::tops
