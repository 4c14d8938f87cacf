// The Landmark display context: four-corner outlines of the drawn map as
// master-grid sections, collected per file and written at the close.
#include "KvDispLM.h"

#include "KvCodePage.h"
#include "KvColor.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvLog.h"
#include "kvfs.h"

#include <cctype>
#include <cstdio>
#include <filesystem>

namespace {

const char* const kEnd = "\r\n";

std::string Number(double value)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// A project name: one word of at most 11 characters.
std::string ProjectName(std::string name)
{
    for (char& c : name)
        if (std::isspace(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) < 0x20)
            c = '_';
    return kvcp::Utf8Prefix(name, 11);
}

} // namespace

CKvDispLM::CKvDispLM() = default;

CKvDispLM::~CKvDispLM() = default;

void CKvDispLM::V_Open()
{
    m_mapFiles.clear();
    m_mapSections.clear();
    m_nLeftOut = 0;
}

std::string CKvDispLM::FileFor(E_Layer layer)
{
    std::string name = m_strMapName.empty() ? std::string("map") : m_strMapName;
    if (!m_bOneFile)
        name += "_" + CKvLayerInfo::GetLayerAbbr(layer);
    name += ".txt";
    ValidateStringAsFileName(name);
    if (m_strFolder.empty())
        return name;
    return (std::filesystem::path(kvfs::NativePath(m_strFolder)) / name).string();
}

void CKvDispLM::Outline(const CKvDisplayItem& item, const std::vector<CKvDispPoint>& vertices, bool closed)
{
    std::vector<std::pair<double, double>> corners;
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (i > 0 && !vertices[i].GetDown()) {
            ++m_nLeftOut; // a broken line is no outline
            return;
        }
        double x = 0.0, y = 0.0;
        GetXYPos(vertices[i].GetX(), vertices[i].GetY(), &x, &y, false);
        corners.emplace_back(x, y);
    }
    if (corners.size() == 5 && corners.front() == corners.back())
        corners.pop_back();
    else if (!(closed && corners.size() == 4)) {
        ++m_nLeftOut;
        return;
    }
    const std::string path = FileFor(m_eLayer);
    std::string& content = m_mapFiles[path];
    const int section = ++m_mapSections[path];
    // Items without an id of their own carry "UNDEFINED".
    std::string name = item.GetID() == "UNDEFINED" ? std::string() : ProjectName(item.GetID());
    if (name.empty())
        name = ProjectName(CKvLayerInfo::GetLayerAbbr(m_eLayer) + "_" + std::to_string(section));
    const std::string colour =
        CKvColor::GetEXPColor(std::max(0, static_cast<int>(item.GetColor())), CKvColor::EXP_LANDMARK);
    content += name + " " + colour + kEnd;
    content += std::string("MASTER GRID COORDINATES") + kEnd;
    content += "ORIGIN " + Number(m_ptOrigin.GetX()) + " " + Number(m_ptOrigin.GetY()) + kEnd;
    content += std::string("MASTER GRID 4 CORNER POINTS") + kEnd;
    content += std::string("CORNER LINE TRACE X Y") + kEnd;
    // Row by row: the outline's fourth corner is the second row's first.
    const int order[4] = {0, 1, 3, 2};
    const int line[4] = {1, 1, 2, 2};
    const int trace[4] = {1, 2, 1, 2};
    for (int k = 0; k < 4; ++k) {
        const auto& c = corners[static_cast<size_t>(order[k])];
        content += std::to_string(k + 1) + " " + std::to_string(line[k]) + " " + std::to_string(trace[k]) + " " +
                   Number(c.first) + " " + Number(c.second) + kEnd;
    }
}

void CKvDispLM::DrawPolyLine(CKvDispPolyLine& polyline)
{
    m_nRecordCode = REC_POLYLINE;
    Outline(polyline, polyline.GetVertices(), false);
}

void CKvDispLM::DrawPolygon(CKvDispPolygon& polygon)
{
    m_nRecordCode = REC_POLYGON;
    Outline(polygon, polygon.GetVertices(), true);
}

void CKvDispLM::DrawText(CKvDispText&)
{
    m_nRecordCode = REC_TEXT;
    ++m_nLeftOut;
}

// Circles and arcs reach the outlines as the base's polygons.
void CKvDispLM::DrawCircle(CKvDispCircle& circle)
{
    m_nRecordCode = REC_CIRCLE;
    CKvDisplayContext::DrawCircle(circle);
}

void CKvDispLM::DrawArc(CKvDispArc& arc)
{
    m_nRecordCode = REC_ARC;
    CKvDisplayContext::DrawArc(arc);
}

void CKvDispLM::DrawSymbol(CKvDispSymbols&)
{
    m_nRecordCode = REC_SYMBOL;
    ++m_nLeftOut;
}

void CKvDispLM::V_Close()
{
    for (const auto& [path, content] : m_mapFiles) {
        std::string error;
        if (!kvfs::WriteFileAtomic(path, content, &error)) {
            m_strError = path + ": " + error;
            if (m_pDispInfo)
                m_pDispInfo->m_nStatus = 0;
            break;
        }
    }
    if (m_nLeftOut > 0)
        CKvLog::Output("Landmark export - " + std::to_string(m_nLeftOut) +
                           " items of the map are no four-corner outlines and were left out.",
                       KVLOG_SYSTEM, false);
    m_mapFiles.clear();
}
