/*
 * Picks the player's language from the device language, the fonts present and the stored Chinese
 * script. `getKey` makes that decision, and the message and font lookups both follow it, so that a
 * text and its font agree.
 */
#include "core/SentenceManager.h"

#include "core/Common.h"
#include "core/SceneManager.h"
#include "engine/Engine.h"

using engine::Language;

namespace {

constexpr auto SCRIPT_KEY = "Language";

std::string downloaded(const char* font) {
  return engine::device().writableDirectory() + font;
}

bool isDownloaded(const char* font) {
  return engine::fileSystem().exists(downloaded(font));
}

std::string chosenScript() {
  const std::string script = engine::preferences().getString(SCRIPT_KEY);
  // Any other stored value counts as no choice, so the result can serve as a column name.
  return script == "Simplified" || script == "Traditional" ? script : "";
}

Callback chooseScript(const char* script) {
  return [script] {
    // Stored first, because the title scene is built within the next call and may already ask for
    // the key.
    engine::preferences().setString(SCRIPT_KEY, script);
    SceneManager::getInstance().sceneWithFade(SceneType::TITLE);
  };
}

}  // namespace

std::string SentenceManager::resolveMarkers(const std::string& cell) {
  using Vorn::Common::replaceString;
  // For example, "A#B%C" becomes "A,B", an empty line and "C". The full-width percent sign counts
  // as the ordinary one.
  return replaceString(replaceString(replaceString(cell, "#", ","), "%", "\n\n"), "％", "\n\n");
}

bool SentenceManager::haveFont() const {
  switch (engine::device().language()) {
    case Language::Chinese:
      // With only one of the two fonts present, Chinese still falls back to English, whichever
      // script was chosen.
      return isDownloaded(SIMPLIFIED_FONT) && isDownloaded(TRADITIONAL_FONT);
    case Language::Korean:
      return isDownloaded(KOREAN_FONT);
    default:
      return true;
  }
}

std::string SentenceManager::getKey() const {
  const Language language = haveFont() ? engine::device().language() : Language::English;
  if (language == Language::Japanese) return "Japanese";
  if (language == Language::Korean) return "Korean";
  // A Chinese device without a chosen script falls through to English.
  if (language == Language::Chinese && !chosenScript().empty()) return chosenScript();
  return "English";
}

std::string SentenceManager::getFontName() const {
  const std::string key = getKey();
  if (key == "Korean") return downloaded(KOREAN_FONT);
  if (key == "Simplified") return downloaded(SIMPLIFIED_FONT);
  if (key == "Traditional") return downloaded(TRADITIONAL_FONT);
  return DEFAULT_FONT;
}

std::string SentenceManager::getSentence(SentenceType type) const {
  return resolveMarkers(messages->getValue(Vorn::Common::to_string(type), getKey()));
}

bool SentenceManager::needsScriptChoice() const {
  return engine::device().language() == Language::Chinese && chosenScript().empty();
}

void SentenceManager::setupChineseLanguage() const {
  Screens::installed->showScriptPicker(chooseScript("Simplified"), chooseScript("Traditional"));
}
