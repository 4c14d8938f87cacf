// CKvDispCircle: a circle of a centre and a radius (display kind 5).
#pragma once

#include "KvDisplayItem.h"

class CKvDispCircle : public CKvDisplayItem
{
public:
    CKvDispCircle() = default;
    CKvDispCircle(const CKvDispPoint& centre, double radius);
    CKvDispCircle(const CKvDispCircle&) = delete;
    CKvDispCircle& operator=(const CKvDispCircle& other);
    ~CKvDispCircle() override;

    // The centre turns about the given centre.
    void V_Rotate(const CKvDispPoint& centre, double degrees) override;
    bool Clip(CKvDispMapClipper* const clipper) override;
    // Nothing while the item carries the erase mark 'd'.
    void Draw(CKvDisplayContext* const context) override;
    // Draws in colour 0.
    void Erase(CKvDisplayContext* const context) override;
    KVDispType GetDispType() const override { return KV_DISP_CIRCLE; }

    const CKvDispPoint& GetCenter() const { return m_ptCenter; }
    void SetCenter(CKvDispPoint centre) { m_ptCenter = centre; }
    double GetRadius() const { return m_dRadius; }
    void SetRadius(double radius) { m_dRadius = radius; }

protected:
    void V_ReadFromFile(CKvDispFileParam& param) override;
    void V_WriteToFile(CKvDispFileParam& param) override;
    void V_Update(const void* update) override;
    bool V_DispHib(CKvDispFileParam& param) override;
    bool V_DispWake(CKvDispFileParam& param) override;

private:
    CKvDispPoint m_ptCenter{0.0, 0.0, 0.0, true};
    double m_dRadius = 1.0;                 // map units
};
