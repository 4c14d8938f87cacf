// CKvColor: palette, cross indexes and exchange colour tables.
//
// The reverse map from palette index to old colour code is rebuilt after
// every successful LoadFile, so that a conversion asked for before the
// palette was loaded does not keep answering from the built-in tables.
#include "KvColor.h"

#include "ColorTableFile_p.h"
#include "HomeFolder_p.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <climits>
#include <memory>

std::vector<std::string> CKvColor::m_vecIMP_Color;
std::vector<std::string> CKvColor::m_vecEXP_Color;
std::map<int, int> CKvColor::m_map256to40;
bool CKvColor::m_bMap256to40Built = false;

namespace {

constexpr int kPalette = 256;
constexpr int kOldCodes = 40;
static_assert(kOldCodes == CKvColor::BUILT_IN_COLORS);
constexpr int kImportRows = 257;  // DXF colour numbers 0-256
constexpr int kFallbackIndex = 8;
const char* const kOpenError = "Error opening color tab files.  Use the default colors!";

struct Rgb
{
    int r, g, b;
};

struct Cgm
{
    double r, g, b;
};

// The 40 built-in colours; every other palette entry starts black.
const Rgb kDefaultRgb[kOldCodes] = {
    {0, 0, 0},       {14, 143, 219},  {255, 0, 255},   {255, 255, 0},   {58, 64, 105},   {255, 0, 0},
    {0, 255, 0},     {255, 255, 255}, {99, 94, 106},   {42, 95, 127},   {109, 52, 72},   {119, 118, 75},
    {60, 63, 86},    {109, 55, 57},   {51, 83, 69},    {141, 179, 154}, {159, 161, 164}, {68, 184, 241},
    {229, 91, 152},  {245, 240, 106}, {78, 93, 143},   {231, 88, 70},   {8, 174, 106},   {151, 138, 103},
    {182, 184, 187}, {100, 194, 247}, {238, 158, 197}, {237, 240, 163}, {122, 120, 171}, {238, 153, 131},
    {111, 202, 162}, {94, 93, 73},    {204, 207, 212}, {89, 186, 115},  {114, 40, 111},  {237, 133, 49},
    {74, 76, 120},   {228, 84, 43},   {0, 166, 63},    {74, 67, 58},
};

const Cgm kDefaultCgm[kOldCodes] = {
    {0, 0, 0},                {0, 1, 1},                {1, 0, 1},                {1, 1, 0},
    {0, 0, 1},                {1, 0, 0},                {0, 1, 0},                {1, 1, 1},
    {0.5312, 0.5312, 0.5312}, {0.125, 0.875, 0.875},    {0.875, 0.125, 0.875},    {0.875, 0.875, 0.125},
    {0.125, 0.125, 0.875},    {0.875, 0.125, 0.125},    {0.125, 0.875, 0.125},    {0.9688, 0.9375, 0.8438},
    {0.75, 0.75, 0.75},       {0.5312, 1, 1},           {1, 0.5312, 1},           {1, 1, 0.5312},
    {0.5312, 0.5312, 1},      {1, 0.5312, 0.5312},      {0.5312, 1, 0.5312},      {0.875, 0.8125, 0.6562},
    {0.8125, 0.8125, 0.8125}, {0.75, 1, 1},             {1, 0.75, 1},             {1, 1, 0.75},
    {0.75, 0.75, 1},          {1, 0.75, 0.75},          {0.75, 1, 0.75},          {0.75, 0.75, 0.5},
    {0.875, 0.875, 0.875},    {0.75, 1, 0},             {0.75, 0, 1},             {1, 0.75, 0},
    {0.5312, 0, 1},           {1, 0.5312, 0},           {0.5312, 1, 0},           {0.6875, 0.6406, 0.3125},
};

struct Tables
{
    Rgb rgb[kPalette];
    Cgm cgm[kPalette];
    int crossRgb[kOldCodes];
    int crossCgm[kOldCodes];

    Tables()
    {
        for (int i = 0; i < kPalette; ++i) {
            rgb[i] = i < kOldCodes ? kDefaultRgb[i] : Rgb{0, 0, 0};
            cgm[i] = i < kOldCodes ? kDefaultCgm[i] : Cgm{0, 0, 0};
        }
        for (int i = 0; i < kOldCodes; ++i)
            crossRgb[i] = crossCgm[i] = 0;
    }
};

Tables& Palette()
{
    static Tables tables;
    return tables;
}

std::string TableFolder()
{
    return kvfs::JoinPath(kvcommon::HomeFolder(), "TAB");
}

std::unique_ptr<kvfs::InFile> OpenTable(const std::string& folder, const char* name)
{
    auto in = std::make_unique<kvfs::InFile>(kvfs::NativePath(kvfs::JoinPath(folder, name)));
    if (!in->is_open())
        in.reset();
    return in;
}

bool FailOpening()
{
    KvShowMessage(kOpenError, nullptr, KV_MB_OK);
    return false;
}

// Appends each row's value token; with `pad`, missing rows append "".
void ReadExchangeTable(std::istream& in, int rows, bool pad, std::vector<std::string>& out)
{
    kvcommon::ColorTableReader reader(in);
    reader.SkipHeader();
    std::string value;
    for (int row = 0; row < rows; ++row) {
        if (reader.ReadTokenRow(value))
            out.push_back(value);
        else if (pad)
            out.emplace_back();
        else
            break;
    }
}

} // namespace

CKvColor::CKvColor()
{
    m_vecEXP_Color.clear();
    m_vecIMP_Color.clear();
}

