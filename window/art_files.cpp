// Reading the program's own art.
#include "window/art_files.h"

#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QSize>

#include <algorithm>

namespace brenvik {

// Decodes single BMP files and serves a set of square ones as an icon. A pixmap request goes
// through SideFor to choose a side, puts that side into the path pattern, has ReadArt decode the
// file and scales the image down if it is larger than wanted. The engine holds just the pattern
// and the sorted sides, so each request decodes its file again.
QImage ReadArt(const QString& path) {
  // Unbuffered: the decoder's reads are copied straight from the resource, and Qt's read buffer,
  // which nothing else of a start uses, is not paged in for them.
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
    return {};
  }
  QImageReader reader(&file, "bmp");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

namespace {

class IconFiles final : public QIconEngine {
 public:
  IconFiles(QString pathPattern, QList<int> sides)
      : pathPattern_(std::move(pathPattern)), sides_(std::move(sides)) {
    // SideFor needs ascending order, both for its binary search and for taking the last side as
    // the largest.
    std::sort(sides_.begin(), sides_.end());
  }

  QIconEngine* clone() const override { return new IconFiles(*this); }
  QString key() const override { return QStringLiteral("brenvik.IconFiles"); }
  bool isNull() override { return sides_.isEmpty(); }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const int side : sides_) {
      sizes.append(QSize(side, side));
    }
    return sizes;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = SideFor(size);
    // Shrinks to fit but never enlarges: with sides 16, 32, 64 and 128, a request for 24 x 40
    // gives 24 x 24, and 200 x 200 gives 128 x 128.
    return QSize(side, side).scaled(size, Qt::KeepAspectRatio).boundedTo(QSize(side, side));
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    // SideFor falls back on the last side, so an empty list must not reach it from here.
    if (sides_.isEmpty() || size.isEmpty()) {
      return {};
    }
    const QImage image = ReadArt(pathPattern_.arg(SideFor(size)));
    const QSize wanted = actualSize(size, mode, state);
    // A failed read passes through as a null pixmap, and an exact match skips the scaling.
    if (image.isNull() || image.size() == wanted) {
      return QPixmap::fromImage(image);
    }
    return QPixmap::fromImage(
        image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

 private:
  // The smallest file at least as large as asked, else the largest.
  int SideFor(const QSize& size) const {
    // The shorter edge decides, since a square has to fit inside the request.
    const int wanted = std::min(size.width(), size.height());
    const auto found = std::lower_bound(sides_.begin(), sides_.end(), wanted);
    return found == sides_.end() ? sides_.back() : *found;
  }

  QString pathPattern_;
  QList<int> sides_;
};

}  // namespace

QIcon IconFromFiles(const QString& pathPattern, const QList<int>& sides) {
  // The icon takes ownership of the engine and deletes it.
  return QIcon(new IconFiles(pathPattern, sides));
}

}  // namespace brenvik
