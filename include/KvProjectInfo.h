// CKvProjectInfo: what kind of project a map belongs to (ZV product line,
// 3-D, GIS host, lease colour map) and the project's folder.  The map
// document owns one and hands it to the settings manager, layers and sheets.
#pragma once

#include <string>

class CKvProjectInfo
{
public:
    CKvProjectInfo() = default;
    CKvProjectInfo(const CKvProjectInfo&) = default;
    CKvProjectInfo& operator=(const CKvProjectInfo&) = default;
    virtual ~CKvProjectInfo() = default;

    void SetIsZVLeaseColorMap(bool on) { m_bZVLeaseColorMap = on; }
    bool GetIsZVLeaseColorMap() const { return m_bZVLeaseColorMap; }
    void SetIsZV(bool on) { m_bZV = on; }
    bool GetIsZV() const { return m_bZV; }
    void SetIs3D(bool on) { m_b3D = on; }
    bool GetIs3D() const { return m_b3D; }
    void SetISGIS(bool on) { m_bGIS = on; }
    bool GetIsGIS() const { return m_bGIS; }
    void SetProjFolder(std::string folder) { m_strProjFolder = std::move(folder); }
    std::string GetProjFolder() const { return m_strProjFolder; }

private:
    bool m_bZVLeaseColorMap = false;         // the map is a lease colour map
    bool m_bZV = false;                      // hosted by the ZV modules
    bool m_b3D = false;                      // 3-D project: 3-D item variants
    bool m_bGIS = false;                     // external map interface of a GIS host
    std::string m_strProjFolder = "TempData"; // folder of the project's data
};
