// The window's own interfaces for the window itself, its panel and its selectors.
#include "window/accessibility/controls_accessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFrame>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "window/accessibility/selected_text.h"

namespace brenvik {

namespace {

// A drop-down list that only offers its items. Qt names one on Linux after its current item
// and leaves the label to a relation, whatever name it was given; this one answers to its own
// accessible name ("Type", "Width") and gives the current item as its value and as its text.
class SelectorAccessible final : public QAccessibleWidget, public SelectedText {
 public:
  explicit SelectorAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

  using SelectedText::text;
  QString text(QAccessible::Text type) const override {
    switch (type) {
      case QAccessible::Name:
        if (!Combo()->accessibleName().isEmpty()) {
          return Combo()->accessibleName();
        }
        return Combo()->currentText();
      case QAccessible::Value:
        return Combo()->currentText();
      default:
        return QAccessibleWidget::text(type);
    }
  }

  // The list that opens below it.
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(Combo()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && child->object() == Combo()->view() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    names << showMenuAction() << pressAction();
    return names;
  }
  void doAction(const QString& action) override {
    if (action != showMenuAction() && action != pressAction()) {
      QAccessibleWidget::doAction(action);
    } else if (Combo()->view()->isVisible()) {
      Combo()->hidePopup();
    } else {
      Combo()->showPopup();
    }
  }

 protected:
  QString Shown() const override { return Combo()->currentText(); }

 private:
  QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
};

// A window made of a plain widget, as the game's is, would read as a "filler"; readers look
// for a frame. It is named after its own title: Qt 6.11 names a window after its platform
// window's title instead, which is empty where the platform keeps no titles (offscreen).
class WindowAccessible final : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Name) {
      return widget()->accessibleName().isEmpty() ? widget()->windowTitle()
                                                  : widget()->accessibleName();
    }
    return QAccessibleWidget::text(type);
  }
};

}  // namespace

QAccessibleInterface* NewWindowAccessible(QWidget* window) {
  return new WindowAccessible(window);
}

QAccessibleInterface* NewPanelAccessible(QFrame* frame) {
  // Qt calls every frame a border, which readers take for a window frame of its own; one
  // drawn without a border, as the panel is, only groups the controls in it.
  if (frame->frameShape() == QFrame::NoFrame) {
    return new QAccessibleWidget(frame, QAccessible::Grouping);
  }
  return nullptr;
}

QAccessibleInterface* NewSelectorAccessible(QComboBox* combo) {
  return new SelectorAccessible(combo);
}

}  // namespace brenvik
