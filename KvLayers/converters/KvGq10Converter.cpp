// CKvGq10Converter: levels, the GeoQuest V10 file and the keyword blocks of
// each well.  A keyword line is its keyword as it stands (trailing blanks
// included) directly followed by its values, each right-justified.
#include "KvGq10Converter.h"

#include "KvDbDirectionalItem.h"
#include "KvDbWVelocityItem.h"
#include "KvDbWellItem.h"
#include "KvLog.h"
#include "KvMapBounds.h"

#include "KvConvText_p.h"

#include <algorithm>

using kvconv::First;
using kvconv::Fixed;
using kvconv::Right;

namespace
{

// The GeoQuest symbol of a well type, compared exactly; 78 for the others.
int WellSymbol(const std::string& type)
{
    static const std::pair<const char*, int> kSymbols[] = {
        {"D&A", 26},  {"DA", 26},    {"P&A", 26},   {"PA", 26},   {"DCO", 69},   {"OIL", 90},  {"DCG", 71},
        {"GAS", 29},  {"DUAL", 50},  {"PAOGW", 56}, {"SIGW", 30}, {"SIOW", 90},  {"PAOS", 61}, {"PAOGS", 64},
        {"PAGS", 28}, {"PAOW", 49},  {"PAGW", 32},  {"", 72},     {"LOC", 78},   {"DRL", 4},   {"J&A", 17},
        {"ABDN", 16}, {"WTRIN", 38}, {"SWDW", 11},  {"TA", 26},   {"SUSP", 21},  {"VCW", 38},  {"SER", 11},
        {"UNDT", 4},  {"KIL", 38},
    };
    for (const auto& [name, code] : kSymbols)
        if (type == name)
            return code;
    return 78;
}

} // namespace

CKvGq10Converter::CKvGq10Converter() = default;

CKvGq10Converter::~CKvGq10Converter() = default;

bool CKvGq10Converter::V_Open(int kind, int count, int number)
{
    StorePosition(kind, count, number);
    return kind == 1 ? OpenGqsVel() : true;
}

bool CKvGq10Converter::V_Close(int, int, int)
{
    // Only a close that finds the file open finishes it, and success is
    // reported once it is written.
    if (!m_bFileOpen)
        return true;
    if (m_bWritten)
        m_ofsWellV10.Line("eof");
    const bool failedBefore = m_bExportFailed;
    if (!CommitExportFile(m_ofsWellV10, m_bFileOpen, "GeoQuest V10 Well Velocities"))
        return false;
    if (!failedBefore)
        CKvLog::Output("Exporting GeoQuest V10 Well Velocity file successfully", KVLOG_SYSTEM, false);
    return true;
}

bool CKvGq10Converter::OpenGqsVel()
{
    CKvLog::Output("Start exporting GeoQuest V10 Well file", KVLOG_SYSTEM, false);
    m_bWritten = false;
    const std::string suffix = BuildExportFileMoniker();
    m_strFileName = ClaimFileName(m_strMapName + suffix + "_" + "gqswellv10.txt");
    if (!CreateExportFile(m_ofsWellV10, m_strFileName, "Fail to create GeoQuest V10 Well Velocities file - "))
        return false;
    m_bFileOpen = true;
    return true;
}

