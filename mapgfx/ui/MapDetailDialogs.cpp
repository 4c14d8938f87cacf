// The Layers page's detail dialogs: well, lease and pipeline labels, and the
// pipeline colours by product type.
#include "mapgfx_ui.h"
#include "GuiSettings_p.h"

#include "kvdialog.h"

using namespace kvui;

namespace mapgfx {

namespace {

struct LabelBox
{
    int id;
    const char* text;
    int offset; // int field of GuiLayerSettings
};

DialogResource LabelsResource(int id, const char* caption, const std::vector<LabelBox>& boxes, int extraHeight)
{
    DialogResource d{id, caption, "MS Sans Serif", 8, 200, 0, st::ModalFrame | st::SysMenu, {}};
    int y = 8;
    for (const LabelBox& b : boxes) {
        d.controls.push_back({b.id, Kind::CheckBox, b.text, 10, y, 120, 10, 0});
        y += 13;
    }
    y += extraHeight;
    d.controls.push_back({IDOK, Kind::Button, "OK", 140, 8, 50, 14, st::Default});
    d.controls.push_back({IDCANCEL, Kind::Button, "Cancel", 140, 26, 50, 14, 0});
    d.cy = std::max(y + 4, 48);
    return d;
}

// Check boxes bound to int fields of a working copy; OK stores them.
class LabelsDialog : public KvDialog
{
public:
    LabelsDialog(const DialogResource& r, std::vector<LabelBox> boxes, GuiLayerSettings& layers, QWidget* parent)
        : KvDialog(r, parent)
        , m_boxes(std::move(boxes))
        , m_layers(layers)
    {
    }

protected:
    bool OnInitDialog() override
    {
        for (const LabelBox& b : m_boxes)
            CheckDlgButton(b.id, LayerInt(m_layers, b.offset) != 0);
        return true;
    }
    void OnOK() override
    {
        for (const LabelBox& b : m_boxes)
            SetLayerInt(m_layers, b.offset, IsDlgButtonChecked(b.id) ? 1 : 0);
        KvDialog::OnOK();
    }

    std::vector<LabelBox> m_boxes;
    GuiLayerSettings& m_layers;
};

const std::vector<LabelBox>& WellBoxes()
{
    static const std::vector<LabelBox> boxes{
        {1034, "Well Number", 8},         {1030, "Company Name", 4},
        {1031, "OCS Number ", 12},        {1032, "Measured Depth (MD)", 16},
        {1033, "True Vertical Depth (TVD)", 20}, {1035, "Velocity Indication (V)", 24},
        {1036, "Logs Indication (L)", 28}, {1037, "Top Indication (T)", 32}};
    return boxes;
}

const std::vector<LabelBox>& LeaseBoxes()
{
    static const std::vector<LabelBox> boxes{{1031, "Lease Number", 60},
                                             {1047, "Operator Name", 64},
                                             {1048, "Expiration/Termination Date", 68},
                                             {1049, "Status", 72}};
    return boxes;
}

const std::vector<LabelBox>& PipeBoxes()
{
    static const std::vector<LabelBox> boxes{
        {1048, "Operator Name", 120}, {1015, "Segment Number", 124}, {1016, "Product Code", 128}, {1017, "Status", 132}};
    return boxes;
}

constexpr int kPipeColourOffsets[3] = {140, 142, 144};
constexpr int kPipeButtons[3] = {ids::PipeOil, ids::PipeGas, ids::PipeOther};
constexpr int kPipeLabels[3] = {1183, 1184, 1185};

const DialogResource& PipeResource()
{
    static const DialogResource r = [] {
        DialogResource d = LabelsResource(ids::PipelineDetails, "Pipeline Details", PipeBoxes(), 70);
        const int y = 8 + 13 * 4 + 4;
        d.controls.push_back({ids::PipeTypes, Kind::CheckBox, "Colors for Different Types", 10, y, 120, 10, 0});
        const char* labels[3] = {"Oil Pipelines", "Gas Pipelines", "Other PipeLines"};
        for (int i = 0; i < 3; ++i) {
            d.controls.push_back({kPipeLabels[i], Kind::Static, labels[i], 20, y + 16 + i * 16, 60, 8, 0});
            d.controls.push_back({kPipeButtons[i], Kind::Button, "", 85, y + 14 + i * 16, 30, 12, 0});
        }
        return d;
    }();
    return r;
}

class PipelineDetails : public LabelsDialog
{
public:
    PipelineDetails(GuiLayerSettings& layers, QWidget* parent)
        : LabelsDialog(PipeResource(), PipeBoxes(), layers, parent)
    {
        Connect(ids::PipeTypes, Notify::Clicked, [this] { Refresh(); });
        for (int i = 0; i < 3; ++i)
            OnCommand(kPipeButtons[i], [this, i] {
                m_colours[i] = static_cast<short>(PickColour(this, kPipeButtons[i]));
                Refresh();
            });
    }

protected:
    bool OnInitDialog() override
    {
        LabelsDialog::OnInitDialog();
        m_wasByType = LayerInt(m_layers, 136) != 0;
        CheckDlgButton(ids::PipeTypes, m_wasByType);
        for (int i = 0; i < 3; ++i)
            m_colours[i] = LayerShort(m_layers, kPipeColourOffsets[i]);
        Refresh();
        return true;
    }
    void OnOK() override
    {
        const bool byType = IsDlgButtonChecked(ids::PipeTypes);
        if (byType)
            SetLayerShort(m_layers, 112, 8);
        else if (m_wasByType)
            SetLayerShort(m_layers, 112, 5);
        SetLayerInt(m_layers, 136, byType ? 1 : 0);
        for (int i = 0; i < 3; ++i)
            SetLayerShort(m_layers, kPipeColourOffsets[i], m_colours[i]);
        LabelsDialog::OnOK();
    }

private:
    void Refresh()
    {
        const bool byType = IsDlgButtonChecked(ids::PipeTypes);
        for (int i = 0; i < 3; ++i) {
            EnableItem(kPipeButtons[i], byType);
            EnableItem(kPipeLabels[i], byType);
            m_swatches.Show(*this, kPipeButtons[i], m_colours[i]);
        }
    }

    SwatchSet m_swatches{0, 7};
    short m_colours[3] = {6, 5, 7};
    bool m_wasByType = false;
};

} // namespace

int RunWellDetails(GuiLayerSettings& layers, QWidget* parent)
{
    static const DialogResource r = LabelsResource(ids::WellDetails, "Well Details", WellBoxes(), 0);
    LabelsDialog dlg(r, WellBoxes(), layers, parent);
    return dlg.DoModal();
}

int RunLeaseDetails(GuiLayerSettings& layers, QWidget* parent)
{
    static const DialogResource r = LabelsResource(ids::LeaseDetails, "Lease Details", LeaseBoxes(), 0);
    LabelsDialog dlg(r, LeaseBoxes(), layers, parent);
    return dlg.DoModal();
}

int RunPipelineDetails(GuiLayerSettings& layers, QWidget* parent)
{
    PipelineDetails dlg(layers, parent);
    return dlg.DoModal();
}

} // namespace mapgfx
