// Reading the program's own art: the sprite strips and the window icons, all PNG files among
// its resources.
#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

namespace brenvik {

// Decodes one PNG of the program's resources, or gives a null image. The format is named and
// not guessed, so the toolkit loads none of its image format plugins to ask them about it.
QImage ReadArt(const QString& path);

// An icon of square PNG files that are read only when an image of the icon is asked for, and
// not kept once it has been handed over. pathPattern holds "%1" for the side in pixels.
QIcon IconFromFiles(const QString& pathPattern, const QList<int>& sides);

}  // namespace brenvik
