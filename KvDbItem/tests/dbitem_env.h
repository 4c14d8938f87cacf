// Test environment of the item library, set up once per test program: a
// throw-away installation (registry file, home and work folders) whose home
// folder holds the shipped standard symbol files and an Oracle home with
// the service TEST, the product schema TAMBRIN and the GULF_MEXICO areas
// and operators below; the process logon is TAMBRIN; every log kind is on
// and written to the month's log file of the work folder.
//
// Areas (code, name, short name, zone): 17707 EUGENE ISLAND EI 3 (NAD27
// Louisiana South, feet); 60812 GARDEN BANKS GB 1615 (NAD27 UTM 15 north).
// Operators (code, DB_NAME, MAP_NAME, SHORT_NAME): 100 SHELL OFFSHORE INC /
// SHELL OFF / SHELL; 200 CHEVRON U S A INC / CHEVRON USA / CHEVRON;
// 300 TEXACO E AND P INC / TEXACO EP / TEXACO; 400 WALTER OIL AND GAS CORP /
// WALTER O&G / WALTER OIL G; a user operator table
// MYCO_OPERATORS with 100 MY SHELL NAME / MY SHELL / MYSH.  The dataset UQI
// has the directional tables.
//
// Helpers: golden files written as hex text, the bytes of a stream, a map
// to build items into and the primitives it holds (drawn on a recording
// context that also passes the hidden items), and the log lines written
// since a mark.
#pragma once

#include "KvDataItem.h"
#include "KvDataPara.h"
#include "KvDispMap.h"
#include "KvDispMapClipper.h"
#include "KvMapBounds.h"
#include "KvSettings.h"
#include "recording_context.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace itemtest {

namespace fs = std::filesystem;

fs::path Root();
fs::path TestData(const std::string& name);
std::string ReadAll(const fs::path& path);

// "03 00 00 00 61 62 63" (anything but hex digits ignored, "#" comments to
// the end of the line) to bytes.
std::string Hex(const std::string& text);
// The bytes of a golden file of tests/data written as hex text.
std::string Golden(const std::string& name);
// Little-endian pieces of expected bytes.
std::string I32(int value);
std::string F64(double value);
std::string Str(const std::string& text);

// One row of data/proj_grid_points.txt: a point of a zone as PROJ converts
// it, with the meridian convergence there.
struct ProjPoint
{
    int zone = 0;
    int units = 0; // 1 metres, 0 US survey feet
    double lat = 0, lon = 0;
    double x = 0, y = 0;
    double convergence = 0; // degrees
    std::string line;       // the row as written, for messages
};
std::vector<ProjPoint> ProjPoints();

// An item whose record is what the test says, with the record calls open.
class RecordProbe : public CKvDataItem
{
public:
    using CKvDataItem::DataIn;
    using CKvDataItem::DataInEach;
    using CKvDataItem::DataInVertices;
    using CKvDataItem::DataOut;
    using CKvDataItem::DataOutVertices;
    using CKvDataItem::DataRewind;
    using CKvDataItem::DataSeek;
    using CKvDataItem::DataTell;
    using CKvDataItem::WakeItemId;

    std::function<void(RecordProbe&)> sleep, wake;

    bool V_Sleep(CKvSettings*, std::string) override
    {
        if (sleep)
            sleep(*this);
        return true;
    }
    bool V_Wake(CKvSettings*, std::string) override
    {
        if (wake)
            wake(*this);
        return true;
    }
};

// A temporary binary stream, closed at the end of the test.
class TempStream
{
public:
    TempStream();
    ~TempStream();
    TempStream(const TempStream&) = delete;
    TempStream& operator=(const TempStream&) = delete;
    FILE* get() const { return m_file; }
    // Everything written so far; the position is kept.
    std::string Bytes() const;
    // Replaces the content (keeping the stream) and rewinds.
    void Fill(const std::string& bytes);
    void Rewind() { std::rewind(m_file); }
    long Tell() const { return std::ftell(m_file); }

private:
    FILE* m_file;
};

// The log lines written since the mark was made.
class LogMark
{
public:
    LogMark();
    std::vector<std::string> Lines() const;
    size_t Count(const std::string& line) const;

private:
    size_t m_start;
};

// One primitive as the recording context saw it, with its visibility.
struct Drawn
{
    T_KV_RECORDED record;
    bool visible = true;
};

// A display map with its build parameters: post 1 ("Post#1"), user set 0
// ("USET#0"), map bounds in feet at 1:24000 in zone 3, the settings store
// of the layer, and a clipper box of +-1e9 until SetClipBox.
class TestMap
{
public:
    // A map of its own: no lease labels registered for it (the lease
    // registers of CKvDataPara and the OCS operators of the lease items
    // are empty while it lives and after).
    TestMap();
    ~TestMap();
    TestMap(const TestMap&) = delete;
    TestMap& operator=(const TestMap&) = delete;
    void SetClipBox(double xMin, double yMin, double xMax, double yMax);
    // Every primitive of the layer's post and user set, culture by culture.
    std::vector<Drawn> Draw(E_Layer layer = L_WELLS);
    // Those of one culture, and those of one kind.
    std::vector<Drawn> Of(int culture, const std::string& kind = "", E_Layer layer = L_WELLS);
    // The labels of the visible texts in the order they were added.
    std::vector<std::string> TextsInOrder(E_Layer layer = L_WELLS);

    CKvDispMap map{nullptr};
    CKvMapBounds bounds;
    CKvSettings settings;
    CKvDataPara para;

    // prefix\path
    std::string Key(const std::string& path) const { return "Post#1\\" + path; }
    std::string USetKey(const std::string& path) const { return "Post#1\\USET#0\\" + path; }
};

// Labels of drawn texts, joined by "|".
std::string Labels(const std::vector<Drawn>& drawn);

} // namespace itemtest
