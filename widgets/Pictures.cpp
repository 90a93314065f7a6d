#include "Pictures.h"

// The pictures are compiled into this static library; a program links their resource
// file only when something calls its initialiser, so every picture's path does.
static void registerPictures()
{
    Q_INIT_RESOURCE(pictures);
}

namespace
{

QString path(const QString &name, int scale)
{
    static const bool registered = (registerPictures(), true);
    Q_UNUSED(registered);
    return scale == 1 ? QStringLiteral(":/pictures/%1.png").arg(name)
                      : QStringLiteral(":/pictures/%1@%2x.png").arg(name).arg(scale);
}

} // namespace

namespace Pictures
{

QIcon icon(const QString &name)
{
    QIcon icon;
    icon.addPixmap(pixmap(name, 1));
    icon.addPixmap(pixmap(name, 2));
    return icon;
}

QPixmap pixmap(const QString &name, qreal devicePixelRatio)
{
    const int scale = devicePixelRatio > 1 ? 2 : 1;
    QPixmap picture(path(name, scale));
    picture.setDevicePixelRatio(scale);
    return picture;
}

} // namespace Pictures
