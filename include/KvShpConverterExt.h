// CKvShpConverterExt: the shapefile export for the outside map-document
// builder (an ArcMap document).  It writes the shapefile sets of
// CKvShpConverter, clipped to the map's frame, and beside them the side
// files the builder reads: the layer list "layerSettings.txt" and the
// colours "color.txt", both appended as each user set (and each post's
// well paths) is closed and naming only the sets that were kept; the map
// settings "settingsMXD.txt" and the map's outline "MapBound" once all
// layers are converted.  RemoveShapeFilesForLayer removes one layer's
// earlier files and lines before the layer is exported again.
//
// Side files are written through a temporary and renamed into place; a
// side file that cannot be written fails the export.
//
// Sources (KvLayers/shapefile): KvShpConverterExt.cpp (opening, closing,
// map bound, removal), KvShpSideFiles.cpp (layer list, map settings,
// colours).
#pragma once

#include "KvShpConverter.h"

#include <string>
#include <vector>

class CKvShpConverterExt : public CKvShpConverter
{
public:
    CKvShpConverterExt();
    ~CKvShpConverterExt() override;

    // The map settings, then the map-bound shapefile; false (logged) when
    // one cannot be written.
    bool RunSpecialFunctionsForMXD();
    // Removes from the folder the files of the layer's lines in its layer
    // list and the lines themselves, and the layer's colour lines.
    void RemoveShapeFilesForLayer(const std::string& folder, E_Layer layer);

protected:
    bool OpenShp() override;
    // The base's closing, then the colour and list lines of the kept sets.
    bool CloseShp() override;
    bool CloseShpDirection() override;

private:
    bool CreateMapBoundShpFile();
    bool WriteSettingsForMXD();
    bool WriteBaseSettingsForMXD();
    void WriteFileBaseSettingsForMXD(std::string& file, const std::string& fileName, ShapeFileLayer code,
                                     int shapeType, E_Layer layer, const std::string& postText,
                                     const std::string& userSetText);
    bool WriteColorForMXD();
    void WriteFileColorForMXD(std::string& file, const std::string& fileName, const std::string& colourKind,
                              int colourIndex, int shapeType, E_Layer layer, const std::string& postText,
                              const std::string& userSetText);
    void GetLayerColorSettingString(std::string& lineKey, std::string& fillKey, std::string& switchKey, int kind);
    // The lines of the well paths kept at a post's close.
    bool WritePathSetLines();
    // Appends the text to a side file of the export folder.
    bool AppendSideFile(const std::string& name, const std::string& text);
    bool IsKept(int set) const;

    bool m_bDirSetsListed = false;  // directional path sets have been listed
};
