// The 2-D map document of the ZV host: region templates, the pick modes of
// the template document, and a map built for one lease block widened to the
// frame's width and height in blocks (offshore) or from the picked items
// through the quick map builder (onshore).  It also saves the drawn map as
// CGM, EMF (written as SVG) or DXF, and forwards the settings commands.
#pragma once

#include "KvUtilGeo.h"
#include "KvZVDocument.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

class CZVABEBar;
class CZVMapFrame;
class CZVMapView;
class QAction;

class CZVMapDoc : public CZVDocument
{
public:
    // Commands of the document.
    enum {
        ID_WEST_CENTRAL = 36505, ID_EAST = 36506, ID_GULF_MEXICO = 36535, ID_USA = 36536, ID_PICK_ONE = 36510,
        ID_PICK_MULT = 36511, ID_PICK_WIN = 36512, ID_PICK_STOP = 36513, ID_FILE_SAVE_AS = 57604,
        ID_EXPORT = 36519, ID_SAVE_DEFAULTS = 36522, ID_RESET_SETTINGS = 36523, ID_START_MAP = 36525,
        ID_START_EXPRESS = 36526, ID_SERVER = 36527, ID_DATASET = 36528, ID_CONNECTION = 36530,
        ID_MAP_PROPERTIES = 36540, ID_UNIX_PICK = 32956, ID_FULL_MAP = 36539
    };
    static constexpr std::intptr_t HINT_MAP_BUILT_ZV = 112;

    static CZVMapDoc* CreateObject() { return new CZVMapDoc(); }
    CZVMapDoc();
    ~CZVMapDoc() override;

    // The module's project folder ("Map").
    static const std::string& S_ProjectFolder();

    // The block box widened to `width` x `height` blocks around the block,
    // or in full-map mode to 1.1 x `height` blocks high with the view's
    // aspect ratio; with `express`, 10 % of the block more on every side.
    static void S_WidenBlockBox(CMinMax2Dd_t& box, int width, int height, bool fullMap, bool express,
                                int clientWidth, int clientHeight);
    // The file a Save As writes for the dialog's full path and filter
    // (1 cgm, 2 emf, 3 dxf): the folder up to the last separator, the
    // format (the typed extension's when it names one, else the filter's)
    // and the name with its extension (blanks to "_" for DXF).
    struct SaveTarget
    {
        std::string folder, name, extension;
        int filter = 1;
        bool blanksReplaced = false;
    };
    static SaveTarget S_SaveAsTarget(const std::string& fullPath, int filterIndex);
    // The save-file dialog of Save As; tests replace it.  False when it is
    // cancelled; `path` and `filter` hold the initial and the chosen values.
    using SaveDialog = std::function<bool(const QString& folder, const QString& name, QString& path, int& filter)>;
    static void S_SetSaveDialog(SaveDialog dialog);
    static int S_GetLastFilterIndex();

    void SetFrame(CZVMapFrame* frame) { m_pFrame = frame; }
    CZVMapFrame* GetFrame() const { return m_pFrame; }
    CZVMapView* GetZVMapView();

    bool Inspect(std::vector<std::string>& picks) override;
    bool SaveMapSettingsManager();
    void SetBuildExpressMap(bool express) { m_bBuildExpressMap = express; }
    bool GetBuildExpressMap() const { return m_bBuildExpressMap; }
    void OnWestCentralTemplate_External();
    void OnEastTemplate_External();

    bool OnNewDocument() override;
    CKvDispView* V_GetMapView() override;
    void V_InitZVWellText() override;
    CKvTempTreeView* V_GetTreeView() override;
    void V_OnSettingsConnection() override;

    // Runs a command of the document; false when it is not one.
    bool OnCommand(int id);
    // The command's state as the menu shows it; false when it is not one.
    bool OnUpdateCommand(int id, bool& enabled, bool& checked);
    void OnFileSaveAs();

    const std::string& GetAreaCode() const { return m_strAreaCode; }
    const std::string& GetBlockNum() const { return m_strBlockNum; }
    const std::string& GetExt() const { return m_strExt; }
    const std::string& GetMapTitle() const { return m_strTitle; }
    int GetProjection() const { return m_nProjection; }

private:
    bool GetMapBoundsFromABE(CMinMax2Dd_t& box, int& projection);
    bool GetMapBoundsForOnshore(std::vector<std::string>& picks, CMinMax2Dd_t& box, int& projection);
    void GetAndSetABE();
    CZVABEBar* GetBar() const;
    bool FullMapMode() const;
    void OnTemplate(int id);
    void OnZvmapSettingsDataset();

    std::string m_strAreaCode = " ";
    std::string m_strBlockNum = " ";
    std::string m_strExt = " ";
    std::string m_strTitle = " ";
    bool m_bBuildExpressMap = false;
    int m_nProjection = 0;
    CZVMapFrame* m_pFrame = nullptr; // not owned
};
