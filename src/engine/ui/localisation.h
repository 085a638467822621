#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The run's table of terms. A table is CSV under the header `Key,English`, with a column for each further language.
namespace wick::ui::localisation {

using Row = std::vector<std::string>;

/// Nothing when a quotation is never closed.
std::optional<std::vector<Row>> ParseCsv(std::string_view csv);

/// Adds the table's terms over those already known. Answers what is wrong with a damaged table, and takes none of it.
std::optional<std::string> Merge(std::string_view csv);

/// The term in the current language, else in English, else its key.
std::string Translate(std::string_view key);

/// A language that no table has changes nothing.
void SetLanguage(std::string_view language);
const std::string& Language();

/// Looks up again the text of every widget that shows a term.
void Relocalise();

}  // namespace wick::ui::localisation
