// The save's lines put together, and the C library's reasons in the game's language.
#include "savegame/save_words.h"

#include <locale.h>

#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace brenvik {

namespace {

// Whether the game speaks English, and otherwise its language ("de_DE"), whose locale gives the
// reasons where the process's own messages are C's.
std::atomic<bool> reasonsInEnglish{false};
std::mutex languageMutex;
std::string gameLanguage;

locale_t EnglishLocale() {
  static const locale_t english = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return english;
}

// The installed locale of the game's language in UTF-8, or null where the machine has not
// generated it (or the game has not said its language yet). Made only when a reason needs it, and
// never freed, since another thread may be reading a reason in it.
locale_t GameLanguageLocale() {
  static auto* const locales = new std::map<std::string, locale_t>();
  const std::lock_guard<std::mutex> lock(languageMutex);
  if (gameLanguage.empty()) {
    return static_cast<locale_t>(nullptr);
  }
  const auto found = locales->find(gameLanguage);
  if (found != locales->end()) {
    return found->second;
  }
  const std::string name = gameLanguage + ".UTF-8";
  const locale_t locale = newlocale(LC_ALL_MASK, name.c_str(), static_cast<locale_t>(nullptr));
  locales->emplace(gameLanguage, locale);
  return locale;
}

// Whether the process's messages are the C locale's, C.UTF-8 among them: the C library then
// gives its reasons in English (Debian 12's still read LANGUAGE under C.UTF-8, later ones never).
bool MessagesAreC() {
  const char* messages = setlocale(LC_MESSAGES, nullptr);
  return messages == nullptr || std::strcmp(messages, "C") == 0 ||
         std::strncmp(messages, "C.", 2) == 0 || std::strcmp(messages, "POSIX") == 0;
}

}  // namespace

std::string FillWords(const std::string& words, std::initializer_list<std::string> parts) {
  std::string filled;
  filled.reserve(words.size());
  for (std::size_t i = 0; i < words.size(); ++i) {
    const char next = i + 1 < words.size() ? words[i + 1] : '\0';
    if (words[i] == '%' && next >= '1' && next <= '9' &&
        static_cast<std::size_t>(next - '1') < parts.size()) {
      filled += *(parts.begin() + (next - '1'));
      ++i;
      continue;
    }
    filled += words[i];
  }
  return filled;
}

std::string FailedSaveLine(const SaveWords& words, const std::string& path, WriteStep step,
                           int error) {
  const std::string reason = SystemReason(error);
  const std::string* stepWords = &words.Write;
  switch (step) {
    case WriteStep::CreateTemporary:
      stepWords = &words.CreateTemporary;
      break;
    case WriteStep::SetPermissions:
      stepWords = &words.SetPermissions;
      break;
    case WriteStep::None:
    case WriteStep::Write:
    case WriteStep::FlushFolder:
      break;
    case WriteStep::Flush:
      stepWords = &words.Flush;
      break;
    case WriteStep::Close:
      stepWords = &words.Close;
      break;
    case WriteStep::Replace:
      stepWords = &words.Replace;
      break;
  }
  const std::string& line =
      step == WriteStep::CreateTemporary ? words.NotSaved : words.NotSavedOldKept;
  return FillWords(line, {path, FillWords(*stepWords, {reason})});
}

std::string SystemReason(int error) {
  if (reasonsInEnglish.load()) {
    return strerror_l(error, EnglishLocale());
  }
  if (!MessagesAreC()) {
    // The player's own locale: the library's language as LANGUAGE and LC_MESSAGES choose it.
    return std::strerror(error);
  }
  // A game that speaks a language the process's messages do not: the reasons in the locale of
  // that language, or in English where the machine has no such locale.
  const locale_t locale = GameLanguageLocale();
  return strerror_l(error, locale != static_cast<locale_t>(nullptr) ? locale : EnglishLocale());
}

void SetSystemReasonsLanguage(const std::string& language) {
  {
    const std::lock_guard<std::mutex> lock(languageMutex);
    gameLanguage = language;
  }
  reasonsInEnglish.store(language.empty());
}

}  // namespace brenvik
