// Draws every picture the Lumenward save editor shows: character portraits,
// character tab icons, the menu background designs and the About emblem.
// Everything is painted with QPainter from shapes defined below, so the output
// is the same on every run.
//
// Usage: picture_generator <output directory>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QTransform>

#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace
{

// Sizes in drawing units, which are pixels at scale 1. The painter is scaled instead of the
// shapes, so a portrait at scale 2 has 168 by 148 pixels. The shapes are written as fixed
// coordinates for these sizes and do not follow when a size changes.
constexpr int PortraitWidth = 84;
constexpr int PortraitHeight = 74;
constexpr int TabSize = 16;
constexpr int BackgroundWidth = 163;
constexpr int BackgroundHeight = 118;
constexpr int AboutSize = 80;
// Length of the party table. A further character also needs an entry in characters() and a case in
// tabIcon, where index 6 is drawn by the default branch.
constexpr int CharacterCount = 7;
// Length of the colour table in background(), whose switch draws index 3 in its default branch.
constexpr int BackgroundCount = 4;
constexpr qreal Pi = 3.14159265358979323846;

// ---------------------------------------------------------------------------
// Small drawing functions

QPainterPath ellipsePath(qreal cx, qreal cy, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

// Joins the points by straight lines and closes the shape. Closing matters for strokes too: three
// points give a full triangle, not an open angle, and two points give a single segment that is
// drawn there and back.
QPainterPath polygonPath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF &pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

// Mirror image of a path about the vertical line x = axis.
QPainterPath mirrored(const QPainterPath &path, qreal axis)
{
    // The call made last acts on a point first: x is negated, then moved by twice the axis, so x
    // becomes 2 * axis - x. With axis 42, the point at 29 lands on 55.
    QTransform t;
    t.translate(2 * axis, 0);
    t.scale(-1, 1);
    return t.map(path);
}

// A path together with its mirror image, merged into one outline.
QPainterPath symmetric(const QPainterPath &half, qreal axis)
{
    // The half should reach a little past the axis, so that the two parts overlap and no seam is
    // left. The long hair starts at 41.5 for the axis 42, which makes the overlap one unit wide.
    return half.united(mirrored(half, axis));
}

// A path together with its mirror image, kept as two shapes (the seam stays visible).
QPainterPath pair(const QPainterPath &half, qreal axis)
{
    QPainterPath path = half;
    path.addPath(mirrored(half, axis));
    // With winding fill, shapes added later that run in the same direction can overlap without
    // making holes, which lisleFront relies on. A mirrored half runs the opposite way, so a half
    // must stop at the axis: where the two overlapped, their windings would cancel out.
    path.setFillRule(Qt::WindingFill);
    return path;
}

QPainterPath rotatedEllipse(qreal cx, qreal cy, qreal rx, qreal ry, qreal degrees)
{
    // The ellipse is made around the origin, turned there and then moved, so it turns about its
    // own centre. As y grows downwards, positive degrees turn clockwise on the screen.
    QTransform t;
    t.translate(cx, cy);
    t.rotate(degrees);
    return t.map(ellipsePath(0, 0, rx, ry));
}

// Fills a path and, when a valid outline colour is given, draws its edge. The default colour is
// invalid and stands for no edge. The outline is centred on the path, so half of its width lies
// outside the shape. The pen and brush set here stay on the painter afterwards.
void fillPath(QPainter &p, const QPainterPath &path, const QBrush &brush, const QColor &outline = QColor(),
              qreal width = 0.8)
{
    if (outline.isValid())
        p.setPen(QPen(outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawPath(path);
}

void strokePath(QPainter &p, const QPainterPath &path, const QColor &color, qreal width)
{
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Without this, drawPath would fill the area under an open curve with the brush of the shape
    // drawn before.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// The round caps carry the line half its width past both end points. The brush is left alone,
// since drawLine does not use it.
void strokeLine(QPainter &p, QPointF a, QPointF b, const QColor &color, qreal width)
{
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
}

// A thick line with a darker rim, as used for limbs, shafts and handles.
void outlinedLine(QPainter &p, QPointF a, QPointF b, const QColor &color, qreal width, const QColor &rim)
{
    // The rim goes down first and is 1.4 wider, so 0.7 of it shows on each side and at both ends.
    // An arm of width 4.4 thus takes up 5.8.
    strokeLine(p, a, b, rim, width + 1.4);
    strokeLine(p, a, b, color, width);
}

// The gradient is fixed in drawing coordinates, not to the shape that is filled with it. Parts
// above y0 or below y1 keep the end colour.
QLinearGradient vertical(qreal y0, qreal y1, const QColor &top, const QColor &bottom)
{
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// Makes a surface look lit from above: a quarter brighter at y0, the plain colour half way, darker
// at y1. Callers pass the top and bottom of the shape, or of the visible part of it.
QLinearGradient shaded(qreal y0, qreal y1, const QColor &base)
{
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, base.lighter(125));
    g.setColorAt(0.5, base);
    g.setColorAt(1, base.darker(118));
    return g;
}

// Works on a copy, so the shared colour constants stay as they are. Alpha runs from 0, invisible,
// to 255, opaque.
QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// A transparent picture of the given natural size, drawn scale times as large.
QImage canvas(int width, int height, int scale)
{
    // The size is in real pixels, so the caller must also scale its painter by the same factor.
    // The fill is needed because a new QImage has undefined contents. The premultiplied format
    // suits QPainter; save() converts it before writing.
    QImage img(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Walks round the centre through twice as many corners as there are points, alternating between
// the outer and the inner radius. The start at -90 degrees puts the first point at the top,
// because y grows downwards.
QPainterPath starPath(QPointF c, qreal outer, qreal inner, int points, qreal rotationDegrees = -90)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const qreal r = (i % 2 == 0) ? outer : inner;
        // One corner is 180 / points degrees from the next. With 5 points the step is 36 degrees:
        // the corners lie at -90 (outer), -54 (inner), -18 (outer) and so on.
        const qreal a = (rotationDegrees + i * 180.0 / points) * Pi / 180.0;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// A spiral curl: starts on the outside at startAngle and winds inwards.
QPainterPath spiral(QPointF centre, qreal radius, qreal startDegrees, qreal turns, bool clockwise)
{
    // Approximates the curl by 60 short straight pieces, which takes 61 points, hence the loop up
    // to and including steps. The path stays open, as it is meant to be stroked.
    QPainterPath path;
    const int steps = 60;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        // Growing angles run clockwise on the screen, as y points down. With 1.2 turns the curl
        // sweeps 432 degrees.
        const qreal angle = (startDegrees + (clockwise ? 1 : -1) * t * turns * 360.0) * Pi / 180.0;
        // The radius shrinks evenly to a quarter and never to zero, so the curl keeps an open eye:
        // 4.6 at the start becomes 1.15 at the end.
        const qreal r = radius * (1.0 - 0.75 * t);
        const QPointF pt(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    return path;
}

// ---------------------------------------------------------------------------
// Faces

enum class EyeStyle { Open, Smiling };

struct Face {
    // Positions of the features are offsets from this point. The x of 42 is half the portrait's
    // width and also the axis about which hair and clothes are mirrored, so a face moved sideways
    // would no longer fit them.
    QPointF centre{42, 30};
    qreal halfWidth = 12;
    qreal halfHeight = 15;
    // The colours start out invalid. makeFace sets skin, iris and brow.
    QColor skin;
    QColor iris;
    QColor brow;
    // May stay unset: drawFeatures then derives the mouth's colour from the skin.
    QColor lips;
    EyeStyle eyes = EyeStyle::Open;
    bool feminine = false;
    bool blush = false;
    bool mouth = true;
    // Below 0.5 the right corner of the mouth is also raised a little, which gives a crooked
    // smile.
    qreal smile = 1.0;    // how far the mouth curves up
    qreal browTilt = 0.0; // positive: inner ends lower (determined look)
    qreal browWidth = 0.9;
    qreal eyeSpacing = 5.2;
    qreal eyeDrop = 2.0; // eye line below the head centre
};

// Builds the outline from four curves, starting at the crown and going clockwise. The widest place
// lies 5% of the half height above the centre, and the lower curves pull in more than the upper
// ones, so the chin is narrower than the crown. For the default face the sides are at x 30 and 54,
// the crown at y 15 and the chin at y 45.
QPainterPath headPath(QPointF c, qreal w, qreal h)
{
    const qreal x = c.x();
    const qreal y = c.y();
    QPainterPath path;
    path.moveTo(x, y - h);
    path.cubicTo(x + w * 0.6, y - h, x + w, y - h * 0.6, x + w, y - h * 0.05);
    path.cubicTo(x + w, y + h * 0.5, x + w * 0.5, y + h, x, y + h);
    path.cubicTo(x - w * 0.5, y + h, x - w, y + h * 0.5, x - w, y - h * 0.05);
    path.cubicTo(x - w, y - h * 0.6, x - w * 0.6, y - h, x, y - h);
    path.closeSubpath();
    return path;
}

// Draws ears and skin without features. The ears come first, so that the head covers their inner
// halves and they seem to sit behind it.
void drawHead(QPainter &p, const Face &f)
{
    const QColor line = f.skin.darker(150);
    for (int side : {-1, 1}) {
        const QPainterPath ear =
            ellipsePath(f.centre.x() + side * (f.halfWidth - 0.4), f.centre.y() + 2.5, 2.6, 3.6);
        fillPath(p, ear, f.skin.darker(106), line, 0.7);
    }
    // The centre of the light lies up and to the left of the face's middle, which leaves the lower
    // right side darkest.
    QRadialGradient g(f.centre.x() - f.halfWidth * 0.3, f.centre.y() - f.halfHeight * 0.3, f.halfWidth * 1.9);
    g.setColorAt(0, f.skin.lighter(108));
    g.setColorAt(0.6, f.skin);
    g.setColorAt(1, f.skin.darker(114));
    fillPath(p, headPath(f.centre, f.halfWidth, f.halfHeight), g, line, 0.8);
}

// Draws cheeks, eyes, brows, nose and mouth onto a head that is already there. The offsets are
// fixed and do not grow with halfWidth or halfHeight; a wider face adjusts eyeSpacing instead. The
// brows move with the eyes, while nose and mouth hang on the centre.
void drawFeatures(QPainter &p, const Face &f)
{
    const qreal cx = f.centre.x();
    const qreal cy = f.centre.y();
    const QColor lash("#2a1a16");

    if (f.blush) {
        for (int side : {-1, 1}) {
            QRadialGradient g(cx + side * 7.2, cy + 6.5, 3.2);
            g.setColorAt(0, QColor(240, 110, 120, 90));
            // Fades to the same colour at alpha 0, so the rim of the cheek melts into the skin
            // without an edge.
            g.setColorAt(1, QColor(240, 110, 120, 0));
            fillPath(p, ellipsePath(cx + side * 7.2, cy + 6.5, 3.4, 2.4), g);
        }
    }

    // Side is -1 for the left and 1 for the right. An x offset multiplied by side points outwards,
    // and one multiplied by -side points to the nose.
    for (int side : {-1, 1}) {
        const QPointF e(cx + side * f.eyeSpacing, cy + f.eyeDrop);
        if (f.eyes == EyeStyle::Smiling) {
            QPainterPath arc;
            arc.moveTo(e.x() - 2.2, e.y() + 0.5);
            arc.quadTo(e.x(), e.y() - 1.6, e.x() + 2.2, e.y() + 0.5);
            strokePath(p, arc, lash, 0.9);
        } else {
            const qreal rx = f.feminine ? 2.5 : 2.2;
            const qreal ry = f.feminine ? 2.3 : 1.9;
            const QPainterPath white = ellipsePath(e.x(), e.y(), rx, ry);
            fillPath(p, white, QColor("#fbfaf7"));
            p.save();
            // The clip holds the iris inside the white. In the narrower eye the iris reaches 2.15
            // below the eye line but the white only 1.9. The clip has to be lifted again before
            // the lid and lashes, which extend beyond the white.
            p.setClipPath(white);
            QRadialGradient ig(e.x(), e.y() + 0.6, 2.0);
            ig.setColorAt(0, f.iris.lighter(140));
            ig.setColorAt(1, f.iris.darker(130));
            // Iris and pupil sit 0.2 closer to the nose than the eye's centre, so both eyes look
            // at the viewer.
            fillPath(p, ellipsePath(e.x() - side * 0.2, e.y() + 0.2, 1.6, 1.95), ig);
            fillPath(p, ellipsePath(e.x() - side * 0.2, e.y() + 0.2, 0.75, 0.9), QColor("#1a1212"));
            p.restore();
            // The glint is moved to the right in both eyes, not mirrored, because the light comes
            // from one side.
            fillPath(p, ellipsePath(e.x() - side * 0.2 + 0.6, e.y() - 0.5, 0.5, 0.5),
                     QColor(255, 255, 255, 230));
            QPainterPath lid;
            lid.moveTo(e.x() - rx - 0.3, e.y() + 0.3);
            // A curve with one control point gets only half way to it. With ry 1.9 the lid peaks
            // about 1.5 above the eye line and so crosses the upper part of the white.
            lid.quadTo(e.x(), e.y() - ry * 1.75, e.x() + rx + 0.3, e.y() + 0.3);
            strokePath(p, lid, lash, f.feminine ? 1.15 : 0.95);
            if (f.feminine)
                strokeLine(p, QPointF(e.x() + side * (rx + 0.1), e.y() - 0.1),
                           QPointF(e.x() + side * (rx + 1.3), e.y() - 1.0), lash, 0.8);
        }
        QPainterPath brow;
        // The tilt lowers the inner end in full and raises the outer end by 0.3 of it. A tilt of
        // 0.8 moves the inner end from 3.7 to 2.9 above the eye and the outer end from 3.9 to
        // 4.14.
        brow.moveTo(e.x() - side * 2.1, e.y() - 3.7 + f.browTilt);
        brow.quadTo(e.x(), e.y() - 4.9, e.x() + side * 2.5, e.y() - 3.9 - f.browTilt * 0.3);
        strokePath(p, brow, f.brow, f.browWidth);
    }

    QPainterPath nose;
    nose.moveTo(cx + 0.5, cy + 5.4);
    nose.quadTo(cx + 1.3, cy + 7.7, cx - 0.4, cy + 7.9);
    strokePath(p, nose, f.skin.darker(140), 0.7);

    // Left out for the two bearded faces, whose moustache and beard cover this place.
    if (f.mouth) {
        QPainterPath mouth;
        mouth.moveTo(cx - 2.6, cy + 10.6);
        // The middle of the line sinks by half the control point's offset: a smile of 1.0 lowers
        // it by 0.7, one of 0.3 by about 0.2 before the raised corner is counted.
        mouth.quadTo(cx, cy + 10.6 + f.smile * 1.4, cx + 2.6, cy + 10.6 - (f.smile < 0.5 ? 0.4 : 0));
        const QColor lips = f.lips.isValid() ? f.lips : f.skin.darker(175);
        strokePath(p, mouth, lips, f.feminine ? 1.0 : 0.85);
    }
}

// Shoulders and chest of a bust; the dip in the top edge is the neckline.
QPainterPath torsoPath(qreal shoulderY = 53, qreal breadth = 0)
{
    // The outline starts and ends at y 78, below the portrait's height of 74, so its bottom edge
    // stays out of sight even when portrait() lifts the clothes by 1.5. Breadth pushes both outer
    // sides outwards and leaves the neckline alone.
    QPainterPath path;
    path.moveTo(1 - breadth, 78);
    path.lineTo(1 - breadth, 75);
    path.cubicTo(2 - breadth, 63, 10 - breadth, shoulderY + 3, 28, shoulderY);
    // The control point is 8 lower than the shoulders, which makes the neckline 4 deep: with
    // shoulders at 53 its lowest point is at 57.
    path.quadTo(42, shoulderY + 8, 56, shoulderY);
    path.cubicTo(74 + breadth, shoulderY + 3, 82 + breadth, 63, 83 + breadth, 75);
    path.lineTo(83 + breadth, 78);
    path.closeSubpath();
    return path;
}

// The neck is drawn after the clothes, so it only covers what lies above the neckline.
void drawNeck(QPainter &p, const Face &f, const QPainterPath &clothes)
{
    // The strip starts under the chin and is longer than needed at both ends. The head, drawn
    // later, hides the top, and cutting the clothes out of it shapes the bottom. This works only
    // when the clothing outline is in the same coordinates as the face.
    QPainterPath neck;
    neck.addRect(QRectF(f.centre.x() - 4.6, f.centre.y() + 8, 9.2, 22));
    neck = neck.subtracted(clothes);
    // Darkest at the top, as the shadow of the chin.
    fillPath(p, neck, vertical(f.centre.y() + 12, f.centre.y() + 24, f.skin.darker(125), f.skin.darker(104)),
             f.skin.darker(150), 0.7);
}

// Like shaded(), with a stronger highlight and the plain colour slightly above the middle. Give it
// the top and bottom of the whole hair, so that pieces drawn separately match. Beards, the hood
// and the cap use it too.
QLinearGradient hairGradient(const QColor &hair, qreal y0, qreal y1)
{
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, hair.lighter(130));
    g.setColorAt(0.45, hair);
    g.setColorAt(1, hair.darker(120));
    return g;
}

// Draws a thin bright arc from x0 to x1. Its peak rises by half of bulge above y, so 3.5 gives
// 1.75.
void hairShine(QPainter &p, const QColor &hair, qreal x0, qreal x1, qreal y, qreal bulge)
{
    QPainterPath shine;
    shine.moveTo(x0, y);
    shine.quadTo((x0 + x1) / 2, y - bulge, x1, y);
    strokePath(p, shine, withAlpha(hair.lighter(165), 170), 1.1);
}

// ---------------------------------------------------------------------------
// The party. Each character is drawn in layers so the same head can be reused
// for the small full-body figures on the menu backgrounds.

struct Character {
    const char *name;
    QColor backgroundTop;
    QColor backgroundBottom;
    QColor emblem; // the character's own colour, used for the tab icon
    Face face;
    // The four drawing functions are called without a null test, so an entry that lacks a layer
    // uses nothing(). They draw in portrait coordinates, and the caller moves or scales the
    // painter.
    void (*behind)(QPainter &);          // things behind the body (weapons, ponytail, hood)
    // The outline returned is what drawNeck cuts the neck with. It must be the bare garment,
    // without straps or armour drawn over it.
    QPainterPath (*clothes)(QPainter &); // shoulders and chest; returns the clothing outline
    void (*backHair)(QPainter &);        // hair behind the head
    void (*front)(QPainter &);           // fringe, headgear, beard
};

// Stands in the party table for a layer a character does not have.
void nothing(QPainter &) {}

// --- Corra: young swordsman, chestnut spikes, blue tunic, red scarf --------

const QColor CorraHair("#8c4a24");
// Shared by the portrait, the tab icon and the small figure, so a change here recolours the three
// together.
const QColor CorraCloth("#3570c8");

void corraBackHair(QPainter &p)
{
    // Wider than the face, 14.8 against 12, so a rim of hair shows round the head that is later
    // drawn over it.
    fillPath(p, ellipsePath(42, 27, 14.8, 13.8), hairGradient(CorraHair, 13, 41), CorraHair.darker(170));
}

// Outlines the fringe in one go: up the left side, across the spikes, down the right side, then
// back over the forehead. Each pair of curves makes one spike, with its tip at the point where the
// two meet.
QPainterPath corraFringe()
{
    QPainterPath path;
    path.moveTo(27.2, 34);
    path.lineTo(27.3, 23);
    path.quadTo(24, 20, 20.5, 20.5);
    path.quadTo(25, 15, 29.5, 14);
    path.quadTo(28, 9, 30.5, 5.5);
    path.quadTo(34, 10, 37, 10.5);
    path.quadTo(39, 5, 44.5, 2.5);
    path.quadTo(45, 7.5, 47, 10);
    path.quadTo(52, 6.5, 58, 7);
    path.quadTo(55.5, 10.5, 55, 13.5);
    path.quadTo(60, 15.5, 63, 20);
    path.quadTo(59, 20.5, 57, 22.5);
    path.lineTo(56.8, 34);
    // The lower edge runs back from right to left in a zigzag. Points near y 26 are the tips of
    // strands and those near y 20 the gaps between them, through which the forehead shows.
    for (const QPointF &pt :
         {QPointF(55, 28), QPointF(52.5, 21.5), QPointF(49.5, 26), QPointF(46.5, 20), QPointF(43, 25.5),
          QPointF(40, 20), QPointF(36.5, 26), QPointF(33.5, 20.5), QPointF(30.5, 28), QPointF(29.2, 35)})
        path.lineTo(pt);
    path.closeSubpath();
    return path;
}

void corraFront(QPainter &p)
{
    fillPath(p, corraFringe(), hairGradient(CorraHair, 4, 34), CorraHair.darker(170));
    hairShine(p, CorraHair, 33, 50, 13, 3.5);
    strokeLine(p, QPointF(40, 12), QPointF(41.5, 6.5), withAlpha(CorraHair.lighter(160), 150), 0.9);
}

QPainterPath corraClothes(QPainter &p)
{
    // The scarf is not drawn here: it must lie over the neck, which comes after the clothes. See
    // corraScarf.
    const QPainterPath body = torsoPath();
    fillPath(p, body, shaded(50, 75, CorraCloth), CorraCloth.darker(175));
    // collar seam and a leather strap across the chest
    strokePath(p, polygonPath({{36, 57}, {42, 66}, {48, 57}}), CorraCloth.darker(140), 0.8);
    // The strap ends at y 75.5, which portrait() lifts by 1.5 to exactly the picture's lower edge
    // at 74.
    fillPath(p, polygonPath({{56, 53.5}, {61.5, 55.5}, {30, 75.5}, {23, 75.5}}), QColor("#70462a"),
             QColor("#3e2616"), 0.7);
    fillPath(p, ellipsePath(44.5, 64.2, 1.7, 1.7), QColor("#d8b850"), QColor("#7a5a20"), 0.6);
    // steel pauldron over the sword arm
    QLinearGradient steel(60, 50, 70, 64);
    steel.setColorAt(0, QColor("#f4f6fa"));
    steel.setColorAt(0.5, QColor("#b9c3d0"));
    steel.setColorAt(1, QColor("#7d8896"));
    // The lower plate goes first so that the upper one overlaps it. Both use the same gradient and
    // slope by 24 degrees, falling towards the arm.
    fillPath(p, rotatedEllipse(69.5, 61.5, 13.5, 6.5, 24), steel, QColor("#4a5260"), 0.8);
    fillPath(p, rotatedEllipse(67.5, 57.8, 11.5, 6.2, 24), steel, QColor("#4a5260"), 0.8);
    fillPath(p, ellipsePath(63.5, 55.3, 0.8, 0.8), QColor("#e8c250"), QColor("#7a5a20"), 0.4);
    return body;
}

// Kept apart from corraClothes because it has to cover the neck. portrait() calls it for index 0
// after drawing the neck, with the shift of the clothes.
void corraScarf(QPainter &p)
{
    const QColor red("#cc3a3a");
    // The hanging end goes first, so the part round the neck hides where it begins.
    fillPath(p, polygonPath({{33.5, 55.5}, {38.5, 57}, {36.5, 69}, {32.5, 70.5}, {31, 66}}),
             vertical(55, 70, red, red.darker(130)), red.darker(170), 0.7);
    QPainterPath scarf;
    scarf.moveTo(30.5, 53);
    scarf.cubicTo(34, 48.5, 50, 48.5, 53.5, 53);
    scarf.cubicTo(52, 59.5, 32, 59.5, 30.5, 53);
    fillPath(p, scarf, vertical(49, 59, red.lighter(120), red.darker(115)), red.darker(170), 0.7);
}

// --- Lisle: healer, long golden hair, white robe with a teal stole ---------

const QColor LisleHair("#eccb66");
const QColor LisleTeal("#2fa37a");

void lisleBackHair(QPainter &p)
{
    QPainterPath half;
    // Only the right half is written down. It starts at 41.5, just across the axis, so that
    // symmetric() can join it to its mirror image without a line down the middle.
    half.moveTo(41.5, 12.5);
    half.cubicTo(54, 12.5, 58.5, 22, 58, 34);
    half.cubicTo(57.5, 46, 60, 56, 65.5, 68);
    half.quadTo(59.5, 70.5, 54, 67.5);
    half.cubicTo(52.5, 58, 53.2, 48, 52, 40);
    half.lineTo(41.5, 40);
    half.closeSubpath();
    fillPath(p, symmetric(half, 42), hairGradient(LisleHair, 12, 70), LisleHair.darker(165));
    for (int side : {-1, 1}) {
        QPainterPath strand;
        // Adding side times an offset to the axis gives the same strand on both sides, here
        // starting at x 27 and 57.
        strand.moveTo(42 + side * 15, 42);
        strand.cubicTo(42 + side * 16, 52, 42 + side * 18, 60, 42 + side * 20.5, 66);
        strokePath(p, strand, withAlpha(LisleHair.darker(130), 160), 0.7);
    }
}

void lisleFront(QPainter &p)
{
    QPainterPath swoop;
    // Written for the left side and ending at x 42, the axis, which leaves a visible parting in
    // the middle when pair() adds the right side.
    swoop.moveTo(42, 13.5);
    swoop.cubicTo(34, 13.5, 28, 19, 28.5, 35);
    swoop.cubicTo(30, 27, 32, 22.5, 36, 21);
    swoop.cubicTo(38.5, 20, 40.5, 18.5, 42, 16.5);
    swoop.closeSubpath();
    QPainterPath strand;
    strand.moveTo(40.5, 15);
    strand.quadTo(36.5, 18, 35.5, 25.5);
    strand.quadTo(38.5, 20.5, 42, 17.5);
    strand.closeSubpath();
    QPainterPath fringe = pair(swoop, 42);
    // The strand lies partly over the swoop of its own side. Both run in the same direction and
    // the path uses winding fill, so the overlap is filled; with the default rule it would be a
    // hole.
    fringe.addPath(pair(strand, 42));
    fillPath(p, fringe, hairGradient(LisleHair, 12, 34), LisleHair.darker(165));
    hairShine(p, LisleHair, 33.5, 50.5, 15.5, 2.5);
    // golden circlet with a teal stone
    QPainterPath circlet;
    circlet.moveTo(29.3, 22.5);
    circlet.quadTo(42, 15.5, 54.7, 22.5);
    // The wide dark line under the narrow gold one leaves a rim of 0.4 on both sides.
    strokePath(p, circlet, QColor("#8a6a1c"), 1.8);
    strokePath(p, circlet, QColor("#f2d46a"), 1.0);
    fillPath(p, polygonPath({{42, 16}, {44.2, 19.2}, {42, 22.4}, {39.8, 19.2}}),
             vertical(16, 22.4, LisleTeal.lighter(160), LisleTeal.darker(120)), QColor("#185a42"), 0.7);
    fillPath(p, ellipsePath(41.4, 18.4, 0.6, 0.6), QColor(255, 255, 255, 220));
}

QPainterPath lisleClothes(QPainter &p)
{
    const QPainterPath body = torsoPath();
    fillPath(p, body, vertical(52, 75, QColor("#fdfcf8"), QColor("#d5dad3")), QColor("#8a948c"));
    QPainterPath stole;
    // The upper edge follows the neckline, and the two bands meet in a point at the bottom. The
    // outline is written out on both sides instead of being mirrored, so a change on one side
    // needs the same change on the other.
    stole.moveTo(28.5, 53.4);
    stole.quadTo(42, 61.2, 55.5, 53.4);
    stole.lineTo(59, 55);
    stole.quadTo(48, 64, 43.5, 75.5);
    stole.lineTo(40.5, 75.5);
    stole.quadTo(36, 64, 25, 55);
    stole.closeSubpath();
    fillPath(p, stole, shaded(53, 75, LisleTeal), LisleTeal.darker(175), 0.8);
    QPainterPath trim;
    trim.moveTo(26.5, 56);
    trim.quadTo(37, 63, 42, 74);
    // A second moveTo starts another line in the same path, so one stroke draws both trims.
    trim.moveTo(57.5, 56);
    trim.quadTo(47, 63, 42, 74);
    strokePath(p, trim, QColor("#f0d474"), 0.8);
    fillPath(p, ellipsePath(42, 66, 2.2, 2.2), QColor("#f4d872"), QColor("#8a6a1c"), 0.7);
    fillPath(p, ellipsePath(41.4, 65.4, 0.7, 0.7), QColor(255, 255, 255, 220));
    return body;
}

// --- Brenna: warrior, copper ponytail, steel plate over crimson ------------

const QColor BrennaHair("#c8522c");
const QColor BrennaCloth("#c23b32");

// The ponytail hangs behind the shoulders, so it belongs to the layer drawn before the clothes.
// The small figure uses it as well, through the back layer of drawFigureHead.
void brennaBehind(QPainter &p)
{
    QPainterPath tail;
    tail.moveTo(51, 14.5);
    tail.cubicTo(64, 9, 71.5, 18, 69, 31);
    tail.cubicTo(67.5, 40, 71, 48, 67, 58);
    tail.cubicTo(64.5, 49, 60, 41, 58.5, 31);
    tail.cubicTo(57.5, 24, 55, 20.5, 51.5, 19);
    tail.closeSubpath();
    fillPath(p, tail, hairGradient(BrennaHair, 10, 58), BrennaHair.darker(170));
    QPainterPath lock;
    lock.moveTo(64, 18);
    lock.cubicTo(67, 26, 64, 36, 66, 48);
    strokePath(p, lock, withAlpha(BrennaHair.lighter(150), 150), 0.9);
}

void brennaBackHair(QPainter &p)
{
    fillPath(p, ellipsePath(42, 27.5, 14.6, 13.6), hairGradient(BrennaHair, 13, 41), BrennaHair.darker(170));
}

void brennaFront(QPainter &p)
{
    QPainterPath fringe;
    // Goes over the top of the head first and comes back along the forehead, where the hair is
    // swept to both sides. The narrow ends near y 35 hang in front of the ears.
    fringe.moveTo(27.3, 35);
    fringe.cubicTo(26.5, 20, 32, 13, 42, 13);
    fringe.cubicTo(51, 13, 57, 18, 56.8, 31);
    fringe.lineTo(55.2, 35);
    fringe.cubicTo(54.5, 28, 52.5, 24, 49.5, 21.5);
    fringe.cubicTo(45, 25, 38, 25.5, 32.5, 22.5);
    fringe.cubicTo(31, 26, 30, 30, 29.3, 36);
    fringe.closeSubpath();
    fillPath(p, fringe, hairGradient(BrennaHair, 12, 35), BrennaHair.darker(170));
    QPainterPath sweep;
    sweep.moveTo(34, 16.5);
    sweep.cubicTo(40, 19, 45, 20, 49, 19.5);
    strokePath(p, sweep, withAlpha(BrennaHair.darker(140), 180), 0.7);
    hairShine(p, BrennaHair, 35, 50, 15.2, 2.2);
    // hair tie
    fillPath(p, rotatedEllipse(55.5, 16.2, 2.6, 1.5, 40), QColor("#e8c250"), QColor("#7a5a20"), 0.6);
}

QPainterPath brennaClothes(QPainter &p)
{
    const QPainterPath body = torsoPath();
    fillPath(p, body, shaded(50, 75, BrennaCloth), BrennaCloth.darker(175));
    // One gradient in fixed coordinates serves the breastplate and the pauldrons. It ends inside
    // the chest, so the left pauldron lies before its start and is light, and the right one lies
    // past its end and is dark. The armour therefore looks lit from the left.
    QLinearGradient steel(30, 58, 54, 75);
    steel.setColorAt(0, QColor("#eef1f5"));
    steel.setColorAt(0.55, QColor("#aab4c0"));
    steel.setColorAt(1, QColor("#6e7886"));
    QPainterPath plate;
    plate.moveTo(27.5, 75.5);
    plate.lineTo(28.5, 62.5);
    plate.quadTo(42, 55.5, 55.5, 62.5);
    plate.lineTo(56.5, 75.5);
    plate.closeSubpath();
    fillPath(p, plate, steel, QColor("#454c58"), 0.8);
    // Two points closed to a shape are just a line, here the bright ridge down the middle of the
    // plate.
    strokePath(p, polygonPath({{42, 59.5}, {42, 75.5}}), QColor(255, 255, 255, 120), 0.8);
    // pauldrons, two plates each side
    for (int side : {-1, 1}) {
        // The angle is multiplied by side as well, so both pauldrons fall outwards.
        const qreal x = 42 + side * 28;
        fillPath(p, rotatedEllipse(x, 62, 13.5, 7.5, side * 24), steel, QColor("#454c58"), 0.8);
        fillPath(p, rotatedEllipse(x - side * 1.5, 58.3, 11.5, 6.2, side * 24), steel, QColor("#454c58"),
                 0.8);
        fillPath(p, ellipsePath(x - side * 5, 56.3, 0.8, 0.8), QColor("#e8c250"), QColor("#7a5a20"), 0.4);
    }
    return body;
}

// --- Talon: archer in an amber hood ----------------------------------------

const QColor TalonHood("#a7622a");
const QColor TalonHair("#2e2420");

void talonBehind(QPainter &p)
{
    // bow over the left shoulder, arrows over the right
    QPainterPath bow;
    bow.moveTo(12, 76);
    bow.quadTo(5, 50, 17.5, 27);
    strokePath(p, bow, QColor("#3a2414"), 3.2);
    strokePath(p, bow, QColor("#8a5a30"), 2.0);
    strokeLine(p, QPointF(17.5, 27), QPointF(19, 76), QColor(240, 236, 220, 200), 0.6);
    for (int i = 0; i < 3; ++i) {
        // The arrows stand 3.6 apart, at x 61, 64.6 and 68.2. The middle one is 2.5 higher and has
        // light feathers, to set it off from its neighbours.
        const qreal x = 61 + i * 3.6;
        const qreal y = 45.5 - (i == 1 ? 2.5 : 0);
        strokeLine(p, QPointF(x - 2, y + 14), QPointF(x, y), QColor("#5a3a20"), 1.0);
        fillPath(p, polygonPath({{x, y - 4.5}, {x + 1.6, y + 0.5}, {x, y + 2.5}, {x - 1.6, y + 0.5}}),
                 i == 1 ? QColor("#f4f0e6") : QColor("#c84a3a"), QColor("#3a2414"), 0.6);
    }
    // the hood around the head
    QPainterPath hood;
    // The back of the hood spreads down to the shoulders and is drawn before the clothes, which
    // cover its lower edge. Its front rim is a separate shape in talonFront, because that has to
    // lie over the hair.
    hood.moveTo(42, 8.5);
    hood.cubicTo(56.5, 8.5, 62.5, 20, 61.5, 34);
    hood.cubicTo(61, 44, 64, 50, 70, 56);
    hood.lineTo(14, 56);
    hood.cubicTo(20, 50, 23, 44, 22.5, 34);
    hood.cubicTo(21.5, 20, 27.5, 8.5, 42, 8.5);
    hood.closeSubpath();
    fillPath(p, hood, hairGradient(TalonHood, 8, 56), TalonHood.darker(190));
    // The dark lining is wider than the head, 14.3 against 12, so a shadow remains visible between
    // face and hood.
    fillPath(p, ellipsePath(42, 31.5, 14.3, 16.8), vertical(15, 48, QColor("#2a1a10"), QColor("#4a2e1a")));
}

void talonFront(QPainter &p)
{
    fillPath(p,
             polygonPath({{28.8, 33},
                          {29, 24},
                          {33, 18.5},
                          {42, 16.5},
                          {51, 18.5},
                          {55, 24},
                          {55.2, 33},
                          {53, 27.5},
                          {50.5, 22.5},
                          {47.5, 26},
                          {44.5, 21},
                          {41, 25.5},
                          {37.5, 21.5},
                          {34.5, 26.5},
                          {31.5, 23},
                          {30, 32}}),
             hairGradient(TalonHair, 16, 33), QColor("#120c0a"), 0.7);
    // The inner ellipse is smaller and 3.6 lower than the outer one. What remains is a crescent, 6
    // thick at the top and 2.2 at the level of the inner centre or less.
    QPainterPath rim = ellipsePath(42, 30.2, 15.9, 19).subtracted(ellipsePath(42, 33.8, 13.7, 16.6));
    QPainterPath upper;
    upper.addRect(QRectF(0, 0, PortraitWidth, 38));
    // Keeps the rim above y 38. Further down the opening stays free for the chin and neck.
    rim = rim.intersected(upper);
    fillPath(p, rim, vertical(11, 30, TalonHood.lighter(135), TalonHood), TalonHood.darker(190));
    QPainterPath seam;
    seam.moveTo(42, 11.5);
    seam.lineTo(42, 16.8);
    strokePath(p, seam, TalonHood.darker(150), 0.7);
}

QPainterPath talonClothes(QPainter &p)
{
    const QPainterPath body = torsoPath();
    fillPath(p, body, shaded(50, 75, TalonHood), TalonHood.darker(190));
    // The vest starts at the lowest point of the neckline, y 57, and narrows downwards. The strap
    // is drawn over it and the clasp over both.
    fillPath(p, polygonPath({{34.5, 57}, {49.5, 57}, {46, 75.5}, {38, 75.5}}),
             vertical(56, 75, QColor("#5e6a3a"), QColor("#3e4828")), QColor("#262c18"), 0.7);
    fillPath(p, polygonPath({{22, 57}, {27, 55.5}, {58, 75.5}, {51, 75.5}}), QColor("#6e4426"),
             QColor("#3a2414"), 0.7);
    fillPath(p, ellipsePath(42, 58.5, 2.4, 2.4), QColor("#e2c05a"), QColor("#6e5018"), 0.7);
    return body;
}

// --- Morrow: old scholar with round glasses and a white beard -----------------

const QColor MorrowRobe("#c9a227");
const QColor MorrowWhite("#ecebe6");

// Draws the parts in the order in which they lie on the face: wrinkle, tufts, beard, moustache,
// glasses and cap. The eyes and brows are already there, and the cap comes last to cover the
// crown.
void morrowFront(QPainter &p)
{
    const QColor grey("#9a9892");
    // forehead line and side tufts
    QPainterPath wrinkle;
    wrinkle.moveTo(37, 24.2);
    wrinkle.quadTo(42, 23.2, 47, 24.2);
    strokePath(p, wrinkle, QColor(150, 90, 60, 110), 0.6);
    for (int side : {-1, 1}) {
        QPainterPath tuft = ellipsePath(42 + side * 13.2, 24.5, 3.2, 3.2);
        // Merging the three ellipses before drawing gives one bumpy outline; drawn one by one,
        // each would show its whole edge.
        tuft = tuft.united(ellipsePath(42 + side * 14.2, 28.5, 3.0, 3.0));
        tuft = tuft.united(ellipsePath(42 + side * 13.0, 31.8, 2.4, 2.6));
        fillPath(p, tuft, vertical(21, 34, QColor("#ffffff"), MorrowWhite.darker(110)), grey, 0.7);
    }
    // beard and moustache
    QPainterPath beard;
    // The upper edge sags to y 39.6 in the middle and meets the moustache there, which is why this
    // face needs no mouth.
    beard.moveTo(29.8, 33);
    beard.cubicTo(29, 45, 34, 55, 42, 67);
    beard.cubicTo(50, 55, 55, 45, 54.2, 33);
    beard.cubicTo(52.5, 38, 49, 39.6, 42, 39.6);
    beard.cubicTo(35, 39.6, 31.5, 38, 29.8, 33);
    beard.closeSubpath();
    fillPath(p, beard, vertical(34, 67, QColor("#ffffff"), MorrowWhite.darker(115)), grey, 0.8);
    for (qreal x : {36.5, 42.0, 47.5}) {
        QPainterPath strand;
        strand.moveTo(x, 44);
        // The strands draw together towards the chin. The one at 36.5 bends through 37.6 and ends
        // at 39.8, and the one at 42 stays straight.
        strand.quadTo(x + (42 - x) * 0.2, 52, 42 + (x - 42) * 0.4, 60);
        strokePath(p, strand, withAlpha(grey, 150), 0.6);
    }
    QPainterPath tache;
    tache.moveTo(42, 37.2);
    tache.cubicTo(39, 36, 34.5, 37, 33.5, 41);
    tache.cubicTo(37, 39.6, 40, 40.2, 42, 39.8);
    tache.closeSubpath();
    fillPath(p, pair(tache, 42), QColor("#f8f7f3"), grey, 0.7);
    // round glasses
    const QColor gold("#b08a2a");
    for (int side : {-1, 1}) {
        p.setPen(QPen(gold, 0.75));
        // The glass is nearly transparent, so the eyes drawn earlier remain visible.
        p.setBrush(QColor(220, 235, 255, 60));
        // The lenses are centred on the eyes: 5.2 is the default eyeSpacing, and y 32 is the
        // default centre of 30 plus the eyeDrop of 2. They have to be moved by hand if this face
        // changes.
        p.drawEllipse(QPointF(42 + side * 5.2, 32), 3.3, 3.1);
        strokeLine(p, QPointF(42 + side * 8.5, 31.5), QPointF(42 + side * 11.8, 30.6), gold, 0.7);
    }
    QPainterPath bridge;
    bridge.moveTo(38.9, 31.6);
    bridge.quadTo(42, 30.2, 45.1, 31.6);
    strokePath(p, bridge, gold, 0.7);
    // velvet cap with a gold band
    const QColor cap("#7c2e3c");
    QPainterPath capPath;
    // Lopsided on purpose of shape: the left side bulges out past x 27 while the crown leans
    // right, and the lower edge follows the band across the forehead.
    capPath.moveTo(27.5, 22.5);
    capPath.cubicTo(25.5, 10.5, 37, 7.5, 44, 8);
    capPath.cubicTo(54, 8.5, 61, 13, 57.5, 21.5);
    capPath.cubicTo(50, 18.5, 36, 18.5, 27.5, 22.5);
    capPath.closeSubpath();
    fillPath(p, capPath, hairGradient(cap, 8, 22), cap.darker(170));
    QPainterPath band;
    band.moveTo(28, 21.6);
    band.quadTo(42, 17, 57.2, 20.6);
    strokePath(p, band, QColor("#6e5018"), 2.0);
    strokePath(p, band, QColor("#e6c45a"), 1.1);
    fillPath(p, ellipsePath(44, 8.6, 1.6, 1.2), QColor("#e6c45a"), QColor("#6e5018"), 0.6);
}

QPainterPath morrowClothes(QPainter &p)
{
    const QPainterPath body = torsoPath();
    fillPath(p, body, shaded(50, 75, MorrowRobe), MorrowRobe.darker(180));
    const QColor collar("#7c2e3c");
    QPainterPath stand;
    // The standing collar follows the neckline and reaches from y 53.5 to 58.5 at the sides, with
    // both edges dipping in the middle.
    stand.moveTo(30.5, 53.5);
    stand.quadTo(42, 59, 53.5, 53.5);
    stand.lineTo(55.5, 58.5);
    stand.quadTo(42, 66, 28.5, 58.5);
    stand.closeSubpath();
    fillPath(p, stand, shaded(53, 66, collar), collar.darker(170), 0.8);
    for (int side : {-1, 1})
        strokeLine(p, QPointF(42 + side * 20, 60), QPointF(42 + side * 24, 75), MorrowRobe.darker(135), 0.8);
    return body;
}

// --- Grendt: broad fighter with a horned helm and a braided beard -----------

const QColor GrendtBeard("#b4582c");
// Colours the mail, and as the character's emblem colour also the hammer on the tab.
const QColor GrendtArmour("#6d7a88");
// Used for metal fittings here and for the band of the hammer in tabIcon.
const QColor Brass("#d0a648");

// The shapes are written for a head centred at y 33, which characters() sets for this face, and
// not for the default of 30. The beard goes first and the helmet last, so each part covers the
// upper edge of the one before.
void grendtFront(QPainter &p)
{
    const QColor beardLine = GrendtBeard.darker(175);
    QPainterPath beard;
    beard.moveTo(28.6, 32);
    beard.cubicTo(27, 45, 29.5, 58, 35.5, 71);
    // The lower edge is three points, at x 35.5, 42 and 48.5, with notches between them.
    beard.lineTo(39, 67);
    beard.lineTo(42, 73);
    beard.lineTo(45, 67);
    beard.lineTo(48.5, 71);
    beard.cubicTo(54.5, 58, 57, 45, 55.4, 32);
    beard.cubicTo(53.5, 39, 49.5, 42.5, 42, 42.5);
    beard.cubicTo(34.5, 42.5, 30.5, 39, 28.6, 32);
    beard.closeSubpath();
    fillPath(p, beard, hairGradient(GrendtBeard, 32, 72), beardLine);
    for (qreal x : {34.0, 38.5, 45.5, 50.0}) {
        QPainterPath strand;
        strand.moveTo(x, 47);
        // Every strand moves towards the middle by 0.3 of its distance: the one at 34 bends
        // through 35.2 and ends at 36.4.
        strand.quadTo(x + (42 - x) * 0.15, 56, x + (42 - x) * 0.3, 64);
        strokePath(p, strand, withAlpha(beardLine, 150), 0.6);
    }
    for (qreal x : {37.0, 47.0})
        fillPath(p, ellipsePath(x, 63.5, 2.4, 1.3), vertical(62, 65, Brass.lighter(130), Brass),
                 QColor("#6e5018"), 0.6);
    QPainterPath tache;
    tache.moveTo(42, 38.6);
    tache.cubicTo(37, 37, 30.5, 38.5, 28.5, 45);
    tache.cubicTo(32.5, 42, 38, 42.5, 42, 42);
    tache.closeSubpath();
    fillPath(p, pair(tache, 42), hairGradient(GrendtBeard, 37, 45), beardLine, 0.7);
    // big round nose
    const QColor skin("#e2a07e");
    QRadialGradient ng(41, 36.5, 3.4);
    ng.setColorAt(0, skin.lighter(112));
    ng.setColorAt(1, skin.darker(112));
    fillPath(p, ellipsePath(42, 37.4, 3.2, 2.8), ng, skin.darker(150), 0.7);

    // horns, then the helmet
    QPainterPath horn;
    // The left horn only. Its root reaches to x 30, inside the dome that starts near 27, so the
    // helmet drawn next hides where it is attached.
    horn.moveTo(29, 21);
    horn.cubicTo(21, 20, 14, 16, 11.5, 5);
    horn.cubicTo(17, 10.5, 24, 13.5, 30, 14.5);
    horn.closeSubpath();
    QLinearGradient ivory(12, 5, 28, 20);
    ivory.setColorAt(0, QColor("#fffaf0"));
    ivory.setColorAt(1, QColor("#cdbf9a"));
    fillPath(p, pair(horn, 42), ivory, QColor("#7a6a4a"), 0.8);
    QPainterPath dome;
    dome.moveTo(27.2, 28);
    dome.cubicTo(26.5, 14, 34.5, 8.5, 42, 8.5);
    dome.cubicTo(49.5, 8.5, 57.5, 14, 56.8, 28);
    dome.closeSubpath();
    QLinearGradient steel(30, 9, 50, 28);
    steel.setColorAt(0, QColor("#f0f3f7"));
    steel.setColorAt(0.5, QColor("#a9b3bf"));
    steel.setColorAt(1, QColor("#6a7482"));
    fillPath(p, dome, steel, QColor("#3c434e"), 0.8);
    strokeLine(p, QPointF(42, 9.5), QPointF(42, 24), QColor(255, 255, 255, 150), 1.0);
    QPainterPath band;
    // The band is a little wider than the dome on both sides and arched upwards in the middle, so
    // that it seems to run round the helmet.
    band.moveTo(26.3, 25.5);
    band.quadTo(42, 21.5, 57.7, 25.5);
    band.lineTo(57.7, 29.5);
    band.quadTo(42, 25.5, 26.3, 29.5);
    band.closeSubpath();
    fillPath(p, band, vertical(22, 30, Brass.lighter(125), Brass.darker(115)), QColor("#6e5018"), 0.7);
    for (qreal x : {30.5, 36.0, 42.0, 48.0, 53.5}) {
        // Places the rivets along the arch of the band. At the middle y is 26; at x 30.5 it is 26
        // + (11.5 / 15.7) squared * 1.8, about 27. The 15.7 is half the width of the band.
        const qreal y = 26.0 + std::pow((x - 42) / 15.7, 2) * 1.8;
        fillPath(p, ellipsePath(x, y, 0.75, 0.75), QColor("#fff2c0"), QColor("#6e5018"), 0.4);
    }
}

QPainterPath grendtClothes(QPainter &p)
{
    // Shoulders 2.5 higher and 2 wider on each side than the default, which makes this body the
    // broadest.
    const QPainterPath body = torsoPath(50.5, 2);
    QLinearGradient mail(0, 50, 0, 75);
    mail.setColorAt(0, GrendtArmour.lighter(120));
    mail.setColorAt(1, GrendtArmour.darker(120));
    fillPath(p, body, mail, GrendtArmour.darker(190));
    p.save();
    // The rings are laid out as a plain grid over the whole width, and the clip cuts them to the
    // garment. It is removed before the pauldrons, which stick out over the shoulders.
    p.setClipPath(body);
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 22; ++col) {
            // Rings are 4 apart, and odd rows are moved by half of that so they interlock. Row 0
            // starts at x 0, row 1 at x 2; 22 columns reach x 84, the right edge.
            const qreal x = col * 4.0 + (row % 2) * 2.0;
            const qreal y = 55 + row * 3.4;
            QPainterPath ring;
            ring.moveTo(x - 1.8, y);
            ring.quadTo(x, y + 2.4, x + 1.8, y);
            strokePath(p, ring, withAlpha(GrendtArmour.darker(150), 140), 0.6);
        }
    }
    p.restore();
    QLinearGradient steel(0, 50, 0, 72);
    steel.setColorAt(0, QColor("#e2e7ee"));
    steel.setColorAt(0.5, QColor("#96a2b0"));
    steel.setColorAt(1, QColor("#5a6472"));
    for (int side : {-1, 1}) {
        const qreal x = 42 + side * 30;
        fillPath(p, rotatedEllipse(x, 59, 15, 9.5, side * 20), steel, QColor("#353c46"), 0.9);
        strokePath(p, rotatedEllipse(x, 59, 12.5, 7.5, side * 20), withAlpha(Brass, 220), 1.0);
        for (int k = -1; k <= 1; ++k)
            fillPath(p, ellipsePath(x + k * 5 - side * 1.5, 56.5 + k * side * 1.8, 0.9, 0.9),
                     QColor("#fff2c0"), QColor("#6e5018"), 0.4);
    }
    return body;
}

// --- Sybel: sorceress, black hair, wide violet hat --------------------------

const QColor SybelHair("#2c2340");
const QColor SybelHat("#6a3fb0");
const QColor SybelRobe("#4c2a7c");

void sybelBackHair(QPainter &p)
{
    QPainterPath half;
    // Right half, starting at 41.5 so that it overlaps its mirror image and joins without a seam.
    // The hair reaches down over the shoulders, which works because portrait() draws it after the
    // clothes.
    half.moveTo(41.5, 14);
    half.cubicTo(54, 14, 58, 22, 58.5, 34);
    half.cubicTo(59, 48, 61, 60, 63.5, 71);
    half.quadTo(58, 73, 53, 71);
    half.cubicTo(53, 58, 52.5, 48, 52, 40);
    half.lineTo(41.5, 40);
    half.closeSubpath();
    fillPath(p, symmetric(half, 42), hairGradient(SybelHair, 14, 72), QColor("#110c1c"));
    for (int side : {-1, 1}) {
        QPainterPath sheen;
        sheen.moveTo(42 + side * 16.2, 38);
        sheen.cubicTo(42 + side * 16.6, 50, 42 + side * 17.6, 60, 42 + side * 19.2, 68);
        strokePath(p, sheen, QColor(150, 120, 210, 120), 0.9);
    }
}

void sybelFront(QPainter &p)
{
    QPainterPath fringe;
    fringe.moveTo(28.3, 33);
    fringe.cubicTo(28, 22, 33, 16.5, 42, 16.5);
    fringe.cubicTo(51, 16.5, 56, 22, 55.7, 33);
    // From here the outline drops to y 47 and comes back up to 27: the straight lock beside the
    // face. The left lock is drawn the same way after the loop.
    fringe.lineTo(55.9, 47);
    fringe.lineTo(52.9, 46);
    fringe.lineTo(52.6, 27);
    // Cuts a nearly straight fringe with small notches. x takes the six values 49.5, 46.4, 43.3,
    // 40.2, 37.1 and 34.0; each adds a notch at y 26.2 and a tip at y 27.
    for (qreal x = 49.5; x > 33; x -= 3.1) {
        fringe.lineTo(x + 1.5, 26.2);
        fringe.lineTo(x, 27);
    }
    fringe.lineTo(31.4, 27);
    fringe.lineTo(31.1, 46);
    fringe.lineTo(28.1, 47);
    fringe.closeSubpath();
    fillPath(p, fringe, hairGradient(SybelHair, 16, 47), QColor("#110c1c"), 0.7);
    hairShine(p, QColor("#6a5a9a"), 34, 50, 20.5, 2.0);

    // hat: brim, then the cone with its tip flopping over
    QPainterPath brim = rotatedEllipse(42, 18.2, 25, 5.2, -4);
    fillPath(p, brim, vertical(13, 23.5, SybelHat.lighter(120), SybelHat.darker(140)), SybelHat.darker(200),
             0.8);
    QPainterPath cone;
    cone.moveTo(30, 18);
    // The hat rises above y 0 here. It stays inside the picture because the portrait moves the
    // head layers down by 2.5.
    cone.cubicTo(33.5, 9, 40, 1.5, 51, -0.5);
    cone.cubicTo(59, -2, 66, 1.5, 71, 7);
    cone.cubicTo(63.5, 4.5, 56.5, 5, 53, 9.5);
    cone.cubicTo(52.5, 12.5, 53.5, 15, 55, 17);
    cone.cubicTo(47, 19.5, 37, 19.5, 30, 18);
    cone.closeSubpath();
    QLinearGradient hatShade(30, 0, 56, 18);
    hatShade.setColorAt(0, SybelHat.lighter(135));
    hatShade.setColorAt(1, SybelHat.darker(125));
    fillPath(p, cone, hatShade, SybelHat.darker(200), 0.8);
    p.save();
    // The ribbon is written as a strip far wider than the hat, and the clip gives it the slanted
    // ends of the cone.
    p.setClipPath(cone);
    fillPath(p, polygonPath({{20, 12.5}, {70, 11}, {70, 15}, {20, 16.5}}), QColor("#e2bd58"));
    p.restore();
    fillPath(p, starPath(QPointF(42.5, 14.3), 2.2, 0.9, 4, -90), QColor("#fff6d0"), QColor("#8a6a1c"), 0.5);
}

QPainterPath sybelClothes(QPainter &p)
{
    const QPainterPath body = torsoPath();
    fillPath(p, body, shaded(50, 75, SybelRobe), SybelRobe.darker(190));
    const QColor collar("#8a5ad0");
    // The left side of the collar, with its point standing up at x 25. pair() adds the right side
    // without merging, as the two do not touch.
    QPainterPath half = polygonPath({{31.5, 55.8}, {25, 44.5}, {28.5, 53}, {24.5, 52.5}, {30, 57}});
    fillPath(p, pair(half, 42), vertical(44, 57, collar.lighter(125), collar.darker(120)), collar.darker(200),
             0.7);
    QPainterPath trim;
    trim.moveTo(29, 54.2);
    trim.quadTo(42, 62, 55, 54.2);
    strokePath(p, trim, QColor("#e2bd58"), 0.9);
    // A smaller circle moved up and to the right is cut out of the disc, which leaves a crescent
    // open to that side.
    QPainterPath moon = ellipsePath(42, 65.5, 3.6, 3.6).subtracted(ellipsePath(43.8, 64.3, 3.0, 3.0));
    fillPath(p, moon, QColor("#f0d26a"), QColor("#7a5a18"), 0.6);
    return body;
}

// ---------------------------------------------------------------------------

Face makeFace(const char *skin, const char *iris, QColor brow, bool feminine)
{
    // Sets what differs between all faces and leaves sizes, smile and lips at their defaults.
    // Blush follows the feminine flag, so a face that wants one without the other changes it
    // afterwards.
    Face f;
    f.skin = QColor(skin);
    f.iris = QColor(iris);
    f.brow = brow;
    f.feminine = feminine;
    f.blush = feminine;
    return f;
}

// Returns the table of CharacterCount entries, built on the first call and shared by later ones.
// The index is the number in the file names portrait0 to portrait6 and tab0 to tab6. Nothing
// checks an index, so callers stay within 0 to 6.
const Character *characters()
{
    static Character party[CharacterCount];
    static bool ready = false;
    // A plain flag is enough because the program draws on a single thread.
    if (ready)
        return party;
    ready = true;

    Face corra = makeFace("#f6d3b2", "#6a3c1c", CorraHair.darker(150), false);
    corra.browTilt = 0.5;
    // The values follow the order of the members in Character. The last four are behind, clothes,
    // backHair and front; three of them have the same type, so the compiler would not notice if
    // they were swapped.
    party[0] = {"Corra", QColor("#dcebfc"), QColor("#86acdf"), CorraCloth, corra,
                nothing, corraClothes,      corraBackHair,     corraFront};

    Face lisle = makeFace("#fbe2cf", "#2f9a80", LisleHair.darker(160), true);
    lisle.lips = QColor("#d0706e");
    party[1] = {"Lisle", QColor("#e6f7ec"), QColor("#97d4b2"), LisleTeal, lisle,
                nothing, lisleClothes,      lisleBackHair,     lisleFront};

    Face brenna = makeFace("#e0aa82", "#4a7e32", BrennaHair.darker(150), true);
    // Switches off the blush that makeFace set along with the feminine eyes.
    brenna.blush = false;
    brenna.browTilt = 0.8;
    brenna.smile = 0.6;
    brenna.lips = QColor("#a8504a");
    party[2] = {"Brenna",     QColor("#fde5d8"), QColor("#e49a86"), BrennaCloth, brenna,
                brennaBehind, brennaClothes,     brennaBackHair,    brennaFront};

    Face talon = makeFace("#b9835a", "#3f8a4a", TalonHair, false);
    talon.browTilt = 0.4;
    talon.smile = 0.3;
    party[3] = {"Talon",     QColor("#e8eed5"), QColor("#a5b581"), TalonHood, talon,
                talonBehind, talonClothes,      nothing,           talonFront};

    Face morrow = makeFace("#f0c9a8", "#5a4a3a", MorrowWhite.darker(105), false);
    // Smiling eyes are drawn as simple arcs, so the iris colour given above does not show.
    morrow.eyes = EyeStyle::Smiling;
    morrow.mouth = false;
    morrow.browWidth = 1.6;
    party[4] = {"Morrow", QColor("#f8f0da"), QColor("#d6bb80"), MorrowRobe, morrow,
                nothing,  morrowClothes,     nothing,           morrowFront};

    Face grendt = makeFace("#e2a07e", "#34406a", GrendtBeard.darker(115), false);
    // The lower centre leaves room for the helmet and its horns. The face is also wider and
    // flatter than the default, so the eyes are set further apart to match.
    grendt.centre = QPointF(42, 33);
    grendt.halfWidth = 13.5;
    grendt.halfHeight = 14;
    grendt.eyeSpacing = 5.6;
    grendt.browWidth = 2.0;
    grendt.browTilt = 0.7;
    grendt.mouth = false;
    party[5] = {"Grendt", QColor("#e6eaf0"), QColor("#96a3b5"), GrendtArmour, grendt,
                nothing,  grendtClothes,     nothing,           grendtFront};

    Face sybel = makeFace("#f8e2d6", "#8a4ad0", SybelHair, true);
    sybel.lips = QColor("#a04a7a");
    sybel.smile = 0.7;
    // This emblem colour is written out, unlike those of the other six, so it does not follow a
    // change of the hat or robe colour.
    party[6] = {"Sybel", QColor("#f0e6fb"), QColor("#b096d6"), QColor("#7d4bc0"), sybel,
                nothing, sybelClothes,      sybelBackHair,     sybelFront};
    return party;
}

// Draws skin, then features, then hair and headgear, each over the one before. It does not place
// the head: the painter must already be moved or scaled by portrait() or drawFigureHead.
void drawHeadLayers(QPainter &p, const Character &ch)
{
    drawHead(p, ch.face);
    drawFeatures(p, ch.face);
    ch.front(p);
}

// Paints one portrait from back to front: background, things behind the body, clothes, back hair,
// neck, and the head last. Each group is wrapped in save and restore, because clothes and head are
// shifted by different amounts.
QImage portrait(int index, int scale)
{
    const Character &ch = characters()[index];
    QImage img = canvas(PortraitWidth, PortraitHeight, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on coordinates are in natural units, whatever the scale. Curves are computed for
    // the larger size, so the doubled picture is truly finer and not an enlarged copy.
    p.scale(scale, scale);
    const QRect area(0, 0, PortraitWidth, PortraitHeight);

    p.fillRect(area, vertical(0, PortraitHeight, ch.backgroundTop, ch.backgroundBottom));
    // A soft light behind the head. It fades out 38 units from its centre, so the corners keep the
    // plain background.
    QRadialGradient glow(42, 28, 38);
    glow.setColorAt(0, QColor(255, 255, 255, 120));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(area, glow);

    // The clothes sit a little higher and the head a little lower than the
    // shapes are written, which keeps the neck short.
    constexpr qreal clothesShift = -1.5;
    constexpr qreal headShift = 2.5;
    p.save();
    // Hood and ponytail move with the head, so this layer takes the head's shift although it lies
    // behind the clothes.
    p.translate(0, headShift);
    ch.behind(p);
    p.restore();
    p.save();
    p.translate(0, clothesShift);
    const QPainterPath clothes = ch.clothes(p);
    p.restore();
    p.save();
    p.translate(0, headShift);
    // After the clothes, so that long hair falls over the shoulders, and before the head, which
    // covers its middle.
    ch.backHair(p);
    // The outline was made under the clothes' shift but is used under the head's, so it is moved
    // by the difference, -4. The neckline at 57 becomes 53 here, and with the head's shift it is
    // drawn at 55.5, the same place as the clothes.
    drawNeck(p, ch.face, QTransform::fromTranslate(0, clothesShift - headShift).map(clothes));
    p.restore();
    // The scarf is the one piece of clothing that goes over the neck, so it cannot be part of the
    // clothes function.
    if (index == 0) {
        p.save();
        p.translate(0, clothesShift);
        corraScarf(p);
        p.restore();
    }
    p.save();
    p.translate(0, headShift);
    drawHeadLayers(p, ch);
    p.restore();

    // thin frame: dark edge with a light inner line
    p.setBrush(Qt::NoBrush);
    // The half-unit offsets put a line one unit wide exactly on whole pixels. Drawn at whole
    // coordinates it would spread over two pixels and look blurred.
    p.setPen(QPen(ch.backgroundBottom.darker(190), 1));
    p.drawRect(QRectF(0.5, 0.5, PortraitWidth - 1, PortraitHeight - 1));
    p.setPen(QPen(QColor(255, 255, 255, 130), 1));
    p.drawRect(QRectF(1.5, 1.5, PortraitWidth - 3, PortraitHeight - 3));
    // Painting must end before the image is returned, or the painter would still be active on it.
    p.end();
    return img;
}

// ---------------------------------------------------------------------------
// Tab icons

QImage tabIcon(int index, int scale)
{
    const QColor c = characters()[index].emblem;
    // A dark edge of the same hue keeps the small shape readable on light and dark tabs alike.
    const QColor rim = c.darker(230);
    const QColor wood("#8a5a30");
    const QColor woodRim("#3a2414");
    QImage img = canvas(TabSize, TabSize, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);

    // The weapons in cases 0, 2, 3 and 5 are written upright around the origin, then moved to the
    // middle of the icon and turned. The turn is not undone, since a case draws the whole icon.
    switch (index) {
    case 0: { // sword
        p.translate(8, 8);
        p.rotate(45);
        QLinearGradient blade(-1.5, 0, 1.5, 0);
        blade.setColorAt(0, QColor("#ffffff"));
        blade.setColorAt(1, QColor("#9cb0d4"));
        // The tip at (0, -9.6) is turned by 45 degrees and ends near (14.8, 1.2), just inside the
        // 16 units of the icon. A longer blade would be cut off.
        fillPath(p, polygonPath({{0, -9.6}, {1.5, -7.6}, {1.5, 2.6}, {-1.5, 2.6}, {-1.5, -7.6}}), blade,
                 QColor("#26304a"), 0.8);
        fillPath(p, polygonPath({{-4.4, 2.4}, {4.4, 2.4}, {4.4, 4.2}, {-4.4, 4.2}}), shaded(2.4, 4.2, c), rim,
                 0.8);
        fillPath(p, polygonPath({{-0.9, 4.2}, {0.9, 4.2}, {0.9, 7.4}, {-0.9, 7.4}}), wood, woodRim, 0.7);
        fillPath(p, ellipsePath(0, 8.4, 1.4, 1.4), c.lighter(120), rim, 0.7);
        break;
    }
    case 1: { // staff with a star
        outlinedLine(p, QPointF(2.5, 14.5), QPointF(9.5, 7.5), c, 1.8, rim);
        QRadialGradient glow(11, 5, 4.6);
        // The star's gradient is white in the middle and takes the lightened emblem colour towards
        // the points.
        glow.setColorAt(0, QColor("#ffffff"));
        glow.setColorAt(1, c.lighter(150));
        fillPath(p, starPath(QPointF(10.8, 5.2), 4.9, 2.1, 5), glow, rim, 0.8);
        break;
    }
    case 2: { // axe
        p.translate(8, 8);
        p.rotate(35);
        // The handle goes first; the blade on its right and the spike on its left are then laid
        // over its edges.
        fillPath(p, polygonPath({{-0.9, -7.2}, {0.9, -7.2}, {0.9, 7.6}, {-0.9, 7.6}}), wood, woodRim, 0.7);
        QPainterPath head;
        head.moveTo(0.8, -6.4);
        head.lineTo(3.6, -7.8);
        head.quadTo(7.4, -3.8, 3.6, 0.6);
        head.lineTo(0.8, -1.4);
        head.closeSubpath();
        fillPath(p, head, shaded(-7.8, 0.6, c), rim, 0.8);
        QPainterPath edge;
        edge.moveTo(4.4, -6.6);
        edge.quadTo(6.6, -3.8, 4.4, -0.6);
        strokePath(p, edge, QColor("#eef2f6"), 0.9);
        fillPath(p, polygonPath({{-0.8, -5.6}, {-3.4, -4.2}, {-0.8, -2.8}}), QColor("#b4bcc6"),
                 QColor("#3c434e"), 0.6);
        break;
    }
    case 3: { // bow and arrow
        p.translate(8, 8);
        p.rotate(45);
        QPainterPath limb;
        limb.moveTo(0.6, -7.4);
        // The arrow points to the left before the turn, so the finished bow aims at the upper
        // left, with the arrow's head near (2.2, 2.2).
        limb.quadTo(-6.2, 0, 0.6, 7.4);
        strokePath(p, limb, rim, 3.0);
        strokePath(p, limb, c.lighter(115), 1.7);
        strokeLine(p, QPointF(0.6, -7.2), QPointF(0.6, 7.2), QColor("#f6f0e0"), 0.6);
        strokeLine(p, QPointF(-6.8, 0), QPointF(3.8, 0), QColor("#3a2414"), 0.9);
        fillPath(p, polygonPath({{-8.2, 0}, {-5.6, -1.5}, {-5.6, 1.5}}), QColor("#dfe4ea"), QColor("#3c434e"),
                 0.5);
        fillPath(p, polygonPath({{2.2, 0}, {4.6, -1.6}, {5.4, -1.6}, {4.2, 0}, {5.4, 1.6}, {4.6, 1.6}}),
                 QColor("#e04a3a"), QColor("#5a1a14"), 0.5);
        break;
    }
    case 4: { // book
        fillPath(p, polygonPath({{4.2, 3.2}, {13.6, 2.4}, {13.6, 13.6}, {4.2, 14.4}}), QColor("#f8f0da"),
                 QColor("#6e5018"), 0.7);
        QPainterPath cover;
        // The cover lies over the pages but ends 1.2 before their right edge, so a strip of paper
        // stays visible.
        cover.addRoundedRect(QRectF(2.2, 1.8, 10.2, 12.2), 1.2, 1.2);
        QLinearGradient g(2, 2, 12, 14);
        g.setColorAt(0, c.lighter(130));
        g.setColorAt(1, c.darker(125));
        fillPath(p, cover, g, QColor("#5a3e10"), 0.8);
        fillPath(p, polygonPath({{2.2, 1.8}, {4.2, 1.8}, {4.2, 14}, {2.2, 14}}), c.darker(150));
        fillPath(p, polygonPath({{8.3, 4.8}, {10.2, 7.8}, {8.3, 10.8}, {6.4, 7.8}}), QColor("#fff4c8"),
                 QColor("#6e5018"), 0.6);
        // The ribbon starts under the cover's lower edge at y 14 and hangs down to 15.8, with a
        // notch cut into its end.
        fillPath(p, polygonPath({{10.0, 13.8}, {11.4, 13.8}, {11.4, 15.8}, {10.7, 15.1}, {10.0, 15.8}}),
                 QColor("#c03a3a"));
        break;
    }
    case 5: { // war hammer
        p.translate(8, 8);
        // A negative angle turns anticlockwise, so the hammer's head goes to the upper left.
        p.rotate(-40);
        fillPath(p, polygonPath({{-0.9, -3.4}, {0.9, -3.4}, {0.9, 8.2}, {-0.9, 8.2}}), wood, woodRim, 0.7);
        QPainterPath head;
        head.addRoundedRect(QRectF(-5.6, -8.2, 11.2, 5.6), 1.0, 1.0);
        fillPath(p, head, shaded(-8.2, -2.6, c), rim, 0.8);
        fillPath(p, polygonPath({{-1.2, -8.2}, {1.2, -8.2}, {1.2, -2.6}, {-1.2, -2.6}}), Brass,
                 QColor("#6e5018"), 0.6);
        strokeLine(p, QPointF(-4.6, -7.2), QPointF(4.6, -7.2), QColor(255, 255, 255, 120), 0.6);
        break;
    }
    // Draws index 6. It is the default branch, so an index without a case of its own would also
    // get the moon.
    default: { // crescent moon with a sparkle
        const QPainterPath moon =
            ellipsePath(7.6, 8.4, 6.4, 6.4).subtracted(ellipsePath(10.6, 6.2, 5.4, 5.4));
        QLinearGradient g(2, 2, 12, 15);
        g.setColorAt(0, c.lighter(160));
        g.setColorAt(1, c);
        fillPath(p, moon, g, rim, 0.8);
        fillPath(p, starPath(QPointF(12.4, 11.6), 2.8, 0.9, 4), c.lighter(175), rim, 0.6);
        break;
    }
    }
    p.end();
    return img;
}

// ---------------------------------------------------------------------------
// Menu background designs

// A pointed leaf from base to tip, width measured at its widest.
QPainterPath leafPath(QPointF base, QPointF tip, qreal width)
{
    // Base and tip must differ, because the direction is divided by its length to get the line
    // across.
    const QPointF dir = tip - base;
    const qreal length = std::hypot(dir.x(), dir.y());
    const QPointF across(-dir.y() / length * width, dir.x() / length * width);
    QPainterPath leaf;
    leaf.moveTo(base);
    // The control points lie off the middle line by width and by 0.6 of width. Half way along, the
    // curve is 0.375 * (1 + 0.6) = 0.6 of width away from it, so a leaf of width 3 is about 3.6
    // broad there.
    leaf.cubicTo(base + dir * 0.3 + across, tip - dir * 0.25 + across * 0.6, tip);
    leaf.cubicTo(tip - dir * 0.25 - across * 0.6, base + dir * 0.3 - across, base);
    leaf.closeSubpath();
    return leaf;
}

// Flourish in the lower right corner: an arc bowed towards the corner with a
// curl at each end, a leaf pointing into the corner and a trail of dots.
void drawOrnament(QPainter &p, const QColor &field)
{
    // Derives a darker and stronger tone of the background's own hue. The field #d9cdef has a
    // saturation of about 36 and a value of 239, which gives about 122 and 143. The cap at 255
    // matters for strong colours, as fromHsv accepts no more.
    const QColor ink = QColor::fromHsv(field.hsvHue(), qMin(255, field.hsvSaturation() * 2 + 50),
                                       int(field.value() * 0.6), 225);
    const QPointF a(124, 110);
    const QPointF b(155, 79);
    QPainterPath arc;
    arc.moveTo(a);
    arc.cubicTo(140, 110, 155, 95, b.x(), b.y());
    strokePath(p, arc, ink, 1.6);
    // Each curl's centre is one radius away from an end of the arc, and its start angle points
    // back to that end: 90 degrees is straight below the centre, 0 is to the right. The turning
    // direction continues the arc's own, so no corner shows at the join. Moving a or b moves its
    // curl along.
    strokePath(p, spiral(QPointF(a.x(), a.y() - 4.6), 4.6, 90, 1.2, true), ink, 1.5);
    strokePath(p, spiral(QPointF(b.x() - 4.6, b.y()), 4.6, 0, 1.2, false), ink, 1.5);

    // a shorter echo of the arc, nearer the corner
    QPainterPath echo;
    echo.moveTo(136, 113.5);
    echo.cubicTo(146, 113.5, 158.5, 108, 158.5, 92);
    strokePath(p, echo, withAlpha(ink, 150), 1.0);

    fillPath(p, leafPath(QPointF(145.6, 100.4), QPointF(153.8, 108.6), 3.0), ink);
    fillPath(p, leafPath(QPointF(137.8, 106.3), QPointF(134.2, 100.2), 1.8), ink);
    fillPath(p, leafPath(QPointF(151.3, 92.8), QPointF(145.2, 89.2), 1.8), ink);
    // The dots shrink as they go up and left in steps of 3.4, from (140.5, 95.3) to (133.7, 88.5).
    const qreal radii[] = {1.4, 1.05, 0.75};
    for (int i = 0; i < 3; ++i)
        fillPath(p, ellipsePath(140.5 - i * 3.4, 95.3 - i * 3.4, radii[i], radii[i]), ink);
}

// Paints a soft round spot and squeezes it to a fifth of its height. The two translations keep the
// squeeze centred on (cx, y); without them the spot would slide towards the top of the picture.
// With rx 20 the shadow is 40 wide and 8 high.
void groundShadow(QPainter &p, qreal cx, qreal y, qreal rx)
{
    QRadialGradient g(cx, y, rx);
    g.setColorAt(0, QColor(0, 0, 0, 60));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.translate(cx, y);
    p.scale(1, 0.2);
    p.translate(-cx, -y);
    fillPath(p, ellipsePath(cx, y, rx, rx), g);
    p.restore();
}

void drawRabbit(QPainter &p)
{
    const QColor fur("#fbf8f3");
    const QColor line("#8e7f86");
    const QColor pink("#f2a6b8");
    p.save();
    // The rabbit is written 13 units further right than it appears, so its shadow centre of 112
    // ends up at 99, clear of most of the ornament.
    p.translate(-13, 0);
    groundShadow(p, 112, 106, 30);
    // The shade runs over the whole animal, from the ears to the ground, so ears, body and head
    // match although they are separate shapes.
    QLinearGradient furShade(0, 30, 0, 106);
    furShade.setColorAt(0, QColor("#ffffff"));
    furShade.setColorAt(1, QColor("#e6dde0"));
    // ears
    for (int i = 0; i < 2; ++i) {
        const qreal x = i == 0 ? 93 : 102;
        const qreal tilt = i == 0 ? -14 : 8;
        // The ears are drawn before the head, which hides their lower ends. One leans left and the
        // other right.
        fillPath(p, rotatedEllipse(x, 44, 5.6, 16, tilt), furShade, line, 1.0);
        fillPath(p, rotatedEllipse(x, 45, 2.6, 11.5, tilt), vertical(34, 56, pink.lighter(110), pink),
                 QColor());
    }
    // body, tail, hind foot
    fillPath(p, ellipsePath(134, 91, 6.5, 6), QColor("#ffffff"), line, 1.0);
    // Covers the inner side of the tail, and is itself partly covered by the foot, the head and
    // the front paws drawn after it.
    QPainterPath body;
    body.moveTo(96, 72);
    body.cubicTo(108, 64, 134, 68, 136, 88);
    body.cubicTo(137, 100, 128, 105, 114, 105);
    body.cubicTo(100, 105, 92, 100, 92, 90);
    body.closeSubpath();
    fillPath(p, body, furShade, line, 1.0);
    fillPath(p, ellipsePath(120, 102.5, 10.5, 3.8), furShade, line, 1.0);
    QPainterPath thigh;
    thigh.moveTo(112, 100);
    thigh.cubicTo(112, 88, 128, 84, 130, 95);
    strokePath(p, thigh, withAlpha(line, 150), 0.9);
    // head
    fillPath(p, ellipsePath(97, 68, 13.5, 11.5), furShade, line, 1.0);
    // front paws
    fillPath(p, ellipsePath(96, 103, 4.6, 3), QColor("#ffffff"), line, 1.0);
    fillPath(p, ellipsePath(104, 103.5, 4.6, 3), QColor("#ffffff"), line, 1.0);
    // face
    fillPath(p, ellipsePath(91, 66, 2.4, 2.8), QColor("#3a2a30"));
    // The glint lies up and left of the eye's middle, on the side the rabbit looks to.
    fillPath(p, ellipsePath(90.3, 65, 0.8, 0.8), QColor("#ffffff"));
    fillPath(p, ellipsePath(85, 71.5, 1.6, 1.2), pink.darker(115));
    QPainterPath mouth;
    mouth.moveTo(85, 72.6);
    mouth.quadTo(85.5, 75, 87.5, 75);
    strokePath(p, mouth, line, 0.8);
    QRadialGradient cheek(92, 72.5, 3.5);
    cheek.setColorAt(0, withAlpha(pink, 150));
    cheek.setColorAt(1, withAlpha(pink, 0));
    fillPath(p, ellipsePath(92, 72.5, 3.5, 2.5), cheek);
    // The whiskers start 1.4 apart and end 2.4 apart, so they fan out to the left.
    for (int i = 0; i < 3; ++i)
        strokeLine(p, QPointF(84, 72 + i * 1.4), QPointF(77.5, 70.5 + i * 2.4), withAlpha(line, 160), 0.5);
    p.restore();
}

// Reuses a character's portrait head at figure size.
void drawFigureHead(QPainter &p, const Character &ch, qreal cx, qreal cy, bool backLayer)
{
    // Called with backLayer true before the body is drawn and with false after it, so that hair
    // and ponytail hang behind the figure and the face lies in front. The portrait functions are
    // used unchanged; only the painter is moved and scaled.
    p.save();
    p.translate(cx, cy);
    // Flattens the head slightly. The default face of 24 by 30 becomes about 18.7 by 21.6, and
    // outlines get thinner by the same factors.
    p.scale(0.78, 0.72);
    // Brings the face's centre to the origin before the scaling, so it lands on (cx, cy) whatever
    // centre the face has.
    p.translate(-ch.face.centre.x(), -ch.face.centre.y());
    if (backLayer) {
        ch.behind(p);
        ch.backHair(p);
    } else {
        drawHeadLayers(p, ch);
    }
    p.restore();
}

// The hand is drawn over the end of the sleeve. Figures draw one arm before the clothes and the
// other after them, which puts one behind the body and one in front.
void drawArm(QPainter &p, QPointF shoulder, QPointF hand, const QColor &sleeve, const QColor &skin)
{
    outlinedLine(p, shoulder, hand, sleeve, 4.4, sleeve.darker(180));
    fillPath(p, ellipsePath(hand.x(), hand.y(), 2.4, 2.4), skin, skin.darker(150), 0.7);
}

void drawBoots(QPainter &p, qreal cx, const QColor &leather, qreal top)
{
    for (int side : {-1, 1}) {
        QPainterPath boot;
        const qreal x = cx + side * 3.6;
        boot.moveTo(x - 2.8, top);
        boot.lineTo(x + 2.8, top);
        boot.lineTo(x + 2.9, 104);
        // Both toes point outwards. On the right boot the sole runs from x - 3.2 to x + 5.5, on
        // the left one from x - 5.7 to x + 0.5.
        boot.quadTo(x + side * 2.5 + 3, 104, x + side * 2.5 + 3, 106.5);
        boot.lineTo(x - 3.2 + (side < 0 ? side * 2.5 : 0), 106.5);
        boot.closeSubpath();
        fillPath(p, boot, vertical(top, 107, leather.lighter(120), leather.darker(120)), leather.darker(180),
                 0.8);
    }
}

// Draws from back to front: shadow, sword, legs, boots, one arm, tunic, the other arm, scarf and
// head. The back layer of the head is not drawn for this figure. The x positions hang on cx, while
// the heights are fixed for a ground line at 106.5.
void drawCorraFigure(QPainter &p, qreal cx)
{
    const Character &ch = characters()[0];
    const QColor skin = ch.face.skin;
    groundShadow(p, cx, 106.5, 20);
    // sword held upright in the right hand
    p.save();
    // The origin is put into the hand, so the sword turns about the place where it is held. The
    // hand is drawn later and lies over the gap between guard and pommel, where no grip is drawn.
    p.translate(cx + 13, 74);
    p.rotate(14);
    QLinearGradient blade(-1.5, 0, 1.5, 0);
    blade.setColorAt(0, QColor("#ffffff"));
    blade.setColorAt(1, QColor("#a6b6d2"));
    fillPath(p, polygonPath({{-1.5, -4}, {1.5, -4}, {1.5, -30}, {0, -33.5}, {-1.5, -30}}), blade,
             QColor("#26304a"), 0.8);
    fillPath(p, polygonPath({{-4.5, -4.6}, {4.5, -4.6}, {4.5, -2.8}, {-4.5, -2.8}}),
             shaded(-4.6, -2.8, CorraCloth), CorraCloth.darker(200), 0.7);
    fillPath(p, ellipsePath(0, 3.6, 1.4, 1.4), CorraCloth.lighter(120), CorraCloth.darker(200), 0.6);
    p.restore();
    // legs and boots
    for (int side : {-1, 1})
        outlinedLine(p, QPointF(cx + side * 3.6, 80), QPointF(cx + side * 3.6, 98), QColor("#5a4a3c"), 4.4,
                     QColor("#2a2018"));
    drawBoots(p, cx, QColor("#6b4226"), 96);
    drawArm(p, QPointF(cx - 7, 59), QPointF(cx - 12, 76), CorraCloth.darker(110), skin);
    // tunic with belt
    QPainterPath tunic;
    // After the left arm and the tops of the legs, whose ends it covers, and before the right arm,
    // which lies in front of it.
    tunic.moveTo(cx - 8.5, 55);
    tunic.lineTo(cx + 8.5, 55);
    tunic.lineTo(cx + 11, 83);
    tunic.quadTo(cx, 85, cx - 11, 83);
    tunic.closeSubpath();
    fillPath(p, tunic, shaded(55, 85, CorraCloth), CorraCloth.darker(180), 0.8);
    fillPath(p, polygonPath({{cx - 10.1, 73}, {cx + 10.1, 73}, {cx + 10.3, 76}, {cx - 10.3, 76}}),
             QColor("#70462a"), QColor("#3e2616"), 0.6);
    fillPath(p, polygonPath({{cx - 1.6, 72.6}, {cx + 1.6, 72.6}, {cx + 1.6, 76.4}, {cx - 1.6, 76.4}}),
             QColor("#e2c05a"), QColor("#6e5018"), 0.5);
    drawArm(p, QPointF(cx + 7, 59), QPointF(cx + 12.6, 74), CorraCloth.darker(110), skin);
    fillPath(p, rotatedEllipse(cx + 8, 57.5, 5.2, 3.6, 20),
             vertical(54, 61, QColor("#f4f6fa"), QColor("#7d8896")), QColor("#4a5260"), 0.7);
    // scarf
    const QColor red("#cc3a3a");
    fillPath(p, polygonPath({{cx - 4.5, 56}, {cx - 1.5, 56.5}, {cx - 5.5, 67}, {cx - 8.5, 65.5}}),
             red.darker(110), red.darker(170), 0.6);
    fillPath(p, ellipsePath(cx, 55.3, 6.8, 2.8), vertical(52, 58, red.lighter(115), red.darker(115)),
             red.darker(170), 0.6);
    // The head comes last, so the chin overlaps the scarf.
    drawFigureHead(p, ch, cx, 42.5, false);
}

void drawLisleFigure(QPainter &p, qreal cx)
{
    const Character &ch = characters()[1];
    const QColor skin = ch.face.skin;
    groundShadow(p, cx, 106.5, 20);
    // The long hair has to be on the picture before the robe, which then covers it; the face
    // follows at the very end.
    drawFigureHead(p, ch, cx, 42.5, true);
    // staff
    outlinedLine(p, QPointF(cx + 14, 107), QPointF(cx + 14, 36), QColor("#9a6a3a"), 2.0, QColor("#3a2414"));
    // Stroking the ring twice, dark and wide and then gold and narrow, leaves a thin dark edge
    // inside and outside.
    strokePath(p, ellipsePath(cx + 14, 30.5, 5.2, 5.2), QColor("#7a5a18"), 2.4);
    strokePath(p, ellipsePath(cx + 14, 30.5, 5.2, 5.2), QColor("#f0d26a"), 1.3);
    QRadialGradient glow(cx + 14, 30.5, 4);
    glow.setColorAt(0, QColor("#ffffff"));
    glow.setColorAt(1, LisleTeal.lighter(140));
    fillPath(p, starPath(QPointF(cx + 14, 30.5), 3.8, 1.6, 5), glow, LisleTeal.darker(170), 0.6);
    // shoes and robe
    for (int side : {-1, 1})
        fillPath(p, ellipsePath(cx + side * 4, 105.5, 3.4, 1.9), LisleTeal.darker(120), LisleTeal.darker(200),
                 0.6);
    drawArm(p, QPointF(cx - 6, 59), QPointF(cx - 11, 77), QColor("#f4f4ee"), skin);
    QPainterPath robe;
    robe.moveTo(cx - 7.5, 55);
    robe.lineTo(cx + 7.5, 55);
    robe.cubicTo(cx + 10, 70, cx + 14, 92, cx + 15, 104);
    robe.quadTo(cx, 107, cx - 15, 104);
    robe.cubicTo(cx - 14, 92, cx - 10, 70, cx - 7.5, 55);
    robe.closeSubpath();
    fillPath(p, robe, vertical(55, 106, QColor("#ffffff"), QColor("#d6dbd4")), QColor("#7e8a82"), 0.8);
    p.save();
    // The hem is painted as a plain rectangle wider than the robe, and the clip gives it the
    // robe's curved outline.
    p.setClipPath(robe);
    p.fillRect(QRectF(cx - 20, 99, 40, 10), LisleTeal);
    strokeLine(p, QPointF(cx - 20, 98.8), QPointF(cx + 20, 98.8), QColor("#f0d474"), 0.8);
    p.restore();
    fillPath(p,
             polygonPath({{cx - 7.5, 55},
                          {cx - 4, 55},
                          {cx, 64},
                          {cx + 4, 55},
                          {cx + 7.5, 55},
                          {cx + 1.6, 71},
                          {cx - 1.6, 71}}),
             shaded(55, 71, LisleTeal), LisleTeal.darker(180), 0.6);
    fillPath(p, polygonPath({{cx - 9.4, 70}, {cx + 9.4, 70}, {cx + 9.6, 72.6}, {cx - 9.6, 72.6}}), LisleTeal,
             LisleTeal.darker(180), 0.6);
    fillPath(p, polygonPath({{cx - 2.8, 72}, {cx - 0.6, 72}, {cx - 1.4, 84}, {cx - 3.8, 83}}),
             LisleTeal.darker(110), LisleTeal.darker(180), 0.6);
    // This hand ends at cx + 13.6 and so closes round the staff at cx + 14. It is drawn after the
    // staff and the robe to lie in front of both.
    drawArm(p, QPointF(cx + 6, 59), QPointF(cx + 13.6, 70), QColor("#f4f4ee"), skin);
    drawFigureHead(p, ch, cx, 42.5, false);
}

void drawBrennaFigure(QPainter &p, qreal cx)
{
    const Character &ch = characters()[2];
    const QColor skin = ch.face.skin;
    groundShadow(p, cx, 106.5, 20);
    // Puts the ponytail behind the armour and the axe.
    drawFigureHead(p, ch, cx, 42.5, true);
    // axe resting on the shoulder
    p.save();
    p.translate(cx + 12.5, 73);
    // Turned about the hand, the shaft leans outwards over the shoulder. The hand is drawn later
    // and covers the lower part of it.
    p.rotate(28);
    fillPath(p, polygonPath({{-1.1, 6}, {1.1, 6}, {1.1, -36}, {-1.1, -36}}), QColor("#8a5a30"),
             QColor("#3a2414"), 0.7);
    QPainterPath head;
    head.moveTo(1, -34.5);
    head.lineTo(5, -37);
    head.quadTo(11, -30.5, 5, -23.5);
    head.lineTo(1, -27);
    head.closeSubpath();
    fillPath(p, head, shaded(-37, -23, BrennaCloth), BrennaCloth.darker(200), 0.8);
    QPainterPath edge;
    edge.moveTo(6.2, -35.3);
    edge.quadTo(9.8, -30.5, 6.2, -25.2);
    strokePath(p, edge, QColor("#eef2f6"), 1.1);
    p.restore();
    // legs and boots
    for (int side : {-1, 1})
        outlinedLine(p, QPointF(cx + side * 3.6, 80), QPointF(cx + side * 3.6, 96), QColor("#4a3a44"), 4.4,
                     QColor("#221a20"));
    drawBoots(p, cx, QColor("#7a7f8a"), 92);
    // Skin is passed as the sleeve colour too, so the arms are bare.
    drawArm(p, QPointF(cx - 7.5, 59), QPointF(cx - 12, 76), skin, skin);
    // crimson tunic, plated skirt and breastplate
    QPainterPath tunic;
    tunic.moveTo(cx - 8.5, 55);
    tunic.lineTo(cx + 8.5, 55);
    tunic.lineTo(cx + 11.5, 84);
    tunic.quadTo(cx, 86, cx - 11.5, 84);
    tunic.closeSubpath();
    fillPath(p, tunic, shaded(55, 86, BrennaCloth), BrennaCloth.darker(180), 0.8);
    // The same steel fills breastplate, skirt plates, shoulders and bracers. The gradient is fixed
    // across the body, so the left side is light and the right side dark.
    QLinearGradient steel(cx - 8, 56, cx + 8, 74);
    steel.setColorAt(0, QColor("#f0f3f7"));
    steel.setColorAt(0.55, QColor("#aab4c0"));
    steel.setColorAt(1, QColor("#6e7886"));
    QPainterPath plate;
    plate.moveTo(cx - 8, 72);
    plate.lineTo(cx - 7.8, 58.5);
    plate.quadTo(cx, 54.5, cx + 7.8, 58.5);
    plate.lineTo(cx + 8, 72);
    plate.quadTo(cx, 74.5, cx - 8, 72);
    plate.closeSubpath();
    fillPath(p, plate, steel, QColor("#454c58"), 0.7);
    for (int i = -1; i <= 1; ++i)
        fillPath(p,
                 polygonPath({{cx + i * 6 - 2.8, 75},
                              {cx + i * 6 + 2.8, 75},
                              {cx + i * 6 + 2.6, 82},
                              {cx + i * 6 - 2.6, 82}}),
                 steel, QColor("#454c58"), 0.6);
    drawArm(p, QPointF(cx + 7.5, 59), QPointF(cx + 12.5, 73), skin, skin);
    for (int side : {-1, 1}) {
        fillPath(p, rotatedEllipse(cx + side * 8.5, 57.5, 5.6, 4, side * 22), steel, QColor("#454c58"), 0.7);
        // The arms hang differently, so each bracer has its own position just above its hand:
        // further down on the left arm, higher on the right.
        const QPointF wrist(cx + side * (side < 0 ? 11.2 : 11.7), side < 0 ? 72 : 69.5);
        fillPath(p, rotatedEllipse(wrist.x(), wrist.y(), 2.8, 3.2, side * 15), steel, QColor("#454c58"), 0.6);
    }
    drawFigureHead(p, ch, cx, 42.5, false);
}

// Paints the coloured field, the figure for the index and then the ornament. The index has to lie
// within 0 to 3, the length of the colour table.
QImage background(int index, int scale)
{
    static const QColor fields[BackgroundCount] = {QColor("#f4c9d6"), QColor("#bcd8f2"), QColor("#d9cdef"),
                                                   QColor("#f0dca8")};
    const QColor field = fields[index];
    QImage img = canvas(BackgroundWidth, BackgroundHeight, scale);
    img.fill(field);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    // A very weak gradient, about 4% brighter at the top and 3% darker at the bottom, keeps the
    // background calm enough for a menu.
    p.fillRect(QRect(0, 0, BackgroundWidth, BackgroundHeight),
               vertical(0, BackgroundHeight, field.lighter(104), field.darker(103)));

    // Right of the middle, which is at 81.5. The rabbit carries its own position.
    const qreal figureX = 100;
    switch (index) {
    case 0:
        drawRabbit(p);
        break;
    case 1:
        drawCorraFigure(p, figureX);
        break;
    case 2:
        drawLisleFigure(p, figureX);
        break;
    default:
        drawBrennaFigure(p, figureX);
        break;
    }
    // Drawn after the figure, so it lies on top where the two meet. It takes the plain field
    // colour and not the gradient, since its ink is derived from it.
    drawOrnament(p, field);
    p.end();
    return img;
}

// ---------------------------------------------------------------------------
// About emblem: a floppy disk whose label carries a crystal marked "L"

QImage aboutEmblem(int scale)
{
    // The corners outside the disk are never painted and stay transparent.
    QImage img = canvas(AboutSize, AboutSize, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);

    QPainterPath body;
    // The upper right corner is cut off straight, from (66, 5) to (75, 14), and the other three
    // are rounded.
    body.moveTo(11, 5);
    body.lineTo(66, 5);
    body.lineTo(75, 14);
    body.lineTo(75, 70);
    body.quadTo(75, 75, 70, 75);
    body.lineTo(10, 75);
    body.quadTo(5, 75, 5, 70);
    body.lineTo(5, 10);
    body.quadTo(5, 5, 11, 5);
    body.closeSubpath();
    QLinearGradient bodyShade(5, 5, 75, 75);
    bodyShade.setColorAt(0, QColor("#4358c0"));
    bodyShade.setColorAt(1, QColor("#1c2566"));
    fillPath(p, body, bodyShade, QColor("#10163e"), 1.4);
    QTransform inset;
    // Scales about the point (40, 40) instead of the origin. The right edge at 75 moves to 72.9
    // and the left one at 5 to 7.1, so the light line runs evenly inside the edge.
    inset.translate(40, 40);
    inset.scale(0.94, 0.94);
    inset.translate(-40, -40);
    strokePath(p, inset.map(body), QColor(255, 255, 255, 50), 1.0);

    // metal shutter
    QPainterPath shutter;
    shutter.addRoundedRect(QRectF(21, 5, 36, 24), 1.5, 1.5);
    // The light runs from left to right, across the shutter, so the metal looks slightly curved.
    QLinearGradient metal(21, 0, 57, 0);
    metal.setColorAt(0, QColor("#f2f4f8"));
    metal.setColorAt(0.45, QColor("#c2c9d4"));
    metal.setColorAt(1, QColor("#8a93a2"));
    fillPath(p, shutter, metal, QColor("#4a5262"), 1.0);
    QPainterPath slot;
    slot.addRoundedRect(QRectF(44, 9, 7.5, 15.5), 1.2, 1.2);
    fillPath(p, slot, QColor("#1c2566"), QColor("#10163e"), 0.8);

    // label
    QPainterPath label;
    label.addRoundedRect(QRectF(13, 35, 54, 37), 3, 3);
    fillPath(p, label, vertical(35, 72, QColor("#fffaf0"), QColor("#e8dfc6")), QColor("#9a8a68"), 1.0);
    for (qreal y : {41.0, 66.0}) {
        strokeLine(p, QPointF(17, y), QPointF(27, y), QColor(90, 110, 180, 110), 1.0);
        strokeLine(p, QPointF(53, y), QPointF(63, y), QColor(90, 110, 180, 110), 1.0);
    }

    // crystal
    const QPointF top(40, 37.5), upperRight(50.5, 45.5), lowerRight(47.5, 63), bottom(40, 70),
        lowerLeft(32.5, 63), upperLeft(29.5, 45.5), table(40, 46.5);
    QLinearGradient gem(30, 38, 50, 70);
    gem.setColorAt(0, QColor("#b8f6ff"));
    gem.setColorAt(0.5, QColor("#3f8ee6"));
    gem.setColorAt(1, QColor("#6a3fc0"));
    // The corners have names because the facets below share them: moving one keeps crystal and
    // facets together.
    const QPainterPath crystal = polygonPath({top, upperRight, lowerRight, bottom, lowerLeft, upperLeft});
    fillPath(p, crystal, gem);
    // The facets are translucent white or dark over the gradient, so they change its brightness
    // and not its hue. The lower left one is left plain.
    fillPath(p, polygonPath({top, upperLeft, table}), QColor(255, 255, 255, 120));
    fillPath(p, polygonPath({top, upperRight, table}), QColor(255, 255, 255, 60));
    fillPath(p, polygonPath({upperRight, lowerRight, bottom, table}), QColor(20, 10, 80, 70));
    strokePath(p, polygonPath({upperLeft, table, upperRight}), QColor(255, 255, 255, 150), 0.6);
    strokeLine(p, table, bottom, QColor(255, 255, 255, 90), 0.6);
    // Drawn again as an outline after the facets, which would otherwise cover the inner half of
    // the line.
    fillPath(p, crystal, Qt::NoBrush, QColor("#1c2a6a"), 1.1);

    // the "L"
    const QPainterPath glyph =
        polygonPath({{35.6, 47}, {40, 47}, {40, 59.2}, {45.4, 59.2}, {45.4, 63}, {35.6, 63}});
    fillPath(p, glyph, QColor("#1c2a6a"), QColor("#1c2a6a"), 2.2);
    fillPath(p, glyph, vertical(47, 63, QColor("#ffffff"), QColor("#ffe9a0")));

    // sparkle
    fillPath(p, starPath(QPointF(52.5, 40), 4.4, 1.2, 4), QColor("#fff4c0"), QColor("#b08a2a"), 0.6);
    fillPath(p, starPath(QPointF(28, 64.5), 2.4, 0.7, 4), QColor("#fff4c0"), QColor("#b08a2a"), 0.5);
    p.end();
    return img;
}

// ---------------------------------------------------------------------------

bool save(const QImage &image, const QDir &dir, const QString &name, QStringList &written)
{
    // Writes one picture and adds its name to the list when that worked. A failure is reported
    // here, so the caller needs only the result.
    const QString path = dir.filePath(name);
    if (!image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG")) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    // The bare name, without the directory, because pictures.qrc lies beside the pictures and its
    // entries are read relative to it.
    written << name;
    return true;
}

// Lists the pictures for Qt's resource compiler. The names go into the XML as they are, which
// suits the plain names main() makes; one with & or < would need escaping.
bool writeResourceFile(const QDir &dir, const QStringList &files)
{
    QFile qrc(dir.filePath("pictures.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    // Declared after the file, so it is destroyed first and writes out its buffer while the file
    // is still open.
    QTextStream out(&qrc);
    // The prefix becomes part of the path under which a program finds a picture, as in
    // :/pictures/about.png.
    out << "<RCC>\n    <qresource prefix=\"/pictures\">\n";
    for (const QString &file : files)
        out << "        <file>" << file << "</file>\n";
    out << "    </qresource>\n</RCC>\n";
    return true;
}

} // namespace

// Returns 2 for a wrong call, 1 when something could not be created or written, and 0 when the
// pictures and the resource file are complete, so a build step can stop on failure.
int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    // mkpath also creates missing parent directories.
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "could not create %s\n", argv[1]);
        return 1;
    }

    // Every picture at its natural size, then at twice that size for screens scaled to
    // 200%: Qt picks "name@2x.png" by itself where the scale asks for it.
    QStringList written;
    // Collects the results with &=, which still calls save() after a failure. One run therefore
    // reports each picture that could not be written.
    bool ok = true;
    for (int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QStringLiteral(".png") : QStringLiteral("@%1x.png").arg(scale);
        for (int i = 0; i < CharacterCount; ++i)
            ok &= save(portrait(i, scale), dir, QStringLiteral("portrait%1").arg(i) + suffix, written);
        for (int i = 0; i < CharacterCount; ++i)
            ok &= save(tabIcon(i, scale), dir, QStringLiteral("tab%1").arg(i) + suffix, written);
        for (int i = 0; i < BackgroundCount; ++i)
            ok &= save(background(i, scale), dir, QStringLiteral("background%1").arg(i) + suffix, written);
        ok &= save(aboutEmblem(scale), dir, QStringLiteral("about") + suffix, written);
    }
    // Without a complete set no resource file is written, so it never lists a picture that failed
    // in this run.
    if (!ok)
        return 1;
    if (!writeResourceFile(dir, written)) {
        std::fprintf(stderr, "could not write pictures.qrc\n");
        return 1;
    }
    // One scale has 7 portraits, 7 tab icons, 4 backgrounds and the emblem, 19 in all, so the
    // count printed is 38.
    std::printf("wrote %d pictures and pictures.qrc to %s\n", int(written.size()), qPrintable(dir.path()));
    return 0;
}
