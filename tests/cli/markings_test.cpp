// capcode-cli on every kind of marking: digit codes, tolerance letters,
// voltage codes and the tenths reading, in each output form.

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/cli.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/cli_run.hpp"
#include "tests/support/lines.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

using test_support::Lines;

using test_support::CliRun;

// The arguments as strings, which the tables hold.
CliRun RunCli(const std::vector<std::string>& arguments,
              const DecimalSeparator& separator = DecimalSeparator(".")) {
  return test_support::RunCli(std::vector<std::string_view>(arguments.begin(), arguments.end()), "",
                              separator);
}

struct AnswerCase {
  const char* name;
  std::vector<std::string> arguments;
  const char* out;  // worked out by hand
};

class Answer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(Answer, IsTheLineOfItsForm) {
  const CliRun run = RunCli(GetParam().arguments);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, Answer,
    ::testing::Values(
        AnswerCase{"CodeAsTheWindowShowsIt", {"S4"}, "Érték: 47.00 nF \n"},
        AnswerCase{"DigitCodeAlone", {"104"}, "Érték: 100.00 nF \n"},
        AnswerCase{"DigitCodeWithPoint", {"4R7"}, "Érték: 4.70 pF \n"},
        AnswerCase{"ToleranceAfterATab", {"104K"}, "Érték: 100.00 nF \t±10 % (90 nF to 110 nF)\n"},
        AnswerCase{"VoltageAfterTwoTabs", {"1H104"}, "Érték: 100.00 nF \t\t50 V\n"},
        AnswerCase{"AllOfIt", {"2A474K"}, "Érték: 470.00 nF \t±10 % (423 nF to 517 nF)\t100 V\n"},
        AnswerCase{"EachKindInTurn",
                   {"S4", "KA2", "473J", "R47"},
                   "Érték: 47.00 nF \nÉrték: 100.00 pF \n"
                   "Érték: 47.00 nF \t±5 % (44.65 nF to 49.35 nF)\nÉrték: 0.47 pF \n"},
        AnswerCase{"TenthsOfNine",
                   {"--tenths", "S9", "Z9", "KS9"},
                   "Érték: 0.47 pF \nÉrték: 0.91 pF \nÉrték: 0.47 pF \n"},
        AnswerCase{"TenthsOfZero", {"A0", "--tenths"}, "Érték: 1.00 pF \n"},
        AnswerCase{
            "TenthsLeaveOthers", {"--tenths", "S4", "479"}, "Érték: 47.00 nF \nÉrték: 4.70 pF \n"},
        AnswerCase{"SiForm",
                   {"--si", "S4", "S6", "R47", "Z9", "2A474K", "A1"},
                   "47 nF\n4.7 µF\n0.47 pF\n9.1 mF\n470 nF\n10 pF\n"},
        AnswerCase{"Picofarads",
                   {"--picofarads", "S4", "R47", "Z9", "104K"},
                   "47000\n0.47\n9100000000\n100000\n"},
        AnswerCase{"ValueFindsTheCode",
                   {"--value", "4.7n", "1e-9F", "4.7e3p", "1.0E-7F"},
                   "S3\tÉrték: 4.70 nF \nA3\tÉrték: 1.00 nF \nS3\tÉrték: 4.70 nF \n"
                   "A5\tÉrték: 100.00 nF \n"},
        AnswerCase{
            "ValueFindsTheDigitCode",
            {"--value", "--digit-code", "4.7n", "4.7p", "0.47p", "0.5p", "47p", "10p", "100u"},
            "472\tÉrték: 4.70 nF \n4R7\tÉrték: 4.70 pF \nR47\tÉrték: 0.47 pF \n"
            "0R5\tÉrték: 0.50 pF \n470\tÉrték: 47.00 pF \n100\tÉrték: 10.00 pF \n"
            "107\tÉrték: 100.00 uF \n"},
        AnswerCase{"ValueUnderTenths",
                   {"--tenths", "--value", "0.47p", "1p", "4.7n"},
                   "S9\tÉrték: 0.47 pF \nA0\tÉrték: 1.00 pF \nS3\tÉrték: 4.70 nF \n"},
        AnswerCase{"ValueInSiForm",
                   {"--value", "--si", "4700", "4.7p", "--digit-code"},
                   "472\t4.7 nF\n4R7\t4.7 pF\n"},
        AnswerCase{"ValueInPicofarads", {"--value", "--picofarads", "4.7u"}, "S6\t4700000\n"}),
    test_support::CaseName{});

