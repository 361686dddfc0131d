#include "cli/output.hpp"

namespace capcode::cli {

void Output::Write(std::string_view text) { WriteText(out_, text); }

void WriteText(std::ostream& stream, std::string_view text) {
  stream.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace capcode::cli
