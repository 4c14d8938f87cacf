// The document bases of the product modules outside the map program:
// CKvDisp3DDoc, the document of the 3-D map, and CZVDocument, the base of
// the ZV modules' documents, which run inside the ZV host.  CZVDocument adds
// the host's start module (a process-wide value kept in the host's
// "Globals.tsf" of the user's Savefiles folder) and the per-project global
// settings file "Globals.tsf" of the project folder.
#pragma once

#include "KvTempDoc.h"

class CKvDisp3DDoc : public CKvTempDoc
{
public:
    // Dynamic creation.
    static CKvDisp3DDoc* CreateObject() { return new CKvDisp3DDoc(); }
    ~CKvDisp3DDoc() override;
    bool OnNewDocument() override;

protected:
    CKvDisp3DDoc();
};

// The module the ZV host opens first.
enum ZVDocType : int { ZV_EXPRESS = 1, ZV_MAP = 3 };

class CZVDocument : public CKvTempDoc
{
public:
    // Dynamic creation.
    static CZVDocument* CreateObject() { return new CZVDocument(); }
    ~CZVDocument() override;
    bool OnNewDocument() override;
    void V_SettingsSaveasdefault() override;
    void V_SettingsReset() override;

    static ZVDocType S_GetStartModule() { return m_eStartModule; }
    static void S_SetStartModule(ZVDocType module) { m_eStartModule = module; }
    static void S_LoadGlobalSettingsForZVMain();
    static void S_SaveGlobalSettingsForZVMain();
    // The host's settings file: the user's work folder, "\Savefiles\Globals.tsf".
    static std::string S_HostSettingsFile();

    // Names the project's global settings file; with `read` reads it.
    // False without global settings, without `read`, or when it cannot be
    // read.
    bool ZVReadGlobalSettings(bool read);

protected:
    CZVDocument();

private:
    static ZVDocType m_eStartModule;
};