TEST(Answer, UsesTheSeparatorInEveryNumber) {
  const CliRun run = RunCli({"0J4R7C", "--si", "Z9"}, DecimalSeparator(","));
  EXPECT_EQ(run.out, "4,7 pF\n9,1 mF\n");
  EXPECT_EQ(RunCli({"0J4R7C"}, DecimalSeparator(",")).out,
            "Érték: 4,70 pF \t±0,25 pF (4,45 pF to 4,95 pF)\t6,3 V\n");
}

TEST(Answer, AllUnderTheTenthsReadingHasTheDigitZeroToo) {
  const std::vector<std::string> all = Lines(RunCli({"--all", "--tenths"}).out);
  ASSERT_EQ(all.size(), 330u);
  EXPECT_EQ(all[0], "A0\tÉrték: 1.00 pF ");
  EXPECT_EQ(all[1], "A1\tÉrték: 10.00 pF ");
  EXPECT_EQ(all[9], "A9\tÉrték: 0.10 pF ");
  EXPECT_EQ(all.back(), "Z9\tÉrték: 0.91 pF ");
}

struct RefusedCase {
  const char* name;
  std::vector<std::string> arguments;
  const char* err;
};

class Refused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(Refused, SaysWhatIsWrong) {
  const CliRun run = RunCli(GetParam().arguments);
  EXPECT_EQ(run.out, "\n");  // the row of the item, empty
  EXPECT_EQ(run.err, std::string("capcode-cli: ") + GetParam().err + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Words, Refused,
    ::testing::Values(
        RefusedCase{"TwoPointsApart",
                    {"7R7R"},
                    "\"7R7R\" is not a code: R, the decimal point, stands in it more than once"},
        RefusedCase{"TwoPointsTogether",
                    {"4RR7"},
                    "\"4RR7\" is not a code: R, the decimal point, stands in it more than once"},
        RefusedCase{"LetterAmongDigits",
                    {"10A4"},
                    "\"10A4\" is not a code: A stands among its digits; a digit code is two "
                    "digits and a multiplier digit (104) or two digits with R for the point "
                    "(4R7)"},
        RefusedCase{"LowercasePoint",
                    {"4r7"},
                    "\"4r7\" is not a code: the decimal point is a capital R, as in 4R7"},
        RefusedCase{"TooShort",
                    {"4R"},
                    "\"4R\" is not a code: 4R has 2 characters, where a digit code is two digits "
                    "and a multiplier digit (104) or two digits with R for the point (4R7), three "
                    "in all"},
        RefusedCase{"TooLongAndAValue",
                    {"10444"},
                    "\"10444\" is not a code: 10444 has 5 characters, where a digit code is two "
                    "digits and a multiplier digit (104) or two digits with R for the point "
                    "(4R7), three in all; for a value, use --value"},
        RefusedCase{"LeadingZero",
                    {"047"},
                    "\"047\" is not a code: a digit code starts with a digit 1 to 9, and with 0 "
                    "only before R, as in 0R5; for a value, use --value"},
        RefusedCase{
            "NoCapacitance", {"R00"}, "\"R00\" is not a code: R00 stands for no capacitance"},
        RefusedCase{"UnknownTolerance",
                    {"104X"},
                    "\"104X\" is not a code: X is no tolerance letter; a tolerance letter is one "
                    "of B C D F G H J K M N P Z"},
        RefusedCase{"AfterTheTolerance",
                    {"104KJ"},
                    "\"104KJ\" is not a code: J follows the tolerance letter, which ends a "
                    "marking"},
        RefusedCase{
            "UnknownVoltage",
            {"2T474K"},
            "\"2T474K\" is not a code: 2T is no voltage code; a voltage code in front of "
            "a digit code is one of 0E 0G 0L 0J 1A 1C 1D 1E 1V 1G 1H 1J 1K 2A 2Q 2B 2C 2Z 2D "
            "2P 2E 2F 2V 2G 2W 2H 2J 3A, as in 2A474K"},
        RefusedCase{"VoltageAlone",
                    {"2A"},
                    "\"2A\" is not a code: the voltage code 2A stands in front of a digit code, "
                    "as in 2A474K"},
        RefusedCase{"WrittenValue",
                    {"4.7e3p"},
                    "\"4.7e3p\" is not a code: it is written as a value, 4.7 nF; for a value, use "
                    "--value"},
        RefusedCase{"ZeroOnTheChart",
                    {"A0"},
                    "\"A0\" is not a code: it has the form of no marking (S4, KS4, 104K, 2A474K, "
                    "107C, 4n7, .1K63, 47\u00b5F 16V, X7R; see capcode-cli --help); with --tenths, "
                    "A0 is 1 pF"},
        RefusedCase{"NotACodeUnderTenths",
                    {"--tenths", "I0"},
                    "\"I0\" is not a code: it has the form of no marking (S4, KS4, 104K, 2A474K, "
                    "107C, 4n7, .1K63, 47\u00b5F 16V, X7R; see capcode-cli --help)"},
        RefusedCase{"NoDigitCode",
                    {"--value", "--digit-code", "4.75n"},
                    "no digit code stands for \"4.75n\" (4.75 nF): the nearest are 472 (4.7 nF) "
                    "below and 482 (4.8 nF) above"},
        RefusedCase{"NoDigitCodeThatLarge",
                    {"--value", "--digit-code", "1m"},
                    "no digit code stands for \"1m\" (1 mF): the largest digit code is 997 "
                    "(990 µF)"},
        RefusedCase{"NoCodeButADigitCode",
                    {"--value", "4.8n"},
                    "no code stands for \"4.8n\" (4.8 nF): the nearest are S3 (4.7 nF) below and "
                    "f3 (5 nF) above; its digit code is 482 (--digit-code)"},
        RefusedCase{"NoCodeUnderTenths",
                    {"--value", "--tenths", "4.7m"},
                    "no code stands for \"4.7m\" (4.7 mF): the largest code is Z8 (910 µF)"},
        RefusedCase{"ExponentPastNinetyNine",
                    {"--value", "1e100"},
                    "\"1e100\" is not a value: write a number with an optional unit p, n, u (or "
                    "µ), m, with or without F, or F alone, for example 4.7n, 4.7 nF, 4n7, 4.7e3p "
                    "or 4700 (picofarads)"}),
    test_support::CaseName{});

TEST(Refused, OptionsThatDoNotGoTogether) {
  for (const auto& [arguments, message] :
       std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"--si", "--json", "S4"}, "--json and --si do not go together"},
           {{"--picofarads", "--si", "S4"}, "--picofarads and --si do not go together"},
           {{"--digit-code", "S4"}, "--digit-code goes with --value"},
           {{"--digit-code", "--all"}, "--digit-code goes with --value"}}) {
    const CliRun run = RunCli(arguments);
    EXPECT_EQ(run.status, 2) << message;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "capcode-cli: " + message + "\nTry 'capcode-cli --help'.\n");
  }
  EXPECT_EQ(RunCli({"--si", "--si", "S4"}).out, "47 nF\n");
}

