// The layering of the source folders.  What each folder may include is read
// from the README's table "Source layout" (its first column names the
// folders, its last what their files may include), and every #include of
// every source file is held against it.  Beside the table, a few rules on
// the names the code uses: the toolkit-free parts name no toolkit, and only
// the text module converts UTF-16.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

namespace fs = std::filesystem;

const fs::path kRoot = CAPCODE_SOURCE_DIR;

// ---- What an #include reaches

enum class Library { Standard, System, Qt, X11, NlohmannJson, Emscripten, Other };

// An #include as written: "decoding/code.hpp" reaches the project folder
// decoding/, <vector> the standard library (whose headers are lower-case
// words alone), <QWidget> Qt, <windows.h> the system's headers.
struct Reach {
  std::optional<std::string> folder;  // a project folder, "forms/backend"
  Library library = Library::Other;
  std::string header;  // as written, without its quotes: "forms/backend/contract.hpp"
};

Reach ReachOf(const std::string& header) {
  const std::string name = header.substr(1, header.size() - 2);
  if (header.front() == '"') {
    const std::size_t slash = name.rfind('/');
    return {slash == std::string::npos ? std::string() : name.substr(0, slash), Library::Other,
            name};
  }
  if (std::regex_match(name, std::regex("[a-z_]+"))) {
    return {std::nullopt, Library::Standard, name};
  }
  if (name.starts_with("Q")) {
    return {std::nullopt, Library::Qt, name};
  }
  if (name.starts_with("X11/") || name.starts_with("xcb/")) {
    return {std::nullopt, Library::X11, name};
  }
  if (name.starts_with("nlohmann/")) {
    return {std::nullopt, Library::NlohmannJson, name};
  }
  if (name.starts_with("emscripten")) {
    return {std::nullopt, Library::Emscripten, name};
  }
  if (name.starts_with("gtest/") || name.starts_with("gmock/") || name.starts_with("benchmark/")) {
    return {std::nullopt, Library::Other, name};
  }
  return {std::nullopt, Library::System, name};
}

// ---- The table

// What one clause of the last column allows.
struct Allowance {
  std::set<std::string> folders;  // "decoding", "forms/backend"
  std::set<std::string> headers;  // single ones of a folder: "cli/cli.hpp"
  std::set<Library> libraries;
  bool anything = false;
};

// "in `_windows` files also …": for the files whose names (or names
// without their extension) end in one of the endings.
struct Widening {
  std::vector<std::string> endings;
  Allowance allows;
};

struct Row {
  std::string name;    // for the test's name: forms_backend
  std::string folder;  // forms/backend
  std::string cell;    // the last column as written
  bool holdsCode = true;
  Allowance allows;
  std::vector<Widening> widenings;
  std::string fault;  // what of the cell did not read
};

std::string Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) {
    return {};
  }
  const std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// Splits at each separator, trimming the parts.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(separator, from)) != std::string::npos;
       from = at + separator.size()) {
    parts.push_back(Trim(std::string_view(text).substr(from, at - from)));
  }
  parts.push_back(Trim(std::string_view(text).substr(from)));
  return parts;
}

// "a, b and c" as its items.
std::vector<std::string> Items(const std::string& list) {
  std::vector<std::string> items;
  for (const std::string& part : Split(list, ", ")) {
    for (const std::string& item : Split(part, " and ")) {
      items.push_back(item);
    }
  }
  return items;
}

std::optional<std::string> Quoted(const std::string& item) {
  if (item.size() > 2 && item.front() == '`' && item.back() == '`') {
    return item.substr(1, item.size() - 2);
  }
  return std::nullopt;
}

