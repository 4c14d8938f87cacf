// Items of a Halvik land file: record dispatch, the gathering of a culture,
// survey or township/range item's points and labels, and the item's rows.
//
// Each item's rows are written under a savepoint: an item whose insert
// fails is taken back whole when the operator goes on.  Label values are
// those of the item's own labels; an item without a label of a kind keeps
// that kind's values empty (survey label heights take the run's default).
// Point records that follow the end mark of a township/range outline
// belong to no outline: they are read as records outside an item.
#include "land_p.h"

#include "XuCommon.h"

namespace xudbmgr::land {

namespace {

using detail::Formatted;
using detail::Msg;
using detail::Sql;
using detail::SqlFailed;

constexpr int kProgressEvery = 200;
constexpr std::size_t kCultName = 40;
constexpr std::size_t kSurveyName = 40;
constexpr std::size_t kNctnam = 20;
constexpr std::size_t kSection = 16;

constexpr const char* kInsertCui = "LAND_CUI";
constexpr const char* kInsertCuv = "LAND_CUV";
constexpr const char* kInsertSai = "LAND_SAI";
constexpr const char* kInsertSav = "LAND_SAV";
constexpr const char* kInsertTri = "LAND_TRI";
constexpr const char* kInsertTrv2 = "LAND_TRV2";

struct PenPoint
{
    Point p;
    char pen = 'd';
};

struct LabelValues
{
    double lat = 0, lon = 0, angle = 0, height = 0;
};

struct Item
{
    std::string header; // the record that began it
    std::string svclass, subclass, area, key, section, nctnam, survey, sectionText, cultname;
    Box box;
    int secnum = 0;
    std::vector<PenPoint> points;
    bool newItem = true, afterEnd = false;
    LabelValues culture, sc, ab, su;
    // How its records end.
    xucommon::ItemEnd end;
};

using xucommon::RecordField;
// The fields of the records of each role; a header cannot do without its
// box, a point record without its point B, a label without its position:
// one left blank would put the item at latitude or longitude 0.
constexpr RecordField kHeaderFields[] = {
    {1, 1, "record role"},
    {2, 3, "type code"},
    {4, 4, "subcode"},
    {5, 9, "area code"},
    {10, 32, "description", true},
    {40, 46, "south latitude of the box", false, true},
    {47, 54, "west longitude of the box", false, true},
    {55, 61, "north latitude of the box", false, true},
    {62, 69, "east longitude of the box", false, true},
    {74, 75, "count"},
};
constexpr std::size_t kHeaderRequired = 9; // up to the box
constexpr RecordField kPointFields[] = {{1, 1, "record role"},
                                        {2, 16, "point A"},
                                        {37, 43, "latitude of point B", false, true},
                                        {44, 51, "longitude of point B", false, true},
                                        {80, 80, "end mark"}};
constexpr RecordField kLabelFields[] = {{1, 1, "record role"},
                                        {2, 8, "latitude of the label", false, true},
                                        {9, 16, "longitude of the label", false, true},
                                        {35, 39, "angle"},
                                        {40, 45, "height"},
                                        {49, 80, "label text", true}};

// How the record read last from `unit` ends, by its role.
xucommon::RecordEnd RecordEndOf(int unit, const std::string& record)
{
    const xforc::LineRead line = xforc::UnitLineRead(unit);
    if (record[0] == '3')
        return xucommon::CheckRecordEnd(line, record, kPointFields, 4);
    if (record[0] == '2')
        return xucommon::CheckRecordEnd(line, record, kLabelFields, 3);
    return xucommon::CheckRecordEnd(line, record, kHeaderFields, kHeaderRequired);
}

// What the items of each kind are called.
constexpr const char* kItemWords[kKinds] = {"survey", "culture", "township"};

// Why the gathering of an item stopped.
enum class Stop { Record, EndOfFile, Quit };

bool Col80(const std::string& record)
{
    return record[79] == '9';
}

std::string Cols(const std::string& r, std::size_t first, std::size_t last)
{
    const std::string text = r.substr(first - 1, last - first + 1);
    return text.substr(0, xforc::LenTrim(text));
}

std::string Cut(const std::string& text, std::size_t width)
{
    const std::string t = text.substr(0, std::min(text.size(), width));
    return t.substr(0, xforc::LenTrim(t));
}

// The points of an item as host arrays: refnum, [sno,] ptnum, ptype, lat,
// lon [, svclass, secnum, sectext], in the column order of its table.
struct PointColumns
{
    enum Layout { kCulture, kSurvey, kTownship };

