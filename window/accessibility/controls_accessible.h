// What a screen reader finds of the window itself and of its panel: the window as a frame, the
// panel as a group of controls, and each selector by its own name with its choice as its text.
#pragma once

class QAccessibleInterface;
class QComboBox;
class QFrame;
class QWidget;

namespace brenvik {

// A top-level window made of a plain widget, as a frame.
QAccessibleInterface* NewWindowAccessible(QWidget* window);

// A frame drawn without a border as a group; nothing for one with a border, which keeps Qt's own.
QAccessibleInterface* NewPanelAccessible(QFrame* frame);

// A drop-down list that only offers its items, by its own accessible name.
QAccessibleInterface* NewSelectorAccessible(QComboBox* combo);

}  // namespace brenvik
