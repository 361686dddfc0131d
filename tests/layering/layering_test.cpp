// The layering of the source folders, read from the #include lines (and,
// for the toolkit-free parts and the UTF-16 conversion, the names the code
// uses): a table of rules, each checked over every source file it covers.

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <regex>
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

// A C++ standard library header: a name of lower-case letters alone, as
// every one of them has.  C and system headers (<langinfo.h>, <windows.h>)
// and those of other libraries (<nlohmann/json.hpp>, <QWidget>) are not.
constexpr const char* kStandard = R"(<[a-z_]+>)";

// A toolkit in an #include, and a toolkit's names in the code: Qt's headers
// and classes, the Windows API and its types, X11 and XCB.
constexpr const char* kToolkitInclude = R"(<(Q|X11/|xcb/|windows\.h|winuser\.h|commctrl\.h))";
constexpr const char* kToolkitName =
    R"(\b(Q[A-Z][A-Za-z]*|Qt::\w+|HWND|HINSTANCE|HMENU|HFONT|HBITMAP|HBRUSH|HDC|HICON|WPARAM|LPARAM|LRESULT|xcb_\w+)\b)";

// UTF-16 conversion through the Windows API, which only the text module
// does.  (Split, so that this file does not name them itself.)
constexpr const char* kUtf16Conversion = R"(\b(MultiByte)"
                                         "ToWideChar|WideChar"
                                         R"(ToMultiByte)\b)";

struct LayerRule {
  const char* name;
  std::vector<std::string> folders;
  bool publicHeadersOnly = false;  // only the .hpp files right in the folders
  // An #include (as written: <vector>, "decoding/code.hpp") must match
  // this, when given ...
  const char* onlyIncludes = nullptr;
  // ... or, in a file whose name ends in _windows.cpp, this ...
  const char* windowsFileMayInclude = nullptr;
  // ... and must not match this.
  const char* neverIncludes = nullptr;
  // Outside comments and #include lines, no name may match this.
  const char* neverNames = nullptr;
};

std::string OneOf(std::initializer_list<std::string> patterns) {
  std::string joined;
  for (const std::string& pattern : patterns) {
    joined += (joined.empty() ? "^(" : "|") + pattern;
  }
  return joined + ")";
}

const std::string kDecodingIncludes = OneOf({kStandard, R"("decoding/)", R"("text/)"});
const std::string kTextIncludes = OneOf({kStandard, R"("text/)"});
const std::string kToolkitIncludes = std::string("^") + kToolkitInclude;

const LayerRule kRules[] = {
    {.name = "DecodingIsTheStandardLibraryItselfAndText",
     .folders = {"decoding"},
     .onlyIncludes = kDecodingIncludes.c_str()},
    {.name = "TextIsTheStandardLibraryAndItself",
     .folders = {"text"},
     .onlyIncludes = kTextIncludes.c_str(),
     .windowsFileMayInclude = "^<windows\\.h>$"},
    {.name = "FormsKnowNoDecodingCliOrWindow",
     .folders = {"forms"},
     .neverIncludes = R"(^"(decoding|cli|window)/)"},
    {.name = "CliKnowsNoFormsOrWindow",
     .folders = {"cli"},
     .neverIncludes = R"(^"(forms|window)/)"},
    {.name = "PlatformKnowsNoProgram",
     .folders = {"platform"},
     .neverIncludes = R"(^"(cli|forms|window)/)"},
    {.name = "WindowNamesNoToolkit",
     .folders = {"window"},
     .neverIncludes = kToolkitIncludes.c_str(),
     .neverNames = kToolkitName},
    {.name = "WindowSeesOnlyThePublicFormLayer",
     .folders = {"window"},
     .neverIncludes = R"(^"(cli/|forms/(backend|qt|win32)/))"},
    {.name = "PublicFormsHeadersNameNoToolkit",
     .folders = {"forms"},
     .publicHeadersOnly = true,
     .neverIncludes = kToolkitIncludes.c_str(),
     .neverNames = kToolkitName},
    {.name = "Utf16IsConvertedByTheTextModuleAlone",
     .folders = {"decoding", "platform", "cli", "forms", "window", "tools", "bench", "tests"},
     .neverNames = kUtf16Conversion},
};

std::vector<fs::path> FilesOf(const LayerRule& rule) {
  std::vector<fs::path> files;
  for (const std::string& name : rule.folders) {
    const fs::path folder = fs::path(CAPCODE_SOURCE_DIR) / name;
    if (!fs::is_directory(folder)) {
      continue;
    }
    const auto take = [&](const fs::directory_entry& entry) {
      const fs::path& path = entry.path();
      const std::string extension = path.extension().string();
      if (!entry.is_regular_file()) {
        return;
      }
      if (rule.publicHeadersOnly
              ? extension == ".hpp"
              : (extension == ".cpp" || extension == ".hpp" || extension == ".h")) {
        files.push_back(path);
      }
    };
    if (rule.publicHeadersOnly) {
      for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        take(entry);
      }
    } else {
      for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        take(entry);
      }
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

class Layering : public ::testing::TestWithParam<LayerRule> {};

TEST_P(Layering, HoldsForEverySourceFile) {
  const LayerRule& rule = GetParam();
  const std::regex include(R"(^\s*#\s*include\s*([<"][^>"]*[>"]))");
  const std::optional<std::regex> only =
      rule.onlyIncludes ? std::optional<std::regex>(rule.onlyIncludes) : std::nullopt;
  const std::optional<std::regex> windowsOnly =
      rule.windowsFileMayInclude ? std::optional<std::regex>(rule.windowsFileMayInclude)
                                 : std::nullopt;
  const std::optional<std::regex> never =
      rule.neverIncludes ? std::optional<std::regex>(rule.neverIncludes) : std::nullopt;
  const std::optional<std::regex> neverNames =
      rule.neverNames ? std::optional<std::regex>(rule.neverNames) : std::nullopt;

  const std::vector<fs::path> files = FilesOf(rule);
  std::ostringstream faults;
  for (const fs::path& path : files) {
    const std::string name = fs::relative(path, CAPCODE_SOURCE_DIR).generic_string();
    const bool windowsFile = name.ends_with("_windows.cpp");
    const std::vector<std::string> lines = CodeLines(path);
    for (std::size_t number = 0; number < lines.size(); ++number) {
      const std::string& line = lines[number];
      const std::string where = name + ":" + std::to_string(number + 1) + ": ";
      std::smatch match;
      if (std::regex_search(line, match, include)) {
        const std::string header = match[1];
        const bool allowed =
            !only || std::regex_search(header, *only) ||
            (windowsFile && windowsOnly && std::regex_search(header, *windowsOnly));
        if (!allowed || (never && std::regex_search(header, *never))) {
          faults << where << "#include " << header << '\n';
        }
        continue;
      }
      if (neverNames && std::regex_search(line, match, *neverNames)) {
        faults << where << "names " << match[1] << '\n';
      }
    }
  }
  EXPECT_TRUE(faults.str().empty()) << rule.name << ", broken by:\n" << faults.str();
}

INSTANTIATE_TEST_SUITE_P(Rules, Layering, ::testing::ValuesIn(kRules), test_support::CaseName{});

// The rules cover files at all: a moved folder would make them pass empty.
TEST(Layering, EveryFolderHasSourceFiles) {
  for (const LayerRule& rule : kRules) {
    EXPECT_FALSE(FilesOf(rule).empty()) << rule.name;
  }
}

}  // namespace
}  // namespace capcode
