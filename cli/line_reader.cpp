/*
 * Pulls bytes one at a time until a line end, the end of the input or a read error decides which
 * event is returned.
 */
#include "cli/line_reader.hpp"

namespace capcode::cli {

LineReader::Event LineReader::Next() {
  kept_ = 0;
  length_ = 0;
  bool open = false;  // a byte of this line has been read
  for (;;) {
    if (!bytes_.Has()) {
      // Tested before open, so a line cut off by a read error is not returned as a Line.
      if (!bytes_.Error().empty()) {
        return Event::Failed;
      }
      if (open) {
        ++number_;
        return Event::Line;
      }
      return Event::End;
    }
    const char c = bytes_.Current();
    bytes_.Advance();
    if (c == '\n') {
      ++number_;
      return Event::Line;
    }
    open = true;
    if (kept_ < line_.size()) {
      line_[kept_++] = c;
    }
    ++length_;
  }
}

}  // namespace capcode::cli
