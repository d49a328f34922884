#include "ui/Icons.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace {

// Two plug halves; joined for "connect", apart with a gap for "disconnect".
void DrawPlug(QPainter& p, bool joined) {
    const QColor body = joined ? QColor(0, 128, 0) : QColor(176, 0, 0);
    p.setPen(QPen(QColor(40, 40, 40), 1.0));
    const double gap = joined ? 0.0 : 3.0;
    // left half: the socket with its cable
    p.setBrush(body);
    p.drawRoundedRect(QRectF(3.0 - gap / 2, 6.0, 5.0, 6.0), 1.0, 1.0);
    p.drawLine(QPointF(0.5, 9.0), QPointF(3.0 - gap / 2, 9.0));
    // right half: the plug with two pins and its cable
    p.drawRoundedRect(QRectF(10.0 + gap / 2, 6.0, 5.0, 6.0), 1.0, 1.0);
    p.drawLine(QPointF(15.0 + gap / 2, 9.0), QPointF(17.5, 9.0));
    p.setPen(QPen(QColor(90, 90, 90), 1.2));
    p.drawLine(QPointF(8.0 + gap / 2, 7.5), QPointF(10.0 + gap / 2, 7.5));
    p.drawLine(QPointF(8.0 + gap / 2, 10.5), QPointF(10.0 + gap / 2, 10.5));
}

void DrawOptions(QPainter& p) {
    // a gear: a toothed ring around a hole
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 90, 130));
    const QPointF c(9.0, 9.0);
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 45.0);
        p.drawRect(QRectF(-1.5, -8.5, 3.0, 4.0));
        p.restore();
    }
    p.drawEllipse(c, 5.5, 5.5);
    p.setBrush(QColor(230, 230, 230));
    p.drawEllipse(c, 2.2, 2.2);
}

void DrawUpdate(QPainter& p) {
    // two arrows chasing each other round a circle
    QPen pen(QColor(0, 96, 192), 2.0);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRectF r(3.0, 3.0, 12.0, 12.0);
    p.drawArc(r, 30 * 16, 130 * 16);
    p.drawArc(r, 210 * 16, 130 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 96, 192));
    QPainterPath a;
    a.moveTo(1.0, 7.0);
    a.lineTo(6.5, 7.0);
    a.lineTo(3.0, 11.5);
    a.closeSubpath();
    p.drawPath(a);
    QPainterPath b;
    b.moveTo(17.0, 11.0);
    b.lineTo(11.5, 11.0);
    b.lineTo(15.0, 6.5);
    b.closeSubpath();
    p.drawPath(b);
}

// An open folder with a sheet in it.
void DrawOpenSetup(QPainter& p) {
    p.setPen(QPen(QColor(120, 90, 20), 1.0));
    p.setBrush(QColor(230, 190, 80));
    p.drawRect(QRectF(1.5, 4.5, 13.0, 10.0));
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(110, 110, 110), 1.0));
    p.drawRect(QRectF(4.5, 2.5, 9.0, 8.0));
    p.setPen(QPen(QColor(120, 90, 20), 1.0));
    p.setBrush(QColor(245, 210, 110));
    QPainterPath front;
    front.moveTo(1.5, 15.5);
    front.lineTo(4.5, 8.5);
    front.lineTo(17.0, 8.5);
    front.lineTo(14.5, 15.5);
    front.closeSubpath();
    p.drawPath(front);
}

// A disk with its label and shutter.
void DrawSaveSetup(QPainter& p) {
    p.setPen(QPen(QColor(20, 40, 90), 1.0));
    p.setBrush(QColor(50, 90, 170));
    QPainterPath disk;
    disk.moveTo(2.5, 2.5);
    disk.lineTo(13.5, 2.5);
    disk.lineTo(15.5, 4.5);
    disk.lineTo(15.5, 15.5);
    disk.lineTo(2.5, 15.5);
    disk.closeSubpath();
    p.drawPath(disk);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 9.5, 9.0, 6.0));
    p.setBrush(QColor(190, 190, 200));
    p.drawRect(QRectF(5.5, 2.5, 6.0, 4.0));
}

