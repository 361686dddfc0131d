// The resources of the Windows programs, read back as Windows reads them:
// the icon group and the chart against the files they were made from, the
// manifest through what it changes in a process that carries it, and the
// version information.  This test program links capcode.exe's resources
// into itself, so its own process shows the manifest's effect.

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"
#include "tests/support/running_windows.hpp"
#include "text/utf16.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

using test_support::RunningWindows;
using test_support::SystemFunction;
using test_support::WindowsVersion;

std::vector<unsigned char> FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::optional<std::vector<unsigned char>> Resource(HMODULE module, const wchar_t* name,
                                                   const wchar_t* type) {
  HRSRC found = FindResourceW(module, name, type);
  if (found == nullptr) {
    return std::nullopt;
  }
  const auto* data = static_cast<const unsigned char*>(LockResource(LoadResource(module, found)));
  return std::vector<unsigned char>(data, data + SizeofResource(module, found));
}

std::uint16_t Word(const std::vector<unsigned char>& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes.at(at) | bytes.at(at + 1) << 8);
}

std::uint32_t Dword(const std::vector<unsigned char>& bytes, std::size_t at) {
  return Word(bytes, at) | static_cast<std::uint32_t>(Word(bytes, at + 2)) << 16;
}

HMODULE Program() { return GetModuleHandleW(nullptr); }

std::wstring ProgramPath() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(Program(), path, MAX_PATH);
  return path;
}

TEST(WindowsResources, ChartIsTheJpegFileByName) {
  const std::vector<unsigned char> file = FileBytes(CAPCODE_RESOURCES_DIR "/chart.jpg");
  ASSERT_GT(file.size(), 1000u);
  EXPECT_EQ(Resource(Program(), L"CHART.JPG", MAKEINTRESOURCEW(10)), file);  // RT_RCDATA
  const std::vector<unsigned char> sharp = FileBytes(CAPCODE_RESOURCES_DIR "/chart@2x.jpg");
  ASSERT_GT(sharp.size(), 1000u);
  EXPECT_EQ(Resource(Program(), L"CHART@2X.JPG", MAKEINTRESOURCEW(10)), sharp);
}

// The icon file's directory (ICONDIR) and the resource's (GRPICONDIR) hold
// the same fields in the same order; the resource names each image by id
// where the file gives its offset.
TEST(WindowsResources, IconGroupHoldsEveryImageOfTheIconFile) {
  const std::vector<unsigned char> file = FileBytes(CAPCODE_RESOURCES_DIR "/icon.ico");
  const std::optional<std::vector<unsigned char>> group =
      Resource(Program(), L"MAINICON", MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
  ASSERT_TRUE(group);
  ASSERT_EQ(Word(file, 2), 1);  // an icon, not a cursor
  const std::uint16_t count = Word(file, 4);
  ASSERT_GE(count, 1);
  ASSERT_EQ(Word(*group, 4), count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t inFile = 6 + 16 * i;
    const std::size_t inGroup = 6 + 14 * i;
    SCOPED_TRACE("image " + std::to_string(i) + ", " + std::to_string(file[inFile]) + " px");
    // Width, height, colour count, reserved, planes, bits per pixel, size.
    EXPECT_EQ(std::memcmp(&file[inFile], &group->at(inGroup), 12), 0);
    const std::uint32_t size = Dword(file, inFile + 8);
    const std::uint32_t offset = Dword(file, inFile + 12);
    const std::optional<std::vector<unsigned char>> image =
        Resource(Program(), MAKEINTRESOURCEW(Word(*group, inGroup + 12)), MAKEINTRESOURCEW(3));
    ASSERT_TRUE(image);  // RT_ICON
    const auto start = file.begin() + static_cast<std::ptrdiff_t>(offset);
    EXPECT_EQ(*image, std::vector<unsigned char>(start, start + static_cast<std::ptrdiff_t>(size)));
  }
  EXPECT_NE(LoadImageW(Program(), L"MAINICON", IMAGE_ICON, 32, 32, LR_DEFAULTCOLOR), nullptr);
}

TEST(WindowsResources, ManifestIsResourceOneAsWritten) {
  const std::vector<unsigned char> file = FileBytes(CAPCODE_MANIFEST_PATH);
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(Resource(Program(), MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)), file);  // RT_MANIFEST
}

