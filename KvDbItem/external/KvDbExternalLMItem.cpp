// CKvDbExternalLMItem: master grids of Landmark project files.
#include "KvDbExternalLMItem.h"

#include "KvDispGroup.h"
#include "KvDispPolygon.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvLog.h"
#include "KvSettingKeys.h"
#include "KvUtilGeo.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <cerrno>
#include <cstring>
#include <locale>
#include <sstream>

using namespace kvitem;

namespace {

const bool registered = CKvDataItem::S_RegisterItemKind(
    L_LANDMARK, [] { return static_cast<CKvDataItem*>(new CKvDbExternalLMItem); }, nullptr);

// A line keeps at most this many characters; the rest is read and dropped.
constexpr size_t kMaxLine = 1 << 20;

bool Holds(const std::string& line, const char* marker)
{
    return Upper(line).find(marker) != std::string::npos;
}

std::string FirstWord(const std::string& line)
{
    std::istringstream in(line);
    std::string word;
    in >> word;
    return word;
}

// "word number number x y": the corner (x, y); false when it does not scan.
bool ScanCorner(const std::string& line, CKvDispPoint& corner)
{
    std::istringstream in(line);
    in.imbue(std::locale::classic());
    std::string word;
    double a = 0.0, b = 0.0, x = 0.0, y = 0.0;
    if (!(in >> word >> a >> b >> x >> y))
        return false;
    corner = CKvDispPoint(x, y, 0.0, true);
    return true;
}

} // namespace

CKvDbExternalLMItem::CKvDbExternalLMItem()
{
    (void)registered;
    SetLayerID(L_LANDMARK);
}

CKvDbExternalLMItem& CKvDbExternalLMItem::operator=(const CKvDbExternalLMItem& other)
{
    if (this != &other) {
        SetItemID(other.GetItemID());
        m_strRefNum = other.m_strRefNum;
    }
    return *this;
}

CKvDbExternalLMItem::~CKvDbExternalLMItem() = default;

bool CKvDbExternalLMItem::V_Sleep(CKvSettings*, std::string)
{
    return true;
}

bool CKvDbExternalLMItem::V_Wake(CKvSettings*, std::string)
{
    return true;
}

std::string CKvDbExternalLMItem::V_GetItemId()
{
    return m_strRefNum;
}

void CKvDbExternalLMItem::SetRefNum(std::string refNum)
{
    m_strRefNum = std::move(refNum);
    SetItemID(m_strRefNum);
}

void CKvDbExternalLMItem::V_AddToMap(CKvDataPara* para)
{
    for (const std::string& path : ReadList(para, PostKey(para, KVS_ELM_VEC_FILES)))
        AddELMData(path, para);
}

bool CKvDbExternalLMItem::ReadLine(FILE* file, std::string& line, bool& failed)
{
    // Lines end at CR, LF or CR LF.
    line.clear();
    for (;;) {
        const int c = std::fgetc(file);
        if (c == EOF) {
            if (std::ferror(file))
                failed = true;
            return true;
        }
        if (c == '\r') {
            const int next = std::fgetc(file);
            if (next != '\n' && next != EOF)
                std::ungetc(next, file);
            return false;
        }
        if (c == '\n')
            return false;
        if (line.size() >= kMaxLine)
            continue;
        if (c == '\t' || c == '\v')
            line.append(" , ");
        else if (c >= 32 && c != 127)
            line.push_back(static_cast<char>(c));
    }
}

