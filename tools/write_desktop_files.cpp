// Writes the installed desktop entry and AppStream file: the English ones from packaging/, each
// translatable text followed by its translations from the compiled .qm files, so a language
// added to translations/ reaches the menu and the software centre with no other change.
//
// Usage: write_desktop_files DESKTOP_IN METAINFO_IN DESKTOP_OUT METAINFO_OUT [LANG=FILE.qm ...]
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <cstdio>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "tools/desktop_texts.h"

namespace {

using brenvik::DesktopText;
using brenvik::DesktopTexts;

// Code goes as given on the command line into Name[Code]= and xml:lang. The translator sits behind
// a pointer because a QTranslator, being a QObject, can be neither copied nor moved, while the
// vector has to move its elements.
struct Language {
  QString Code;
  std::unique_ptr<QTranslator> Translator;
};

// Ends the process with status 1, so callers need no error path and Find can end without a return.
// std::exit does not unwind the stack: locals of the callers are not destroyed.
[[noreturn]] void Fail(const QString& message) {
  std::fprintf(stderr, "write_desktop_files: %s\n", qPrintable(message));
  std::exit(1);
}

QStringList ReadLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    Fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
  }
  QString text = QString::fromUtf8(file.readAll());
  // Without this, split would give an extra empty last line: "a\nb\n" becomes just "a" and "b".
  // WriteLines puts the final newline back.
  if (text.endsWith(QLatin1Char('\n'))) {
    text.chop(1);
  }
  return text.split(QLatin1Char('\n'));
}

void WriteLines(const QString& path, const QStringList& lines) {
  // QSaveFile collects the output in a temporary file and replaces the target only in commit,
  // which also reports an earlier failed write. Until then an existing file at path stays as it
  // was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    Fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
  }
  file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
  if (!file.commit()) {
    Fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
  }
}

// The table's entry for this key and English text; the tool stops when packaging/ and the
// table disagree, since the translations were made for the table's text.
// The entry of the table, never null: a text the table lacks ends the program. A pointer, not a
// reference, since the arguments are often temporaries the result does not refer to.
const DesktopText* Find(const char* context, const QString& key, const QString& english,
                        std::set<const DesktopText*>& used) {
  for (const DesktopText& text : DesktopTexts) {
    if (QLatin1String(text.Context) == QLatin1String(context) && QLatin1String(text.Key) == key &&
        QString::fromUtf8(text.English) == english) {
      used.insert(&text);
      return &text;
    }
  }
  Fail(QStringLiteral("the text of %1 \"%2\" is not in tools/desktop_texts.h").arg(key, english));
}

QString XmlEscaped(QString text) {
  // The ampersand goes first; replaced later, it would also hit the entities just made, turning
  // "<" into "&amp;lt;".
  return text.replace(QLatin1Char('&'), QStringLiteral("&amp;"))
      .replace(QLatin1Char('<'), QStringLiteral("&lt;"))
      .replace(QLatin1Char('>'), QStringLiteral("&gt;"));
}

