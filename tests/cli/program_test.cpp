// capcode-cli as a user meets it: the built program in a shell, its bash
// completion in a real bash, its manual page, and what cmake --install puts
// where.

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"
#include "tests/support/cli_messages.hpp"
#include "tests/support/cli_run.hpp"
#include "tests/support/lines.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

using test_support::Lines;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

using test_support::CliRun;
using test_support::RunCliProgram;

// Runs a shell command line with the built program as $0 and the given
// arguments as $1 onwards.
CliRun Shell(const std::string& script, const std::vector<std::string>& arguments = {}) {
  std::vector<std::string> all = {"-c", script, CAPCODE_CLI_PATH};
  all.insert(all.end(), arguments.begin(), arguments.end());
  return test_support::AsCliRun(test_support::RunProcess("/bin/sh", all, {{"LC_ALL", "C"}}));
}

TEST(CliProgram, TheUsualCommandLines) {
  EXPECT_EQ(Shell("\"$0\" KA2").out, "Érték: 100.00 pF \n");
  const CliRun values = Shell("\"$0\" --value 4n7 47nF 4700");
  EXPECT_EQ(values.status, 0);
  EXPECT_EQ(values.out,
            "S3\tÉrték: 4.70 nF \nS4\tÉrték: 47.00 nF \n"
            "S3\tÉrték: 4.70 nF \n");
  const CliRun filter = Shell("printf 'S4\\r\\nA1\\n' | \"$0\" -");
  EXPECT_EQ(filter.status, 0);
  EXPECT_EQ(filter.out, "Érték: 47.00 nF \nÉrték: 10.00 pF \n");
  const CliRun json = Shell("\"$0\" --json --all");
  EXPECT_EQ(json.status, 0);
  const std::vector<std::string> lines = Lines(json.out);
  ASSERT_EQ(lines.size(), 297u);
  EXPECT_EQ(nlohmann::json::parse(lines.back()),
            nlohmann::json({{"marking", "Z9"},
                            {"kind", "code"},
                            {"reading", "chart"},
                            {"picofarads", 9100000000u},
                            {"result", "Érték: 9.10 mF = 9100.00 uF "}}));
  const CliRun markings = Shell("\"$0\" 2A474K 4R7 --tenths S9");
  EXPECT_EQ(markings.status, 0);
  EXPECT_EQ(markings.out,
            "Érték: 470.00 nF \t±10 % (423 nF to 517 nF)\t100 V\nÉrték: 4.70 pF \n"
            "Érték: 0.47 pF \n");
  EXPECT_EQ(Shell("\"$0\" --value --digit-code 4.7n 4.7p").out,
            "472\tÉrték: 4.70 nF \n4R7\tÉrték: 4.70 pF \n");
  EXPECT_EQ(Shell("\"$0\" --si S4 S6 R47").out, "47 nF\n4.7 µF\n0.47 pF\n");
}

TEST(CliProgram, StandardInputThatCannotBeRead) {
  const CliRun run = Shell("\"$0\" - < /");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "capcode-cli: standard input could not be read: Is a directory\n");
}

// Under a Hungarian locale that the set-up generates.  (The Windows program
// has checks of its own under tests/windows: it takes no locale from the
// environment and has no /dev/full.)
TEST(CliProgram, HungarianLocaleGivesACommaEndToEnd) {
  const CliRun run = RunCliProgram(
      CAPCODE_CLI_PATH, {"S4", "s4", "Z9"},
      {{"LC_ALL", "hu_HU.UTF-8"}, {"LC_NUMERIC", std::nullopt}, {"LANG", std::nullopt}});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "Érték: 47,00 nF \n\nÉrték: 9,10 mF = 9100,00 uF \n");
  EXPECT_NE(run.err.find("\"s4\" is not a code"), std::string::npos);
}

