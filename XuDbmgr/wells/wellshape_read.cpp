// The dBase fields of a Halvik well shapefile that the well shape loader
// recognises, handled record by record, and the point count of a shape.
#include "wellshape_p.h"

#include "XuCommon.h"
#include "record_values_p.h"
#include "shape_file.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace xudbmgr::wellshape {

namespace {

std::string TrimRight(const char* text, std::size_t width)
{
    std::string s(text ? text : "");
    const std::size_t end = s.find_last_not_of(' ');
    s = end == std::string::npos ? std::string() : s.substr(0, end + 1);
    return s.substr(0, width);
}

// The first five characters read as a decimal integer (0 when none).
int LeadingNumber(const std::string& text)
{
    const std::string piece = text.substr(0, 5);
    return std::atoi(piece.c_str());
}

// A date written as YYMMDD: the years 00 to 09 are this century's.  No
// date (0), or one that is no calendar date, stays 0: it could not be
// stored (noted in the record's `unread` with the field's name).
int FullDate(std::string_view name, int value, Working& w)
{
    if (value == 0)
        return 0;
    const int date = value < 100000 ? value + 20000000 : value + 19000000;
    bool unread = false;
    if (value > 0 && !detail::CalendarDate(date, unread).empty())
        return date;
    w.unread.push_back(std::string(name) + " " + detail::NoDate(std::to_string(value)));
    return 0;
}

void NewWell(Working& w)
{
    w.newWell = true;
    w.leaseName.clear();
    w.wellNumber.clear();
    w.fieldName.clear();
    w.wellType.clear();
    w.areaText.clear();
    w.section = 0;
    w.abstract = 0;
    w.mdepth = 0;
    w.completion = 0;
    w.revision = 0;
    w.operatorName.clear();
    w.bottLon = 0;
    w.bottLat = 0;
    // A well takes no surface position from the well before it.
    w.surfLon = 0;
    w.surfLat = 0;
}

void StringField(std::string_view name, const std::string& value, Working& w)
{
    if (name == "API") {
        w.api = value.substr(0, 14);
        if (w.api != w.previousApi) {
            NewWell(w);
            w.previousApi = w.api;
        } else {
            w.newWell = false;
        }
    } else if (name == "OPERATOR") {
        if (value != "FNL" && value != "FSL")
            w.operatorName = value.substr(0, 25);
    } else if (!w.newWell) {
        return;
    } else if (name == "LEASE") {
        w.leaseName = value.substr(0, 30);
    } else if (name == "WELLNO") {
        w.wellNumber = value.substr(0, 8);
    } else if (name == "FIELD") {
        w.fieldName = value.substr(0, 30);
    } else if (name == "WELLCLASS") {
        if (value != "BOT")
            w.wellType = value.substr(0, 6);
    } else if (name == "AREAID") {
        w.areaText = value.substr(0, 12);
    } else if (name == "SURVEYNO") {
        w.section = LeadingNumber(value);
    } else if (name == "ABSTRACT") {
        w.abstract = LeadingNumber(value);
    }
}

// A number field of the record read whole; text that is no number (or,
// for an integer field, no whole number) gives 0, noted in `unread`.
double Number(std::string_view name, std::string_view text, bool whole, Working& w)
{
    double v = 0;
    const detail::NumberField read = shape::ReadDbfNumber(text, v);
    if (read == detail::NumberField::NoNumber) {
        w.unread.push_back(std::string(name) + " " + detail::NoNumber(text));
        return 0;
    }
    if (whole && !detail::IsWholeInt(v)) {
        w.unread.push_back(std::string(name) + " " + detail::NoWholeNumber(text));
        return 0;
    }
    return v;
}

void IntegerField(std::string_view name, std::string_view text, Working& w)
{
    // (read only where it is kept: a field passed over is not said)
    const auto value = [&]() { return static_cast<int>(Number(name, text, true, w)); };
    if (name == "BOTTFLAG") {
        w.bottomFlag = value();
    } else if (!w.newWell) {
        return;
    } else if (name == "TOTDEPTH") {
        w.mdepth = value();
    } else if (name == "COMPDATE") {
        w.completion = FullDate(name, value(), w);
    } else if (name == "UPDT") {
        w.revision = FullDate(name, value(), w);
    }
}

void DoubleField(std::string_view name, std::string_view text, Working& w)
{
    const bool x = name == "X_COORD";
    if (!x && name != "Y_COORD")
        return;
    const double value = Number(name, text, false, w);
    if (w.bottomFlag == 0) {
        (x ? w.surfLon : w.surfLat) = value;
        (x ? w.bottLon : w.bottLat) = value;
    } else if (w.bottomFlag == 1) {
        (x ? w.bottLon : w.bottLat) = value;
    }
}

} // namespace

void ReadRecord(DBFHandle dbf, int record, Working& w)
{
    w.unread.clear();
    const int fields = DBFGetFieldCount(dbf);
    for (int f = 0; f < fields; ++f) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        int width = 0, decimals = 0;
        const DBFFieldType type = DBFGetFieldInfo(dbf, f, name, &width, &decimals);
        const std::string_view n(name, strnlen(name, sizeof name));
        switch (type) {
        case FTString:
            StringField(n, TrimRight(DBFReadStringAttribute(dbf, record, f), 80), w);
            break;
        case FTInteger:
            IntegerField(n, TrimRight(DBFReadStringAttribute(dbf, record, f), 80), w);
            break;
        case FTDouble:
            DoubleField(n, TrimRight(DBFReadStringAttribute(dbf, record, f), 80), w);
            break;
        default:
            break;
        }
    }
}

bool CountPoints(const SHPObject& shape, int& beyond)
{
    beyond = 0;
    const long vertices = shape.nVertices;
    if (shape.nParts <= 0 || !shape.panPartStart)
        return vertices < kMaxPoints;
    for (int p = 0; p < shape.nParts; ++p) {
        const long start = shape.panPartStart[p];
        const long end = p + 1 < shape.nParts ? shape.panPartStart[p + 1] : vertices;
        if (end <= start)
            continue;
        if (end - start > kMaxPoints)
            return false;
        if (end > vertices)
            beyond += static_cast<int>(end - std::max(start, vertices));
    }
    return true;
}

} // namespace xudbmgr::wellshape