// Reads one clause's list of what may be included; an item it does not
// know goes into the fault.
Allowance ReadAllowance(const std::string& list, std::string& fault) {
  static const std::map<std::string, Library, std::less<>> kLibraries = {
      {"the standard library", Library::Standard},
      {"the system's headers", Library::System},
      {"Qt", Library::Qt},
      {"X11", Library::X11},
      {"nlohmann-json", Library::NlohmannJson},
      {"emscripten", Library::Emscripten}};
  Allowance allows;
  for (const std::string& item : Items(list)) {
    if (const auto library = kLibraries.find(item); library != kLibraries.end()) {
      allows.libraries.insert(library->second);
    } else if (item == "anything") {
      allows.anything = true;
    } else if (const auto quoted = Quoted(item); quoted && quoted->ends_with('/')) {
      allows.folders.insert(quoted->substr(0, quoted->size() - 1));
    } else if (quoted && quoted->find('/') != std::string::npos) {
      allows.headers.insert(*quoted);
    } else {
      fault += "\"" + item + "\" is no folder and no known library; ";
    }
  }
  return allows;
}

void ReadCell(Row& row) {
  const std::vector<std::string> clauses = Split(row.cell, "; ");
  row.holdsCode = !row.cell.empty();
  if (!row.holdsCode) {
    return;
  }
  row.allows = ReadAllowance(clauses.front(), row.fault);
  const std::regex widening(R"(in (.+) files also (.+))");
  for (std::size_t i = 1; i < clauses.size(); ++i) {
    std::smatch match;
    if (!std::regex_match(clauses[i], match, widening)) {
      row.fault += "\"" + clauses[i] + "\" is not \"in `…` files also …\"; ";
      continue;
    }
    Widening wider;
    for (const std::string& ending : Items(match[1])) {
      if (const auto quoted = Quoted(ending)) {
        wider.endings.push_back(*quoted);
      } else {
        row.fault += "\"" + ending + "\" is no file-name ending in backquotes; ";
      }
    }
    wider.allows = ReadAllowance(match[2], row.fault);
    row.widenings.push_back(wider);
  }
}

// The rows of the README's layout table, one per folder of the first
// column; nothing when the README or the table is missing.
std::vector<Row> ReadTable() {
  std::ifstream readme(kRoot / "README.md");
  std::vector<Row> rows;
  bool inSection = false;
  for (std::string line; std::getline(readme, line);) {
    if (line.starts_with("## ")) {
      inSection = line == "## Source layout";
      continue;
    }
    if (!inSection || !line.starts_with("| `")) {
      continue;
    }
    const std::vector<std::string> cells = Split(line.substr(1, line.size() - 2), " | ");
    if (cells.size() != 3) {
      continue;
    }
    for (const std::string& entry : Split(cells[0], ", ")) {
      const auto quoted = Quoted(entry);
      Row row;
      row.folder = quoted && quoted->ends_with('/') ? quoted->substr(0, quoted->size() - 1) : entry;
      row.name = row.folder;
      std::replace(row.name.begin(), row.name.end(), '/', '_');
      row.cell = cells[2];
      ReadCell(row);
      if (!quoted || !quoted->ends_with('/')) {
        row.fault += "\"" + entry + "\" is no folder in backquotes; ";
      }
      rows.push_back(row);
    }
  }
  return rows;
}

const std::vector<Row>& Table() {
  static const std::vector<Row> rows = ReadTable();
  return rows;
}

const Row* RowOf(const std::string& folder) {
  for (const Row& row : Table()) {
    if (row.folder == folder) {
      return &row;
    }
  }
  return nullptr;
}

bool Permits(const Allowance& allows, const Reach& reach) {
  if (reach.folder) {
    return allows.anything || allows.folders.count(*reach.folder) == 1 ||
           allows.headers.count(reach.header) == 1;
  }
  return allows.anything || allows.libraries.count(reach.library) == 1;
}

// Whether the row lets a file of that name include the header.
bool Allows(const Row& row, const std::string& fileName, const std::string& header) {
  const Reach reach = ReachOf(header);
  if (Permits(row.allows, reach)) {
    return true;
  }
  const std::string stem = fs::path(fileName).stem().string();
  for (const Widening& wider : row.widenings) {
    for (const std::string& ending : wider.endings) {
      if ((fileName.ends_with(ending) || stem.ends_with(ending)) && Permits(wider.allows, reach)) {
        return true;
      }
    }
  }
  return false;
}

// ---- The source tree

