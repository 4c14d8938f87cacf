// The Halvik land file: 132-column records of three roles (item header
// "0", label "2", point "3" in column 1) that describe survey and abstract
// outlines, township/range and section outlines and map culture.  This
// reader decodes single records: the type and subcode, the township/range
// key, the header, point and label fields, the survey header's names and
// the culture code's class.  Grouping records into items is the loader's.
#pragma once

#include "XuDbmgr.h"

#include <string>
#include <string_view>

namespace xudbmgr::land {

inline constexpr std::size_t kRecordWidth = 132;

// The record as the loader reads it: cut or padded to 132 columns, letters
// upper case.
XUDBMGR_API std::string Record(std::string_view line);

// Columns 2-3 as (i2) and column 4 as (i1); false when either does not
// read as a number.
XUDBMGR_API bool TypeAndSubcode(const std::string& record, int& type, int& subcode);

// The township/range key of columns 11-18 (12 characters, blank-padded):
// the text without its "T" and "R" markers.
XUDBMGR_API std::string TownshipKey(std::string_view text8);
// Whether the key has "N" or "S" in positions 2-5 and "E" or "W" in 4-12.
XUDBMGR_API bool IsValidKey(std::string_view key12);
// The key without leading zeros and without the zeros after its "N" or "S"
// ("012N005W" gives "12N5W"); 12 characters, blank-padded.
XUDBMGR_API std::string NormalisedKey(std::string_view key12);

enum class ItemKind { None, Township, Section, Survey, Culture, Outside };

// What a record starts: a township or section outline (types 2 and 3 with
// subcode 0 or 2 and a valid key, whatever column 1 holds), a survey item
// (types 2, 3, 29, 30) or a culture item (4 to 24, 26) when column 1 holds
// "0", a record outside an item (such a type otherwise), or nothing.
XUDBMGR_API ItemKind KindOf(const std::string& record, int type, int subcode, std::string& key);

// A latitude or longitude field that does not read as a number.
enum class BadField { None, Latitude, Longitude };

struct Box
{
    double minLat = 0, minLon = 0, maxLat = 0, maxLon = 0; // longitudes negative (west)
};

// The box of a header (columns 40-69).
XUDBMGR_API BadField HeaderBox(const std::string& record, Box& box, int& code);

struct Point
{
    double lat = 0, lon = 0; // longitude negative (west)
};

// Point A (columns 2-16) or B (37-51) of a point record.
XUDBMGR_API BadField PointAt(const std::string& record, bool pointB, Point& p, int& code);

struct Label
{
    Point at;
    double angle = 0;  // degrees
    double height = 0;
    std::string text;  // columns 49-80, left-justified, without trailing blanks
};

// A label record; an unreadable angle or height counts as a bad latitude.
XUDBMGR_API BadField ParseLabel(const std::string& record, Label& label, int& code);

// Section number and text of a section header (columns 19-21): a field
// that does not read is read again with its non-digits moved into the text;
// -99 and a blank text when that fails too (`unreadable` is set).
XUDBMGR_API void SectionNumber(const std::string& record, int& number, std::string& text, bool& unreadable);

// The class, section and name of a survey header; false when columns 2-3
// hold none of "02", "03", "29", "30" (the record starts no item).
// `nctnam` is left as given where the header does not set it.
struct SurveyHeader
{
    std::string svclass;
    std::string section;
    std::string nctnam;
    bool setsName = false;
};
XUDBMGR_API bool ParseSurveyHeader(const std::string& record, SurveyHeader& h);

// The class and subclass of a culture code (types 4 to 24 and 26).
XUDBMGR_API void CultureClass(int type, std::string& svclass, std::string& subclass);

} // namespace xudbmgr::land
