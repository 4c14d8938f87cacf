// CKvFinalBorderLayer: the map-frame layer (layer 2, "Final Border"): trim
// and border lines, title block, texts, north arrow, graphic files and the
// legend, all drawn by the one frame item of its data set.  The layer
// switches the display map's final-border mode, collects the legend entries
// of nine other layers into its own settings each time it makes its data
// set, and rebuilds when the legend or the graphic files change.
#pragma once

#include "KvDispPoint.h"
#include "KvLayer.h"

#include <vector>

struct T_KV_FRAME_PAGE;

class CKvFinalBorderLayer : public CKvLayer
{
public:
    CKvFinalBorderLayer() = default;
    ~CKvFinalBorderLayer() override = default;

    // The legend sources, set once by the layer manager.
    void SetLeaseLayer(CKvLayer* layer) { m_pLeaseLayer = layer; }
    void SetWellLayer(CKvLayer* layer) { m_pWellLayer = layer; }
    void SetPipelineLayer(CKvLayer* layer) { m_pPipelineLayer = layer; }
    void SetProspectLayer(CKvLayer* layer) { m_pProspectLayer = layer; }
    void SetFieldLayer(CKvLayer* layer) { m_pFieldLayer = layer; }
    void SetFieldBlockLayer(CKvLayer* layer) { m_pFieldBlockLayer = layer; }
    void SetSandLayer(CKvLayer* layer) { m_pSandLayer = layer; }
    void SetReservoirLayer(CKvLayer* layer) { m_pReservoirLayer = layer; }
    void SetPlatformLayer(CKvLayer* layer) { m_pPlatformLayer = layer; }

    // Switches the layer and the display map's final-border mode (the
    // temporary bounds filled from the map bounds the first time); true.
    bool SetOnOff(bool on) override;
    // Writes the legend of the nine sources, then makes the data set; off:
    // the final-border mode off and null.
    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool IsPostRebuildChanged(std::string post) override;
    // Always true.
    bool Refresh(std::string post, std::string uset) override;
    // Lays the frame of every post the display map shows out again for a
    // printed page, into `target` (whose temporary map bounds become the
    // printed sheet), with the outline of the border line; false when the
    // layer shows no frame.
    bool LayOutForPrint(CKvDispMap& target, CKvMapBounds* bounds, const T_KV_FRAME_PAGE& page,
                        std::vector<CKvDispPoint>& border);

private:
    // The source of legend group k (0 to 8), or null.
    CKvLayer* Source(size_t k) const;
    void WriteLegend(const std::string& post);

    CKvLayer* m_pLeaseLayer = nullptr; // borrowed, all nine
    CKvLayer* m_pWellLayer = nullptr;
    CKvLayer* m_pPipelineLayer = nullptr;
    CKvLayer* m_pProspectLayer = nullptr;
    CKvLayer* m_pFieldLayer = nullptr;
    CKvLayer* m_pFieldBlockLayer = nullptr;
    CKvLayer* m_pSandLayer = nullptr;
    CKvLayer* m_pReservoirLayer = nullptr;
    CKvLayer* m_pPlatformLayer = nullptr;
};
