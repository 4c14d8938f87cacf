// The fixture of the layer sheet tests: the control library's test
// database with its lease blocks and one table of each layer family the sheets list datasets
// of, under the datasets the layers' defaults name (GULF_MEXICO, the 2-D
// "TGSGOM", the 3-D "VERITAS_SPEC") and a second one, TEXAS; the global
// dataset GULF_MEXICO and the sheets' process memory reset.  Helpers make
// a layer's defaults, take a sheet's tab titles and let queued calls run.
#pragma once

#include "KvLayerInfo.h"
#include "guictl_db.h"

#include <memory>
#include <string>
#include <vector>

class CKvGuiPropertySheet;
class CKvProjectInfo;
class CKvSettings;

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

// A sheet of the factory over a store and Post#1, refreshed.
std::unique_ptr<CKvGuiPropertySheet> OpenSheet(E_Layer layer, CKvProjectInfo* info, CKvSettings& store);

} // namespace sheettest
