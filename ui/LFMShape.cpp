#include "ui/LFMShape.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace {
// The designed width of the edits, kept where their text fits in it.
constexpr int kEditWidth = 58;
constexpr int kMargin = 6;

void Arrow(QPainter& p, QPointF from, QPointF to) {
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    if (len <= 0.0) return;
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    const QPolygonF head({to, to - u * 7 + n * 3.5, to - u * 7 - n * 3.5});
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
    p.setBrush(Qt::NoBrush);
}
}  // namespace

TLFMShape::TLFMShape(bool synchronous, QWidget* parent)
    : QWidget(parent), synchronous_(synchronous) {}

int TLFMShape::Need(TSpot spot) const {
    const QWidget* w = placed_[spot];
    return w ? w->minimumSizeHint().width() : 0;
}

int TLFMShape::EditColumn() const {
    if (synchronous_) return std::max(kEditWidth, Need(spDeltaEdit));
    return std::max({kEditWidth, Need(spFreqTop), Need(spFreqBot), Need(spFreqLabel)});
}

int TLFMShape::TimeNeed() const {
    return std::max({Need(spRise), Need(spTopDwell), Need(spFall), Need(spBotDwell)});
}

QSize TLFMShape::minimumSizeHint() const {
    // The designed size, wider where the edits need more: the offset edit
    // beside the synchronous picture, the frequency column and a time edit
    // under each quarter of the ordinary one.
    if (synchronous_) return QSize(280 + EditColumn() - kEditWidth, 170);
    const int shape = 4 * (TimeNeed() + 4);
    return QSize(std::max(290, EditColumn() + 3 * kMargin + 8 + shape), 200);
}

TLFMShape::TGeometry TLFMShape::Geometry() const {
    const int editH = fontMetrics().height() + 8;
    TGeometry g{};
    if (synchronous_) {
        g.left = kMargin + 14;
        g.right = width() - EditColumn() - 3 * kMargin - 24;
        g.shift = (height() - 2 * kMargin) / 4;
        g.top = kMargin + 12 + g.shift;
        g.bottom = height() - kMargin - 14;
        g.timeRow = height();
    } else {
        g.left = EditColumn() + 2 * kMargin;
        g.right = width() - kMargin - 8;
        g.timeRow = height() - 2 * editH - kMargin;
        g.top = kMargin + editH / 2 + 8;
        g.bottom = g.timeRow - editH / 2 - kMargin;
        g.shift = 0;
    }
    return g;
}

void TLFMShape::Place(QWidget* w, TSpot spot) {
    placed_[spot] = w;
    updateGeometry();
    // A picture not yet shown gets its size with the resize that comes before
    // its first showing, which places every widget: arranging them now, at a
    // size it will not keep, would only be redone.
    if (!testAttribute(Qt::WA_PendingResizeEvent)) Arrange();
}

void TLFMShape::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Arrange();
}

void TLFMShape::Arrange() {
    const TGeometry g = Geometry();
    const int quarter = (g.right - g.left) / 4;
    const int editH = fontMetrics().height() + 8;
    const int column = EditColumn();
    for (int s = 0; s < spCount; ++s) {
        QWidget* w = placed_[s];
        if (!w) continue;
        const int h = w->sizeHint().height();
        auto under = [&](int segment, int width) {
            const int cx = g.left + quarter * segment + quarter / 2;
            return QRect(cx - width / 2, g.timeRow, width, h);
        };
        QRect r;
        switch (s) {
            case spFreqTop:
                r = QRect(kMargin, g.top - h / 2, column, h);
                break;
            case spFreqBot:
                r = QRect(kMargin, g.bottom - h / 2, column, h);
                break;
            case spFreqLabel:
                r = QRect(kMargin, (g.top + g.bottom) / 2 - h / 2, column, h);
                break;
            case spRise:
            case spTopDwell:
            case spFall:
            case spBotDwell:
                r = under(s - spRise,
                          std::max(Need(static_cast<TSpot>(s)), std::min(kEditWidth, quarter - 4)));
                break;
            case spTimeLabel:
                r = QRect(g.left, g.timeRow + editH + 2, g.right - g.left, h);
                break;
            case spDeltaLabel:
                r = QRect(g.right + 3 * kMargin + 10, g.top - g.shift / 2 - h - 2, column + 20, h);
                break;
            case spDeltaEdit:
                r = QRect(g.right + 3 * kMargin + 10, g.top - g.shift / 2 + 2, column, h);
                break;
            default:
                break;
        }
        w->setGeometry(r);
    }
}

void TLFMShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const TGeometry g = Geometry();
    const int quarter = (g.right - g.left) / 4;
    const QColor ink = palette().color(QPalette::WindowText);
    const QColor shape = palette().color(QPalette::Highlight);

    // Axes: frequency up, time to the right.
    p.setPen(QPen(ink, 1));
    const int axisX = g.left - 4;
    const int axisY = g.bottom + 8;
    Arrow(p, QPointF(axisX, axisY), QPointF(axisX, kMargin));
    Arrow(p, QPointF(axisX, axisY), QPointF(g.right + 8, axisY));
    p.drawText(QPointF(axisX + 4, kMargin + 9), QStringLiteral("F"));
    // The time letter sits past the end of the shape, clear of the arrow head.
    p.drawText(QPointF(g.right + 2, axisY - 6), QStringLiteral("t"));

    auto trapezoid = [&](int dy) {
        QPainterPath path;
        path.moveTo(g.left, g.bottom - dy);
        path.lineTo(g.left + quarter, g.top - dy);
        path.lineTo(g.left + 2 * quarter, g.top - dy);
        path.lineTo(g.left + 3 * quarter, g.bottom - dy);
        path.lineTo(g.left + 4 * quarter, g.bottom - dy);
        return path;
    };

    // Dashed guides: frequency levels to the axis, segment bounds down to it.
    p.setPen(QPen(ink, 1, Qt::DashLine));
    if (!synchronous_) {
        p.drawLine(axisX, g.top, g.left + quarter, g.top);
        for (int k = 1; k <= 3; ++k) {
            const int y = (k == 3) ? g.bottom : g.top;
            p.drawLine(g.left + k * quarter, y, g.left + k * quarter, axisY);
        }
    } else {
        const int x = g.right + 8;
        p.drawLine(g.left + 2 * quarter, g.top, x, g.top);
        p.drawLine(g.left + 2 * quarter, g.top - g.shift, x, g.top - g.shift);
    }

    p.setPen(QPen(shape, 2));
    p.drawPath(trapezoid(0));
    if (synchronous_) {
        p.setPen(QPen(shape.darker(140), 2));
        p.drawPath(trapezoid(g.shift));
        // The offset of channel B's sweep above channel A's.
        p.setPen(QPen(ink, 1));
        const int x = g.right + 4;
        Arrow(p, QPointF(x, g.top), QPointF(x, g.top - g.shift));
        Arrow(p, QPointF(x, g.top - g.shift), QPointF(x, g.top));
    }
}
