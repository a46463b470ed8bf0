// Which of the portal's settings say whether the desktop prefers a dark style, and how.
#include "platform/color_scheme.h"

#include <QLatin1String>
#include <QString>
#include <QVariant>

#include <optional>

namespace brenvik {

namespace {

// The desktop-neutral key is the portal's own.
const PortalSetting Appearance{
    "org.freedesktop.appearance", "color-scheme", [](const QVariant& value) -> std::optional<bool> {
      bool ok = false;
      const uint scheme = value.toUInt(&ok);
      // 0 no preference, 1 prefer dark, 2 prefer light.
      return ok && scheme <= 2 ? std::optional<bool>(scheme == 1) : std::nullopt;
    }};

// GNOME's stands in for it where a portal lacks it.
const PortalSetting Gnome{"org.gnome.desktop.interface", "color-scheme",
                          [](const QVariant& value) -> std::optional<bool> {
                            if (value.typeId() != QMetaType::QString) {
                              return std::nullopt;
                            }
                            return value.toString() == QLatin1String("prefer-dark");
                          }};

}  // namespace

// In this order: the first the portal has decides.
ColorScheme::ColorScheme(QObject* parent) : QObject(parent), portal_({Appearance, Gnome}) {
  connect(&portal_, &PortalSettings::AnswerChanged, this, &ColorScheme::DarkChanged);
}

}  // namespace brenvik