TEST(Json, CarriesTheKindToleranceVoltageAndReading) {
  const CliRun run = RunCli({"--json", "2A474K", "R47D", "KS9", "--tenths"});
  EXPECT_EQ(run.status, 0);
  const std::vector<std::string> objects = Lines(run.out);
  ASSERT_EQ(objects.size(), 3u);
  EXPECT_EQ(nlohmann::json::parse(objects[0]),
            nlohmann::json::parse(R"j({"input":"2A474K","marking":"474","kind":"digit code",
              "picofarads":470000,
              "tolerance":{"letter":"K","unit":"%","below":10,"above":10,
                           "lowest_picofarads":423000,"highest_picofarads":517000},
              "voltage":{"code":"2A","volts":100},
              "result":"Érték: 470.00 nF \t±10 % (423 nF to 517 nF)\t100 V"})j"));
  EXPECT_EQ(nlohmann::json::parse(objects[1]),
            nlohmann::json::parse(R"j({"input":"R47D","marking":"R47","kind":"digit code",
              "picofarads":0.47,
              "tolerance":{"letter":"D","unit":"pF","below":0.5,"above":0.5,
                           "lowest_picofarads":0,"highest_picofarads":0.97},
              "result":"Érték: 0.47 pF \t±0.5 pF (0 pF to 0.97 pF)"})j"));
  EXPECT_EQ(nlohmann::json::parse(objects[2]),
            nlohmann::json::parse(R"j({"input":"KS9","maker":"K","marking":"S9","kind":"code",
              "reading":"tenths","picofarads":0.47,"result":"Érték: 0.47 pF "})j"));
  // Exact decimals, written as such: no binary rounding in the text.
  EXPECT_NE(objects[1].find("\"picofarads\":0.47,"), std::string::npos);
  EXPECT_NE(objects[1].find("\"highest_picofarads\":0.97}"), std::string::npos);
}

TEST(Json, ValueListsEveryMarkingOfEveryKind) {
  const CliRun run = RunCli({"--json", "--value", "--tenths", "0.5p", "--digit-code"});
  EXPECT_EQ(nlohmann::json::parse(run.out),
            nlohmann::json::parse(R"j({"input":"0.5p","marking":"0R5","kind":"digit code",
              "picofarads":0.5,"result":"Érték: 0.50 pF ",
              "markings":[{"marking":"f9","kind":"code"},
                          {"marking":"0R5","kind":"digit code"},
                          {"marking":"508","kind":"digit code"},
                          {"marking":"R50","kind":"digit code"}]})j"));
  const CliRun tenths = RunCli({"--json", "--value", "--tenths", "4.7p"});
  EXPECT_EQ(nlohmann::json::parse(tenths.out),
            nlohmann::json::parse(R"j({"input":"4.7p","marking":"S0","kind":"code",
              "reading":"tenths","picofarads":4.7,"result":"Érték: 4.70 pF ",
              "markings":[{"marking":"S0","kind":"code"},
                          {"marking":"4R7","kind":"digit code"},
                          {"marking":"479","kind":"digit code"}]})j"));
}

