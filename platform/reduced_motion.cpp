// Which of the portal's settings say whether the desktop asks for less motion, and how.
#include "platform/reduced_motion.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/running_desktop.h"

namespace brenvik {

namespace {

// Desktop-neutral; only newer portals have it.
const PortalSetting Appearance{"org.freedesktop.appearance", "reduced-motion",
                               [](const QVariant& value) -> std::optional<double> {
                                 bool ok = false;
                                 const uint preference = value.toUInt(&ok);
                                 return ok ? std::optional<double>(preference == 1 ? 1 : 0)
                                           : std::nullopt;
                               }};

const PortalSetting Gnome{"org.gnome.desktop.interface", "enable-animations",
                          [](const QVariant& value) -> std::optional<double> {
                            if (value.typeId() != QMetaType::Bool) {
                              return std::nullopt;
                            }
                            return value.toBool() ? 0 : 1;
                          }};

// KDE's portal hands the value over as kdeglobals holds it, which may be text. Any factor above
// 0 still animates, only faster or slower; 0 turns animations off.
const PortalSetting Kde{"org.kde.kdeglobals.KDE", "AnimationDurationFactor",
                        [](const QVariant& value) -> std::optional<double> {
                          bool ok = false;
                          const double factor = value.toDouble(&ok);
                          return ok ? std::optional<double>(factor == 0.0 ? 1 : 0) : std::nullopt;
                        }};

// The desktop-neutral key first, then the running desktop's own. Debian installs the KDE and
// GTK portal parts together, so on KDE the portal also answers GNOME's key, with GNOME's
// default rather than anything the player chose: another desktop's key counts only where the
// running desktop is neither.
std::vector<PortalSetting> SettingsInOrder(Desktop desktop) {
  switch (desktop) {
    case Desktop::Kde:
      return {Appearance, Kde};
    case Desktop::Gnome:
      return {Appearance, Gnome};
    case Desktop::Other:
      break;
  }
  return {Appearance, Gnome, Kde};
}

}  // namespace

ReducedMotion::ReducedMotion(QObject* parent)
    : QObject(parent), portal_(SettingsInOrder(RunningDesktop())) {
  connect(&portal_, &PortalSettings::AnswerChanged, this,
          [this](double answer) { emit ReducedChanged(answer != 0.0); });
}

}  // namespace brenvik