// The manifest's dependency redirects comctl32.dll to the side-by-side
// assembly of version 6 (the plain system32 one is version 5).
TEST(WindowsResources, ManifestSelectsCommonControlsSix) {
  ACTCTX_SECTION_KEYED_DATA redirection{};
  redirection.cbSize = sizeof redirection;
  EXPECT_NE(FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION,
                                     L"comctl32.dll", &redirection),
            0);
  HMODULE controls = LoadLibraryW(L"comctl32.dll");
  ASSERT_NE(controls, nullptr);
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(controls, path, MAX_PATH);
  std::wstring folder(path);
  CharLowerW(folder.data());
  EXPECT_NE(folder.find(L"microsoft.windows.common-controls_6595b64144ccf1df_6.0."),
            std::wstring::npos)
      << "comctl32 loaded from " << std::string(folder.begin(), folder.end());
}

// Windows takes a program's code page from its manifest from 10 version
// 1903 on; older ones keep the system's.
TEST(WindowsResources, ManifestMakesUtf8TheCodePage) {
  const WindowsVersion running = RunningWindows();
  if (!running.AtLeast(10, 0, 18362)) {
    GTEST_SKIP() << running << " has no code page of a program's own";
  }
  EXPECT_EQ(GetACP(), 65001u);
}

// The awareness as the running Windows can tell it: per monitor from 8.1
// on (versions 1 and 2 alike: Wine 8 does not report the manifest's v2),
// on 7 and 8 the system's resolution.
TEST(WindowsResources, ManifestMakesTheProcessDpiAwareAsFarAsWindowsCan) {
  using ThreadContextFunction = HANDLE(WINAPI*)();
  using AwarenessFunction = int(WINAPI*)(HANDLE);
  using ProcessAwarenessFunction = HRESULT(WINAPI*)(HANDLE, int*);
  const auto threadContext =
      SystemFunction<ThreadContextFunction>(L"user32.dll", "GetThreadDpiAwarenessContext");
  const auto awareness =
      SystemFunction<AwarenessFunction>(L"user32.dll", "GetAwarenessFromDpiAwarenessContext");
  const auto processAwareness =
      SystemFunction<ProcessAwarenessFunction>(L"shcore.dll", "GetProcessDpiAwareness");
  constexpr int kPerMonitorAware = 2;  // DPI_AWARENESS_PER_MONITOR_AWARE, and the process's
  if (threadContext != nullptr && awareness != nullptr) {
    EXPECT_EQ(awareness(threadContext()), kPerMonitorAware);
  } else if (processAwareness != nullptr) {
    int process = -1;
    ASSERT_EQ(processAwareness(nullptr, &process), S_OK);
    EXPECT_EQ(process, kPerMonitorAware);
  } else {
    EXPECT_TRUE(IsProcessDPIAware());
  }
}

#ifdef CAPCODE_PROGRAM_PATH
// capcode.exe links the same resources as this test program, whose own are
// checked against the files above.
TEST(WindowsResources, CapcodeExeCarriesTheSameResources) {
  HMODULE program = LoadLibraryExW(text::Widen(CAPCODE_PROGRAM_PATH).c_str(), nullptr,
                                   LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(program, nullptr);
  struct Named {
    const wchar_t* name;
    const wchar_t* type;
  };
  for (const Named& resource :
       {Named{L"CHART.JPG", MAKEINTRESOURCEW(10)}, Named{L"CHART@2X.JPG", MAKEINTRESOURCEW(10)},
        Named{L"MAINICON", MAKEINTRESOURCEW(14)},
        Named{MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)}}) {
    const std::optional<std::vector<unsigned char>> theirs =
        Resource(program, resource.name, resource.type);
    ASSERT_TRUE(theirs);
    EXPECT_EQ(theirs, Resource(Program(), resource.name, resource.type));
  }
  FreeLibrary(program);
}
#endif

