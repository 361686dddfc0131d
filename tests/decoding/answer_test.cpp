#include "decoding/answer.hpp"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "decoding/code.hpp"
#include "decoding/marking.hpp"

namespace capcode {
namespace {

Marking Read(std::string_view word, CodeReading reading = CodeReading::Chart) {
  return *ReadMarking(word, reading).marking;
}

// The lines as capcode-cli's README and manual page give them, worked out
// by hand: the answers are the program's output byte for byte.
TEST(Answers, InTheLineForm) {
  Answers answers(AnswerForm::Line, CodeReading::Chart, DecimalSeparator(","));
  EXPECT_EQ(answers.Decoded({"S4"}, Read("S4")), "\u00c9rt\u00e9k: 47,00 nF \n");
  EXPECT_EQ(answers.Decoded({"2A474K"}, Read("2A474K")),
            "\u00c9rt\u00e9k: 470,00 nF \t\u00b110 % (423 nF to 517 nF)\t100 V\n");
  EXPECT_EQ(answers.Decoded({"1H104"}, Read("1H104")), "\u00c9rt\u00e9k: 100,00 nF \t\t50 V\n");
  EXPECT_EQ(answers.Decoded({"107K"}, Read("107K")),
            "\u00c9rt\u00e9k: 100,00 uF \t\u00b110 % (90 uF to 110 uF)\n");
  EXPECT_EQ(answers.Found({"4n7"}, Read("S3")), "S3\t\u00c9rt\u00e9k: 4,70 nF \n");
  EXPECT_EQ(answers.Checked({"104K"}, "95n", std::nullopt, Read("104K"), Picofarads(95000), true,
                            "matches: 90 nF to 110 nF", ""),
            "104K\t95n\tmatches: 90 nF to 110 nF\n");
  // A carried column comes first; a heading keeps its row.
  EXPECT_EQ(answers.Checked({"104K", 2}, "100n", "C1, C5", Read("104K"), Picofarads(100000), true,
                            "matches: 100 nF \u00b110 %", R"(,"checks":{})"),
            "C1, C5\t104K\t100n\tmatches: 100 nF \u00b110 %\n");
  EXPECT_EQ(answers.Heading({"Marking;Value", 1}), "\n");
  EXPECT_EQ(answers.ReadFailed("standard input could not be read: x"), "");
  // An argument not understood keeps its row; a line of a list ends later.
  EXPECT_EQ(answers.Refused({"s4"}, std::nullopt, std::nullopt, "no"), "\n");
  EXPECT_EQ(answers.Refused({"s4", 3}, std::nullopt, std::nullopt, "no"), "");
  EXPECT_EQ(answers.Empty(4), "\n");
}

TEST(Answers, TheValueAlone) {
  Answers si(AnswerForm::Si, CodeReading::Chart, DecimalSeparator("."));
  EXPECT_EQ(si.Decoded({"S6"}, Read("S6")), "4.7 \u00b5F\n");
  EXPECT_EQ(si.Decoded({"107K"}, Read("107K")), "100 \u00b5F\n");
  Answers picofarads(AnswerForm::Picofarads, CodeReading::Tenths, DecimalSeparator("."));
  EXPECT_EQ(picofarads.Listed(Read("S9", CodeReading::Tenths)), "S9\t0.47\n");
}

TEST(Answers, AsJsonObjects) {
  Answers json(AnswerForm::Json, CodeReading::Chart, DecimalSeparator(","));
  EXPECT_EQ(json.Decoded({"KA2"}, Read("KA2")),
            R"({"input":"KA2","maker":"K","marking":"A2","kind":"code","reading":"chart",)"
            R"("picofarads":100,"result":"Érték: 100,00 pF "})"
            "\n");
  EXPECT_EQ(json.Decoded({"2A474K", 2}, Read("2A474K")),
            R"({"input":"2A474K","input_line":2,"marking":"474","kind":"digit code",)"
            R"("picofarads":470000,"tolerance":{"letter":"K","unit":"%","below":10,"above":10,)"
            R"("lowest_picofarads":423000,"highest_picofarads":517000},)"
            R"("voltage":{"code":"2A","volts":100},)"
            R"("result":"Érték: 470,00 nF \t±10 % (423 nF to 517 nF)\t100 V"})"
            "\n");
  EXPECT_EQ(json.Found({"4.7n"}, Read("S3")),
            R"({"input":"4.7n","marking":"S3","kind":"code","reading":"chart",)"
            R"("picofarads":4700,"result":"Érték: 4,70 nF ","markings":[)"
            R"({"marking":"S3","kind":"code"},{"marking":"472","kind":"digit code"}]})"
            "\n");
  EXPECT_EQ(json.Listed(Read("A1")),
            R"({"marking":"A1","kind":"code","reading":"chart","picofarads":10,)"
            R"("result":"Érték: 10,00 pF "})"
            "\n");
  EXPECT_EQ(json.Checked({"S4", 7}, "4,7n", "C3", Read("S4"), Picofarads(4700), false,
                         "differs: S4 is 47 nF, the list says 4.7 nF",
                         R"(,"checks":{"value":"differs"})"),
            R"({"input":"S4","input_line":7,"marking":"S4","kind":"code","reading":"chart",)"
            R"("picofarads":47000,"result":"Érték: 47,00 nF ","value":"4,7n","carried":"C3",)"
            R"("value_picofarads":4700,"matches":false,"checks":{"value":"differs"},)"
            R"("verdict":"differs: S4 is 47 nF, the list says 4.7 nF"})"
            "\n");
  EXPECT_EQ(json.Heading({"Marking;Value", 1}),
            R"({"input":"Marking;Value","input_line":1,"heading":true})"
            "\n");
  EXPECT_EQ(json.ReadFailed("standard input could not be read: x"),
            R"({"input":"-","error":"standard input could not be read: x"})"
            "\n");
  // What was given is kept, a byte of no character as U+FFFD.
  EXPECT_EQ(json.Refused({"s\"4\xFF", 3}, "47n", std::nullopt, "\"s4\" is not a code"),
            R"({"input":"s\"4�","input_line":3,"value":"47n",)"
            R"("error":"\"s4\" is not a code"})"
            "\n");
  // A pair with a carried column not read: the designators after the value.
  EXPECT_EQ(json.Refused({"s4", 7}, "47n", "C1, C5", "no"),
            R"({"input":"s4","input_line":7,"value":"47n","carried":"C1, C5","error":"no"})"
            "\n");
  EXPECT_EQ(json.Empty(5), R"({"input":"","input_line":5})"
                           "\n");
}

}  // namespace
}  // namespace capcode
