#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game {

/// Column name to cell.
using CsvRow = std::map<std::string, std::string, std::less<>>;
/// Rows by their first cell.
using CsvTable = std::unordered_map<std::string, CsvRow>;

/// Reads comma-separated text whose first line names the columns.
namespace CSVReader {

/// Commas between double quotes do not split. Cells lose their outer quotes and every backslash; keys lose every
/// quote. Of two rows with one key the first counts.
CsvTable Read(std::string_view data);

/// Every file of the folder, in the order of their names. A key in two files is a logged error that names both, and
/// the earlier file's row counts.
CsvTable ReadFolder(const std::filesystem::path& folder);
/// The same for the files of the folder and those anywhere under the others, such as a feature's own texts.
CsvTable ReadFolders(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& deeper);

}  // namespace CSVReader
}  // namespace game