// A curved arrow turning back to the left (undo); mirrored, to the right.
void DrawTurnArrow(QPainter& p, bool back) {
    if (!back) {
        p.translate(18.0, 0.0);
        p.scale(-1.0, 1.0);
    }
    QPen pen(QColor(40, 90, 160), 2.0);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(6.0, 7.0);
    arc.cubicTo(11.0, 7.0, 16.0, 8.0, 16.0, 12.0);
    arc.cubicTo(16.0, 14.5, 14.0, 15.5, 11.0, 15.5);
    p.drawPath(arc);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 160));
    QPainterPath head;
    head.moveTo(1.0, 7.0);
    head.lineTo(7.0, 2.5);
    head.lineTo(7.0, 11.5);
    head.closeSubpath();
    p.drawPath(head);
}

}  // namespace

QPixmap ZyImage(TZyImage image, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 18.0, size / 18.0);
    switch (image) {
        case zimConnect:
            DrawPlug(p, true);
            break;
        case zimDisconnect:
            DrawPlug(p, false);
            break;
        case zimOptions:
            DrawOptions(p);
            break;
        case zimUpdate:
            DrawUpdate(p);
            break;
        case zimOpenSetup:
            DrawOpenSetup(p);
            break;
        case zimSaveSetup:
            DrawSaveSetup(p);
            break;
        case zimUndo:
        case zimRedo:
            DrawTurnArrow(p, image == zimUndo);
            break;
        default:
            break;
    }
    return pixmap;
}

namespace {
// Draws an image at the size it is asked for, when it is first asked for: a
// toolbar at the usual scale never pays for the large pictures. The other
// modes (a disabled action) are made from the drawing as the style makes them.
class TDrawnIconEngine : public QIconEngine {
  public:
    explicit TDrawnIconEngine(TZyImage image) : image_(image) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const int side = std::max(1, std::min(size.width(), size.height()));
        const quint64 key = (static_cast<quint64>(side) << 8) | static_cast<quint64>(mode);
        if (const auto known = drawn_.constFind(key); known != drawn_.constEnd()) return *known;
        QPixmap pm = ZyImage(image_, side);
        if (mode != QIcon::Normal) {
            QStyleOption opt;
            opt.palette = QApplication::palette();
            pm = QApplication::style()->generatedIconPixmap(mode, pm, &opt);
        }
        drawn_.insert(key, pm);
        return pm;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap pm = pixmap(rect.size() * dpr, mode, state);
        pm.setDevicePixelRatio(dpr);
        painter->drawPixmap(rect, pm);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(18, 18), QSize(36, 36)};
    }
    QIconEngine* clone() const override { return new TDrawnIconEngine(image_); }

  private:
    TZyImage image_;
    QHash<quint64, QPixmap> drawn_;
};
}  // namespace

QIcon ZyIcon(TZyImage image) {
    return QIcon(new TDrawnIconEngine(image));
}

QPixmap ZyLogo(QSize size) {
    // A sine wave over a rounded plate with the letters "Т9".
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plate(1.0, 1.0, size.width() - 2.0, size.height() - 2.0);
    QLinearGradient g(plate.topLeft(), plate.bottomLeft());
    g.setColorAt(0.0, QColor(40, 70, 120));
    g.setColorAt(1.0, QColor(20, 35, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(plate, 5.0, 5.0);
    QPainterPath wave;
    const double w = plate.width() * 0.55;
    const double mid = plate.center().y();
    const double amp = plate.height() * 0.28;
    for (int i = 0; i <= 60; ++i) {
        const double x = plate.left() + 6.0 + w * i / 60.0;
        const double y = mid - amp * std::sin(i / 60.0 * 2.0 * 3.14159265358979 * 2.0);
        if (i == 0)
            wave.moveTo(x, y);
        else
            wave.lineTo(x, y);
    }
    p.setPen(QPen(QColor(255, 200, 60), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
    // The letters are drawn as strokes, not with a font: a bold font would be
    // looked up and loaded at every start for these two letters alone.
    const double h = plate.height() * 0.5;  // letter height
    const double top = mid - h / 2.0;
    const double left = plate.left() + w + 10.0;
    const double letter = h * 0.7;  // letter width
    QPainterPath letters;
    letters.moveTo(left, top);  // Т
    letters.lineTo(left + letter, top);
    letters.moveTo(left + letter / 2.0, top);
    letters.lineTo(left + letter / 2.0, top + h);
    const double nine = left + letter + h * 0.25;
    const QRectF loop(nine, top, letter, h * 0.55);  // 9
    letters.addEllipse(loop);
    letters.moveTo(loop.right(), loop.center().y());
    letters.cubicTo(loop.right(), top + h * 0.85, loop.center().x(), top + h, nine, top + h);
    p.setPen(QPen(Qt::white, h * 0.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(letters);
    return pixmap;
}
