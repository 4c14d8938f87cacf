// The lease colour map document: one prepared map of the Gulf of Mexico,
// nothing queried.  The settings come from the map-setting file
// "Gulf_Of_Mexico" of the home folder's Template folder, the drawing from
// the map file "Template\Gulf_Of_Mexico.map" of the home folder.
#pragma once

#include "KvZVDocument.h"

#include <string>

class CKvTempTreeView;
class CZVLeaseColorMapView;

class CZVLeaseColorMapDoc : public CZVDocument
{
public:
    // The document state of the shown map and its projection.
    static constexpr int kShownState = 5;
    static constexpr int kProjection = 115;
    // The hint of the view update after a reload.
    static constexpr int kUpdateHint = 111;
    static constexpr const char* kMapName = "Gulf_Of_Mexico";

    static CZVLeaseColorMapDoc* CreateObject() { return new CZVLeaseColorMapDoc(); }
    ~CZVLeaseColorMapDoc() override;

    // The project folder of the module ("Map") and the display-list folder
    // handed to the display map ("Disp" followed by it).
    static const std::string& S_ProjectFolder();
    // The home folder followed by "\Template"; the map file in it.
    static std::string S_TemplateFolder();
    static std::string S_MapFile();

    bool InitializeSettings_First();
    bool InitializeSettings_Second();
    CZVLeaseColorMapView* V_GetLocalMapView();
    void V_OnWestCentralTemplate() { OnWestCentralTemplate(); }

    void Serialize() override {}
    bool OnNewDocument() override;
    CKvDispView* V_GetMapView() override;
    CKvTempTreeView* V_GetTreeView() override;

    // Commands 32781 (the map again) and 57600 (the same, then every view
    // updated with hint 111).
    void OnGulfMexicoTemplate();
    void OnFileNew();

protected:
    CZVLeaseColorMapDoc();
};
