// The floor for the measurements in docs/performance.md: a panel with one button beside a
// 320 x 640 surface that is painted with 200 copies of 32 x 32 cells out of a 128 x 32 pixmap,
// the same drawing as a 10 x 10 board. Nothing else: no file, no state, no timer unless asked.
//
//   brenvik_floor              paints when the window system asks, then sits idle
//   brenvik_floor --animate    also repaints the whole surface every 50 ms
//   brenvik_floor --strip F    takes the 128 x 32 pixmap from the picture file F
//   brenvik_floor --frame N    puts a sunken panel frame N pixels wide around the surface
//
// The surface has no frame unless asked and paints every one of its pixels itself, so Qt
// clears nothing under it: the least a Qt program can do to show the board.
#include <algorithm>

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace brenvik {
namespace {

constexpr int CellSize = 32;
constexpr int Columns = 10;
constexpr int LightRows = 10;
constexpr int PanelWidth = 96;
constexpr int PanelHeight = 249;
constexpr int TickMs = 50;

// Four cells in four shades with a diagonal stripe each, so that no cell is a flat colour.
QPixmap DrawStrip() {
  QImage image(4 * CellSize, CellSize, QImage::Format_RGB32);
  constexpr QRgb shades[4] = {qRgb(90, 20, 20), qRgb(230, 40, 30), qRgb(120, 120, 120),
                              qRgb(180, 180, 180)};
  for (int y = 0; y < CellSize; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb shade = shades[x / CellSize];
      image.setPixel(x, y, (x % CellSize) == y ? qRgb(255, 255, 255) : shade);
    }
  }
  return QPixmap::fromImage(image);
}

class Surface : public QFrame {
 public:
  Surface(const QPixmap& strip, int frame, QWidget* parent) : QFrame(parent), strip_(strip) {
    if (frame > 0) {
      setFrameStyle(QFrame::Panel | QFrame::Sunken);
      setLineWidth(frame);
    }
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

  void NextFrame() {
    ++frame_;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QPoint origin = contentsRect().topLeft();
    // Lights above, switches below: 2 x 10 rows of 10 cells, every one copied on every paint.
    for (int row = 0; row < 2 * LightRows; ++row) {
      for (int column = 0; column < Columns; ++column) {
        const int index = (row < LightRows ? 0 : 2) + ((row + column + frame_) & 1);
        painter.drawPixmap(
            QRect(origin.x() + column * CellSize, origin.y() + row * CellSize, CellSize, CellSize),
            strip_, QRect(index * CellSize, 0, CellSize, CellSize));
      }
    }
  }

 private:
  QPixmap strip_;
  int frame_ = 0;
};

}  // namespace
}  // namespace brenvik

int main(int argc, char** argv) {
  using namespace brenvik;
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  const bool animate = args.contains(QStringLiteral("--animate"));
  const qsizetype strip_at = args.indexOf(QStringLiteral("--strip"));
  const QPixmap strip =
      strip_at > 0 && strip_at + 1 < args.size() ? QPixmap(args.at(strip_at + 1)) : DrawStrip();
  const qsizetype frame_at = args.indexOf(QStringLiteral("--frame"));
  const int frame_width =
      frame_at > 0 && frame_at + 1 < args.size() ? args.at(frame_at + 1).toInt() : 0;

  QWidget window;
  window.setWindowTitle(QStringLiteral("Floor"));

  auto* panel = new QFrame(&window);
  panel->setGeometry(0, 0, PanelWidth, PanelHeight);
  auto* button = new QPushButton(QStringLiteral("&Start"), panel);
  button->setGeometry(8, 8, PanelWidth - 16, 24);

  auto* surface = new Surface(strip, frame_width, &window);
  const int frame = surface->frameWidth();
  surface->setGeometry(PanelWidth, 0, Columns * CellSize + 2 * frame,
                       2 * LightRows * CellSize + 2 * frame);
  window.setFixedSize(PanelWidth + surface->width(), std::max(PanelHeight, surface->height()));

  QTimer ticks;
  if (animate) {
    QObject::connect(&ticks, &QTimer::timeout, surface, [surface] { surface->NextFrame(); });
    ticks.start(TickMs);
  }

  window.show();
  return QApplication::exec();
}
