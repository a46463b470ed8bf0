// The short summaries of the keys, wherever the game or its files give one (the window's and
// the board's descriptions for a screen reader, the software centre's text), held to the one
// list of keys that --help, the help page and the manual page are made from: each key a
// summary names is a key of the list, doing there what the summary says.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/desktop_texts.h"
#include "window/key_list.h"
#include "window_test_support.h"

namespace brenvik::testing {
namespace {

// How a summary words a key of the list and what it does, beside the list's own words.
struct KeyWording {
  QString InSummary;    // the key as a summary names it
  QString ListKeys;     // the row of the list it stands for
  QString SummaryDoes;  // what the summary says it does
  QString ListDoes;     // the same in the list's words
};

const std::vector<KeyWording> Wordings = {
    {QStringLiteral("arrow keys"), QStringLiteral("Left, Right, Up, Down"), QStringLiteral("move"),
     QStringLiteral("move the cursor")},
    {QStringLiteral("Space"), QStringLiteral("Space"), QStringLiteral("sets or clears"),
     QStringLiteral("Set or clear the switch")},
    {QStringLiteral("F1"), QStringLiteral("F1"), QStringLiteral("how to play"),
     QStringLiteral("Open \"How to play\"")},
    {QStringLiteral("Tab"), QStringLiteral("Tab, Shift+Tab"), QStringLiteral("every control"),
     QStringLiteral("the controls of the panel")},
};

// The paragraph of the software centre's file about the keyboard.
QString MetainfoKeysParagraph() {
  QFile file(QStringLiteral(BRENVIK_METAINFO));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  const QRegularExpression paragraph(QStringLiteral("<p>([^<]*arrow keys[^<]*)</p>"));
  // Spaces and line ends of the file's text as one space each.
  return paragraph.match(text).captured(1).simplified();
}

QString DesktopTextsKeysParagraph() {
  for (const DesktopText& text : DesktopTexts) {
    const QString english = QString::fromUtf8(text.English);
    if (english.contains(QLatin1String("arrow keys"))) {
      return english;
    }
  }
  return {};
}

QString BoardDescription(Form1Parts& form) {
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(form.Pict);
  return board == nullptr ? QString() : board->text(QAccessible::Description);
}

TEST_F(FormFixture, EveryKeySummaryNamesTheListsKeysForWhatTheyDo) {
  Form1Parts& form = Start();
  const QString window = form.Window.accessibleDescription();
  const QString typeA = BoardDescription(form);
  Choose(form.CmType, 1);
  const QString typeB = BoardDescription(form);
  const struct {
    const char* Where;
    QString Text;
    int Keys;  // how many keys of the list it names, at the least
  } summaries[] = {{"the window's description", window, 3},
                   {"the board's description in type A", typeA, 2},
                   {"the board's description in types B to D", typeB, 2},
                   {"the software centre's text, as translated", DesktopTextsKeysParagraph(), 3},
                   {"the software centre's file", MetainfoKeysParagraph(), 3}};

  const QList<KeyListRow> list = KeyList();
  for (const auto& summary : summaries) {
    SCOPED_TRACE(summary.Where);
    ASSERT_FALSE(summary.Text.isEmpty());
    int named = 0;
    for (const KeyWording& key : Wordings) {
      if (!summary.Text.contains(key.InSummary, Qt::CaseInsensitive)) {
        continue;
      }
      ++named;
      EXPECT_THAT(summary.Text.toStdString(),
                  ::testing::ContainsRegex(key.SummaryDoes.toStdString()))
          << key.InSummary.toStdString();
      const auto row = std::find_if(list.begin(), list.end(),
                                    [&key](const KeyListRow& r) { return r.Keys == key.ListKeys; });
      ASSERT_NE(row, list.end()) << "the list has no " << key.ListKeys.toStdString();
      EXPECT_TRUE(row->Does.contains(key.ListDoes, Qt::CaseInsensitive))
          << key.ListKeys.toStdString() << ": " << row->Does.toStdString();
    }
    EXPECT_GE(named, summary.Keys);
  }
  // The file the software centre reads says what the game's own copy of the text says.
  EXPECT_EQ(MetainfoKeysParagraph(), DesktopTextsKeysParagraph());
}

}  // namespace
}  // namespace brenvik::testing
