// Makes the program's desktop icon from its About picture: the same emblem, scaled
// smoothly to a standard icon size. Runs at build time; needs no display.
//
// Usage: make_icon <About picture> <output PNG> <size>

#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fputs("usage: make_icon <picture> <output.png> <size>\n", stderr);
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    const int size = QString::fromLocal8Bit(argv[3]).toInt();
    if (picture.isNull() || size <= 0) {
        std::fprintf(stderr, "make_icon: cannot read %s or bad size %s\n", argv[1], argv[3]);
        return 1;
    }
    const QImage icon = picture.convertToFormat(QImage::Format_ARGB32)
                            .scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!icon.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