QString XmlUnescaped(QString text) {
  // The reverse order of XmlEscaped: with the ampersand last, "&amp;lt;" correctly yields the text
  // "&lt;" and not "<".
  return text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
      .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
      .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// Each language's translation of text, in the order of the languages, leaving out those that
// lack it.
std::vector<std::pair<QString, QString>> Translations(const DesktopText& text,
                                                      const std::vector<Language>& languages) {
  std::vector<std::pair<QString, QString>> found;
  for (const Language& language : languages) {
    const QString translated = language.Translator->translate(text.Context, text.English);
    if (!translated.isEmpty()) {
      found.emplace_back(language.Code, translated);
    }
  }
  return found;
}

QStringList DesktopEntry(const QStringList& lines, const std::vector<Language>& languages,
                         std::set<const DesktopText*>& used) {
  static const QRegularExpression keyLine(
      QStringLiteral("^(Name|GenericName|Comment|Keywords)=(.*)$"));
  QStringList out;
  for (const QString& line : lines) {
    out.append(line);
    const QRegularExpressionMatch match = keyLine.match(line);
    if (!match.hasMatch()) {
      continue;
    }
    const DesktopText* text = Find("DesktopEntry", match.captured(1), match.captured(2), used);
    for (const auto& [code, translated] : Translations(*text, languages)) {
      out.append(QStringLiteral("%1[%2]=%3").arg(match.captured(1), code, translated));
    }
  }
  return out;
}

QStringList Metainfo(const QStringList& lines, const std::vector<Language>& languages,
                     std::set<const DesktopText*>& used) {
  static const QRegularExpression single(
      QStringLiteral("^(\\s*)<(name|summary|p|caption)>(.*)</\\2>\\s*$"));
  static const QRegularExpression opening(QStringLiteral("^(\\s*)<p>(.*)$"));
  QStringList out;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QString indent;
    QString key;
    QString body;
    if (const QRegularExpressionMatch match = single.match(lines[i]); match.hasMatch()) {
      out.append(lines[i]);
      indent = match.captured(1);
      key = match.captured(2);
      body = match.captured(3);
    } else if (const QRegularExpressionMatch start = opening.match(lines[i]); start.hasMatch()) {
      // A paragraph over several lines, up to the line that closes it.
      indent = start.captured(1);
      key = QStringLiteral("p");
      body = start.captured(2);
      out.append(lines[i]);
      while (!body.contains(QStringLiteral("</p>"))) {
        if (++i == lines.size()) {
          Fail(QStringLiteral("a <p> of the metainfo file is never closed"));
        }
        out.append(lines[i]);
        body += QLatin1Char(' ') + lines[i];
      }
      body = body.left(body.indexOf(QStringLiteral("</p>")));
    } else {
      out.append(lines[i]);
      continue;
    }
    const DesktopText* text = Find("AppStream", key, XmlUnescaped(body.simplified()), used);
    for (const auto& [code, translated] : Translations(*text, languages)) {
      out.append(QStringLiteral("%1<%2 xml:lang=\"%3\">%4</%2>")
                     .arg(indent, key, code, XmlEscaped(translated)));
    }
  }
  return out;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 5) {
    Fail(
        QStringLiteral("usage: write_desktop_files DESKTOP_IN METAINFO_IN DESKTOP_OUT "
                       "METAINFO_OUT [LANG=FILE.qm ...]"));
  }
  std::vector<Language> languages;
  for (int i = 5; i < argc; ++i) {
    const QString argument = QString::fromLocal8Bit(argv[i]);
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    // Rejects both a missing equals sign (-1) and an empty language code (0). The split is at the
    // first one, so the file path may contain others.
    if (equals <= 0) {
      Fail(QStringLiteral("expected LANG=FILE.qm, got %1").arg(argument));
    }
    Language language{argument.left(equals), std::make_unique<QTranslator>()};
    if (!language.Translator->load(argument.mid(equals + 1))) {
      Fail(QStringLiteral("cannot load %1").arg(argument.mid(equals + 1)));
    }
    languages.push_back(std::move(language));
  }
  // Filled by both conversions, so the check for leftover entries has to come after them.
  std::set<const DesktopText*> used;
  // The lines are converted before WriteLines is entered, so an unreadable input or an unknown
  // text stops the tool before this output is opened.
  WriteLines(QString::fromLocal8Bit(argv[3]),
             DesktopEntry(ReadLines(QString::fromLocal8Bit(argv[1])), languages, used));
  WriteLines(QString::fromLocal8Bit(argv[4]),
             Metainfo(ReadLines(QString::fromLocal8Bit(argv[2])), languages, used));
  // Runs once both outputs are in place; an unused entry therefore shows in the exit status, not
  // in missing files.
  for (const DesktopText& text : DesktopTexts) {
    if (used.count(&text) == 0) {
      Fail(QStringLiteral("\"%1\" of tools/desktop_texts.h is in neither file of packaging/")
               .arg(QString::fromUtf8(text.English)));
    }
  }
  return 0;
}
