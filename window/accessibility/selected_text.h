// A read-only text that a screen reader reads out when told it is new: how the new choice of a
// selector and the new state of the cursor's cell are heard.
#pragma once

#include <QAccessible>
#include <QPoint>
#include <QRect>
#include <QString>

#include <algorithm>

namespace brenvik {

// The read-only text of a cell or a selector, offered whole and wholly selected, as a chosen
// item is. A reader that is told the text was inserted, and finds it selected, reads it out:
// that is how the new choice of a selector and the new state of the cursor's cell are heard,
// where readers drop a cell's or a selector's name change and Qt sends a description change
// without the new description.
class SelectedText : public QAccessibleTextInterface {
 public:
  QString text(int startOffset, int endOffset) const override {
    const QString whole = Shown();
    const auto size = static_cast<int>(whole.size());
    const int start = std::clamp(startOffset, 0, size);
    const int end = endOffset < 0 ? size : std::clamp(endOffset, start, size);
    return whole.mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(Shown().size()); }
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = selectionIndex == 0 ? characterCount() : 0;
  }
  int selectionCount() const override { return Shown().isEmpty() ? 0 : 1; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = offset;
    *endOffset = offset;
    return {};
  }

 protected:
  ~SelectedText() = default;
  virtual QString Shown() const = 0;
};

// Tells a reader that iface, which has a SelectedText, shows a new text.
void TellNewText(QAccessibleInterface* iface);

}  // namespace brenvik
