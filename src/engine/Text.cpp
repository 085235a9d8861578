/*
 * Splits UTF-8 text, turns string maps into escaped lines and back, and breaks text into lines
 * that fit. wrap() cuts text into paragraphs, these into words() and an oversized word into
 * characters(), then fills the last line as long as the caller's test accepts it. wrapEvenly()
 * repeats wrap() with narrower limits.
 */
#include "engine/Text.h"

namespace engine {
namespace {

std::size_t sequenceLength(unsigned char firstByte) {
  if (firstByte < 0x80) return 1;
  if (firstByte < 0xE0) return 2;
  return firstByte < 0xF0 ? 3 : 4;
}

/// Kana, ideographs and full-width forms. Korean is spaced like English.
bool isUnspaced(const std::string& character) {
  // Comparing whole strings works as a range check because UTF-8 bytes sort in the same order as
  // code points.
  return (character >= "\u3000" && character <= "\u9FFF") || (character >= "\uFF00" && character <= "\uFFEF");
}

bool isHiragana(const std::string& character) {
  return character >= "\u3041" && character <= "\u309F";
}

bool isKatakana(const std::string& character) {
  return character >= "\u30A1" && character <= "\u30FC";
}

/// Hiragana mostly spell a word's ending or its particle, and a run of katakana is one word.
bool continuesJapaneseWord(const std::string& before, const std::string& after) {
  // A hiragana after one of these may start a new piece, so 本をよむ becomes 本を and よむ.
  constexpr std::string_view PAUSES = " 、。！？を";
  if (isHiragana(after)) return PAUSES.find(before) == std::string_view::npos;
  return isKatakana(before) && isKatakana(after);
}

bool mayBreakBetween(const std::string& before, const std::string& after) {
  // The space is in this list, which is what keeps spaces at the end of the word before them.
  constexpr std::string_view NEVER_FIRST = " ,.!?:;)、。，．！？：；）」』”…ー〜ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
  constexpr std::string_view NEVER_LAST = "(（「『“";
  if (NEVER_FIRST.find(after) != std::string_view::npos || NEVER_LAST.find(before) != std::string_view::npos) {
    return false;
  }
  if (continuesJapaneseWord(before, after)) return false;
  return before == " " || isUnspaced(before) || isUnspaced(after);
}

/// The pieces that stay together, each with the spaces that follow it.
std::vector<std::string> words(const std::string& paragraph) {
  std::vector<std::string> list;
  std::string previous;
  for (const std::string& character : characters(paragraph)) {
    if (list.empty() || mayBreakBetween(previous, character)) list.emplace_back();
    list.back() += character;
    previous = character;
  }
  return list;
}

std::string trimmed(const std::string& line) {
  // For a line of nothing but spaces the search gives npos, and npos + 1 wraps to 0, leaving an
  // empty string.
  return line.substr(0, line.find_last_not_of(' ') + 1);
}

std::string escape(std::string_view text) {
  std::string escaped;
  for (const char letter : text) {
    if (letter == '\n' || letter == '\t' || letter == '\\') escaped += '\\';
    escaped += letter == '\n' ? 'n' : letter == '\t' ? 't' : letter;
  }
  return escaped;
}

}  // namespace

// The separator must not be empty, because each round advances by its length.
std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> characters(std::string_view text) {
  std::vector<std::string> list;
  // Advances by the size of the stored piece, since substr() shortens a sequence that is cut off
  // at the end of the text.
  for (std::size_t at = 0; at < text.size(); at += list.back().size()) {
    list.emplace_back(text.substr(at, sequenceLength(text[at])));
  }
  return list;
}

std::string unescape(std::string_view text) {
  std::string plain;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // A lone backslash at the very end is kept; before a letter other than n or t the backslash is
    // dropped.
    const bool isEscape = text[at] == '\\' && at + 1 < text.size();
    const char letter = isEscape ? text[++at] : text[at];
    plain += isEscape && letter == 'n' ? '\n' : isEscape && letter == 't' ? '\t' : letter;
  }
  return plain;
}

std::string toLines(const std::map<std::string, std::string>& entries) {
  std::string text;
  for (const auto& [key, value] : entries) text += escape(key) + "\t" + escape(value) + "\n";
  return text;
}

std::map<std::string, std::string> fromLines(std::string_view text) {
  std::map<std::string, std::string> entries;
  for (const std::string& line : split(text, "\n")) {
    // Columns are split before unescaping, so an escaped tab inside a value does not count as the
    // separator. The empty piece after the last line break has one column and is skipped.
    const auto columns = split(line, "\t");
    if (columns.size() == 2) entries[unescape(columns[0])] = unescape(columns[1]);
  }
  return entries;
}

std::vector<std::string> wrap(std::string_view text, const std::function<bool(const std::string&)>& fits) {
  std::vector<std::string> lines;
  const auto append = [&](const std::string& piece) {
    // An empty line takes a piece even if it does not fit, so no text is lost. Trimming keeps a
    // trailing space from forcing a break.
    if (!lines.back().empty() && !fits(trimmed(lines.back() + piece))) lines.emplace_back();
    lines.back() += piece;
  };
  for (const std::string& paragraph : split(text, "\n")) {
    lines.emplace_back();
    for (const std::string& word : words(paragraph)) {
      for (const std::string& piece : fits(trimmed(word)) ? std::vector{word} : characters(word)) append(piece);
    }
  }
  for (std::string& line : lines) line = trimmed(line);
  return lines;
}

std::vector<std::string> wrapEvenly(std::string_view text, float width,
                                    const std::function<float(const std::string&)>& widthOf) {
  // A single word is measured against the full width, so a narrower limit does not cut it into
  // characters.
  const auto wrapWithin = [&](float limit) {
    return wrap(text,
                [&](const std::string& line) { return widthOf(line) <= (words(line).size() > 1 ? limit : width); });
  };
  auto lines = wrapWithin(width);
  if (lines.size() == split(text, "\n").size()) return lines;
  for (const float share : {0.92f, 0.84f, 0.76f, 0.68f, 0.6f}) {
    auto narrower = wrapWithin(width * share);
    // For a width of 100 the limits are about 92, 84, 76, 68 and 60. The first that costs an extra
    // line ends the search, and the result before it stands.
    if (narrower.size() > lines.size()) break;
    lines = std::move(narrower);
  }
  return lines;
}

}  // namespace engine