// Under a locale whose decimal separator is neither a point nor a comma
// (ps_AF: U+066B), made for the test in a folder of its own: the value that
// capcode-cli writes, fed back to --value, finds its code.
TEST(CliProgram, OwnDecimalSeparatorReadsBack) {
  const CliRun run = Shell(
      "d=$(mktemp -d) && localedef -i ps_AF -f UTF-8 \"$d/ps_AF.UTF-8\" >/dev/null 2>&1; "
      "[ -d \"$d/ps_AF.UTF-8\" ] || { rm -rf \"$d\"; exit 9; }; "
      "export LOCPATH=\"$d\" LC_ALL=ps_AF.UTF-8; v=$(\"$0\" S3 | sed 's/^[^:]*: //; s/ *$//'); "
      "echo \"$v\"; \"$0\" --value \"$v\"; s=$?; rm -rf \"$d\"; exit $s");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "4\u066b70 nF\nS3\t\u00c9rt\u00e9k: 4\u066b70 nF \n");
  EXPECT_EQ(run.err, "");
}

TEST(CliProgram, CLocaleAllAndAFailedWrite) {
  const CliRun all = RunCliProgram(CAPCODE_CLI_PATH, {"--all"}, {{"LC_ALL", "C"}});
  EXPECT_EQ(all.status, 0);
  EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 297);
  EXPECT_NE(all.out.find("S4\tÉrték: 47.00 nF \n"), std::string::npos);

  // /dev/full accepts nothing: the failure must show in the exit status.
  const CliRun full = Shell("exec \"$0\" --all >/dev/full");
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err, "capcode-cli: the output could not be written: No space left on device\n");
}

