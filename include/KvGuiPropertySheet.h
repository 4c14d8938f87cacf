// CKvGuiPropertySheet: the base of every layer's property sheet.  Its pages
// (CKvGuiPropertyPage) show and edit the layer's settings for one post at a
// time; they ask the sheet for the store and the post on every load and
// save, so one set of pages serves every post.
//
// A host gives the sheet a store (SetSettings) and a post (SetPost), then
// either runs it modally (DoModal) or embeds it in its own dialog (GetWidget,
// which turns the sheet into a child widget without buttons).  Switching
// posts is SaveData, SetPost, RefreshData.  Before the first SaveData or
// RefreshData the sheet initialises every page it holds, so that a page the
// user never opened loads the post before it is asked to write it back.
//
// The derived sheet creates its pages in its constructor, adds them with
// AddPage and deletes them in its destructor; the base deletes, as child
// widgets, only those still held when it goes.
#pragma once

#include "KvLayerSheet.h"
#include "kvpropsheet.h"

#include <string>

class CKvGuiPropertyPage;
class CKvProjectInfo;
class CKvSettings;

class CKvGuiPropertySheet : public kvui::KvPropertySheet, public CKvLayerSheet
{
    Q_OBJECT
public:
    // An empty sheet with no caption and no parent for the project's kind of
    // map; every layer sheet is built on this one.
    explicit CKvGuiPropertySheet(CKvProjectInfo* info);
    // As KvPropertySheet's: no project information.  Captions are texts:
    // there is no string table here to take a caption id from.
    CKvGuiPropertySheet(const std::string& caption, QWidget* parent, int selectPage);
    ~CKvGuiPropertySheet() override;

    CKvProjectInfo* GetProjectInfo() const { return m_pProjInfo; }

    // A new sheet of the layer (the caller deletes it), or null for a layer
    // without one: the ordinary sheet of a map project, and the reduced
    // sheet of ZV, 3-D and lease-colour-map projects.  The library installs
    // them as the layer framework's factory when it loads.
    static CKvGuiPropertySheet* S_CreatePropSheet(E_Layer layer, CKvProjectInfo* info);
    static CKvGuiPropertySheet* S_CreateZVPropSheet(E_Layer layer, CKvProjectInfo* info);

    void AddPage(CKvGuiPropertyPage* page);

    // CKvLayerSheet
    // The sheet embedded: a child widget without OK and Cancel.
    QWidget* GetWidget() override;
    void SetSettings(CKvSettings* settings) override { m_pSettings = settings; }
    CKvSettings* GetSettingsPtr() const { return m_pSettings; }
    // Replaces the post; the pages are not told.
    void SetPost(std::string post) override { m_strPost = std::move(post); }
    std::string GetPost() const override { return m_strPost; }
    // Every page, in page order, writes its controls under the post.
    void SaveData() override;
    // Every page, in page order, reloads its controls from the post.
    void RefreshData() override;

private:
    CKvProjectInfo* m_pProjInfo = nullptr; // not owned
    std::string m_strPost;
    CKvSettings* m_pSettings = nullptr; // not owned
};