bool CKvColor::LoadFile(std::string folder)
{
    const auto tpc = OpenTable(folder, "tpc_color.tab");
    if (!tpc)
        return FailOpening();
    const auto rgb = OpenTable(folder, "rgb_color.tab");
    const auto cgm = rgb ? OpenTable(folder, "cgm_color.tab") : nullptr;
    if (!rgb || !cgm)
        return FailOpening();

    // (the palette changes only when the tables read whole)
    Tables t = Palette();
    kvcommon::ColorTableReader rgbReader(*rgb), cgmReader(*cgm), tpcReader(*tpc);
    rgbReader.SkipHeader();
    cgmReader.SkipHeader();
    bool rgbMore = true, cgmMore = true;
    for (int row = 0; row < kPalette; ++row) {
        double c[3];
        if (cgmMore && (cgmMore = cgmReader.ReadFloatRow(c, 3)))
            t.cgm[row == 0 ? kPalette - 1 : row - 1] = Cgm{c[0], c[1], c[2]};
        int v[3];
        if (rgbMore && (rgbMore = rgbReader.ReadIntRow(v, 3)))
            t.rgb[row] = Rgb{v[0], v[1], v[2]};
    }
    tpcReader.SkipHeader();
    for (int row = 0; row < kOldCodes; ++row) {
        int v[2];
        if (!tpcReader.ReadIntRow(v, 2))
            break;
        t.crossRgb[row] = v[0] == INT_MIN ? INT_MIN : v[0] - 1;
        t.crossCgm[row] = v[1] == kPalette ? 0 : v[1];
    }
    if (tpc->Error() || rgb->Error() || cgm->Error())
        return FailOpening();
    Palette() = t;
    m_bMap256to40Built = false;
    return true;
}

bool CKvColor::GetRGBColor(int index, int& red, int& green, int& blue)
{
    const Rgb c = index >= 0 && index < kPalette ? Palette().rgb[index] : Rgb{0, 0, 0};
    red = c.r;
    green = c.g;
    blue = c.b;
    return true;
}

bool CKvColor::GetCGMColor(int index, double& red, double& green, double& blue)
{
    const Cgm c = index >= 0 && index < kPalette ? Palette().cgm[index] : Cgm{0, 0, 0};
    red = c.r;
    green = c.g;
    blue = c.b;
    return true;
}

bool CKvColor::GetBuiltInCGMColor(int index, double& red, double& green, double& blue)
{
    const Cgm c = index >= 0 && index < kOldCodes ? kDefaultCgm[index] : Cgm{0, 0, 0};
    red = c.r;
    green = c.g;
    blue = c.b;
    return true;
}

int CKvColor::Get256CrossIndexRGB(int code)
{
    return code >= 0 && code < kOldCodes ? Palette().crossRgb[code] : kFallbackIndex;
}

int CKvColor::Get256CrossIndexCGM(int code)
{
    if (code < 0 || code >= kOldCodes || Palette().crossCgm[code] > 255)
        return kFallbackIndex;
    return Palette().crossCgm[code];
}

int CKvColor::Convert256To40(int index)
{
    if (!m_bMap256to40Built) {
        m_map256to40.clear();
        for (int code = 0; code < kOldCodes; ++code)
            m_map256to40[Palette().crossRgb[code]] = code;
        m_bMap256to40Built = true;
    }
    const auto it = m_map256to40.find(index);
    return it == m_map256to40.end() ? 0 : it->second;
}

bool CKvColor::LoadImpColorFile(E_IMPORT_COLOR kind)
{
    m_vecIMP_Color.clear();
    const std::string folder = TableFolder();
    if (kind != IMP_DXF)
        return false;
    const auto in = OpenTable(folder, "dxf_import_color.tab");
    if (!in)
        return FailOpening();
    ReadExchangeTable(*in, kImportRows, true, m_vecIMP_Color);
    if (in->Error()) {
        m_vecIMP_Color.clear();
        return FailOpening();
    }
    return true;
}

int CKvColor::GetImpColor(int number, E_IMPORT_COLOR)
{
    const bool inTable = number >= 0 && static_cast<size_t>(number) < m_vecIMP_Color.size();
    const int program = kvcommon::LeadingInt(inTable ? m_vecIMP_Color[number] : "9");
    return program == INT_MIN ? INT_MIN : program - 1;
}

void CKvColor::ClearImpColorVector()
{
    m_vecIMP_Color.clear();
}

bool CKvColor::LoadExpColorFile(E_EXPORT_COLOR kind, std::string file)
{
    m_vecEXP_Color.clear();
    const std::string folder = TableFolder();
    std::string path;
    switch (kind) {
    case EXP_SMT: path = kvfs::JoinPath(folder, "smt_color.tab"); break;
    case EXP_LANDMARK: path = kvfs::JoinPath(folder, "lm_color.tab"); break;
    case EXP_DXF: path = file.empty() ? kvfs::JoinPath(folder, "dxf_color.tab") : file; break;
    default: return false;
    }
    kvfs::InFile in(kvfs::NativePath(path));
    if (!in.is_open())
        return FailOpening();
    ReadExchangeTable(in, kPalette, false, m_vecEXP_Color);
    if (in.Error()) {
        m_vecEXP_Color.clear();
        return FailOpening();
    }
    return true;
}

std::string CKvColor::GetEXPColor(int index, E_EXPORT_COLOR kind)
{
    if (index >= 0 && static_cast<size_t>(index) < m_vecEXP_Color.size())
        return m_vecEXP_Color[index];
    switch (kind) {
    case EXP_SMT:
    case EXP_LANDMARK: return "white";
    case EXP_DXF: return "7";
    default: return "";
    }
}

void CKvColor::ClearExpColorVector()
{
    m_vecEXP_Color.clear();
}
