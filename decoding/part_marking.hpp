#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "decoding/code_reading.hpp"
#include "decoding/dielectric.hpp"
#include "decoding/marking.hpp"
#include "decoding/picofarads.hpp"
#include "decoding/tolerance.hpp"

namespace capcode {

// The part families whose makers print a marking their own way.
enum class Family : std::uint8_t {
  CeramicChip = 1,  // SMD ceramics: codes, digit codes, tolerance letters
  Tantalum = 2,     // tantalum chips: a digit code and a voltage letter
  FilmOrDisc = 4,   // film boxes and ceramic discs: µF decimals, voltage numbers
  Electrolytic = 8  // aluminium cans: the value with its unit and the voltage
};
using Families = std::uint8_t;
inline constexpr Families kEveryFamily = 15;

constexpr bool Has(Families families, Family family) {
  return (families & static_cast<Families>(family)) != 0;
}

// The name an option gives a family: "ceramic", "tantalum", "film",
// "electrolytic"; nothing for another word.
std::optional<Family> ParseFamily(std::string_view name);

// The families in words: "tantalum", "ceramic chip or film or disc".
std::string FamiliesText(Families families);

// A rated voltage as printed: an EIA code ("2A"), a tantalum letter ("C")
// or a number (code empty), and the volts as an exact decimal.
struct RatedVoltage {
  std::string code;
  std::string volts;

  friend bool operator==(const RatedVoltage&, const RatedVoltage&) = default;
};

// How the value of a marking is written.
enum class PartForm : std::uint8_t {
  Code,           // S4, KA2
  DigitCode,      // 104, 4R7, 2A474K
  TantalumCode,   // 107C, C107: a digit code and a voltage letter
  FourDigitCode,  // 1202F: three digits and a multiplier
  Picofarads,     // 4700: a number of picofarads
  LetterPoint,    // 4n7, n47, 2u2 (IEC 60062)
  Decimal,        // .1, 0.047: microfarads
  Value,          // 47µF, 100nF: the value with its unit
  DielectricOnly  // X5R alone
};

// One reading of a part's marking: the families that read it so, the value
// as printed, what it stands for and what else the marking says.
struct PartReading {
  Families families = kEveryFamily;
  PartForm form = PartForm::DigitCode;
  std::string marking;          // the value's part as printed: "107", "4n7", ".1"
  std::optional<Marking> code;  // for Code and DigitCode: the marking as the
                                // two-character or digit code reader has it
  Picofarads value;
  std::optional<ToleranceLetter> tolerance;
  std::optional<RatedVoltage> voltage;
  std::optional<Dielectric> dielectric;
};

// What is wrong with the words of one part, when they hold no marking.
enum class PartFault : std::uint8_t {
  None,
  Millifarad,           // 0.1mf, 10mfd, 10MFD: microfarad on old parts and lists
  TwoVoltages,          // 107C 25V: the marking already says 16 V
  TwoDielectrics,       // 104 X7R X5R
  TwoTolerances,        // 104K M
  NothingToAttach,      // 16V alone: a voltage with no value
  LookalikeDielectric,  // COG: the letter O for the digit 0
  NoSuchFamily,         // S4 with the tantalum family
  NoCeramicPart,        // V104 X7R: a dielectric beside a tantalum-only marking
};

// The readings of one part's words, the likeliest first, or the fault.
struct PartMarking {
  std::vector<PartReading> readings;
  PartFault fault = PartFault::None;
  std::string part;  // the word a fault is about
};

// Reads the words of one part, joined by single blanks ("105K 330V",
// "47µF 16V", "470uF/25V", "104 X7R", "X5R", "107C"), case-sensitively.  A
// form that every table reads one way gives that reading; one that
// families read differently gives each family's (107C: tantalum 16 V,
// 476J: tantalum 6.3 V or ±5 %), likeliest first, without those that no
// maker sells (±0.25 % on 100 µF); a reading that disagrees with a word
// beside it (476J 16V) is dropped.  With a family, only that family's
// readings.  The code reading applies to two-character codes only.
PartMarking ReadPart(std::string_view words, CodeReading reading,
                     std::optional<Family> family = std::nullopt);

// What one word of a line is to the part it stands in: a word that only
// adds to a marking (a voltage "16V", a dielectric "X7R", a tolerance "±5%",
// "/", a unit "µF" after a number), or a word that starts a marking of its
// own.
enum class PartWord : std::uint8_t { Voltage, Dielectric, Tolerance, Slash, Unit, Marking };
PartWord ClassifyPartWord(std::string_view word);

// The words of a line gathered into parts: a word that only adds to a
// marking joins the part before it, and so does a marking after words that
// only add to one ("16V 1000µF"); another marking starts a part of its own
// ("S4 A9" is two parts).
class PartGroup {
 public:
  // Whether a word of this kind (ClassifyPartWord) belongs to the part
  // gathered so far (always, when there is none yet); when not, read the
  // part, Clear() and Add the word.
  bool Joins(PartWord kind) const;
  void Add(std::string_view word, PartWord kind);
  void Clear();
  bool Empty() const { return text_.empty(); }
  std::string_view Text() const { return text_; }

 private:
  std::string text_;  // the words, joined by single blanks
  bool hasMarking_ = false;
};

// Whether every family reads a marking of the code reader as that reader
// does: all but a digit code whose letter is a tantalum voltage letter too
// (476J).
bool IsReadAlike(const Marking& marking);

// Whether a word is long enough and starts with a letter that a dielectric
// code or one of its look-alikes may start with: a cheap test before the
// reading.
bool MayBeDielectric(std::string_view word);

// A rated voltage written as a word: "16V", "6.3V", "400", "1kV" (a number
// alone only where `bare` allows it), of up to six digits and three
// decimals.
std::optional<RatedVoltage> ReadVoltageNumber(std::string_view text, bool bare);

}  // namespace capcode
