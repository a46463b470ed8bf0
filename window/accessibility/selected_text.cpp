// Telling a screen reader of a new text.
#include "window/accessibility/selected_text.h"

namespace brenvik {

void TellNewText(QAccessibleInterface* iface) {
  QAccessibleTextInterface* text = iface->textInterface();
  if (text == nullptr || text->characterCount() == 0) {
    return;
  }
  QAccessibleTextInsertEvent inserted(iface, 0, text->text(0, -1));
  QAccessible::updateAccessibility(&inserted);
}

}  // namespace brenvik
