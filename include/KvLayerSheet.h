// CKvLayerSheet: what the layer framework asks of a layer's property sheet:
// the settings its pages edit and the post they show, saving the pages into
// the settings and reloading them, and the window the post dialog embeds.
//
// The property-sheet library builds after this one; its sheets implement
// this interface and the library installs its factory (S_SetFactory), which
// makes the ordinary or the ZV sheet of a layer.  Until a factory is
// installed a layer has no sheet and the post dialog shows the posts alone.
#pragma once

#include "KvLayerInfo.h"

#include <string>

class CKvProjectInfo;
class CKvSettings;
class QWidget;

class CKvLayerSheet
{
public:
    // A new sheet of the layer (the ZV form for zv), or null; the caller
    // deletes it.
    using Factory = CKvLayerSheet* (*)(E_Layer layer, CKvProjectInfo* project, bool zv);

    // Installs the factory and returns the one it replaces.
    static Factory S_SetFactory(Factory factory);
    static bool S_HasFactory();
    // Null without a factory.
    static CKvLayerSheet* S_Create(E_Layer layer, CKvProjectInfo* project, bool zv);

    virtual ~CKvLayerSheet() = default;

    // The sheet's window; the post dialog makes it a child of itself.
    virtual QWidget* GetWidget() = 0;
    // The settings every page reads and writes.
    virtual void SetSettings(CKvSettings* settings) = 0;
    // The post under which the pages keep their values; the pages are not told.
    virtual void SetPost(std::string post) = 0;
    virtual std::string GetPost() const = 0;
    // Every page writes its controls into the settings under the post.
    virtual void SaveData() = 0;
    // Every page reloads its controls from them.
    virtual void RefreshData() = 0;
    // The map-frame sheet limits its legend rows when false.
    virtual void V_SetAllowLimitation(bool) {}
};
