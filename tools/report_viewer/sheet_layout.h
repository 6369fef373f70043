#pragma once
// A report laid out on sheets of paper. Every page of the report starts a
// sheet; its blocks follow one another down the sheet and run on to further
// sheets when they do not fit: a reserve record keeps the lines it counts on
// one sheet where they fit on one, a heading never ends a sheet, and a table
// that goes on to a new sheet repeats its column labels there. Every sheet
// carries the running header (the report's title, its stamp and the sheet's
// number) and the report's file name at its foot. Standard library only.
#include <string>
#include <utility>
#include <vector>

#include "tools/report_viewer/form_library.h"
#include "tools/report_viewer/report_book.h"
#include "tools/report_viewer/sheet.h"

namespace report_viewer {

struct DocumentLayout {
  std::vector<Sheet> sheets;  // at least one
  // Forms shown as field lists for want of a template, each once.
  std::vector<std::string> forms_without_template;
  // Fields that a template places nowhere: form and field number, each once.
  std::vector<std::pair<std::string, int>> unplaced_fields;
};

DocumentLayout LayOutDocument(const ReportDocument& doc, FormLibrary& forms);

// How many sheets LayOutDocument gives doc, without keeping them: it builds
// the same strips, so it takes nearly as long, but it holds no sheet.
int CountSheets(const ReportDocument& doc, FormLibrary& forms);

// "ページ 2 / 5".
std::string SheetNumberText(int sheet, int sheets);

}  // namespace report_viewer