// Every digit code, and each with a tolerance letter and a voltage code in
// turn: the value it decodes to, given to --value, lists it among its
// markings, and --digit-code finds a code of the same value.
TEST(RoundTrip, EveryDigitCodeIsFoundFromItsValue) {
  const std::string characters = "0123456789R";
  std::vector<std::string> codes;
  for (const char a : characters) {
    for (const char b : characters) {
      for (const char c : characters) {
        codes.push_back(std::string{a, b, c});
      }
    }
  }
  // Of these words the digit codes decode as such; RR1 to RR9 are codes
  // with the maker letter R, and the rest are refused.
  std::vector<std::string> decode = {"--json"};
  decode.insert(decode.end(), codes.begin(), codes.end());
  std::vector<std::string> markings;
  std::vector<std::string> bare;
  std::size_t turn = 0;
  for (const std::string& line : Lines(RunCli(decode).out)) {
    const nlohmann::json object = nlohmann::json::parse(line);
    if (object.value("kind", "") != "digit code") {
      continue;
    }
    const std::string code = object.at("input");
    bare.push_back(code);
    const std::string tolerance(1, "BCDFGHJKMPZ"[turn % 11]);
    const std::string voltage = std::vector<std::string>{
        "0G", "0L", "0J", "1A", "1C", "1D", "1E", "1V", "1H", "1J", "1K", "2A", "2Q",
        "2B", "2C", "2Z", "2D", "2P", "2E", "2F", "2V", "2G", "2W", "2H", "2J", "3A"}[turn % 26];
    markings.push_back(code);
    markings.push_back(code + tolerance);
    markings.push_back(voltage + code);
    markings.push_back(voltage + code + tolerance);
    ++turn;
  }
  ASSERT_EQ(bare.size(), 1188u);
  std::vector<std::string> arguments = {"--picofarads"};
  arguments.insert(arguments.end(), markings.begin(), markings.end());
  const CliRun values = RunCli(arguments);
  ASSERT_EQ(values.status, 0) << values.err;
  const std::vector<std::string> picofarads = Lines(values.out);
  ASSERT_EQ(picofarads.size(), markings.size());

  std::vector<std::string> find = {"--json", "--value", "--digit-code"};
  find.insert(find.end(), picofarads.begin(), picofarads.end());
  const CliRun found = RunCli(find);
  ASSERT_EQ(found.status, 0) << found.err;
  const std::vector<std::string> objects = Lines(found.out);
  ASSERT_EQ(objects.size(), markings.size());
  for (std::size_t i = 0; i < markings.size(); ++i) {
    const std::string code = bare[i / 4];
    const nlohmann::json object = nlohmann::json::parse(objects[i]);
    const nlohmann::json listed = {{"marking", code}, {"kind", "digit code"}};
    const nlohmann::json& all = object.at("markings");
    EXPECT_NE(std::find(all.begin(), all.end(), listed), all.end()) << markings[i];
    EXPECT_EQ(object.at("picofarads").dump(), picofarads[i]) << markings[i];
  }
}

TEST(RoundTrip, EveryCodeUnderTheTenthsReadingIsFoundFromItsValue) {
  std::vector<std::string> codes;
  for (const std::string& line : Lines(RunCli({"--all", "--tenths"}).out)) {
    codes.push_back(line.substr(0, 2));
  }
  ASSERT_EQ(codes.size(), 330u);
  std::vector<std::string> arguments = {"--tenths", "--picofarads"};
  arguments.insert(arguments.end(), codes.begin(), codes.end());
  const std::vector<std::string> values = Lines(RunCli(arguments).out);
  ASSERT_EQ(values.size(), codes.size());
  std::vector<std::string> find = {"--tenths", "--value", "--picofarads"};
  find.insert(find.end(), values.begin(), values.end());
  const std::vector<std::string> found = Lines(RunCli(find).out);
  ASSERT_EQ(found.size(), codes.size());
  for (std::size_t i = 0; i < codes.size(); ++i) {
    EXPECT_EQ(found[i], codes[i] + '\t' + values[i]);
  }
}

}  // namespace
}  // namespace capcode
