#!/usr/bin/env python3
"""Prints a workbook as JSON, read by openpyxl: the sheets in order, each
with its cells (row, column, value, openpyxl's data type, number format)
and its column widths."""
import datetime
import json
import sys

import openpyxl

book = openpyxl.load_workbook(sys.argv[1])
sheets = []
for sheet in book.worksheets:
    cells = []
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is None:
                continue
            value = cell.value
            if isinstance(value, (datetime.datetime, datetime.date)):
                value = value.strftime("%Y-%m-%d")
            cells.append({"row": cell.row, "col": cell.column, "value": value,
                          "type": cell.data_type, "format": cell.number_format})
    widths = {key: dim.width for key, dim in sheet.column_dimensions.items() if dim.customWidth}
    sheets.append({"name": sheet.title, "cells": cells, "widths": widths})
json.dump({"sheets": sheets}, sys.stdout)
