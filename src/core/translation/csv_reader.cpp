/*
 * Parses comma-separated text into rows by key, and merges many files into one table. `Read` takes
 * lines off the front of its view and cuts them into cells that still point into the text; they
 * become strings when stored. `ReadFolders` gathers the paths first, then reads them in sorted
 * order, which decides whose row wins when files share a key.
 */
#include "core/translation/csv_reader.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "engine/platform/log.h"

namespace game::CSVReader {
namespace {

/// Empty lines hold nothing, so every mix of CR and LF can count as line ends.
std::string_view TakeLine(std::string_view& data) {
    // A CR LF pair ends two lines, the second of them empty; `Read` skips it.
    const size_t end = std::min(data.find_first_of("\r\n"), data.size());
    const std::string_view line = data.substr(0, end);
    // The last line may have no line end, and removing more than the view holds would be
    // undefined.
    data.remove_prefix(std::min(end + 1, data.size()));
    return line;
}

/// Splits at each comma that has an even number of double quotes after it.
std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    // All quotes are counted up front and taken off as the scan passes them. In `a,"b,c",d` the
    // commas have 2, 1 and 0 quotes ahead, so the middle one does not split.
    auto quotesAhead = std::ranges::count(line, '"');
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') --quotesAhead;
        if (line[i] != ',' || quotesAhead % 2 != 0) continue;
        cells.push_back(line.substr(start, i - start));
        start = i + 1;
    }
    // The rest of the line is a cell even when empty, so the result has at least one and `front()`
    // is valid.
    cells.push_back(line.substr(start));
    return cells;
}

std::string Without(std::string_view text, char unwanted) {
    std::string rest{text};
    std::erase(rest, unwanted);
    return rest;
}

std::string CellText(std::string_view cell) {
    while (cell.starts_with('"')) cell.remove_prefix(1);
    while (cell.ends_with('"')) cell.remove_suffix(1);
    return Without(cell, '\\');
}

}  // namespace

CsvTable Read(std::string_view data) {
    CsvTable table;
    const auto columns = SplitCells(TakeLine(data));
    while (!data.empty()) {
        const auto cells = SplitCells(TakeLine(data));
        if (cells.front().empty()) continue;
        CsvRow row;
        // A short row simply lacks its last columns, and cells beyond the header are dropped.
        // Column names are kept as written, quotes included.
        for (size_t i = 0; i < std::min(columns.size(), cells.size()); ++i) {
            row[std::string{columns[i]}] = CellText(cells[i]);
        }
        // An existing key is left alone, which is how the first of two rows wins.
        table.try_emplace(Without(cells.front(), '"'), std::move(row));
    }
    return table;
}

CsvTable ReadFolder(const std::filesystem::path& folder) {
    return ReadFolders(folder, {});
}

CsvTable ReadFolders(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& deeper) {
    // The set sorts the paths and drops repeats. A missing main folder throws here, unlike the
    // deeper ones.
    std::set<std::filesystem::path> files{std::filesystem::directory_iterator{folder}, {}};
    for (const auto& under : deeper) {
        // With an error code, a folder that cannot be opened gives an empty range instead of an
        // exception.
        std::error_code unreadable;
        for (const auto& entry : std::filesystem::recursive_directory_iterator{under, unreadable}) {
            if (entry.path().extension() == ".csv") files.insert(entry.path());
        }
    }
    CsvTable table;
    std::unordered_map<std::string, std::filesystem::path> fileOfKey;
    for (const auto& file : files) {
        std::ostringstream text;
        text << std::ifstream{file}.rdbuf();
        for (auto& [key, row] : Read(text.view())) {
            // `Read` has already settled repeats within a file, so a clash here is between two
            // files.
            const auto [earlier, isNew] = fileOfKey.try_emplace(key, file.filename());
            if (!isNew) {
                engine::LogError("translations: the key \"{}\" is in both {} and {}", key, earlier->second.string(),
                                 file.filename().string());
                continue;
            }
            table.emplace(key, std::move(row));
        }
    }
    return table;
}

}  // namespace game::CSVReader