bool IsSource(const fs::path& path) {
  const std::string extension = path.extension().string();
  return extension == ".cpp" || extension == ".hpp" || extension == ".h";
}

// A build tree, the version control's folder or installed npm packages,
// wherever they lie: none of them is the project's source.
bool IsSkipped(const fs::path& folder) {
  const std::string name = folder.filename().string();
  return name.starts_with(".") || name.starts_with("build") || name == "node_modules" ||
         fs::exists(folder / "CMakeCache.txt");
}

// The project folders that hold source files themselves, as
// "forms/backend"; those under a row that allows anything count as that
// row's folder.
std::set<std::string> SourceFolders() {
  std::set<std::string> folders;
  for (auto entry = fs::recursive_directory_iterator(kRoot);
       entry != fs::recursive_directory_iterator(); ++entry) {
    if (entry->is_directory() && IsSkipped(entry->path())) {
      entry.disable_recursion_pending();
      continue;
    }
    if (!entry->is_regular_file() || !IsSource(entry->path())) {
      continue;
    }
    std::string folder = fs::relative(entry->path().parent_path(), kRoot).generic_string();
    for (const Row& row : Table()) {
      if (row.allows.anything && folder.starts_with(row.folder + "/")) {
        folder = row.folder;
      }
    }
    folders.insert(folder);
  }
  return folders;
}

// The source files right in a row's folder; its subfolders have rows of
// their own, or a row that allows anything covers them.
std::vector<fs::path> FilesOf(const Row& row) {
  std::vector<fs::path> files;
  const fs::path folder = kRoot / row.folder;
  if (!fs::is_directory(folder)) {
    return files;
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && IsSource(entry.path())) {
      files.push_back(entry.path());
    }
  }
  return files;
}

// The file's lines with their comments blanked out, so that a comment may
// speak of what the code must not use.
std::vector<std::string> CodeLines(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  bool inBlock = false;
  for (std::string line; std::getline(in, line);) {
    std::string code;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (inBlock) {
        if (line.compare(i, 2, "*/") == 0) {
          inBlock = false;
          ++i;
        }
        continue;
      }
      if (line.compare(i, 2, "//") == 0) {
        break;
      }
      if (line.compare(i, 2, "/*") == 0) {
        inBlock = true;
        ++i;
        continue;
      }
      code.push_back(line[i]);
    }
    lines.push_back(code);
  }
  return lines;
}

const std::regex kInclude(R"(^\s*#\s*include\s*([<"][^>"]*[>"]))");

// ---- The table's own tests

TEST(LayoutTable, IsThere) { ASSERT_GE(Table().size(), 10U) << "no layout table in README.md"; }

TEST(LayoutTable, EveryCellReads) {
  for (const Row& row : Table()) {
    EXPECT_EQ(row.fault, "") << "README.md, row `" << row.folder << "/`: " << row.cell;
  }
}

// A new folder of sources needs its row, and a row whose folder moved away
// must go; a row's last column names only folders of the table.
TEST(LayoutTable, NamesTheFoldersThatHoldSources) {
  const std::set<std::string> sources = SourceFolders();
  std::set<std::string> rows;
  for (const Row& row : Table()) {
    rows.insert(row.folder);
    EXPECT_TRUE(fs::is_directory(kRoot / row.folder))
        << "README.md has a row for " << row.folder << "/, which is not there";
    EXPECT_EQ(sources.count(row.folder) == 1, row.holdsCode)
        << row.folder << "/: "
        << (row.holdsCode ? "its row says what it may include, but it holds no source file"
                          : "it holds source files, but its row says nothing of what they may "
                            "include");
  }
  for (const std::string& folder : sources) {
    EXPECT_EQ(rows.count(folder), 1U)
        << folder << "/ holds source files but has no row in README.md's layout table";
  }
  for (const Row& row : Table()) {
    std::set<std::string> named = row.allows.folders;
    std::set<std::string> headers = row.allows.headers;
    for (const Widening& wider : row.widenings) {
      named.insert(wider.allows.folders.begin(), wider.allows.folders.end());
      headers.insert(wider.allows.headers.begin(), wider.allows.headers.end());
    }
    for (const std::string& header : headers) {
      EXPECT_TRUE(fs::is_regular_file(kRoot / header))
          << "the row of " << row.folder << "/ names " << header << ", which is not there";
      named.insert(fs::path(header).parent_path().generic_string());
    }
    for (const std::string& folder : named) {
      EXPECT_EQ(rows.count(folder), 1U)
          << "the row of " << row.folder << "/ names " << folder << "/, which has no row";
    }
  }
}