// Bytes that are no UTF-8, in an argument and on standard input, reach the
// terminal only as \xNN: the bytes of a surrogate, of an overlong form and
// of a code point above U+10FFFF among them, which look like UTF-8 at first.
TEST(CliProgram, NoInvalidUtf8ReachesTheTerminal) {
  const std::string surrogate = "\xED\xA0\x80";
  const std::string overlong = "\xE0\x80\x80";
  const std::string aboveU10ffff = "\xF4\x90\x80\x80";
  const CliRun run =
      RunCliProgram(CAPCODE_CLI_PATH, {"S" + surrogate, overlong + "4", "S" + aboveU10ffff, "S4"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "\n\n\nÉrték: 47.00 nF \n");
  EXPECT_EQ(run.err, "capcode-cli: \"S\\xed\\xa0\\x80\"" + test_support::kNotACode +
                         "capcode-cli: \"\\xe0\\x80\\x804\"" + test_support::kNotACode +
                         "capcode-cli: \"S\\xf4\\x90\\x80\\x80\"" + test_support::kNotACode);
  const CliRun listed = Shell("printf 'S4 S\\355\\240\\200 \\364\\220\\200\\2004\\n' | \"$0\" -");
  EXPECT_EQ(listed.status, 2);
  EXPECT_EQ(listed.out, "Érték: 47.00 nF \n");
  EXPECT_EQ(listed.err, "capcode-cli: standard input, line 1: \"S\\xed\\xa0\\x80\"" +
                            test_support::kNotACode +
                            "capcode-cli: standard input, line 1: \"\\xf4\\x90\\x80\\x804\"" +
                            test_support::kNotACode);
}

struct FailedWriteCase {
  const char* name;
  std::string script;  // its standard error is what capcode-cli said
  int status;          // the script's
  std::string err;
};

class FailedWrite : public ::testing::TestWithParam<FailedWriteCase> {};

TEST_P(FailedWrite, SaysWhy) {
  const FailedWriteCase& c = GetParam();
  const CliRun run = Shell(c.script);
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(run.err, c.err);
}

const std::string kFull = "capcode-cli: the output could not be written: No space left on device\n";

INSTANTIATE_TEST_SUITE_P(
    Outputs, FailedWrite,
    ::testing::Values(
        FailedWriteCase{"Code", "\"$0\" S4 >/dev/full", 1, kFull},
        FailedWriteCase{"Help", "\"$0\" --help >/dev/full", 1, kFull},
        FailedWriteCase{"Version", "\"$0\" --version >/dev/full", 1, kFull},
        FailedWriteCase{"List", "yes S4 | head -n 100000 | \"$0\" - >/dev/full", 1, kFull},
        FailedWriteCase{"FileSizeLimit",
                        "trap '' XFSZ; ulimit -f 8; f=$(mktemp) && \"$0\" --all >\"$f\"; s=$?; "
                        "rm -f \"$f\"; exit $s",
                        1, "capcode-cli: the output could not be written: File too large\n"},
        // The reader of the pipe has gone: SIGPIPE ends the program
        // silently, and where it is ignored the write error says so.
        FailedWriteCase{"ClosedPipe", "yes S4 | \"$0\" - | head -n 1 >/dev/null", 0, ""},
        FailedWriteCase{"ClosedPipeWithSigpipeIgnored",
                        "trap '' PIPE; yes S4 2>/dev/null | \"$0\" - | head -n 1 >/dev/null", 0,
                        "capcode-cli: the output could not be written: Broken pipe\n"}),
    test_support::CaseName{});

// A file size limit stops the output inside a line (sh counts the limit in
// blocks of 512 bytes: 16 are 8192 bytes, inside the 432nd S4 line of 19
// bytes): the file keeps the 431 whole lines, 8189 bytes, and a JSON list
// ends after its last whole object.
TEST(TornWrite, LeavesOnlyWholeLines) {
  const CliRun lines = Shell(
      "f=$(mktemp) && (trap '' XFSZ; ulimit -f 16; yes S4 | head -n 2000 | \"$0\" - >\"$f\"); "
      "s=$?; wc -c <\"$f\"; tail -n 1 \"$f\"; rm -f \"$f\"; exit $s");
  EXPECT_EQ(lines.status, 1);
  EXPECT_EQ(lines.out, "8189\n\u00c9rt\u00e9k: 47.00 nF \n");
  EXPECT_EQ(lines.err, "capcode-cli: the output could not be written: File too large\n");

  const CliRun json = Shell(
      "f=$(mktemp) && (trap '' XFSZ; ulimit -f 16; \"$0\" --json --all >\"$f\"); s=$?; "
      "cat \"$f\"; rm -f \"$f\"; exit $s");
  EXPECT_EQ(json.status, 1);
  ASSERT_FALSE(json.out.empty());
  EXPECT_EQ(json.out.back(), '\n');
  EXPECT_LE(json.out.size(), 8192u);
  EXPECT_GT(json.out.size(), 8192u - 100);  // every object is shorter than 100 bytes
  const std::vector<std::string> objects = Lines(json.out);
  for (const std::string& object : objects) {
    EXPECT_TRUE(nlohmann::json::accept(object)) << object;
  }
}

// A parts list as a spreadsheet exports it (a byte-order mark, a heading,
// CRLF line ends, empty cells, typos: a lower-case s, a blank inside a
// code, a Cyrillic letter): its marking column through capcode-cli, pasted
// beside its reference column, keeps every part on its own row.
TEST(PartsList, LinesUpWithItsColumnThroughPaste) {
  const CliRun run = Shell(
      "t=$(mktemp) && cut -f3 \"$1\" | \"$0\" - 2>/dev/null >\"$t\"; s=$?; "
      "cut -f1 \"$1\" | paste - \"$t\"; rm -f \"$t\"; exit $s",
      {CAPCODE_CLI_TEST_DATA "/parts_list.tsv"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out,
            "\xEF\xBB\xBFRef\t\n"
            "C1\t\u00c9rt\u00e9k: 47.00 nF \n"
            "C2\t\u00c9rt\u00e9k: 100.00 pF \n"
            "C3\t\n"
            "C4\t\n"
            "C5\t\u00c9rt\u00e9k: 10.00 pF \n"
            "C6\t\u00c9rt\u00e9k: 4.70 nF \n"
            "C7\t\u00c9rt\u00e9k: 2.50 nF \n"
            "C8\t\u00c9rt\u00e9k: 10.00 uF \n"
            "C9\t\n"
            "C10\t\u00c9rt\u00e9k: 22.00 pF \n"
            "C11\t\n"
            "C12\t\u00c9rt\u00e9k: 4.70 uF \n");

  // Under --json every object names its line, the heading and the bad
  // cells with an error, the empty cell with its input alone.
  const CliRun json = Shell("cut -f3 \"$1\" | \"$0\" --json - 2>/dev/null",
                            {CAPCODE_CLI_TEST_DATA "/parts_list.tsv"});
  EXPECT_EQ(json.status, 2);
  std::vector<std::string> shape;
  for (const std::string& line : Lines(json.out)) {
    const nlohmann::json object = nlohmann::json::parse(line);
    std::string row = std::to_string(object.at("input_line").get<int>());
    if (object.contains("error")) {
      row += " error";
    } else if (object.contains("marking")) {
      row.append(" ").append(object.at("marking").get<std::string>());
    } else {
      row += " empty";
    }
    shape.push_back(row);
  }
  EXPECT_EQ(shape, (std::vector<std::string>{"1 error", "2 S4", "3 A2", "4 error", "5 empty",
                                             "6 A1", "7 S3", "8 a3", "9 A7", "10 error", "10 error",
                                             "11 J1", "12 error", "13 S6"}));
}

// A parts list to check, as a spreadsheet exports it (a byte-order mark, a
// heading, CRLF line ends, empty cells, typos, a decimal comma, a thousands
// comma, a row of empty cells): its marking and value columns checked,
// pasted beside its reference column, keep every part on its own row.
TEST(PartsList, ChecksLineUpWithTheirPartsThroughPaste) {
  const CliRun run = Shell(
      "t=$(mktemp) && cut -f2,3 \"$1\" | \"$0\" --check - 2>/dev/null >\"$t\"; s=$?; "
      "cut -f1 \"$1\" | paste - \"$t\"; rm -f \"$t\"; exit $s",
      {CAPCODE_CLI_TEST_DATA "/parts_check.tsv"});
  EXPECT_EQ(run.status, 2);  // the typos; a mismatch alone would give 4
  EXPECT_EQ(run.out,
            "\xEF\xBB\xBFRef\t\n"
            "C1\tS4\t47n\tmatches: 47 nF\n"
            "C2\t104K\t95n\tdiffers in value: 104K is 100 nF, the list says 95 nF\n"
            "C3\t104J\t90n\tdiffers in value: 104J is 100 nF, the list says 90 nF\n"
            "C4\t\n"
            "C5\t\n"
            "C6\t\n"
            "C7\t4R7C\t4,7p\tmatches: 4.7 pF \u00b10.25 pF\n"
            "C8\tS3\t4.7 nF\tmatches: 4.7 nF\n"
            "C9\t2A474K\t470n\tmatches: 470 nF \u00b110 %, 100 V\n"
            "C10\t104\t0.1u\tmatches: 100 nF\n"
            "C11\t\n"
            "C12\tS9\t0.47p\tdiffers in value: S9 is 4.7 mF, the list says 0.47 pF; with "
            "--tenths it matches\n"
            "\t\n");

  // Without the heading and the bad rows: a mismatch has a status of its own.
  const CliRun checked = Shell("sed -n '3p;4p' \"$1\" | cut -f2,3 | \"$0\" --check -",
                               {CAPCODE_CLI_TEST_DATA "/parts_check.tsv"});
  EXPECT_EQ(checked.status, 4);
  EXPECT_EQ(checked.err,
            "capcode-cli: standard input: 2 pairs: 0 match, 2 differ (lines 1, 2), 0 could not be "
            "read\n");
}

// 200 MB in one word, and a million short words: the memory the program
// needs stays that of a small list.
TEST(CliProgram, MemoryStaysBoundedWhateverTheInput) {
  const CliRun endless = Shell("head -c 200000000 /dev/zero | tr '\\0' S | \"$0\" -");
  EXPECT_EQ(endless.status, 2);
  EXPECT_EQ(endless.out, "\n");
  EXPECT_NE(endless.err.find("...\" (200000000 bytes) is not a code"), std::string::npos);
  const CliRun many = Shell("yes 'S4 KA2' | head -n 500000 | \"$0\" - | wc -l");
  EXPECT_EQ(many.out, "1000000\n");
  // Every kind of marking, each digit code with every tolerance letter and
  // voltage code: the lines made once per marking stay few.
  const CliRun kinds = Shell(
      "for v in 0G 0L 0J 1A 1C 1D 1E 1V 1H 1J 1K 2A 2Q 2B 2C 2Z 2D 2P 2E 2F 2V 2G 2W 2H 2J 3A; do "
      "for t in '' B C D F G H J K M P Z; do for c in 104 4R7 R47 479 997; do "
      "echo \"$v$c$t $c$t S4 KR5\"; done; done; done > \"${TMPDIR:-/tmp}/capcode-kinds.$$\" && "
      "for i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 "
      "31 32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 49 50; do "
      "cat \"${TMPDIR:-/tmp}/capcode-kinds.$$\"; done | \"$0\" - | wc -l; "
      "rm -f \"${TMPDIR:-/tmp}/capcode-kinds.$$\"");
  EXPECT_EQ(kinds.out, std::to_string(26 * 12 * 5 * 4 * 50) + "\n");
  // The same for a list to check: an endless line, and half a million pairs.
  const CliRun endlessLine = Shell("head -c 200000000 /dev/zero | tr '\\0' S | \"$0\" --check -");
  EXPECT_EQ(endlessLine.status, 2);
  EXPECT_EQ(endlessLine.out, "\n");
  EXPECT_NE(endlessLine.err.find("...\" (200000000 bytes) is too long for a marking"),
            std::string::npos);
  const CliRun pairs = Shell(
      "yes '104K;100n 10% 50V' | head -n 500000 | \"$0\" --check - 2>/dev/null | uniq -c | "
      "sed 's/^ *//'");
  EXPECT_EQ(pairs.out,
            "500000 104K\t100n 10% 50V\tmatches: 100 nF \u00b110 %; voltage not marked\n");
  // The largest resident size of any process waited for, the program's
  // included.  Holding the word would take 200 MB.  Under AddressSanitizer
  // freed memory waits in a quarantine of up to 256 MB and every byte has
  // its shadow, so there the size says nothing of the program's own use; the
  // unsanitized suite checks it.
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the resident size of a sanitized program is the sanitizer's";
#endif
  rusage usage{};
  ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &usage), 0);
  EXPECT_LT(usage.ru_maxrss, 64 * 1024) << "KiB";
}

