/*
 * Keeps one table of terms per run, a map for each language, and fills in the texts that name a
 * term. Merge parses and checks a table before storing it, and Translate falls back from the
 * current language to English and then to the key. Merge does not touch texts already shown; they
 * change when Relocalise runs, which SetLanguage does itself.
 */
#include "engine/ui/localisation.h"

#include <fmt/format.h>

#include <map>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/text.h"

namespace wick::ui::localisation {
namespace {

constexpr std::string_view kEnglish = "English";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

using Terms = std::map<std::string, std::string, std::less<>>;

struct Tables {
    std::map<std::string, Terms, std::less<>> byLanguage;
    std::string language{kEnglish};
};

const std::string* FindTerm(std::string_view language, std::string_view key) {
    const auto& languages = PerRun<Tables>().byLanguage;
    const auto terms = languages.find(language);
    if (terms == languages.end()) return nullptr;
    const auto term = terms->second.find(key);
    return term == terms->second.end() ? nullptr : &term->second;
}

}  // namespace

std::optional<std::vector<Row>> ParseCsv(std::string_view csv) {
    if (csv.starts_with(kByteOrderMark)) csv.remove_prefix(kByteOrderMark.size());
    std::vector<Row> rows{{""}};
    bool quoted = false;
    for (size_t i = 0; i < csv.size(); ++i) {
        // Within quotes a doubled quote stands for one: i++ steps over the first and the loop over
        // the second. This must be tested before the lone quote, which would end the field.
        if (quoted && csv.substr(i).starts_with("\"\"")) {
            rows.back().back() += csv[i++];
        } else if (csv[i] == '"') {
            quoted = !quoted;
        } else if (!quoted && csv[i] == ',') {
            rows.back().emplace_back();
        } else if (!quoted && csv[i] == '\n') {
            rows.push_back({""});
        } else if (!csv.substr(i).starts_with("\r\n")) {
            rows.back().back() += csv[i];
        }
    }
    if (quoted) return std::nullopt;
    // Removes blank lines, among them the row left by a final newline. Empty input thus gives no
    // rows at all, which Merge has to check for.
    std::erase(rows, Row{""});
    return rows;
}

std::optional<std::string> Merge(std::string_view csv) {
    const auto rows = ParseCsv(csv);
    if (!rows) return "a quoted field is never closed";
    if (rows->empty() || rows->front().size() < 2 || rows->front()[0] != "Key") {
        return "the first line must be Key and the languages";
    }
    const Row& header = rows->front();
    // All rows are checked before any term is stored, so a refused table leaves nothing behind.
    // Shorter rows pass.
    for (const Row& row : *rows) {
        if (row.size() > header.size()) return fmt::format("the term {} has more fields than the header", row[0]);
    }
    for (auto row = rows->begin() + 1; row != rows->end(); ++row) {
        for (size_t column = 1; column < row->size(); ++column) {
            // An empty cell is skipped, so an earlier term stays or Translate falls back to
            // English. A column with no filled cell does not make its language known.
            if (!(*row)[column].empty()) PerRun<Tables>().byLanguage[header[column]][(*row)[0]] = (*row)[column];
        }
    }
    return std::nullopt;
}

std::string Translate(std::string_view key) {
    if (const std::string* term = FindTerm(Language(), key)) return *term;
    if (const std::string* term = FindTerm(kEnglish, key)) return *term;
    return std::string(key);
}

void SetLanguage(std::string_view language) {
    Tables& tables = PerRun<Tables>();
    // Before any merge the map is empty, so even English returns here.
    if (!tables.byLanguage.contains(language)) return;
    tables.language = language;
    Relocalise();
}

const std::string& Language() {
    return PerRun<Tables>().language;
}

void Relocalise() {
    for (const Node* root : RootNodes()) {
        for (const Ref<Text>& text : root->GetAllInChildren<Text>(true)) {
            if (!text->term.empty()) text->text = Translate(text->term);
        }
    }
}

}  // namespace wick::ui::localisation
