// CKvDispArc: a circular arc (display kind 7) from the start angle to the
// end angle, in degrees counter-clockwise from the x axis.
#pragma once

#include "KvDisplayItem.h"

class CKvDispArc : public CKvDisplayItem
{
public:
    CKvDispArc() = default;
    CKvDispArc(const CKvDispPoint& centre, double radius, float startAngle, float endAngle);
    CKvDispArc(const CKvDispArc&) = delete;
    CKvDispArc& operator=(const CKvDispArc& other);
    ~CKvDispArc() override;

    // The centre turns about the given centre; both angles grow by the angle.
    void V_Rotate(const CKvDispPoint& centre, double degrees) override;
    bool Clip(CKvDispMapClipper* const clipper) override;
    // Nothing while the item carries the erase mark 'd'.
    void Draw(CKvDisplayContext* const context) override;
    // Draws in colour 0.
    void Erase(CKvDisplayContext* const context) override;
    KVDispType GetDispType() const override { return KV_DISP_ARC; }

    const CKvDispPoint& GetCenter() const { return m_ptCenter; }
    void SetCenter(const CKvDispPoint& centre) { m_ptCenter = centre; }
    double GetRadius() const { return m_dRadius; }
    void SetRadius(double radius) { m_dRadius = radius; }
    float GetStartAngle() const { return m_fStartAngle; }
    void SetStartAngle(float degrees) { m_fStartAngle = degrees; }
    float GetEndAngle() const { return m_fEndAngle; }
    void SetEndAngle(float degrees) { m_fEndAngle = degrees; }

protected:
    void V_ReadFromFile(CKvDispFileParam& param) override;
    void V_WriteToFile(CKvDispFileParam& param) override;
    void V_Update(const void* update) override;
    bool V_DispHib(CKvDispFileParam& param) override;
    bool V_DispWake(CKvDispFileParam& param) override;

private:
    double m_dRadius = 1.0;                 // map units
    CKvDispPoint m_ptCenter{0.0, 0.0, 0.0, true};
    float m_fEndAngle = 0.0f;               // degrees
    float m_fStartAngle = 0.0f;             // degrees
};
