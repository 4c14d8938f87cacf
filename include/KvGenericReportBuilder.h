// CKvGenericReportBuilder: the base of the report builders.  A builder is
// made for one layer and holds an option string and the report formats its
// host offers; the class-wide state that every builder shares lives here
// too: the settings manager of the open map, the report-server name (read
// once from "server.tsf", the home folder's before the user's) and the
// logon, owner and workstation of the running session.
//
// The layer's selected format is its setting "Post#1\RPT_FORMAT".
#pragma once

#include "KvLayerInfo.h"

#include <string>
#include <vector>

class CKvDispPickedItem;
class CKvNavKey;
class CKvSettings;
class CKvSettingsManager;

class CKvGenericReportBuilder
{
public:
    explicit CKvGenericReportBuilder(E_Layer layer);
    CKvGenericReportBuilder(const CKvGenericReportBuilder&) = default;
    CKvGenericReportBuilder& operator=(const CKvGenericReportBuilder&) = default;

    // Without a report of its own a builder does nothing: "" and true.
    virtual std::string V_RunReportForList(std::vector<CKvNavKey>& keys, std::string title);
    virtual bool V_RunReportForArea(const std::vector<std::string>& areas, const std::vector<std::string>& blocks);
    virtual void V_RunReportForArea(const std::string& area, const std::string& block);
    virtual void V_RunReportForItem(std::vector<CKvDispPickedItem*>& picked);
    virtual void V_RunReportForIDs(std::vector<std::string>& ids, std::string title);
    virtual ~CKvGenericReportBuilder();
    // "" when the layer has no settings or no such key.
    virtual std::string V_GetSelectedFormat() const;
    virtual void V_SetSelectedFormat(const std::string& format);
    virtual bool V_RunReport(std::string text) = 0;

    E_Layer GetLayer() const { return m_eLayer; }
    // The layer's store; the well sub-layers 59 to 65 read that of the
    // Wells; null without a manager or settings.
    CKvSettings* GetSettings() const;
    void SetConfString(const std::string& options) { m_strConf = options; }
    std::string GetConfString() const { return m_strConf; }
    void SetFormats(const std::vector<std::string>& formats) { m_vecFormats = formats; }
    std::vector<std::string> GetFormatVector() const { return m_vecFormats; }

    static void S_SetSettingsMgr(CKvSettingsManager* manager) { m_pSettingsMgr = manager; }
    static CKvSettingsManager* S_GetSettingsMgr() { return m_pSettingsMgr; }
    // The running session's logon.
    static std::string S_GetUserName();
    static std::string S_GetPassword();
    static std::string S_GetConnectString();
    static std::string S_GetOwner();
    static std::string S_GetComputerID();

    // Loaded on first use while still NOT_INITIALIZED.
    static std::string S_GetServerName();
    static void S_SetServerName(std::string name);

    static const char* const SERVER_NOT_INITIALIZED; // "SERVERNAME_NOT_INITIALIZED"
    static const char* const NO_SERVER_NAME;         // "Currently no server name set"
    static const char* const SERVER_FILE;            // "server.tsf"
    static const char* const SERVER_NAME_KEY;        // "SERVER_NAME"

private:
    static void S_SetServerNameFromSettingFile();

    E_Layer m_eLayer;
    std::string m_strConf;
    std::vector<std::string> m_vecFormats;

    static CKvSettingsManager* m_pSettingsMgr; // not owned
    static std::string m_strServerName;
};
