// Paints the pages of a report on any device: the preview's pages, a
// printer, a PDF file.  Coordinates are the page's millimetres turned into
// the device's dots; fonts are sized in points for the device, so the
// printed page measures what the layout says.
#pragma once

#include <QString>

#include <vector>

#include "platform/report/ReportPage.h"

class QPainter;
class QPrinter;

namespace vm::report {

// Paints page `index` with the painter's origin at the sheet's top-left
// corner; `dotsPerMm` is the device's resolution.
void paintPage(QPainter& painter, const Document& doc, int index, double dotsPerMm);

// A4 portrait, the whole sheet addressable (no margins taken off).
void prepareSheet(QPrinter& printer);

// Paints `pages` (0-based; empty = every page) on the printer, one sheet
// each.  False when the printer could not be started.
bool printPages(QPrinter& printer, const Document& doc, const std::vector<int>& pages);

// Writes `pages` (empty = every page) to a PDF file; false when the file
// could not be written.
bool savePdf(const QString& fileName, const Document& doc, const std::vector<int>& pages);

}  // namespace vm::report
