// The fixture of the layer sheet tests: the control library's test
// database with its lease blocks and one table of each layer family the sheets list datasets
// of, under the datasets the layers' defaults name (GULF_MEXICO, the 2-D
// "TGSGOM", the 3-D "VERITAS_SPEC") and a second one, TEXAS; the global
// dataset GULF_MEXICO and the sheets' process memory reset.  Helpers make
// a layer's defaults, take a sheet's tab titles and let queued calls run.
#pragma once

#include "KvGuiPropertySheet.h"
#include "KvLayerInfo.h"
#include "KvProjectInfo.h"
#include "KvSettings.h"
#include "kvmessagebox.h"
#include "kvdialog.h"
#include "guictl_db.h"

#include <memory>
#include <string>
#include <vector>


namespace sheettest {

class LayerDb : public guitest::GuiDb
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The defaults of Post#1 of a layer, in a GIS project or not, marked
    // unchanged.
    static std::unique_ptr<CKvSettings> Defaults(E_Layer layer, CKvProjectInfo* info);
    static std::vector<std::string> Tabs(const CKvGuiPropertySheet& sheet);
    static void Settle();
};

// A layer's sheet of the factory over an empty store, or the layer's
// defaults, in a GIS project or not; the message boxes captured.
class LayerSheetDb : public LayerDb
{
protected:
    void Open(E_Layer layer, bool gis, bool defaults = false);

    CKvProjectInfo info;
    std::unique_ptr<CKvSettings> store;
    std::unique_ptr<CKvGuiPropertySheet> sheet;
    kvui::MessageCapture boxes;
};

// The sheet's first page of class T; null without one.
template <class T> T* PageOf(CKvGuiPropertySheet& sheet)
{
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        if (auto* page = dynamic_cast<T*>(sheet.GetPage(i)))
            return page;
    return nullptr;
}
// The page has control `id` and it is enabled.
bool Enabled(kvui::KvDialog* page, int id);
// Checks (or unchecks) a box or radio and sends its click.
void Click(kvui::KvDialog* page, int id, bool checked);

// A sheet of the factory over a store and Post#1, refreshed.
std::unique_ptr<CKvGuiPropertySheet> OpenSheet(E_Layer layer, CKvProjectInfo* info, CKvSettings& store);

} // namespace sheettest
