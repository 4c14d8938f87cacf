// CKvGuiSetValuesPg: the base of the qualifier pages that keep their own
// qualifier-set control (not the framework's "Qualifier Sets" page): the
// dataset combo and the set list with its buttons bound to the control,
// the drawing values of each set on value buttons (colour, width, line
// type), the layer's selection dialog for New and Edit, and the dataset
// flag (and the last dataset, where the layer keeps one) carried from one
// save to the next refresh.  A GIS project cannot choose the line type.
// Only clicks and selection changes are taken; the page reads and writes
// nothing until its dialog exists.
#pragma once

#include "KvGuiPropertyPage.h"
#include "KvGuiQualSetCtrl.h"
#include "KvDatasetIndex.h"
#include "KvLayerInfo.h"

#include <string>
#include <vector>

class CKvProjectInfo;

namespace kvsheet {

// The ids of a qualifier page that keeps its own qualifier-set control.
struct QualifierIds
{
    int dataset, all, select, list, newId, deleteId, moveUp, moveDown, edit, importId, exportId, rename;
};

} // namespace kvsheet

class CKvGuiSetValuesPg : public CKvGuiPropertyPage
{
public:
    // One value button of a set: its control, the set key, the button's
    // kind and its value before the first refresh.
    enum class Button { BasicColor, Width, Type };
    struct Value
    {
        int id;
        const std::string& key;
        Button kind;
        int initial;
    };
    struct Setup
    {
        kvsheet::QualifierIds ids;
        E_DATASET_INDEX family;
        E_Layer layer;
        std::vector<Value> values;
        int typeLabel = 0;                     // disabled with the type button in a GIS project
        bool* datasetFlag = nullptr;           // the class-wide flag
        std::string* lastDataset = nullptr;    // null: "GULF_MEXICO" each time
    };

    ~CKvGuiSetValuesPg() override;

    void V_SaveData() override;
    void V_RefreshData() override;

    CKvGuiQualSetCtrl& GetQualSetCtrl() { return m_qualSetCtrl; }

protected:
    // Null project: not a GIS project.
    CKvGuiSetValuesPg(const kvui::DialogResource& resource, CKvProjectInfo* info, Setup setup);

    bool OnInitDialog() override;
    bool PreDispatch(int id, int code) override;
    // The GIS project's type button and label off.
    void ApplyGisRule();

    CKvProjectInfo* m_pProjInfo = nullptr; // not owned
    CKvGuiQualSetCtrl m_qualSetCtrl;
    Setup m_setup;
    bool m_bBound = false;
    bool m_bBusy = false;
};
