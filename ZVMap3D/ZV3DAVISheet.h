// The AVI recording wizard: the turn and the frame time, then the AVI file,
// its compression and an optional wave file, then a closing page.  The
// choices go into the view's AVI settings store when the wizard ends with
// Finish; Cancel leaves the store as it was.
#pragma once

#include "KvWizardSheet.h"

#include <functional>
#include <string>

class CKvSettings;

// The items of the store ("Post#1\" + item).
std::string ZV3DAviKey(const char* item);
int ZV3DAviInt(CKvSettings* store, const char* item, int fallback);
std::string ZV3DAviString(CKvSettings* store, const char* item, const std::string& fallback);
// Makes the folder of the films when it is missing; one that cannot be made
// is logged with its cause (the recording then says it cannot write).
void ZV3DMakeAviFolder(const std::string& folder);

class CZV3DAVIPage1 : public CKvWizardPage
{
public:
    enum { IDD = 25150, IDC_INTERVAL = 39000, IDC_CLOCKWISE = 39001, IDC_COUNTER = 39002, IDC_ANGLE = 39003,
           IDC_FRAME_TIME = 39004 };
    CZV3DAVIPage1();
    void SetStore(CKvSettings* store) { m_pStore = store; }
    bool OnSetActive() override;
    int OnWizardNext() override;
    // Writes the page's choices into the store.
    void Commit();

    // The list values by entry (for the tests' tables).
    static const int kAngles[6];
    static const int kIntervals[6];
    static const int kFrameTimes[6];

protected:
    bool OnInitDialog() override;

private:
    CKvSettings* m_pStore = nullptr;
    bool m_bTaken = false; // left with Next: the values below are the choice
    int m_nAngle = 360, m_nInterval = 10, m_nFrameTime = 1000, m_nDirect = 1;
};

class CZV3DAVIPage2 : public CKvWizardPage
{
public:
    enum { IDD = 25152, IDC_FULL_FRAME = 39005, IDC_COMPRESS = 39006, IDC_WAVE_ON = 39007, IDC_WAVE_LABEL = 39008,
           IDC_AVI_NAME = 39009, IDC_AVI_BROWSE = 39010, IDC_WAVE_NAME = 39011, IDC_WAVE_BROWSE = 39012 };
    // The file dialogs (tests replace them): the chosen file, "" for Cancel.
    using FileChooser = std::function<std::string(bool save, const std::string& title, const std::string& filter,
                                                  const std::string& initial)>;
    static void S_SetFileChooser(FileChooser chooser);

    CZV3DAVIPage2();
    void SetStore(CKvSettings* store) { m_pStore = store; }
    bool OnSetActive() override;
    int OnWizardNext() override;
    void Commit();
    void OnChooseAvi();
    void OnChooseWave();
    void OnWaveOn();
    // The film to be written, and whether the file dialog that chose it
    // asked already before it replaces a file of that name.
    std::string AviFile() const { return m_strAviPath + m_strAviName; }
    bool ReplaceAsked() const { return !m_strAsked.empty() && m_strAsked == AviFile(); }

protected:
    bool OnInitDialog() override;

private:
    CKvSettings* m_pStore = nullptr;
    bool m_bTaken = false;
    std::string m_strAviPath, m_strAviName, m_strWavePath, m_strWaveName;
    std::string m_strAsked;
    int m_nCompress = 1, m_nWaveOn = 0;
};

class CZV3DAVIPageFinish : public CKvWizardPage
{
public:
    enum { IDD = 25151 };
    CZV3DAVIPageFinish();
    bool OnSetActive() override;
    bool OnWizardFinish() override;
};

class CZV3DAVISheet : public CKvWizardSheet
{
public:
    CZV3DAVISheet(const char* caption, QWidget* parent, int firstPage);
    ~CZV3DAVISheet() override;
    void SetStore(CKvSettings* store);
    // Finish: the pages' choices into the store.
    void Commit();
    CZV3DAVIPage1* GetPage1() const { return m_pPage1; }
    CZV3DAVIPage2* GetPage2() const { return m_pPage2; }
    CZV3DAVIPageFinish* GetFinishPage() const { return m_pFinish; }

private:
    CZV3DAVIPage1* m_pPage1;
    CZV3DAVIPage2* m_pPage2;
    CZV3DAVIPageFinish* m_pFinish;
};
