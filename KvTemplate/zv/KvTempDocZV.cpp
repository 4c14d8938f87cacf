// The ZV map settings of the template document: the fixed layer settings a
// ZV map starts with, save as the user's default map, reset to the built-in
// defaults, the database connection, and the "temp" map of the work folder.
#include "KvTempDoc.h"

#include "KvDbAbsDataMgr.h"
#include "KvLayerMgr.h"
#include "KvProjectInfo.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvTempTreeView.h"
#include "KvUtRegistry.h"
#include "kvmsgbox.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cctype>

namespace {

const char* const kPost = "Post#1";

std::string Key(const std::string& middle, const std::string& name)
{
    return middle.empty() ? std::string(kPost) + "\\" + name : std::string(kPost) + "\\" + middle + "\\" + name;
}

} // namespace

void CKvTempDoc::V_InitializeZVSettings()
{
    CKvSettingsManager* manager = GetSettingsMgr();
    auto layer = [manager](E_Layer l) { return manager->GetLayerSettings(l); };

    // 1. Lease texts chosen for display sit just above their place.
    if (CKvSettings* leases = layer(L_LEASES)) {
        std::vector<std::string> chosen;
        leases->GetVecString(Key("", "CHOSEN_LIST_ITEMS"), chosen);
        for (const std::string& item : chosen)
            leases->SetDouble(Key(item, "VERTICAL_OFFSET"), 0.1);
    }
    CKvSettings* wells = layer(L_WELLS);
    if (wells) {
        // 2. No velocity or log letters.
        std::vector<std::string> chosen;
        wells->GetVecString(Key("", "CHOSEN_LIST_ITEMS"), chosen);
        chosen.erase(std::remove_if(chosen.begin(), chosen.end(),
                                    [](const std::string& s) {
                                        return s == "LETTER_'V'_FOR_VEL." || s == "LETTER_'L'_FOR_LOG";
                                    }),
                     chosen.end());
        wells->SetVecString(Key("", "CHOSEN_LIST_ITEMS"), chosen);
        // 3. Table A.
        const bool is3D = GetProjInfo() && GetProjInfo()->GetIs3D();
        wells->SetBoolean(Key("", "ADV_CLIP_WELLS"), !is3D);
        wells->SetBoolean(Key("", "TOP_POSTECO"), false);
        wells->SetBoolean(Key("", "TOP_POSTTIME"), false);
        wells->SetBoolean(Key("", "TOP_POSTNAME"), true);
        wells->SetBoolean(Key("", "TOP_POSTDEPTH"), false);
        wells->SetInteger(Key("", "TOP_TEXTANNOTE"), 0);
        wells->SetInteger(Key("", "TOP_PLOTTOPS"), 1);
        wells->SetBoolean(Key("", "ADV_PLOT_OCS"), true);
        wells->SetBoolean(Key("", "ADV_PLOT_OPER"), true);
    }
    // 4. Table C.
    V_InitZVWellText();
    // 5. Table B.
    if (CKvSettings* depth = layer(L_WATER_DEPTH)) {
        const struct { const char* name; double min, max, contour, annotate, heavy; } ranges[] = {
            {"Range#1", 20, 100, 5, 5, 10},
            {"Range#2", 100, 500, 10, 10, 20},
            {"Range#3", 500, 2000, 50, 50, 100},
            {"Range#4", 2000, 50000, 100, 100, 200},
        };
        depth->SetVecString(Key("", "WD_RANGE_LIST"), {"Range#1", "Range#2", "Range#3", "Range#4"});
        for (const auto& r : ranges) {
            depth->SetDouble(Key(r.name, "WD_RANGE_MIN"), r.min);
            depth->SetDouble(Key(r.name, "WD_RANGE_MAX"), r.max);
            depth->SetDouble(Key(r.name, "WD_CONTOUR_INTERVAL"), r.contour);
            depth->SetDouble(Key(r.name, "WD_ANNOTATE_INTERVAL"), r.annotate);
            depth->SetDouble(Key(r.name, "WD_HEAVY_LINE_INTERVAL"), r.heavy);
        }
    }
    CKvSettings* survey3D = layer(L_3D_SHOTPOINTS);
    // 6.
    if (survey3D)
        survey3D->SetBoolean(Key("", "3D_CHECK_ADD_PT"), false);
    // 7. A ZV map starts without its frame.
    if (CKvSettings* border = layer(L_FINAL_BORDER))
        border->SetBoolean(KVS_ON_OFF, false);
    // 8.
    for (E_Layer l : {L_LEASE_BLOCKS, L_LEASES})
        if (CKvSettings* s = layer(l))
            s->SetBoolean(Key("", "LEASEBLOCKS_CHECKFIT"), true);
    // 9.
    if (CKvSettings* fieldBlocks = layer(L_FIELD_BLOCKS))
        fieldBlocks->SetInteger(Key("USET#0", "WIDTH"), 5);
    // 10.
    if (survey3D) {
        survey3D->SetBoolean(Key("", "3D_XLINE_CHECK_LINENUM"), false);
        survey3D->SetDouble(Key("", "3D_SURVEY_TEXTHEIGHT"), 1.0);
    }
    // 11.
    if (CKvSettings* plans = layer(L_PLANS))
        plans->SetString(Key("", "PLAN_VER_LOC"), "BOTTOM");
    // 12.
    InitUnit();
    InitProspect();
    if (CKvSettings* pipelines = layer(L_PIPELINES)) {
        pipelines->SetBoolean(Key("", "POST_SYMBOL_TEXT"), false);
        pipelines->SetBoolean(Key("", "POST_SYMBOL"), false);
    }
}