bool CKvDbExternalLMItem::AddELMData(std::string path, CKvDataPara* para)
{
    FILE* file = kvfs::OpenFile(kvfs::NativePath(path), "rb");
    if (!file) {
        // Skipped, as the other files of the list are read; the log says why.
        CKvLog::Output("The Landmark project file " + kvfs::NativePath(path) + " cannot be opened.", KVLOG_SYSTEM,
                       false);
        return true;
    }
    const int fillCheck = ReadInt(para, PostKey(para, KVS_ELM_COLOR_FILL_CHECK), 1);
    const int fillColour = ReadInt(para, PostKey(para, KVS_ELM_FILL_COLOR), 6);
    const int boundaryColour = ReadInt(para, PostKey(para, KVS_ELM_BOUNDRY_COLOR), 8);
    const int boundaryType = ReadInt(para, PostKey(para, KVS_ELM_BOUNDRY_TYPE), 0);
    const int boundaryWidth = ReadInt(para, PostKey(para, KVS_ELM_BOUNDRY_WIDTH), 0);
    const double textSize = ReadDouble(para, PostKey(para, KVS_ELM_TEXT_SIZE), 0.01);
    const int textColour = ReadInt(para, PostKey(para, KVS_ELM_TEXT_COLOR), 8);
    const int textWidth = ReadInt(para, PostKey(para, KVS_ELM_TEXT_WIDTH), 0);
    const bool clip = ReadInt(para, PostKey(para, KVS_ELM_CLIP_CHECK), 1) == 1;
    const bool merge = ReadInt(para, PostKey(para, KVS_ELM_MERGE_CHECK), 1) == 1;

    bool found = false, failed = false, eof = false;
    std::string line;
    CKvDispPoint corner(0.0, 0.0, 0.0, true);
    // Reads lines until one holds the marker; false at the end of the file.
    auto seek = [&](const char* marker) {
        while (!eof && !failed) {
            eof = ReadLine(file, line, failed);
            if (Holds(line, marker))
                return true;
        }
        return false;
    };
    while (!eof && !failed) {
        std::string nameLine;
        eof = ReadLine(file, nameLine, failed);
        if (nameLine.empty())
            continue;
        if (!seek("MASTER GRID COORDINATES"))
            break;
        found = true;
        const std::string name = FirstWord(nameLine).substr(0, MAX_NAME);
        if (!seek("MASTER GRID 4 CORNER POINTS"))
            break;
        eof = ReadLine(file, line, failed) || eof; // column heads
        CKvDispPoint corners[4];
        for (CKvDispPoint& c : corners) {
            eof = ReadLine(file, line, failed) || eof;
            ScanCorner(line, corner);
            c = corner;
        }
        if (failed)
            break;
        const std::vector<CKvDispPoint> ring = {corners[0], corners[1], corners[3], corners[2], corners[0]};

        auto* area = new CKvDispPolygon(ring);
        area->SetColor(fillColour, 0);
        area->SetLineType(boundaryType, 0);
        area->SetLineWidth(static_cast<unsigned char>(boundaryWidth), 0);
        area->SetSmooth(false);
        area->SetFill(true);
        area->SetDegree(0.0);
        auto* outline = new CKvDispPolyLine(ring);
        outline->SetColor(boundaryColour, 0);
        outline->SetLineType(boundaryType, 0);
        outline->SetLineWidth(static_cast<unsigned char>(boundaryWidth), 0);
        outline->SetSmooth(false);
        outline->SetDegree(0.0);
        std::vector<CKvDispPoint> centreOf = ring;
        auto* text = new CKvDispText;
        text->SetPoint(CKvUtilGeo::S_FindPolylineCenter(centreOf));
        text->SetLabel(name);
        text->SetColor(textColour, 0);
        text->SetVertHeight(static_cast<float>(ConvertToXY(para, textSize)));
        text->SetDegree(0.0);
        text->SetLineWidth(static_cast<unsigned char>(textWidth), 0);
        text->SetVertJustify('o');
        text->SetHorzJustify('c');

        if (fillCheck != 1) {
            delete area;
            AddDispItem(para, outline, C_CULT_EX_LM_DEFAULT, clip);
        } else if (merge) {
            auto* group = new CKvDispGroup;
            group->SetOrigin(corners[0]);
            group->SetID("");
            group->AddPrimitive(1, outline);
            group->AddPrimitive(2, area);
            AddDispItem(para, group, C_CULT_EX_LM_COLORFILL, clip);
        } else {
            AddDispItem(para, area, C_CULT_EX_LM_COLORFILL, clip);
            AddDispItem(para, outline, C_CULT_EX_LM_DEFAULT, clip);
        }
        AddDispItem(para, text, C_CULT_EX_LM_TEXT, clip);
    }
    const int error = errno;
    std::fclose(file);
    if (failed) {
        const std::string text = std::strerror(error ? error : EIO);
        KvShowMessage(text.c_str(), nullptr, KV_MB_OK);
    }
    if (!found) {
        const std::string text = path + " is not a LM project file";
        KvShowMessage(text.c_str(), nullptr, KV_MB_OK);
    }
    return !failed;
}
