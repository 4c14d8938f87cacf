// The import wizard: CKvImportPropSheet with its first page (file type and
// file, dialog 15312) and its finish page (dialog 15313).  The sheet is the
// result record the import driver reads after "Import"; the last type and
// path are remembered per user in the layer manager's global settings.
#pragma once

#include "KvWizardSheet.h"

#include <string>

class CKvLayerMgr;
class CKvSettings;
class CKvSettingsManager;

class CKvImportPropSheet : public CKvWizardSheet
{
public:
    CKvImportPropSheet(const char* caption, QWidget* parent = nullptr, unsigned firstPage = 0);

    static const char* S_FilterOf(const std::string& type);

    void SetActiveMap(bool on) { m_bActiveMap = on; }
    bool GetActiveMap() const { return m_bActiveMap; }
    void SetFileType(const std::string& type) { m_strFileType = type; }
    std::string GetFileType() const { return m_strFileType; }
    void SetImpSetMngr(CKvSettingsManager* settings) { m_pImpSetMngr = settings; }
    CKvSettingsManager* GetImpSetMngr() const { return m_pImpSetMngr; }
    void SetLayerMngr(CKvLayerMgr* layers) { m_pLayerMngr = layers; }
    CKvLayerMgr* GetLayerMngr() const { return m_pLayerMngr; }
    void SetInitDir(const std::string& folder) { m_strInitDir = folder; }
    std::string GetInitDir() const { return m_strInitDir; }
    void SetFileName(const std::string& path) { m_strFileName = path; }
    std::string GetFileName() const { return m_strFileName; }
    void SetFileTitle(const std::string& title) { m_strFileTitle = title; }
    std::string GetFileTitle() const { return m_strFileTitle; }
    CKvSettings* GetGlobalSettings() const;

protected:
    bool OnInitDialog() override;

private:
    bool m_bActiveMap = false;
    std::string m_strFileType = "ESRI Shapefile";
    CKvSettingsManager* m_pImpSetMngr = nullptr;
    CKvLayerMgr* m_pLayerMngr = nullptr;
    std::string m_strInitDir = "Import\\";
    std::string m_strFileName;
    std::string m_strFileTitle;
};

class CKvImportPage1 : public CKvWizardPage
{
public:
    enum { IDD = 15312, IDC_TYPE = 36034, IDC_PATH = 1, IDC_BROWSE = 36036 };
    CKvImportPage1();
    bool OnSetActive() override;
    int OnWizardNext() override;
    // Chooses a file as "..." does (tests and the file dialog).
    void ChooseFile(const std::string& path);

    static std::string m_strInitDir;
    static bool m_bWorkDir;
    static std::string m_strFilter;
    static std::string m_strFileTypeP1;

protected:
    bool OnInitDialog() override;

private:
    CKvImportPropSheet* Sheet() const;
    void OnTypeChange();
    void ShowFolder();
    std::string m_strBase;
    std::string m_strPath;
};

class CKvImportFinish : public CKvWizardPage
{
public:
    enum { IDD = 15313, IDC_TEXT = 36040 };
    CKvImportFinish();
    bool OnSetActive() override;
    int OnWizardBack() override { return CKvImportPage1::IDD; }
};
