// CKvDispPolyLine: an open line through a list of vertices (display kind 2).
// A vertex whose pen flag is up starts a new piece of the line.
#pragma once

#include "KvDisplayItem.h"

#include <vector>

class CKvDispPolyLine : public CKvDisplayItem
{
public:
    CKvDispPolyLine() = default;
    explicit CKvDispPolyLine(const std::vector<CKvDispPoint>& vertices);
    CKvDispPolyLine(const CKvDispPolyLine&) = delete;
    // Base attributes and the vertex list.
    CKvDispPolyLine& operator=(const CKvDispPolyLine& other);
    ~CKvDispPolyLine() override;

    void V_Rotate(const CKvDispPoint& centre, double degrees) override;
    bool Clip(CKvDispMapClipper* const clipper) override;
    // Custom items draw in colour 11 (moved or rotated) or 246.
    void Draw(CKvDisplayContext* const context) override;
    // Draws in colour 99, the background.
    void Erase(CKvDisplayContext* const context) override;
    // Centre of the outline closed by its first vertex; (0, 0, 0) for none.
    CKvDispPoint GetCenterPt() const override;
    KVDispType GetDispType() const override { return KV_DISP_POLYLINE; }

    std::vector<CKvDispPoint>& GetVertices() { return m_vecVertices; }
    const std::vector<CKvDispPoint>& GetVertices() const { return m_vecVertices; }
    void SetVertices(const std::vector<CKvDispPoint>& vertices) { m_vecVertices = vertices; }
    void AddPoint(const CKvDispPoint& point) { m_vecVertices.push_back(point); }
    void ClearVerticesVector() { m_vecVertices.clear(); }
    int GetSize() const { return static_cast<int>(m_vecVertices.size()); }
    // The caller keeps i below GetSize.
    CKvDispPoint GetPoint(int i) const { return m_vecVertices[static_cast<size_t>(i)]; }

protected:
    void V_ReadFromFile(CKvDispFileParam& param) override;
    void V_WriteToFile(CKvDispFileParam& param) override;
    void V_Update(const void* update) override;
    bool V_DispHib(CKvDispFileParam& param) override;
    bool V_DispWake(CKvDispFileParam& param) override;

    // The vertex block: count, then all x, all y, all z, all pen bytes.
    void DispOutVertices();
    void DispInVertices();
    // Drawing-file records shared with the polygon; `polygon` picks the
    // polygon's tags, codes and fill column.
    void WriteCardRecord(CKvDispFileParam& param, bool polygon);
    void ReadCardRecord(CKvDispFileParam& param, bool polygon);

private:
    std::vector<CKvDispPoint> m_vecVertices;
};
