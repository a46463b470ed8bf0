// The save's lines put together, and the C library's reasons in the game's language.
#include "savegame/save_words.h"

#include <locale.h>

#include <atomic>
#include <cstring>
#include <string_view>

namespace brenvik {

namespace {

std::atomic<bool> reasonsInEnglish{false};

// The locale of the C library's English: "C" translates nothing, whatever LANGUAGE says.
locale_t EnglishLocale() {
  static const locale_t english = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return english;
}

// The C library reads LANGUAGE only when the messages' locale is not "C": under LC_ALL=C with
// LANGUAGE=de the game speaks German, and so does the library once its messages come from
// C.UTF-8, which is always there and also gives the words in UTF-8.
locale_t LanguageLocale() {
  static const locale_t withLanguage =
      newlocale(LC_ALL_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return withLanguage;
}

bool MessagesAreC() {
  const char* messages = setlocale(LC_MESSAGES, nullptr);
  return messages == nullptr || std::strcmp(messages, "C") == 0 ||
         std::strcmp(messages, "POSIX") == 0;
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
  locale_t locale = static_cast<locale_t>(nullptr);
  if (reasonsInEnglish.load()) {
    locale = EnglishLocale();
  } else if (MessagesAreC()) {
    locale = LanguageLocale();
  }
  if (locale != static_cast<locale_t>(nullptr)) {
    return strerror_l(error, locale);
  }
  return std::strerror(error);
}

void SetSystemReasonsInEnglish(bool english) {
  reasonsInEnglish.store(english);
}

}  // namespace brenvik
