// GNOME's text size, read from the settings portal.
#include "platform/text_size.h"

#include <QGuiApplication>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <optional>

namespace brenvik {

namespace {

// The interface font's size GNOME ships with; texts of that size are of the usual size.
constexpr double UsualGnomePoints = 11.0;
// GNOME's own bounds of the factor.
constexpr double LeastFactor = 0.5;
constexpr double MostFactor = 3.0;

const PortalSetting Factor{"org.gnome.desktop.interface", "text-scaling-factor",
                           [](const QVariant& value) -> std::optional<double> {
                             bool ok = false;
                             const double factor = value.toDouble(&ok);
                             if (!ok || value.typeId() == QMetaType::QString ||
                                 factor < LeastFactor || factor > MostFactor) {
                               return std::nullopt;
                             }
                             return factor;
                           }};

const PortalSetting Font{"org.gnome.desktop.interface", "font-name",
                         [](const QVariant& value) -> std::optional<double> {
                           if (value.typeId() != QMetaType::QString) {
                             return std::nullopt;
                           }
                           const double points = FontNamePoints(value.toString());
                           return points > 0 ? std::optional<double>(points) : std::nullopt;
                         }};

}  // namespace

double FontNamePoints(const QString& name) {
  const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (words.size() < 2) {
    return 0;
  }
  QString size = words.last();
  double perPoint = 1.0;
  if (size.endsWith(QLatin1String("px"))) {
    size.chop(2);
    perPoint = 96.0 / 72.0;
  }
  bool ok = false;
  // Most sizes are whole points; read as a whole number first, they leave the decimal reader's
  // tables unread, which nothing else of a start reads.
  double value = size.toInt(&ok);
  if (!ok) {
    value = size.toDouble(&ok);
  }
  return ok && value > 0 && value < 1000 ? value / perPoint : 0;
}

TextSize::TextSize(QObject* parent)
    : QObject(parent), factor_({Factor}, 1.0), font_({Font}, UsualGnomePoints) {
  connect(&factor_, &PortalSettings::AnswerChanged, this, &TextSize::Changed);
  connect(&font_, &PortalSettings::AnswerChanged, this, &TextSize::Changed);
}

void TextSize::Watch() {
  factor_.Watch();
  font_.Watch();
}

double TextScale(double factor, double fontPoints, double screenRatio, bool x11) {
  if (x11 && screenRatio > 1.0) {
    factor = std::max(1.0, factor / screenRatio);
  }
  return std::max(1.0, factor * std::max(1.0, fontPoints / UsualGnomePoints));
}

double TextSize::Scale(double screenRatio) const {
  return TextScale(factor_.Answer(), font_.Answer(), screenRatio,
                   QGuiApplication::platformName() == QLatin1String("xcb"));
}

}  // namespace brenvik
