#pragma once
// The print dialog offers only what the viewer does with its answer. Qt's
// dialog offers options that Qt's own printing leaves to the print system:
// odd or even pages, reverse order, lists of pages, pages per sheet,
// margins, and the print system's job and printer options. The viewer
// prints its sheets itself into a PDF file, whole sheets filling the paper,
// and gives the print command only the printer, copies, collation, sides
// and paper; so those options are taken out of the dialog, and for
// print-all, which prints every report whole, the choice of pages too. What
// stays is applied: the pages of the report shown (all, the sheet shown or
// a range), copies and collation, colours or greys, sides, paper size and
// orientation.
class QPrintDialog;

namespace report_viewer::qt {

// Keeps dialog to what the viewer applies while it is shown, also after
// another printer is chosen in it or its printer's properties are opened.
void LimitPrintDialog(QPrintDialog& dialog, bool every_report);

}  // namespace report_viewer::qt
