#pragma once
// Reader of report data (".PDT", see pdt_file.h), for tests and the report
// viewer. Texts come back as UTF-8; superscript markup stays in the values.
#include <filesystem>
#include <string>
#include <string_view>

#include "reportdata/pdt_file.h"
#include "reportdata/report_text.h"

namespace reportdata {

// Parses the bytes of a file (CP932); file only labels errors. Throws
// ReadError at the first line that is no record of the grammar.
PdtFile ReadPdt(std::string_view bytes, const std::string& file = "");
PdtFile ReadPdtFile(const std::filesystem::path& path);

}  // namespace reportdata
