#pragma once
// Reader of plot files (".PZK", see pzk_file.h), for tests and the report
// viewer. Names, comments and texts come back as UTF-8.
#include <filesystem>
#include <string>
#include <string_view>

#include "reportdata/pzk_file.h"
#include "reportdata/report_text.h"

namespace reportdata {

// Parses the bytes of a file (CP932); file only labels errors. Throws
// ReadError at the first line that is no command of the grammar.
PzkFile ReadPzk(std::string_view bytes, const std::string& file = "");
PzkFile ReadPzkFile(const std::filesystem::path& path);

}  // namespace reportdata