    PointColumns(const Item& item, Layout layout, int refnum, int sno) : rows(static_cast<int>(item.points.size()))
    {
        const int n = rows.Rows();
        const int ref = rows.AddInt32();
        const int seq = layout == kTownship ? rows.AddInt32() : -1;
        const int number = rows.AddInt32(), pen = rows.AddText(1), lat = rows.AddDouble(), lon = rows.AddDouble();
        const int cls = layout == kSurvey ? -1 : rows.AddText(2);
        const int sec = layout == kTownship ? rows.AddInt32() : -1;
        const int text = layout == kTownship ? rows.AddText(3) : -1;
        for (int i = 0; i < n; ++i) {
            const PenPoint& p = item.points[static_cast<std::size_t>(i)];
            rows.Int32(ref, i) = refnum;
            if (seq >= 0)
                rows.Int32(seq, i) = sno;
            rows.Int32(number, i) = i + 1;
            rows.SetText(pen, i, i == 0 ? "u" : std::string(1, p.pen));
            rows.Double(lat, i) = p.p.lat;
            rows.Double(lon, i) = p.p.lon;
            if (cls >= 0)
                rows.SetText(cls, i, item.svclass);
            if (sec >= 0) {
                rows.Int32(sec, i) = item.secnum;
                rows.SetText(text, i, item.sectionText);
            }
        }
    }
    lease::HostColumns rows;
};

bool InsertPoints(const char* statement, PointColumns& columns)
{
    if (columns.rows.Rows() == 0)
        return true;
    Sql().Execute(statement, columns.rows.Vars(), columns.rows.Rows());
    return !SqlFailed();
}

class FileLoader
{
public:
    FileLoader(Run& r, int unit, std::string file, int fileNumber)
        : m_run(r), m_unit(unit), m_file(std::move(file)), m_fileNumber(fileNumber)
    {
    }
    bool Load();

private:
    bool Take(std::string& record);
    void Hold(const std::string& record);
    bool Dispatch(const std::string& record);
    void Unrecognised(const std::string& record);
    // `code` is read after `bad` was computed by the same call's arguments.
    bool Coordinate(BadField bad, const int& code, const std::string& record);
    bool TooMany(const std::string& record);
    void Progress(Kind kind, const std::string& area);
    bool Header(const std::string& header, Item& item);

    bool Township(const std::string& header, ItemKind kind, const std::string& key);
    bool Survey(const std::string& header, const SurveyHeader& h);
    bool Culture(const std::string& header, int type);
    Stop Gather(Item& item, Kind kind);
    bool PointRecord(Item& item, Kind kind, const std::string& record);
    void SurveyLabel(Item& item, const Label& label);

    // The end of the record taken last into the item.
    void NoteEnd(Item& item) const;
    // An item one of whose records is cut, or whose records run to an end of
    // the file that may cut it (`atEnd`): named and left out.
    bool CutItem(const Item& item, Kind kind, bool atEnd);
    // An item that gets no row: named with its header record.
    void LeftOut(const Item& item, Kind kind, const std::string& why);
    bool WriteTownship(Item& item);
    bool WriteSurvey(Item& item, bool endOfFile);
    bool WriteCulture(Item& item, bool endOfFile);
    // The end of an item's writes: kept, or (after a database error the
    // operator goes on from) undone; a kept item with a row counts as
    // stored.
    bool Finish(detail::WellSavepoint& savepoint, const Item& item, bool ok, Kind kind, bool row = true);
    // The rows of the item of `kind` written last deleted, where its
    // savepoint could not undo them; false after a database error.
    bool DeleteItemRows(Kind kind);

