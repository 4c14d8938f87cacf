// The multiple-datasets dialog: up to eight datasets of one kind, in
// priority order, each with its colour and special flag.
#include "mapgfx_ui.h"

#include "kvcontrols.h"
#include "kvdialog.h"

#include <QListWidget>

#include <cstring>
#include <memory>

using namespace kvui;

namespace mapgfx {

namespace {

constexpr int kMaxChosen = 8;

const DialogResource& Resource()
{
    static const DialogResource r = [] {
        DialogResource d{ids::Datasets, "Database Priority", "MS Sans Serif", 8, 330, 150, st::ModalFrame | st::SysMenu,
                         {}};
        d.controls = {
            {IDC_STATIC, Kind::Static, "Available Datasets:", 7, 6, 90, 8, 0},
            {ids::Available, Kind::ListBox, "", 7, 16, 95, 105, st::Border | st::VScroll | st::Sort},
            {ids::Add, Kind::Button, "&Add -->", 108, 20, 55, 14, 0},
            {ids::Remove, Kind::Button, "<-- &Remove", 108, 40, 55, 14, 0},
            {ids::MoveUp, Kind::Button, "Move &Up", 108, 60, 55, 14, 0},
            {ids::MoveDown, Kind::Button, "Move &Down", 108, 80, 55, 14, 0},
            {IDC_STATIC, Kind::Static, "Selected Datasets:", 170, 6, 90, 8, 0},
            {ids::Selected, Kind::ListBox, "", 170, 16, 95, 105, st::Border | st::VScroll},
            {ids::SpecialLabel, Kind::Static, "Special", 292, 6, 36, 8, 0},
            {IDOK, Kind::Button, "OK", 108, 130, 55, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 170, 130, 55, 14, 0},
        };
        // One colour button and one special check box per selected row.
        for (int i = 0; i < kMaxChosen; ++i) {
            d.controls.push_back({ids::FirstColour + i, Kind::Button, "", 270, 17 + i * 12, 18, 11, st::Hidden});
            d.controls.push_back({ids::FirstSpecial + i, Kind::CheckBox, "", 300, 17 + i * 12, 12, 11, st::Hidden});
        }
        return d;
    }();
    return r;
}

bool Is(const char* title, const char* name)
{
    return std::strcmp(title, name) == 0;
}

bool IsShotpoints(const char* title)
{
    return Is(title, "2D Shotpoints") || Is(title, "3D Shotpoints");
}

class DatasetsDialog : public KvDialog
{
public:
    DatasetsDialog(GuiDatasetLayer& record, QWidget* parent)
        : KvDialog(Resource(), parent)
        , m_record(record)
        , m_work(std::make_unique<GuiDatasetLayer>(record))
    {
        setWindowTitle(QString::fromLatin1(m_work->title) + " Multiple Datasets Dialog");
        OnCommand(ids::Add, [this] { OnAdd(); });
        OnCommand(ids::Remove, [this] { OnRemove(); });
        OnCommand(ids::MoveUp, [this] { Move(-1); });
        OnCommand(ids::MoveDown, [this] { Move(1); });
        Connect(ids::Available, Notify::SelChange, [this] { Refresh(); });
        Connect(ids::Selected, Notify::SelChange, [this] { Refresh(); });
        for (int i = 0; i < kMaxChosen; ++i) {
            OnCommand(ids::FirstColour + i, [this, i] {
                m_work->colors[i] = static_cast<std::int16_t>(PickColour(this, ids::FirstColour + i));
                Refresh();
            });
            OnCommand(ids::FirstSpecial + i, [this, i] {
                m_work->special[i] = m_work->special[i] ? 0 : 1;
                Refresh();
            });
        }
    }

protected:
    bool OnInitDialog() override
    {
        const char* title = m_work->title;
        m_base = Is(title, "Well") || Is(title, "Directional") ? 6 : IsShotpoints(title) ? 2 : 0;
        m_work->selected = std::clamp(m_work->selected, 0, kMaxChosen);
        auto* available = Item<QListWidget>(ids::Available);
        for (int i = 0; i < std::clamp(m_work->available, 0, kMaxDatasets); ++i) {
            const QString name = Name(m_work->names[i]);
            bool chosen = false;
            for (int s = 0; s < m_work->selected; ++s)
                chosen = chosen || name == Name(m_work->selectedNames[s]);
            if (!chosen)
                AddString(available, name);
        }
        auto* selected = Item<QListWidget>(ids::Selected);
        for (int s = 0; s < m_work->selected; ++s)
            selected->addItem(Name(m_work->selectedNames[s]));
        available->setCurrentRow(available->count() ? 0 : -1);
        selected->setCurrentRow(selected->count() ? 0 : -1);
        Refresh();
        return true;
    }

