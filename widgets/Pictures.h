#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's pictures (pictures/, drawn by the picture generator), each at its
// natural size and at twice that size ("name@2x.png") for screens scaled to 200%.
namespace Pictures
{

// An icon holding both drawings of the picture named, e.g. "tab0": Qt paints the one
// the screen needs.
QIcon icon(const QString &name);

// The drawing of the picture named for a screen of the given pixel ratio: the large one
// above 1, with its ratio set so that it takes the natural size's room.
QPixmap pixmap(const QString &name, qreal devicePixelRatio);

} // namespace Pictures
