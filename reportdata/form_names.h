#pragma once
// The form names a report writer can name, kept in one table per writer.
// A writer takes every form name from its table, and the report viewer's
// form templates are checked against the tables, so a form that a writer
// can produce never lacks its template.
#include <array>
#include <cstddef>
#include <string_view>

#include "reportdata/pdt_file.h"

namespace reportdata {

inline constexpr std::string_view kFormExtension = ".PFM";

// A form name fits the record's form column and ends in ".PFM".
constexpr bool IsFormName(std::string_view name) {
  return name.size() > kFormExtension.size() && name.size() <= kFormColumn &&
         name.ends_with(kFormExtension);
}

// Every entry of a writer's table is a form name; the tables are indexed by
// an enum whose last value counts the forms, so an entry left out shows here.
template <std::size_t N>
constexpr bool AllFormNames(const std::array<std::string_view, N>& names) {
  for (std::string_view name : names) {
    if (!IsFormName(name)) return false;
  }
  return true;
}

}  // namespace reportdata