// Includes that the table must refuse or allow, each planted in a file of
// a folder by name only: the table, as read, holds them apart.
struct PlantCase {
  const char* name;
  const char* file;
  const char* header;
  bool allowed;
};

class Plant : public ::testing::TestWithParam<PlantCase> {};

TEST_P(Plant, IsJudgedByTheTable) {
  const PlantCase& c = GetParam();
  const std::string file = c.file;
  const Row* row = RowOf(fs::path(file).parent_path().generic_string());
  ASSERT_NE(row, nullptr) << file;
  EXPECT_EQ(Allows(*row, fs::path(file).filename().string(), c.header), c.allowed)
      << file << ": #include " << c.header;
}

INSTANTIATE_TEST_SUITE_P(
    Includes, Plant,
    ::testing::Values(
        PlantCase{"QtInTheCli", "cli/options.cpp", "<QWidget>", false},
        PlantCase{"FormsInTheCli", "cli/output.cpp", "\"forms/form.hpp\"", false},
        PlantCase{"TheWindowInTheCli", "cli/cli.cpp", "\"window/code_form.hpp\"", false},
        PlantCase{"JsonLibraryInTheCli", "cli/output.cpp", "<nlohmann/json.hpp>", false},
        PlantCase{"SystemInTheCliOutsideItsConsoleFiles", "cli/cli.cpp", "<unistd.h>", false},
        PlantCase{"SystemInTheCliConsole", "cli/console_posix.cpp", "<unistd.h>", true},
        PlantCase{"BackendContractInAPublicFormsHeader", "forms/form.hpp",
                  "\"forms/backend/contract.hpp\"", false},
        PlantCase{"BackendContractInTheSharedPart", "forms/form.cpp",
                  "\"forms/backend/contract.hpp\"", true},
        PlantCase{"QtInAPublicFormsHeader", "forms/controls.hpp", "<QLabel>", false},
        PlantCase{"DecodingInTheFormLayer", "forms/menus.cpp", "\"decoding/code.hpp\"", false},
        PlantCase{"QtInTheHeadlessBackend", "forms/headless/form.cpp", "<QWidget>", false},
        PlantCase{"AnotherBackendInTheQtOne", "forms/qt/form.cpp", "\"forms/win32/private.hpp\"",
                  false},
        PlantCase{"XcbOutsideTheX11File", "forms/qt/form.cpp", "<xcb/xcb.h>", false},
        PlantCase{"XcbInTheX11File", "forms/qt/window_manager_x11.cpp", "<xcb/xcb.h>", true},
        PlantCase{"BackendInTheWindow", "window/code_form.cpp", "\"forms/backend/contract.hpp\"",
                  false},
        PlantCase{"ToolkitInTheWindow", "window/code_form.cpp", "<windows.h>", false},
        PlantCase{"SystemInDecoding", "decoding/code.cpp", "<langinfo.h>", false},
        PlantCase{"WindowsApiInTextOutsideItsWindowsFile", "text/utf8.cpp", "<windows.h>", false},
        PlantCase{"WindowsApiInTextsWindowsFile", "text/utf16_windows.cpp", "<windows.h>", true},
        PlantCase{"IncludeWithoutItsFolder", "cli/cli.cpp", "\"options.hpp\"", false},
        PlantCase{"TheCliProgramInTheBrowserBuild", "web/module.cpp", "\"cli/cli.hpp\"", true},
        PlantCase{"TheCliOptionsInTheBrowserBuild", "web/module.cpp", "\"cli/options.hpp\"", false},
        PlantCase{"TheFormLayerInTheBrowserBuild", "web/module.cpp", "\"forms/form.hpp\"", false}),
    test_support::CaseName{});