void CKvTempDoc::V_InitZVWellText()
{
    CKvSettings* wells = GetSettingsMgr()->GetLayerSettings(L_WELLS);
    if (!wells)
        return;
    const struct { const char* item; double height, offset; } texts[] = {
        {"OCS_NUMBER", 0.12, 2.5},      {"WELL_NUMBER", 0.12, 0.5},      {"LETTER_'V'_FOR_VEL.", 0.12, 0.0},
        {"LETTER_'L'_FOR_LOG", 0.12, 0.0}, {"MEASURED_DEPTH", 0.18, -0.2}, {"TRUE_VERT_DEPTH", 0.18, -2.0},
        {"OPERATOR_NAME", 0.12, 1.4},   {"WELL_NAME", 0.15, 0.2},        {"API_NUMBER", 0.12, -2.5},
    };
    for (const auto& t : texts)
        wells->SetDouble(Key(t.item, "TEX_TEXTHT"), t.height);
    for (const auto& t : texts)
        wells->SetDouble(Key(t.item, "TEX_VOFFSET"), t.offset);
}

void CKvTempDoc::InitUnit()
{
    CKvSettings* units = GetSettingsMgr()->GetLayerSettings(L_UNITS);
    if (!units)
        return;
    units->SetInteger(Key("USET#0", "COLOR"), 8);
    units->SetInteger(Key("USET#0", "TYPE"), 0);
    units->SetInteger(Key("USET#0", "WIDTH"), 0);
    units->SetBoolean(Key("USET#0", "PLOT_BOUNDARY"), true);
    units->SetBoolean(Key("", "UNIT_POST_TEXT"), true);
    units->SetString(Key("", "UNIT_TEXT_HEIGHT"), "0.2");
    units->SetInteger(Key("", "UNIT_TEXT_LINEWIDTH"), 0);
    units->SetInteger(Key("", "UNIT_TEXT_COLOR"), 8);
    units->SetBoolean(Key("", "POST_UNIT_NAME"), true);
}

void CKvTempDoc::InitProspect()
{
    CKvSettings* prospects = GetSettingsMgr()->GetLayerSettings(L_PROSPECTS);
    if (!prospects)
        return;
    prospects->SetInteger(Key("USET#0", "COLOR"), 8);
    prospects->SetInteger(Key("USET#0", "TYPE"), 0);
    prospects->SetInteger(Key("USET#0", "WIDTH"), 3);
    prospects->SetBoolean(Key("USET#0", "PLOT_BOUNDARY"), true);
    prospects->SetBoolean(Key("", "FIELD_POSTTEXT"), true);
    prospects->SetString(Key("", "FIELD_TEXTHT"), "0.2");
    prospects->SetInteger(Key("", "FIELD_LINEWIDTH"), 0);
    prospects->SetInteger(Key("", "FIELD_COLOR"), 8);
}

std::string CKvTempDoc::S_ProgramDisplayName(const std::string& executable)
{
    std::string name = executable;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    if (name == "TAM_PC")
        return "Tambrin PC";
    if (name == "ZVMAIN")
        return "Tambrin Report";
    return name;
}

void CKvTempDoc::V_SettingsSaveasdefault()
{
    CKvSettingsManager* manager = GetSettingsMgr();
    const std::string path = manager->GetPathName();
    const std::string name = manager->GetMapName();
    std::string program;
    if (QCoreApplication::instance())
        program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
    const std::string message = "Settings Saved.  These settings will be the default next time " +
                                S_ProgramDisplayName(program) + " is started.";
    manager->ResetPathName();
    manager->SetMapName("Default");
    // a save that fails says why (no work folder, a full disk): no "Saved"
    const bool saved = manager->SaveMap(false, false);
    manager->SetPathName(path);
    manager->SetMapName(name);
    if (!saved)
        return;
    for (E_Layer l = manager->GetFirstLayer(); l != L_NO_LAYER; l = manager->GetNextLayer())
        if (CKvSettings* settings = manager->GetLayerSettings(l))
            settings->SetBoolean("SET_DEFAULT_TEMPLATE_DS", true);
    UpdateTitleName();
    KvShowMessage(message.c_str(), "", KV_MB_OK | KV_MB_ICONINFORMATION);
}

void CKvTempDoc::V_SettingsReset()
{
    CKvTempTreeView* tree = V_GetTreeView();
    CKvSettingsManager* manager = GetSettingsMgr();
    const std::string path = manager->GetPathName();
    const std::string name = manager->GetMapName();
    const std::string question = std::string("This operation will rewrite your old Defaults ") +
                                 "with the Korvane, Inc ones.\nDo you wish to continue?";
    if (KvShowMessage(question.c_str(), "", KV_MB_OKCANCEL) != KV_IDOK)
        return;
    manager->ResetPathName();
    manager->SetMapName("Default");
    manager->ResetDefaults(L_ALL_LAYERS);
    manager->SetPathName(path);
    manager->SetMapName(name);
    UpdateTitleName();
    if (tree)
        tree->ApplySettingsToTree();
    GetLayerManager()->SetRefreshLevel(KV_REFRESH_REQUERY);
}

void CKvTempDoc::SaveSettingsConnection()
{
    CKvDbAbsDataMgr db(KV_CONNECT_ORACLE);
    db.OnConnection(false);
}

bool CKvTempDoc::LoadSettingsFromZV(CKvSettingsManager* settings)
{
    // the ZV modules' settings of the work folder; none without one
    const std::string folder = CKvUtRegistry::S_GetUserWorkPath("settings\\");
    settings->ResetPathName();
    settings->SetPathName(folder);
    settings->SetMapName("temp");
    const bool loaded = settings->LoadMap(true);
    DocSetLayerColorToCultureColor(settings);
    return loaded;
}