struct Version {
  VS_FIXEDFILEINFO fixed{};
  std::wstring description;
  std::wstring fileVersion;
  std::wstring originalName;
  std::wstring company;
  std::wstring copyright;
};

std::optional<Version> ReadVersion(const std::wstring& path) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
  if (size == 0) {
    return std::nullopt;
  }
  std::vector<unsigned char> data(size);
  if (GetFileVersionInfoW(path.c_str(), 0, size, data.data()) == 0) {
    return std::nullopt;
  }
  Version version;
  void* value = nullptr;
  UINT length = 0;
  if (VerQueryValueW(data.data(), L"\\", &value, &length) != 0 &&
      length == sizeof(VS_FIXEDFILEINFO)) {
    std::memcpy(&version.fixed, value, sizeof version.fixed);
  }
  const auto text = [&](const wchar_t* name) {
    const std::wstring query = std::wstring(L"\\StringFileInfo\\040E04B0\\") + name;
    if (VerQueryValueW(data.data(), query.c_str(), &value, &length) != 0 && length > 0) {
      return std::wstring(static_cast<const wchar_t*>(value));
    }
    return std::wstring();
  };
  version.description = text(L"FileDescription");
  version.fileVersion = text(L"FileVersion");
  version.originalName = text(L"OriginalFilename");
  version.company = text(L"CompanyName");
  version.copyright = text(L"LegalCopyright");
  return version;
}

struct ProgramVersion {
  const char* name;
  std::wstring path;
  std::wstring originalName;
  std::wstring description;  // Hungarian: right only when the .rc is read as UTF-8
};

class VersionInformation : public ::testing::TestWithParam<ProgramVersion> {};

TEST_P(VersionInformation, NamesTheProgramThePublisherAndTheProjectVersion) {
  const ProgramVersion& c = GetParam();
  const std::optional<Version> version = ReadVersion(c.path);
  ASSERT_TRUE(version);
  EXPECT_EQ(version->fixed.dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(version->fixed.dwFileVersionMS,
            static_cast<DWORD>(CAPCODE_VERSION_MAJOR << 16 | CAPCODE_VERSION_MINOR));
  EXPECT_EQ(version->fixed.dwFileVersionLS, static_cast<DWORD>(CAPCODE_VERSION_PATCH << 16));
  EXPECT_EQ(version->fileVersion, text::Widen(CAPCODE_VERSION));
  EXPECT_EQ(version->originalName, c.originalName);
  EXPECT_EQ(version->description, c.description);
  // What Explorer shows as the company and the copyright: the licence's line.
  EXPECT_EQ(version->company, L"The capcode developers");
  EXPECT_EQ(version->copyright, L"Copyright (c) 2026 The capcode developers");
}

INSTANTIATE_TEST_SUITE_P(
    Programs, VersionInformation,
    ::testing::Values(
        ProgramVersion{"LinkedIntoThisTest", ProgramPath(), L"capcode.exe",
                       L"SMD ker\u00e1mia kondenz\u00e1torok k\u00f3dj\u00e1nak megfejt\u00e9se"},
        ProgramVersion{"CommandLine", text::Widen(CAPCODE_CLI_PATH), L"capcode-cli.exe",
                       L"SMD ker\u00e1mia kondenz\u00e1torok k\u00f3dj\u00e1nak megfejt\u00e9se, "
                       L"parancssorb\u00f3l"}),
    test_support::CaseName{});

#ifdef CAPCODE_PROGRAM_PATH
INSTANTIATE_TEST_SUITE_P(
    Built, VersionInformation,
    ::testing::Values(ProgramVersion{
        "CapcodeExe", text::Widen(CAPCODE_PROGRAM_PATH), L"capcode.exe",
        L"SMD ker\u00e1mia kondenz\u00e1torok k\u00f3dj\u00e1nak megfejt\u00e9se"}),
    test_support::CaseName{});
#endif

}  // namespace
}  // namespace capcode
