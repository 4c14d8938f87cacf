// The recording lease-map library (mapgfx_recorder.cpp) as the search
// module's tests drive it: loaded, bound in place of mapgfx and RptConfig,
// and read back through its own entries.
#pragma once

#include "ZVSearchLibs.h"

#include <QLibrary>

#include <string>

struct MapgfxRecorder
{
    QLibrary library{QStringLiteral(ZVSEARCH_MAPGFX_RECORDER)};
    template <class F> F Get(const char* name) { return reinterpret_cast<F>(library.resolve(name)); }
    // Loads the recorder afresh and binds the module to it; false when it
    // cannot be loaded (errorString() says why).
    bool Use()
    {
        if (!library.load())
            return false;
        Reset();
        kvzvsearch::SetMapgfxLibrary(ZVSEARCH_MAPGFX_RECORDER);
        kvzvsearch::SetRptConfigLibrary(ZVSEARCH_MAPGFX_RECORDER);
        return true;
    }
    // Binds the module to the real libraries again.
    static void Release()
    {
        kvzvsearch::SetMapgfxLibrary("mapgfx");
        kvzvsearch::SetRptConfigLibrary("RptConfig");
    }
    void Reset() { Get<void (*)()>("RecorderMapgfxReset")(); }
    void Dataset(int layer, const char* text) { Get<void (*)(int, const char*)>("RecorderMapgfxSetDataset")(layer, text); }
    void Multi(int layer, const char* text) { Get<void (*)(int, const char*)>("RecorderMapgfxSetMulti")(layer, text); }
    void LoadResult(int r) { Get<void (*)(int)>("RecorderMapgfxSetLoadResult")(r); }
    std::string Calls() { return Get<const char* (*)()>("RecorderMapgfxCalls")(); }
    std::string Written(int layer)
    {
        const char* w = Get<const char* (*)(int)>("RecorderMapgfxWritten")(layer);
        return w ? w : "(none)";
    }
    std::string Statement() { return Get<const char* (*)()>("RecorderMapgfxLastStatement")(); }
    void OptionsCancel(bool cancel) { Get<void (*)(int)>("RecorderOptionsCancel")(cancel ? 1 : 0); }
};