// The completion function called as bash calls it, with the words of the
// command line and the index of the word under the cursor.
std::vector<std::string> Complete(const std::vector<std::string>& words, std::size_t cword,
                                  const std::string& script = CAPCODE_COMPLETION_SCRIPT) {
  std::vector<std::string> arguments = {
      "--norc",
      "--noprofile",
      "-c",
      "source \"$1\" && source \"$2\" || exit 9; COMP_CWORD=$3; COMP_WORDS=(\"${@:4}\"); "
      "COMP_LINE=\"${COMP_WORDS[*]}\"; COMP_POINT=${#COMP_LINE}; "
      "_capcode_cli capcode-cli \"${COMP_WORDS[COMP_CWORD]}\" || exit 8; "
      "printf '%s\\n' \"${COMPREPLY[@]}\"",
      "bash",
      CAPCODE_BASH_COMPLETION,
      script,
      std::to_string(cword)};
  arguments.insert(arguments.end(), words.begin(), words.end());
  const test_support::ProcessResult run = test_support::RunProcess("/bin/bash", arguments);
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  std::vector<std::string> offered;
  for (const std::string& line : Lines(run.out)) {
    if (!line.empty()) {
      offered.push_back(line);
    }
  }
  return offered;
}

std::vector<std::string> Numbered(const std::string& start) {
  std::vector<std::string> all;
  for (char digit = '1'; digit <= '9'; ++digit) {
    all.push_back(start + digit);
  }
  return all;
}