bool CKvGq10Converter::ConvertWEItem(CKvDataItem* item)
{
    auto* well = dynamic_cast<CKvDbWellItem*>(item);
    if (!well || !m_bFileOpen)
        return true;
    m_strWellID = well->GetWellID();
    auto* survey = dynamic_cast<CKvDbDirectionalItem*>(well->GetSubItem(L_WELL_DIRECTIONALS));
    auto* velocity = dynamic_cast<CKvDbWVelocityItem*>(well->GetSubItem(L_WELL_VELOCITIES));
    m_bWritten = true;
    const std::string name = m_bGQID2 ? well->GetNewWellName_OCS() : m_bGQID1 ? well->GetNewWellName() : std::string();
    const std::string type = well->GetWellType();
    const std::string field = well->GetFieldName();
    const CKvDispPoint surface = well->GetSurfPointXY(), bottom = well->GetBottPointXY();
    CKvExportTextFile& out = m_ofsWellV10;

    if (m_bGWHD) {
        out.Line("WELL-NAME     " + name);
        out.Line("API-CODE      " + Right(m_strWellID, 12));
        out.Line("UWI           " + Right(m_strWellID, 12));
        out.Line("SURFACE-LOC   " + Right(Fixed(surface.GetX(), 6), 17) + " " + Right(Fixed(surface.GetY(), 6), 15) +
                 " ");
        out.Line("BOTTOM-LOC    " + Right(Fixed(bottom.GetX(), 6), 17) + " " + Right(Fixed(bottom.GetY(), 6), 15) +
                 " ");
        out.Line("KB-ELEV        " + Right(Fixed(well->GetDE(), 2), 12) + " FT");
        out.Line("PD            SL              " + Right(Fixed(0.0, 2), 4) + " FT");
        out.Line("WELL-STATUS   " + Right(First(type, 8), type.size()) + " ");
        out.Line("WELL-SYMBOL   " + Right(std::to_string(WellSymbol(type)), 5));
        out.Line("FIELD-NAME    " + Right(First(field, 30), field.size()) + " ");
        out.Line("OPERATOR      " + well->GetOpName(false));
        out.Line("TOTAL-DEPTH   " + std::string(5, ' ') + Right(Fixed(well->GetMD(), 2), 8) + " FT");
        out.Line("WELL-DESC1   " + Right(First(well->GetOCSNum(), 6), 6) + " ");
        if (m_bGWDIR) {
            std::vector<CKvDispPoint> offsets;
            std::vector<double> tvd;
            if (survey) {
                offsets = survey->GetOffsetXYPoints(m_pMapBounds ? m_pMapBounds->GetPrimeProj() : 0);
                tvd = *survey->GetVecTVD();
                if (!offsets.empty() && offsets.back().GetX() == -1.0)
                    offsets.pop_back();
            }
            // Offsets and depths run together: the stations stop at the
            // shorter list.
            const size_t stations = std::min(offsets.size(), tvd.size());
            out.Line("ARRAY-DATA    DEVSVY");
            out.Line("eoh");
            for (size_t i = 0; i < stations; ++i)
                out.Line(Right(Fixed(offsets[i].GetX(), 8), 17) + Right(Fixed(offsets[i].GetY(), 8), 16) +
                         Right(Fixed(tvd[i], 2), 13));
            if (stations == 0) {
                out.Line(Right(Fixed(0.0, 8), 17) + Right(Fixed(0.0, 8), 16) + Right(Fixed(0.0, 2), 13));
                const float dx = static_cast<float>(bottom.GetX() - surface.GetX());
                const float dy = static_cast<float>(bottom.GetY() - surface.GetY());
                out.Line(Right(Fixed(dx, 8), 17) + Right(Fixed(dy, 8), 16) + Right(Fixed(well->GetTVD(), 2), 13));
            }
            out.Line("eod");
        } else {
            out.Line("eoh");
            out.Line("eod");
        }
    }
    if (velocity && m_bGQDVT) {
        const std::vector<double> depths = velocity->GetVecDepth(), times = velocity->GetVecTime();
        const double datum = velocity->GetDatum();
        const double factor = velocity->GetTwoway() == 1 ? 2.0 : 1.0;
        out.Line("WELL-NAME     " + name);
        out.Line("UWI           " + Right(m_strWellID, 12));
        out.Line("DVT-DP-DTMELV             " + Right(Fixed(datum, 2), 7) + " F");
        out.Line("DVT-TM-DTMELV             " + Right(Fixed(datum, 2), 7) + " F");
        out.Line("DVT-VELTOSEIS             " + Right(Fixed(datum, 2), 7) + " FT/S");
        out.Line("ARRAY-DATA    DT");
        out.Line("eoh");
        out.Line("comment.................... Depth .....  Time ");
        // Depths and times run together: the rows stop at the shorter list.
        for (size_t i = 0; i < std::min(depths.size(), times.size()); ++i)
            out.Line(std::string(23, ' ') + Right(Fixed(depths[i], 2), 10) + Right(Fixed(times[i] * factor, 8), 13));
        out.Line("eod");
    }
    return true;
}
