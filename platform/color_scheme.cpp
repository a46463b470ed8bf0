// Which of the portal's settings say which style the desktop prefers, and how.
#include "platform/color_scheme.h"

#include <QColor>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace brenvik {

namespace {

// KDE's own window colour, as "red,green,blue" in kdeglobals, which KDE's portal serves: KDE's
// portal of Plasma 5.27 answers "prefer light" to the desktop-neutral key also under Breeze
// Dark, and Qt follows KDE's colours by itself only into a named scheme, not back to the default
// one. Wherever the portal has it, it decides.
const PortalSetting Kde{"org.kde.kdeglobals.Colors:Window", "BackgroundNormal",
                        [](const QVariant& value) -> std::optional<double> {
                          const QStringList parts = value.toString().split(QLatin1Char(','));
                          if (parts.size() != 3) {
                            return std::nullopt;
                          }
                          int rgb[3] = {};
                          for (int i = 0; i < 3; ++i) {
                            bool ok = false;
                            rgb[i] = parts[i].trimmed().toInt(&ok);
                            if (!ok || rgb[i] < 0 || rgb[i] > 255) {
                              return std::nullopt;
                            }
                          }
                          return QColor(rgb[0], rgb[1], rgb[2]).lightness() < 128 ? 1 : 2;
                        }};

// The desktop-neutral key is the portal's own.
const PortalSetting Appearance{"org.freedesktop.appearance", "color-scheme",
                               [](const QVariant& value) -> std::optional<double> {
                                 bool ok = false;
                                 const uint scheme = value.toUInt(&ok);
                                 // 0 no preference, 1 prefer dark, 2 prefer light.
                                 return ok && scheme <= 2 ? std::optional<double>(scheme)
                                                          : std::nullopt;
                               }};

// GNOME's stands in for it where a portal lacks it.
const PortalSetting Gnome{"org.gnome.desktop.interface", "color-scheme",
                          [](const QVariant& value) -> std::optional<double> {
                            if (value.typeId() != QMetaType::QString) {
                              return std::nullopt;
                            }
                            const QString scheme = value.toString();
                            if (scheme == QLatin1String("prefer-dark")) {
                              return 1;
                            }
                            return scheme == QLatin1String("prefer-light") ? 2 : 0;
                          }};

SchemePreference PreferenceOf(double answer) {
  if (answer == 1.0) {
    return SchemePreference::Dark;
  }
  return answer == 2.0 ? SchemePreference::Light : SchemePreference::None;
}

}  // namespace

// In this order: the first the portal has decides.
ColorScheme::ColorScheme(QObject* parent) : QObject(parent), portal_({Kde, Appearance, Gnome}) {
  connect(&portal_, &PortalSettings::AnswerChanged, this, [this](double answer) {
    const SchemePreference preference = PreferenceOf(answer);
    emit PreferenceChanged(preference);
    // From or to dark; a change between light and no preference is no change of darkness.
    if (preference == SchemePreference::Dark || last_ == SchemePreference::Dark) {
      emit DarkChanged(preference == SchemePreference::Dark);
    }
    last_ = preference;
  });
}

SchemePreference ColorScheme::Preference() const {
  return PreferenceOf(portal_.Answer());
}

}  // namespace brenvik