struct CompletionCase {
  const char* name;
  std::vector<std::string> words;  // after capcode-cli; the last is under the cursor
  std::vector<std::string> offered;
};

class Completion : public ::testing::TestWithParam<CompletionCase> {};

TEST_P(Completion, OffersWhatFitsTheWord) {
  const CompletionCase& c = GetParam();
  std::vector<std::string> words = {"capcode-cli"};
  words.insert(words.end(), c.words.begin(), c.words.end());
  EXPECT_EQ(Complete(words, words.size() - 1), c.offered);
}

INSTANTIATE_TEST_SUITE_P(
    Words, Completion,
    ::testing::Values(
        CompletionCase{"Letter", {"S"}, Numbered("S")},
        CompletionCase{"LowercaseLetter", {"a"}, Numbered("a")},
        CompletionCase{"MakerAndLetter", {"KA"}, Numbered("KA")},
        CompletionCase{"WholeCode", {"Z9"}, {"Z9"}}, CompletionCase{"NoCodeLetter", {"s"}, {}},
        CompletionCase{"LetterI", {"I"}, {}},
        CompletionCase{"AfterAnotherCode", {"S4", "A"}, Numbered("A")},
        CompletionCase{
            "Options",
            {"--"},
            {"--all", "--value", "--check", "--columns", "--measured", "--digit-code", "--tenths",
             "--si", "--picofarads", "--json", "--family=ceramic", "--family=tantalum",
             "--family=film", "--family=electrolytic", "--help", "--version"}},
        CompletionCase{"OptionStart", {"--v"}, {"--value", "--version"}},
        CompletionCase{"TenthsAddsTheZero",
                       {"--tenths", "S"},
                       {"S0", "S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9"}},
        CompletionCase{"ToleranceLetters",
                       {"104"},
                       {"104", "104B", "104C", "104D", "104F", "104G", "104H", "104J", "104K",
                        "104M", "104N", "104P", "104Z"}},
        CompletionCase{"ToleranceAfterVoltageAndPoint",
                       {"0J4R7"},
                       {"0J4R7", "0J4R7B", "0J4R7C", "0J4R7D", "0J4R7F", "0J4R7G", "0J4R7H",
                        "0J4R7J", "0J4R7K", "0J4R7M", "0J4R7N", "0J4R7P", "0J4R7Z"}},
        CompletionCase{"NothingForHalfADigitCode", {"10"}, {}},
        CompletionCase{"MakerRIsNoDigitCode", {"RR5"}, {"RR5"}},
        CompletionCase{"NoCodesForValues", {"--value", ""}, {}},
        CompletionCase{"NoCodesAfterAll", {"--all", "S"}, {}},
        CompletionCase{"OptionAfterAll", {"--all", "--j"}, {"--json"}},
        CompletionCase{"CheckAMarking", {"--check", "S"}, Numbered("S")},
        CompletionCase{"CheckNoCodesForTheValue", {"--check", "S4", "4"}, {}},
        CompletionCase{"CheckTheNextMarking", {"--check", "S4", "47n", "A"}, Numbered("A")},
        CompletionCase{"CheckAfterAList", {"--check", "-", "A"}, Numbered("A")},
        CompletionCase{
            "CheckOptionsBetween", {"S4", "--check", "47n", "--json", "K"}, Numbered("K")},
        CompletionCase{"NothingForTheColumns", {"--check", "--columns", "S"}, {}},
        CompletionCase{"ColumnsAreNoOperand",
                       {"--check", "--columns", "2,3", "S4", "47n", "A"},
                       Numbered("A")}),
    test_support::CaseName{});

