#pragma once

#include "core/CsvData.h"
#include "core/SentenceType.h"
#include "core/Singleton.h"

/// The player's language, its font and its messages. A language whose font has not arrived yet falls back to English.
class SentenceManager : public Singleton<SentenceManager> {
 public:
  using SentenceType = ::SentenceType;

  static constexpr auto DEFAULT_FONT = "mgenplus-1c-regular.ttf";
  // These three are downloaded into the writable directory.
  static constexpr auto KOREAN_FONT = "NanumBarunGothic.ttf";
  static constexpr auto SIMPLIFIED_FONT = "ZCOOLQingKeHuangYou-Regular.ttf";
  static constexpr auto TRADITIONAL_FONT = "wt011.ttf";

  /// A table cell writes a comma as "#" and a paragraph break as "%".
  static std::string resolveMarkers(const std::string& cell);

  bool haveFont() const;
  /// "English", "Japanese", "Korean", "Simplified" or "Traditional".
  std::string getKey() const;
  std::string getFontName() const;
  std::string getSentence(SentenceType type) const;

  /// Whether this is a Chinese device on which no script has been picked yet.
  bool needsScriptChoice() const;
  /// Asks for the script, stores it and goes on to the title.
  void setupChineseLanguage() const;

 private:
  std::unique_ptr<CsvData> messages = CsvData::create("Sentence_1.0.2.csv");
};