// ---- Every source file against its row

class Includes : public ::testing::TestWithParam<Row> {};

TEST_P(Includes, FollowTheTable) {
  const Row& row = GetParam();
  std::ostringstream faults;
  for (const fs::path& path : FilesOf(row)) {
    const std::string name = fs::relative(path, kRoot).generic_string();
    const std::vector<std::string> lines = CodeLines(path);
    for (std::size_t number = 0; number < lines.size(); ++number) {
      std::smatch match;
      if (std::regex_search(lines[number], match, kInclude) &&
          !Allows(row, path.filename().string(), match[1])) {
        faults << name << ":" << number + 1 << ": #include " << match[1] << '\n';
      }
    }
  }
  EXPECT_TRUE(faults.str().empty())
      << row.folder << "/ may include " << row.cell << ", broken by:\n"
      << faults.str();
}

INSTANTIATE_TEST_SUITE_P(Rows, Includes, ::testing::ValuesIn(Table()), test_support::CaseName{});

// ---- Names the code uses

// Qt's classes, the Windows API and its types, X11 and XCB.
constexpr const char* kToolkitName =
    R"(\b(Q[A-Z][A-Za-z]*|Qt::\w+|HWND|HINSTANCE|HMENU|HFONT|HBITMAP|HBRUSH|HDC|HICON|WPARAM|LPARAM|LRESULT|xcb_\w+)\b)";

// UTF-16 conversion through the Windows API, which only the text module
// does.  (Split, so that this file does not name them itself.)
constexpr const char* kUtf16Conversion = R"(\b(MultiByte)"
                                         "ToWideChar|WideChar"
                                         R"(ToMultiByte)\b)";

struct NameRule {
  const char* name;
  std::vector<std::string> folders;
  bool withSubfolders;
  const char* neverNames;
};

class Names : public ::testing::TestWithParam<NameRule> {};

std::vector<fs::path> FilesIn(const std::string& folder, bool withSubfolders) {
  std::vector<fs::path> files;
  const fs::path where = kRoot / folder;
  if (!fs::is_directory(where)) {
    return files;
  }
  if (withSubfolders) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(where)) {
      if (entry.is_regular_file() && IsSource(entry.path())) {
        files.push_back(entry.path());
      }
    }
  } else {
    for (const fs::directory_entry& entry : fs::directory_iterator(where)) {
      if (entry.is_regular_file() && IsSource(entry.path())) {
        files.push_back(entry.path());
      }
    }
  }
  return files;
}

TEST_P(Names, AreNeverUsed) {
  const NameRule& rule = GetParam();
  const std::regex never(rule.neverNames);
  std::ostringstream faults;
  std::size_t files = 0;
  for (const std::string& folder : rule.folders) {
    for (const fs::path& path : FilesIn(folder, rule.withSubfolders)) {
      ++files;
      const std::vector<std::string> lines = CodeLines(path);
      for (std::size_t number = 0; number < lines.size(); ++number) {
        std::smatch match;
        if (!std::regex_search(lines[number], kInclude) &&
            std::regex_search(lines[number], match, never)) {
          faults << fs::relative(path, kRoot).generic_string() << ":" << number + 1 << ": names "
                 << match[1] << '\n';
        }
      }
    }
  }
  // A moved folder would make the rule pass empty.
  EXPECT_GT(files, 0U) << rule.name;
  EXPECT_TRUE(faults.str().empty()) << rule.name << ", broken by:\n" << faults.str();
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Names,
    ::testing::Values(NameRule{"WindowNamesNoToolkit", {"window"}, true, kToolkitName},
                      NameRule{"PublicFormsHeadersAndTheHeadlessBackendNameNoToolkit",
                               {"forms", "forms/headless"},
                               false,
                               kToolkitName},
                      NameRule{"Utf16IsConvertedByTheTextModuleAlone",
                               {"decoding", "platform", "cli", "forms", "window", "tools", "bench",
                                "tests"},
                               true,
                               kUtf16Conversion}),
    test_support::CaseName{});

}  // namespace
}  // namespace capcode