TEST(Completion, EmptyWordOffersEveryCodeOfTheList) {
  const CliRun all = RunCliProgram(CAPCODE_CLI_PATH, {"--all"});
  std::vector<std::string> codes;
  for (const std::string& line : Lines(all.out)) {
    codes.push_back(line.substr(0, 2));
  }
  ASSERT_EQ(codes.size(), 297u);
  EXPECT_EQ(Complete({"capcode-cli", ""}, 1), codes);
}

// Every option is in --help, in the manual page and in the completion.
TEST(Documentation, NamesEveryOption) {
  const std::string help = test_support::RunProcess(CAPCODE_CLI_PATH, {"--help"}).out;
  const std::string manual = ReadFile(CAPCODE_BINARY_DIR "/man/capcode-cli.1");
  const std::string completion = ReadFile(CAPCODE_COMPLETION_SCRIPT);
  for (const std::string option :
       {"all", "value", "check", "columns", "measured", "digit-code", "tenths", "si", "picofarads",
        "json", "family", "help", "version"}) {
    EXPECT_NE(help.find("--" + option), std::string::npos) << option;
    std::string roff = "\\-\\-";  // every hyphen of an option is \- in the page
    for (const char c : option) {
      roff += c == '-' ? std::string("\\-") : std::string(1, c);
    }
    EXPECT_NE(manual.find(roff), std::string::npos) << option;
    EXPECT_NE(completion.find("--" + option), std::string::npos) << option;
  }
  for (const std::string status : {"0", "1", "2", "3", "4"}) {
    EXPECT_NE(manual.find(".B " + status + "\n"), std::string::npos) << status;
  }
}

