#!/usr/bin/python3
"""QGIS's side of bench_qgis: renders shapefiles headless with a
QgsMapRendererSequentialJob and answers the benchmark on its standard
output, one line per request read on its standard input.

Arguments: WIDTH HEIGHT XMIN YMIN XMAX YMAX MAP_PRJ [SHAPEFILE FIELD]...
  the image size in pixels, the extent in the map's coordinates, the map's
  projection file (the layers are drawn in it) and the layers, drawn in
  this order, each with the field of its labels ("" for none).  A
  shapefile without a projection file holds the map's own coordinates.  A
  layer with a label field is drawn as a marker at each text's point (the
  "labels" request draws its labels instead, every one of them: QGIS's
  labelling engine takes tens of seconds on this map).

Requests (QGIS is started once, before the first):
  counts        "count I N" per layer (I from 0, in the order given), then
                "end"
  check PNG     one render written to PNG: "pixels N WIDTH HEIGHT", the
                pixels drawn (not of the background) and the image's size
  render        one render of the open layers: "render SECONDS"
  open          the layers opened from their files and rendered:
                "open SECONDS"
  labels        one render of the layers opened with their labels drawn:
                "labels SECONDS"
  quit
Only the render (and the opening) is timed, with a monotonic clock.
"""
import os
import sys
import time

from qgis.core import (QgsApplication, QgsCoordinateReferenceSystem, QgsMapRendererSequentialJob,
                       QgsMapSettings, QgsNullSymbolRenderer, QgsPalLayerSettings, QgsRectangle,
                       QgsVectorLayer, QgsVectorLayerSimpleLabeling)
from qgis.PyQt.QtCore import QSize
from qgis.PyQt.QtGui import QColor

BACKGROUND = QColor(255, 255, 255)


def answer(text):
    sys.stdout.write(text + "\n")
    sys.stdout.flush()


class Renderer:
    def __init__(self, args):
        self.width, self.height = int(args[0]), int(args[1])
        self.extent = QgsRectangle(*(float(v) for v in args[2:6]))
        with open(args[6], encoding="latin-1") as prj:
            self.crs = QgsCoordinateReferenceSystem.fromWkt(prj.read())
        if not self.crs.isValid():
            raise SystemExit("the map's projection file %s is not understood" % args[6])
        self.paths = args[7::2]
        self.fields = args[8::2]
        if len(self.paths) != len(self.fields):
            raise SystemExit("a shapefile without its label field")
        self.layers = self.open()

    def open(self, labelled=False):
        layers = []
        for path, field in zip(self.paths, self.fields):
            layer = QgsVectorLayer(path, os.path.basename(path), "ogr")
            if not layer.isValid():
                raise SystemExit("QGIS could not open %s" % path)
            if not os.path.exists(os.path.splitext(path)[0] + ".prj"):
                layer.setCrs(self.crs)
            if field and layer.fields().indexOf(field) < 0:
                raise SystemExit("%s has no field %s" % (path, field))
            if field and labelled:
                labels = QgsPalLayerSettings()
                labels.fieldName = field
                # Every text at its point, as the map program draws them:
                # one place each, none kept clear of the others.
                labels.displayAll = True
                labels.placement = QgsPalLayerSettings.OverPoint
                obstacles = labels.obstacleSettings()
                obstacles.setIsObstacle(False)
                labels.setObstacleSettings(obstacles)
                layer.setLabeling(QgsVectorLayerSimpleLabeling(labels))
                layer.setLabelsEnabled(True)
                layer.setRenderer(QgsNullSymbolRenderer())  # the labels without a marker
            layers.append(layer)
        return layers

    def render(self, layers):
        settings = QgsMapSettings()
        settings.setLayers(list(reversed(layers)))  # the first drawn is the last of QGIS's list
        settings.setDestinationCrs(self.crs)
        settings.setExtent(self.extent)
        settings.setOutputSize(QSize(self.width, self.height))
        settings.setBackgroundColor(BACKGROUND)
        job = QgsMapRendererSequentialJob(settings)
        job.start()
        job.waitForFinished()
        return job.renderedImage()


def drawn_pixels(image):
    background = BACKGROUND.rgb()
    count = 0
    for y in range(image.height()):
        for x in range(image.width()):
            if image.pixel(x, y) != background:
                count += 1
    return count


def main():
    QgsApplication.setPrefixPath("/usr", True)
    application = QgsApplication([], False)
    application.initQgis()
    renderer = Renderer(sys.argv[1:])
    for line in sys.stdin:
        words = line.split()
        if not words:
            continue
        if words[0] == "counts":
            for index, layer in enumerate(renderer.layers):
                answer("count %d %d" % (index, layer.featureCount()))
            answer("end")
        elif words[0] == "check":
            image = renderer.render(renderer.layers)
            image.save(words[1])
            answer("pixels %d %d %d" % (drawn_pixels(image), image.width(), image.height()))
        elif words[0] == "render":
            start = time.monotonic()
            renderer.render(renderer.layers)
            answer("render %.9f" % (time.monotonic() - start))
        elif words[0] == "open":
            start = time.monotonic()
            layers = renderer.open()
            renderer.render(layers)
            answer("open %.9f" % (time.monotonic() - start))
            del layers  # closed outside the timing
        elif words[0] == "labels":
            layers = renderer.open(labelled=True)
            start = time.monotonic()
            renderer.render(layers)
            answer("labels %.9f" % (time.monotonic() - start))
            del layers
        elif words[0] == "quit":
            break
        else:
            answer("error unknown request " + words[0])
    renderer.layers = []  # the layers go before QGIS does
    application.exitQgis()


if __name__ == "__main__":
    main()