    Run& m_run;
    int m_unit;
    std::string m_file;
    int m_fileNumber;
    std::string m_pending;
    bool m_hasPending = false;
    xucommon::RecordEnd m_end, m_pendingEnd; // of the record taken last, of the one held
    bool m_ended = false;
    bool m_quit = false; // the run ends (its status says why)
    std::string m_lastArea[kKinds];
};

bool FileLoader::Take(std::string& record)
{
    if (m_hasPending) {
        record = m_pending;
        m_end = m_pendingEnd;
        m_hasPending = false;
        return true;
    }
    // A blank line is a record of no role: passed over, where it ended the
    // item it stands in and left the item's later records outside any.
    do {
        if (m_ended)
            return false;
        xforc::Char<kRecordWidth> line;
        const xforc::IoStatus s = xforc::Read(m_unit, "(a)", line);
        if (s.IsError()) {
            ToConsole(Lines("(1x,' ** Error reading from HALVIK survey file ** err =',i4,a)", s.code, xforc::kNul));
            m_run.status = -1;
            m_quit = m_ended = true;
            return false;
        }
        if (s.IsEnd()) {
            m_ended = true;
            return false;
        }
        ++m_run.records;
        record = Record(line.View());
    } while (xforc::LenTrim(record) == 0);
    m_end = RecordEndOf(m_unit, record);
    return true;
}

void FileLoader::Hold(const std::string& record)
{
    m_pending = record;
    m_pendingEnd = m_end;
    m_hasPending = true;
}

void FileLoader::NoteEnd(Item& item) const
{
    item.end.Note(m_end);
}

void FileLoader::Unrecognised(const std::string& record)
{
    ToLog(m_run, Lines("(1x,' *** Input file contain Unrecognize data type.','\\n',1x,' *** Please check input file : "
                       "',a,'\\n',1x,' *** Record(1:50) = ',a,'\\n')",
                       m_file, record.substr(0, xforc::LenTrim(record))));
    Msg(" *** Input file contain Unrecognize data type.", 1);
    Msg(Formatted("(' *** Please check input file : ',a,a)", m_file, xforc::kNul));
    Msg(Formatted("(' *** Record = ',a,a)", record.substr(0, 50), xforc::kNul));
}

// An unreadable latitude or longitude (or label angle or height) ends the
// run: false then.
bool FileLoader::Coordinate(BadField bad, const int& code, const std::string& record)
{
    if (bad == BadField::None)
        return true;
    const char* format = bad == BadField::Latitude
                             ? "(1x,'** ERROR READING IN LAT = ',i4,' ERR = ',i4,'\\n',1x,'   Last 0rec read = ',a,"
                               "'\\n')"
                             : "(1x,'** ERROR READING IN LONG = ',i4,' ERR = ',i4,'\\n',1x,'   Last 0rec read = ',a,"
                               "'\\n')";
    ToLog(m_run, Lines(format, 0, code, record.substr(0, 80)));
    Msg(" *** " + m_file + " holds a coordinate that is no number: see the log file " + m_run.logName + " ***");
    m_run.status = -1;
    m_quit = true;
    return false;
}

bool FileLoader::TooMany(const std::string& record)
{
    ToLog(m_run, Lines("(1x,'** SURVEY LAT/LONGS READ > 50000 = ',i4,'\\n',1x,'   Last 0rec read = ',a,'\\n')",
                       m_run.bases[kSurvey], record.substr(0, 80)));
    m_run.fatal = true;
    m_run.status = -1;
    m_quit = true;
    Msg(" ***** Fatal error detected,check log file. *****");
    return false;
}

void FileLoader::Progress(Kind kind, const std::string& area)
{
    static const char* const kFormats[kKinds] = {"(1x,i10,1x,' Loading Survey  ---> ',a,a)",
                                                 "(1x,i10,1x,' Loading Culture  ---> ',a,a)",
                                                 "(1x,i10,1x,' Loading T/R  ---> ',a,a)"};
    if (m_run.bases[kind] % kProgressEvery == 0)
        Msg(Formatted(kFormats[kind], m_run.bases[kind], area, xforc::kNul));
}

// The area code and box of a header; false when the box does not read.
bool FileLoader::Header(const std::string& header, Item& item)
{
    NoteEnd(item);
    item.header = header;
    item.area = Cols(header, 5, 9);
    int code = 0;
    return Coordinate(HeaderBox(header, item.box, code), code, header);
}

bool FileLoader::CutItem(const Item& item, Kind kind, bool atEnd)
{
    // Left out, where the item was written: a record of it, or its end, may
    // be cut.
    const std::string cut = atEnd ? item.end.Why(m_unit, kItemWords[kind]) : item.end.cut;
    if (cut.empty())
        return false;
    const std::string line = " *** The " + std::string(kItemWords[kind]) + " of area " + item.area + " in " + m_file +
                             " was not loaded: " + cut + " ***";
    ToConsole({line});
    ToLog(m_run, {line});
    ++m_run.cutItems;
    return true;
}

void FileLoader::LeftOut(const Item& item, Kind kind, const std::string& why)
{
    std::vector<std::string> lines = {" *** The " + std::string(kItemWords[kind]) + " of area " + item.area + " in " +
                                      m_file + " " + why + " ***"};
    const std::vector<std::string> record =
        Lines("(' *** Record = ',a,a)", item.header.substr(0, xforc::LenTrim(item.header)), xforc::kNul);
    lines.insert(lines.end(), record.begin(), record.end());
    ToConsole(lines);
    ToLog(m_run, lines);
}

bool FileLoader::Finish(detail::WellSavepoint& savepoint, const Item& item, bool ok, Kind kind, bool row)
{
    if (ok) {
        savepoint.Keep();
        if (row)
            ++m_run.stored[kind];
        // The points counted are those stored, not those read.
        m_run.points[kind] += static_cast<long>(item.points.size());
        if (item.end.unended)
            m_run.unended = {m_file, "the " + std::string(kItemWords[kind]) + " of area " + item.area};
        return true;
    }
    if (SqlErrorHandler(m_run)) {
        ++m_run.failedItems;
        if (savepoint.Undo() || DeleteItemRows(kind))
            return true;
        // Neither undid them: the load ends rather than commit them.
        Msg(" *** The rows of the " + std::string(kItemWords[kind]) + " of area " + item.area +
            " could not be taken back alone: the load ends without committing them ***");
        m_run.status = -1;
        m_run.endNow = true;
    }
    m_quit = true;
    return false;
}

bool FileLoader::DeleteItemRows(Kind kind)
{
    // The tables of each kind of item, all keyed by the item's refnum.
    constexpr Table kTables[kKinds][2] = {{kSav, kSai}, {kCuv, kCui}, {kTrv2, kTri}};
    detail::NumVar<int> ref;
    ref.Set(m_run.bases[kind]);
    for (const Table t : kTables[kind]) {
        const std::string statement = "LAND_UNDO_" + std::to_string(t);
        Sql().Prepare(statement, "delete from " + m_run.names[t] + " where refnum = :c");
        if (!SqlFailed())
            Sql().Execute(statement, {ref.Var()});
        if (SqlFailed()) {
            detail::OracleMessageLine();
            return false;
        }
    }
    return true;
}

bool FileLoader::Dispatch(const std::string& record)
{
    int type = 0, subcode = 0;
    if (!TypeAndSubcode(record, type, subcode)) {
        Unrecognised(record);
        return true;
    }
    std::string key;
    const ItemKind kind = KindOf(record, type, subcode, key);
    switch (kind) {
    case ItemKind::Township:
    case ItemKind::Section:
        if (!Township(record, kind, key))
            return false;
        // Back at the dispatch (not at the end of the file), written or dropped.
        if (!m_ended || m_hasPending)
            Progress(kTownship, m_lastArea[kTownship]);
        return true;
    case ItemKind::Survey: {
        SurveyHeader h;
        return !ParseSurveyHeader(record, h) || Survey(record, h);
    }
    case ItemKind::Culture:
        return Culture(record, type);
    case ItemKind::Outside: {
        const Kind k = type == 2 || type == 3 || type == 29 || type == 30 ? kSurvey : kCulture;
        Progress(k, m_lastArea[k]);
        return true;
    }
    default:
        return true;
    }
}

bool FileLoader::Township(const std::string& header, ItemKind kind, const std::string& key)
{
    Item item;
    item.svclass = std::string(kind == ItemKind::Township ? "10" : "20", 2);
    item.key = Cut(key, 12);
    if (kind == ItemKind::Section) {
        bool unreadable = false;
        SectionNumber(header, item.secnum, item.sectionText, unreadable);
        if (unreadable) {
            const std::vector<std::string> lines = Lines(
                "(1x,'** Error reading section number from input Dbase ***','\\n',1x,'** Report error number ---> ',"
                "i4,'\\n',1x,'** Read in Section number            = ',i4,'\\n',1x,'** Section # string from input "
                "file  = ',a,'\\n',1x,'** Record String from input file     = ',a,'\\n',1x,'** Will assign this "
                "Section number   = -99','\\n')",
                static_cast<int>(xforc::kIoBadValue), item.secnum, header.substr(18, 3),
                header.substr(0, xforc::LenTrim(header)));
            ToLog(m_run, lines);
            ToConsole(lines);
        }
    }
    if (!Header(header, item))
        return false;
    m_lastArea[kTownship] = item.area;
    for (;;) {
        std::string record;
        if (!Take(record)) {
            if (m_quit || CutItem(item, kTownship, true))
                return !m_quit;
            // (a header of no point: its points are likely what the end of
            // the file cut off, where the outline was stored empty)
            if (item.points.empty()) {
                LeftOut(item, kTownship, "has no points before the end of the file: it was not loaded");
                ++m_run.cutItems;
                return true;
            }
            return WriteTownship(item);
        }
        int code = 0;
        if (record[0] == '2' || record[0] == '3')
            NoteEnd(item);
        if (record[0] == '2') {
            Point at;
            if (!Coordinate(PointAt(record, false, at, code), code, record))
                return false;
            continue;
        }
        if (record[0] != '3') {
            // The outline ends before its end mark: it is dropped, and said
            // (as cut where a record of it is).
            if (!CutItem(item, kTownship, false))
                LeftOut(item, kTownship, "ends before the end mark of its outline: it was not loaded");
            Hold(record);
            return true;
        }
        PenPoint b;
        if (!Coordinate(PointAt(record, true, b.p, code), code, record))
            return false;
        if (item.points.size() >= static_cast<std::size_t>(kMaxPoints))
            return TooMany(record);
        b.pen = item.points.empty() ? 'u' : 'd';
        item.points.push_back(b);
        if (Col80(record))
            return CutItem(item, kTownship, false) || WriteTownship(item);
    }
}

bool FileLoader::WriteTownship(Item& item)
{
    if (m_run.bases[kTownship] + 1 > kMaxTownshipRefnum) {
        const std::vector<std::string> lines = Lines(
            "(' ***  Sorry ... Program only handle up to 500,000 Segments','\\n',' ***  Please... Re-load data with "
            "less number of input file','\\n',' ***         or Load data in more than one REGION/AREA.','\\n','\\n','"
            " ***  If you must load these input data into one and only one','\\n',' ***  REGION/AREA . Please "
            "contact our Software Dept. We will','\\n',' ***  arrange and over come this problem.  ','\\n','\\n',' "
            "***  KORVANE recommend Dbase contain less than 500,000','\\n',' ***  Segments.','\\n','\\n','      "
            "Report error number ---> ',i4,'\\n','      Total number of input file : ',i2,'\\n','      Last file "
            "loaded: ',i2,3x,a)",
            0, static_cast<int>(m_run.files.size()), m_fileNumber, m_file);
        ToConsole(lines);
        ToLog(m_run, lines);
        m_run.status = -1;
        m_run.fatal = true;
        m_quit = true;
        return false;
    }
    detail::WellSavepoint savepoint;
    const int refnum = ++m_run.bases[kTownship];
    const int sno = ++m_run.sno;
    PointColumns points(item, PointColumns::kTownship, refnum, sno);
    bool ok = InsertPoints(kInsertTrv2, points);
    if (ok) {
        detail::NumVar<int> ref;
        detail::NumVar<double> maxLon, minLon, maxLat, minLat;
        detail::TextVar<12> key;
        detail::TextVar<2> svclass;
        detail::TextVar<6> area;
        detail::TextVar<1> regflag, editflag;
        ref.Set(refnum);
        maxLon.Set(item.box.maxLon);
        minLon.Set(item.box.minLon);
        maxLat.Set(item.box.maxLat);
        minLat.Set(item.box.minLat);
        key.Set(item.key);
        svclass.Set(item.svclass);
        area.Set(item.area);
        regflag.Set("n");
        editflag.Set("n");
        Sql().Execute(kInsertTri, {ref.Var(), maxLon.Var(), minLon.Var(), maxLat.Var(), minLat.Var(), key.Var(),
                                   svclass.Var(), area.Var(), regflag.Var(), editflag.Var()});
        ok = !SqlFailed();
    }
    return Finish(savepoint, item, ok, kTownship);
}

bool FileLoader::Survey(const std::string& header, const SurveyHeader& h)
{
    Item item;
    item.svclass = h.svclass;
    item.subclass = header.substr(1, 2);
    item.section = h.section;
    item.nctnam = h.setsName ? h.nctnam : std::string();
    item.sc.angle = item.ab.angle = item.su.angle = m_run.surveyAngle;
    item.sc.height = item.ab.height = item.su.height = m_run.surveyHeight;
    if (!Header(header, item))
        return false;
    m_lastArea[kSurvey] = item.area;
    const Stop s = Gather(item, kSurvey);
    if (s != Stop::Quit && CutItem(item, kSurvey, s == Stop::EndOfFile))
        return true;
    return s != Stop::Quit && WriteSurvey(item, s == Stop::EndOfFile);
}

bool FileLoader::Culture(const std::string& header, int type)
{
    Item item;
    CultureClass(type, item.svclass, item.subclass);
    if (!Header(header, item))
        return false;
    m_lastArea[kCulture] = item.area;
    const int cls = std::atoi(item.svclass.c_str());
    const bool always = item.svclass == "10" && (item.subclass == "10" || item.subclass == "30");
    if (!m_run.allClasses && !always && !(cls >= 1 && cls <= kClasses && m_run.selected[cls])) {
        std::string record;
        while (Take(record)) {
            if (record[0] == '0') {
                Hold(record);
                break;
            }
        }
        return !m_quit;
    }
    const Stop s = Gather(item, kCulture);
    if (s != Stop::Quit && CutItem(item, kCulture, s == Stop::EndOfFile))
        return true;
    return s != Stop::Quit && WriteCulture(item, s == Stop::EndOfFile);
}

Stop FileLoader::Gather(Item& item, Kind kind)
{
    for (;;) {
        std::string record;
        if (!Take(record))
            return m_quit ? Stop::Quit : Stop::EndOfFile;
        if (record[0] == '2' || record[0] == '3')
            NoteEnd(item);
        if (record[0] == '3') {
            if (!PointRecord(item, kind, record))
                return Stop::Quit;
            continue;
        }
        if (record[0] != '2') {
            Hold(record);
            return Stop::Record;
        }
        Label label;
        int code = 0;
        if (!Coordinate(ParseLabel(record, label, code), code, record))
            return Stop::Quit;
        if (kind == kSurvey) {
            SurveyLabel(item, label);
        } else {
            item.cultname = Cut(label.text, kCultName);
            item.culture = {label.at.lat, label.at.lon, label.angle, label.height};
        }
    }
}

// One point record of a survey or culture item by the line rule: points A
// and B at the start of a line, B alone within it.  A culture line longer
// than 29,999 points is split: the record's point B begins a new item.
bool FileLoader::PointRecord(Item& item, Kind kind, const std::string& record)
{
    const bool startLine = item.newItem || item.afterEnd;
    PenPoint a, b;
    int code = 0;
    if (startLine && !Coordinate(PointAt(record, false, a.p, code), code, record))
        return false;
    if (!Coordinate(PointAt(record, true, b.p, code), code, record))
        return false;
    a.pen = 'u';
    const std::size_t adding = startLine ? 2 : 1;
    if (kind == kSurvey && item.points.size() + adding > static_cast<std::size_t>(kMaxPoints))
        return TooMany(record);
    if (startLine)
        item.points.push_back(a);
    item.points.push_back(b);
    item.newItem = false;
    if (kind == kCulture && item.points.size() > static_cast<std::size_t>(kCultureSplit)) {
        if (!WriteCulture(item, false))
            return false;
        item.points.assign(1, b);
    }
    item.afterEnd = Col80(record);
    return true;
}

void FileLoader::SurveyLabel(Item& item, const Label& label)
{
    const LabelValues values{label.at.lat, label.at.lon, label.angle, label.height};
    const std::string& text = label.text;
    if (text.rfind("A-", 0) == 0) {
        item.nctnam = Cut(text, kNctnam);
        item.ab = values;
    } else if ((!text.empty() && text[0] >= '0' && text[0] <= '9') || text.rfind("BLK", 0) == 0) {
        item.section = Cut(text, kSection);
        item.sc = values;
    } else {
        if (item.survey.empty())
            item.survey = text;
        else if (item.survey[0] == '&' || (!text.empty() && text.back() == '&'))
            item.survey = text + " " + item.survey;
        else
            item.survey = item.survey + " " + text;
        item.survey = Cut(item.survey, kSurveyName);
        item.su = values;
    }
}

bool FileLoader::WriteSurvey(Item& item, bool endOfFile)
{
    detail::WellSavepoint savepoint;
    const int refnum = ++m_run.bases[kSurvey];
    detail::NumVar<int> ref;
    detail::NumVar<double> box[4], label[12];
    detail::TextVar<2> svclass, subclass;
    detail::TextVar<8> area;
    detail::TextVar<16> section;
    detail::TextVar<20> nctnam;
    detail::TextVar<40> survey;
    detail::TextVar<4> district;
    ref.Set(refnum);
    box[0].Set(item.box.maxLon);
    box[1].Set(item.box.minLon);
    box[2].Set(item.box.maxLat);
    box[3].Set(item.box.minLat);
    svclass.Set(item.svclass);
    subclass.Set(item.subclass);
    area.Set(item.area);
    section.Set(item.section);
    nctnam.Set(item.nctnam);
    survey.Set(item.survey);
    district.Set("");
    const double values[12] = {item.sc.lat,   item.sc.lon,   item.ab.lat,    item.ab.lon,
                               item.su.lat,   item.su.lon,   item.sc.angle,  item.ab.angle,
                               item.su.angle, item.sc.height, item.ab.height, item.su.height};
    kvora::esql::HostVars in = {ref.Var()};
    for (auto& b : box)
        in.push_back(b.Var());
    for (auto* t : {&svclass, &subclass})
        in.push_back(t->Var());
    in.push_back(area.Var());
    in.push_back(section.Var());
    in.push_back(nctnam.Var());
    in.push_back(survey.Var());
    in.push_back(district.Var());
    for (int i = 0; i < 12; ++i) {
        label[i].Set(values[i]);
        in.push_back(label[i].Var());
    }
    Sql().Execute(kInsertSai, in);
    bool ok = !SqlFailed();
    PointColumns points(item, PointColumns::kSurvey, refnum, 0);
    ok = ok && InsertPoints(kInsertSav, points);
    if (!Finish(savepoint, item, ok, kSurvey))
        return false;
    if (!item.points.empty() && !endOfFile)
        Progress(kSurvey, item.area);
    return true;
}

bool FileLoader::WriteCulture(Item& item, bool endOfFile)
{
    // An item without points that the end of the file ends is dropped.
    if (endOfFile && item.points.empty()) {
        // (its points are likely what the end of the file cut off)
        LeftOut(item, kCulture, "has no points before the end of the file: it was not loaded");
        ++m_run.cutItems;
        return true;
    }
    detail::WellSavepoint savepoint;
    const int refnum = ++m_run.bases[kCulture];
    PointColumns points(item, PointColumns::kCulture, refnum, 0);
    bool ok = InsertPoints(kInsertCuv, points);
    // A boundary (class 10) without points gets no row; its number is used.
    const bool row = !(item.svclass == "10" && item.points.empty());
    if (!row)
        LeftOut(item, kCulture, "is a boundary (class 10) without points: no row was stored for it");
    if (ok && row) {
        detail::NumVar<int> ref;
        detail::NumVar<double> maxLon, minLon, maxLat, minLat, lat, lon, angle, height;
        detail::TextVar<2> svclass, subclass;
        detail::TextVar<6> area;
        detail::TextVar<40> name;
        detail::TextVar<4> district;
        ref.Set(refnum);
        maxLon.Set(item.box.maxLon);
        minLon.Set(item.box.minLon);
        maxLat.Set(item.box.maxLat);
        minLat.Set(item.box.minLat);
        svclass.Set(item.svclass);
        area.Set(item.area);
        name.Set(item.cultname);
        subclass.Set(item.subclass);
        district.Set("");
        lat.Set(item.culture.lat);
        lon.Set(item.culture.lon);
        angle.Set(item.culture.angle);
        height.Set(item.culture.height);
        Sql().Execute(kInsertCui, {ref.Var(), maxLon.Var(), minLon.Var(), maxLat.Var(), minLat.Var(), svclass.Var(),
                                   area.Var(), name.Var(), subclass.Var(), district.Var(), lat.Var(), lon.Var(),
                                   angle.Var(), height.Var()});
        ok = !SqlFailed();
    }
    if (!Finish(savepoint, item, ok, kCulture, row))
        return false;
    if (!endOfFile)
        Progress(kCulture, item.area);
    return true;
}

bool FileLoader::Load()
{
    std::string record;
    while (!m_quit && Take(record))
        if (!Dispatch(record))
            break;
    return !m_quit;
}

} // namespace

bool PrepareInserts(const Run& r)
{
    const std::pair<const char*, std::string> statements[] = {
        {kInsertCui, "insert into " + r.names[kCui] + " values(" + ":c1,:c2,:c3,:c4,:c5,:c6,:c7," +
                         ":c8,:c9,:c10,:c11,:c12,:c13,:c14)"},
        {kInsertCuv, "insert into " + r.names[kCuv] + " values(" + ":c1,:c2,:c3,:c4,:c5,:c6)"},
        {kInsertSai, "insert into " + r.names[kSai] + " values(" + ":c1,:c2,:c3,:c4,:c5,:c6,:c7,:c8," +
                         ":c9,:c10,:c11,:c12,:c13,:c14,:c15,:c16," + ":c17,:c18,:c19,:c20,:c21,:c22,:c23,:c24)"},
        {kInsertSav, "insert into " + r.names[kSav] + " values(" + ":c1,:c2,:c3,:c4,:c5)"},
        {kInsertTri, "insert into " + r.names[kTri] + " values(:c1,:c2,:c3,:c4,:c5,:c6,:c7,:c8,:c9,:c10)"},
        {kInsertTrv2, "insert into " + r.names[kTrv2] + " values(:c1,:c2,:c3,:c4,:c5,:c6,:c7,:c8,:c9)"},
    };
    for (const auto& [name, text] : statements) {
        Sql().Prepare(name, text);
        if (SqlFailed())
            return false;
    }
    return true;
}

bool LoadFile(Run& r, int unit, const std::string& file, int fileNumber)
{
    FileLoader loader(r, unit, file, fileNumber);
    return loader.Load();
}

} // namespace xudbmgr::land
