#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> split(std::string_view text, std::string_view separator);
/// The UTF-8 sequences of the text, each as long as its first byte says.
std::vector<std::string> characters(std::string_view text);
/// Reads `\n`, `\t` and `\\` as a line break, a tab and a backslash.
std::string unescape(std::string_view text);
/// One entry a line: the key, a tab and the value, both escaped.
std::string toLines(const std::map<std::string, std::string>& entries);
/// Skips lines that are not entries.
std::map<std::string, std::string> fromLines(std::string_view text);

/// Breaks the text at its line breaks and wherever a line would no longer fit: at spaces, between Japanese words or
/// Chinese characters, and inside a word that is too long for a line of its own.
std::vector<std::string> wrap(std::string_view text, const std::function<bool(const std::string&)>& fits);
/// Like `wrap`, in as many lines, but of similar lengths, so that no word is left alone on the last.
std::vector<std::string> wrapEvenly(std::string_view text, float width,
                                    const std::function<float(const std::string&)>& widthOf);

}  // namespace engine
