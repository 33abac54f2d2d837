#pragma once
// Where a report goes: a printer, a PDF file, a spreadsheet file, and the
// desktop's program that opens a written file. Files are written beside their
// final name and put in place only when complete, so a failure never leaves a
// half-written file where an old one stood.

#include "platform/report/Report.h"

#include <functional>

class QPrinter;

namespace platform::report {

// Prints pages first..last (1-based; 0 = to the end) of the report on a set-up printer.
void printReport(const Report& report, QPrinter& printer, int first = 1, int last = 0);

// Writes the report's pages to a PDF file. Throws ReportError naming the cause.
void writePdf(const Report& report, const QString& path);

// Writes the report's table to an .xlsx file: one worksheet named `sheetName`, the
// column titles in the first row and one row per report row, each cell of its type
// (numbers, whole numbers and date-times as such, the rest as text). Throws ReportError.
void writeXlsx(const Report& report, const QString& path, const QString& sheetName);

// Opens a file in the program the desktop associates with it. False when none could.
bool openWithDesktop(const QString& path);

// Replaces the desktop's opener (an empty function restores it); returns the previous one.
using FileOpener = std::function<bool(const QString& path)>;
FileOpener setFileOpener(FileOpener opener);

}  // namespace platform::report