// Both linters stay silent, mandoc even at its pickiest level.
void ExpectCleanManualPage(const std::string& page) {
  const test_support::ProcessResult mandoc =
      test_support::RunProcess(CAPCODE_MANDOC, {"-T", "lint", "-W", "style", page});
  EXPECT_EQ(mandoc.exitStatus, 0) << page;
  EXPECT_EQ(mandoc.out + mandoc.err, "") << page;
  const test_support::ProcessResult groff = test_support::RunProcess(
      "/bin/sh", {"-c", "exec \"$0\" -ww -z -man \"$1\" 2>&1", CAPCODE_GROFF, page});
  EXPECT_EQ(groff.exitStatus, 0) << page;
  EXPECT_EQ(groff.out, "") << page;
}

TEST(Documentation, ManualPagesAreCleanUnderMandocAndGroff) {
  ExpectCleanManualPage(CAPCODE_BINARY_DIR "/man/capcode-cli.1");
  ExpectCleanManualPage(CAPCODE_BINARY_DIR "/man/capcode.1");
}

TEST(Install, PutsTheManualPageAndTheCompletionWhereTheyAreLookedFor) {
  char folder[] = "/tmp/capcode-install-XXXXXX";
  ASSERT_NE(::mkdtemp(folder), nullptr);
  const std::filesystem::path prefix = folder;
  const test_support::ProcessResult install = test_support::RunProcess(
      CAPCODE_CMAKE_COMMAND, {"--install", CAPCODE_BINARY_DIR, "--prefix", prefix.string()});
  EXPECT_EQ(install.exitStatus, 0) << install.err;

  EXPECT_TRUE(std::filesystem::exists(prefix / "bin/capcode-cli"));
  const std::filesystem::path manual = prefix / "share/man/man1/capcode-cli.1";
  ASSERT_TRUE(std::filesystem::exists(manual));
  ExpectCleanManualPage(manual.string());
  if constexpr (CAPCODE_WITH_WINDOW != 0) {
    EXPECT_TRUE(std::filesystem::exists(prefix / "bin/capcode"));
    EXPECT_TRUE(std::filesystem::exists(prefix / "share/man/man1/capcode.1"));
  }

  // bash-completion's own loader, as on the first Tab after capcode-cli,
  // finds the script below the prefix's data folder.
  const std::filesystem::path script = prefix / "share/bash-completion/completions/capcode-cli";
  ASSERT_TRUE(std::filesystem::exists(script));
  const test_support::ProcessResult loaded = test_support::RunProcess(
      "/bin/bash",
      {"--norc", "--noprofile", "-c",
       "source \"$1\" && __load_completion capcode-cli && complete -p capcode-cli", "bash",
       CAPCODE_BASH_COMPLETION},
      {{"XDG_DATA_DIRS", (prefix / "share").string()},
       {"BASH_COMPLETION_USER_DIR", (prefix / "nothing").string()}});
  EXPECT_EQ(loaded.exitStatus, 0) << loaded.err;
  EXPECT_EQ(loaded.out, "complete -F _capcode_cli capcode-cli\n");
  EXPECT_EQ(Complete({"capcode-cli", "S"}, 1, script.string()), Numbered("S"));

  std::filesystem::remove_all(prefix);
}

}  // namespace
}  // namespace capcode
