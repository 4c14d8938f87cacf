// The file side of the shapefile export: shapefiles and dBase tables
// created through shapelib under temporary names and renamed into place
// once complete, every write of their files checked; dBase values written
// with "." decimals under any locale and texts in code page 1252, which the
// tables declare.
#pragma once

#include <shapefil.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kvshp
{

// The files of one set being written: their temporary and final paths,
// and whether any write, flush or close of them failed.
struct WriteStatus
{
    std::vector<std::pair<std::string, std::string>> files; // temporary, final
    bool failed = false;
    std::string file;   // the first failure's file (its final name), "" when none is known
    std::string error;  // and the system's cause, for the log
};

// The first failure as the export says it, "<file>: <cause>"; `file` names
// it when the status knows none.
std::string Refusal(const WriteStatus& status, const std::string& file);

// A shapefile of the type at the final path's name (".shp"), written as
// "<stem>.kvpart.shp" and ".shx" until Keep.  Null when it cannot be
// created; the status is made when missing.
SHPHandle CreateShape(const std::string& shpPath, int shapeType, std::shared_ptr<WriteStatus>& status);
// The dBase table of the final path (".dbf"), code page 1252, likewise.
DBFHandle CreateTable(const std::string& dbfPath, std::shared_ptr<WriteStatus>& status);

// Renames the temporary files over their final names; false (the error in
// the status) when one cannot be renamed or a write had failed, and then
// every temporary is removed.
bool Keep(WriteStatus& status);
// Removes the temporary files; false (the error in the status) when one
// cannot be removed.
bool Discard(WriteStatus& status);

// dBase values.  Texts longer than the column are cut, UTF-8 turned into
// code page 1252; numbers use "." whatever the process locale.
void WriteText(DBFHandle table, int record, int field, const std::string& text);
void WriteInteger(DBFHandle table, int record, int field, int value);
void WriteDouble(DBFHandle table, int record, int field, double value);
// Appends a shape; a refused write marks the status failed.
void WriteShape(SHPHandle shapes, SHPObject* object, WriteStatus* status);

// UTF-8 to code page 1252: characters it lacks become "?"; bytes that are
// no UTF-8 (texts already in the code page) pass unchanged.
std::string ToCodePage1252(const std::string& text);

// The leading whole number of a text (blanks skipped), 0 when none; out of
// range values are clamped.
int LeadingInteger(const std::string& text);
// The leading decimal number of a text read with ".", 0 when none.
double LeadingNumber(const std::string& text);
// printf-style formatting with "." decimals whatever the locale.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace kvshp
