#!/usr/bin/env bash
# Turns the PDFs that report_viewer_pdf_test prints (build/report_review/)
# into the review pictures of this folder: the first page of each report
# kind, the section plot and a position's settlement-time page. They are
# looked at, not compared. Run after the test: bash tools/report_viewer/review/update.sh
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
pdfs="${1:-$here/../../../build/report_review}"
picture() {  # pdf page name
  pdftoppm -r 80 -png -f "$2" -l "$2" -singlefile "$pdfs/$1.pdf" "$here/$3"
}
picture TK_DATA 1 condition_report_page1
picture TK_DATA 2 condition_report_section_plot
picture TK_DT_01 1 position_report_page1
picture TK_DT_01 8 position_report_time_curve
picture CHK00000 1 check_list_page1
picture BR_PRD1 1 prediction_report_page1