    void OnOK() override
    {
        auto* selected = Item<QListWidget>(ids::Selected);
        if (m_work->available > 0 && selected->count() == 0 && !Is(m_work->title, "Directional")) {
            InfoBox(this, "Please select at least one dataset.");
            return;
        }
        for (int s = 0; s < selected->count(); ++s) {
            std::memset(m_work->selectedNames[s], 0, kNameSlot);
            const QByteArray name = selected->item(s)->text().toLatin1();
            std::memcpy(m_work->selectedNames[s], name.constData(), std::min<int>(name.size(), kNameSlot - 1));
        }
        m_work->selected = selected->count();
        m_record = *m_work;
        KvDialog::OnOK();
    }

private:
    static QString Name(const char* slot)
    {
        return QString::fromLatin1(slot, static_cast<int>(strnlen(slot, kNameSlot)));
    }

    int Chosen(int id) const
    {
        const auto* list = Item<QListWidget>(id);
        const QListWidgetItem* item = list->currentItem();
        return item && item->isSelected() ? list->row(item) : -1;
    }

    void Refresh()
    {
        const char* title = m_work->title;
        const bool shots = IsShotpoints(title);
        const int count = Item<QListWidget>(ids::Selected)->count();
        const int at = Chosen(ids::Selected);
        const bool noLabel = Is(title, "Well Velocity") || Is(title, "Directional") || Is(title, "Well Tops") ||
                             Is(title, "Well Log") || Is(title, "Well");
        ShowItem(ids::SpecialLabel, !noLabel);
        if (shots)
            SetDlgItemText(ids::SpecialLabel, Is(title, "2D Shotpoints") ? "Line Numbers" : "    Color Fill");
        for (int i = 0; i < kMaxChosen; ++i) {
            ShowItem(ids::FirstColour + i, i < count);
            if (i < count)
                m_swatches.Show(*this, ids::FirstColour + i, m_work->colors[i]);
            ShowItem(ids::FirstSpecial + i, shots && i < count);
            CheckDlgButton(ids::FirstSpecial + i, m_work->special[i] == 1);
        }
        EnableItem(ids::Add, Chosen(ids::Available) >= 0 && count <= 7);
        EnableItem(ids::Remove, at >= 0);
        EnableItem(ids::MoveUp, !shots && at > 0);
        EnableItem(ids::MoveDown, !shots && at >= 0 && at < count - 1);
    }

    void OnAdd()
    {
        auto* available = Item<QListWidget>(ids::Available);
        auto* selected = Item<QListWidget>(ids::Selected);
        const int from = Chosen(ids::Available);
        const int count = selected->count();
        if (from < 0 || count >= kMaxChosen)
            return;
        m_work->colors[count] = static_cast<std::int16_t>((m_base + count) % 7);
        m_work->special[count] = 0;
        selected->addItem(available->item(from)->text());
        selected->setCurrentRow(count);
        delete available->takeItem(from);
        available->setCurrentRow(std::min(from, available->count() - 1));
        Refresh();
    }

    void OnRemove()
    {
        auto* available = Item<QListWidget>(ids::Available);
        auto* selected = Item<QListWidget>(ids::Selected);
        const int at = Chosen(ids::Selected);
        if (at < 0)
            return;
        const int count = selected->count();
        // The entries behind move up with their colours and, unlike the
        // old dialog, their special flags: a flag belongs to its dataset.
        for (int i = at; i + 1 < count; ++i) {
            m_work->colors[i] = m_work->colors[i + 1];
            m_work->special[i] = m_work->special[i + 1];
        }
        m_work->special[count - 1] = 0;
        const QString name = selected->item(at)->text();
        delete selected->takeItem(at);
        available->setCurrentRow(AddString(available, name));
        selected->setCurrentRow(std::min(at, selected->count() - 1));
        Refresh();
    }

    void Move(int step)
    {
        auto* selected = Item<QListWidget>(ids::Selected);
        const int at = Chosen(ids::Selected);
        const int to = at + step;
        if (at < 0 || to < 0 || to >= selected->count())
            return;
        QListWidgetItem* item = selected->takeItem(at);
        selected->insertItem(to, item);
        // The special flag moves with its dataset too (it stayed behind).
        std::swap(m_work->colors[at], m_work->colors[to]);
        std::swap(m_work->special[at], m_work->special[to]);
        selected->setCurrentRow(to);
        Refresh();
    }

    GuiDatasetLayer& m_record;
    std::unique_ptr<GuiDatasetLayer> m_work;
    SwatchSet m_swatches;
    int m_base = 0;
};

} // namespace

int RunMultipleDatasets(GuiDatasetLayer& record, QWidget* parent)
{
    DatasetsDialog dlg(record, parent);
    return dlg.DoModal();
}

} // namespace mapgfx
