// Reading the program's own art: the sprite strips and the window icons, all BMP files among
// its resources.
#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

namespace brenvik {

// Decodes one BMP of the program's resources, or gives a null image. The toolkit reads BMP
// itself, with no image library; the format is named and not guessed, so it loads none of its
// image format plugins to ask them about the file either.
QImage ReadArt(const QString& path);

// An icon of square BMP files that are read only when an image of the icon is asked for, and
// not kept once it has been handed over. pathPattern holds "%1" for the side in pixels.
QIcon IconFromFiles(const QString& pathPattern, const QList<int>& sides);

}  // namespace brenvik
