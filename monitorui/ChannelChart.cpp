#include "monitorui/ChannelChart.h"

#include <QChart>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "monitorui/MonitorText.h"

namespace {

// The chart's axis on `side`, made once and reused: axes removed from a chart
// leave their labels drawn behind.
QValueAxis* Axis(QChart* chart, Qt::Alignment side) {
    const auto existing = chart->axes(side == Qt::AlignBottom ? Qt::Horizontal : Qt::Vertical);
    if (!existing.isEmpty()) return static_cast<QValueAxis*>(existing.first());
    auto* axis = new QValueAxis;
    chart->addAxis(axis, side);
    return axis;
}

// `fromZero`: the axis starts where the data starts (time), without margin.
void SetAxis(QValueAxis* axis, const QString& title, double low, double high, bool fromZero) {
    axis->setTitleText(title);
    // A flat line still gets a readable span around its value.
    const double pad = high - low < 1e-9 * std::max(1.0, std::fabs(high))
                           ? std::max(std::fabs(high) * 1e-3, 1e-3)
                           : (high - low) * 0.05;
    axis->setRange(fromZero ? low : low - pad, high + pad);
    axis->applyNiceNumbers();
    if (fromZero) axis->setMin(low);
}

QXYSeries* MakeSeries(const TPlotSeries& s, const QColor& own, const QColor& other) {
    QXYSeries* series = nullptr;
    QPen pen(own);
    pen.setWidthF(2.0);
    switch (s.kind) {
        case TPlotSeries::psReading: {
            auto* dots = new QScatterSeries;
            dots->setMarkerSize(9);
            dots->setColor(own.darker(150));
            series = dots;
            break;
        }
        case TPlotSeries::psRange:
            series = new QLineSeries;
            pen.setWidthF(1.0);
            pen.setStyle(Qt::DashLine);
            break;
        case TPlotSeries::psPartner: {
            // Drawn first, wide and light, so the channel's own line stays in
            // sight on top of it where both run the same course.
            series = new QLineSeries;
            QColor light = other;
            light.setAlpha(150);
            pen.setColor(light);
            pen.setWidthF(6.0);
            break;
        }
        case TPlotSeries::psOwn:
        default:
            series = new QLineSeries;
            break;
    }
    if (s.kind != TPlotSeries::psReading) series->setPen(pen);
    series->setName(MonitorText(s.name));
    for (const TPlotPoint& p : s.points) series->append(p.x, p.y);
    return series;
}

}  // namespace

void ShowChannelPlot(QChart* chart, const TChannelPlot& plot, const QColor& own,
                     const QColor& other) {
    chart->removeAllSeries();
    chart->setTitle(MonitorText(plot.title));

    double xLow = 0, xHigh = 0, yLow = 0, yHigh = 0;
    bool any = false;
    std::vector<QXYSeries*> added;
    // The other channel's line goes beneath the channel's own.
    std::vector<const TPlotSeries*> order;
    for (const TPlotSeries& s : plot.series)
        if (s.kind == TPlotSeries::psPartner) order.push_back(&s);
    for (const TPlotSeries& s : plot.series)
        if (s.kind != TPlotSeries::psPartner) order.push_back(&s);
    for (const TPlotSeries* s : order) {
        QXYSeries* series = MakeSeries(*s, own, other);
        for (const TPlotPoint& p : s->points) {
            xLow = any ? std::min(xLow, p.x) : p.x;
            xHigh = any ? std::max(xHigh, p.x) : p.x;
            yLow = any ? std::min(yLow, p.y) : p.y;
            yHigh = any ? std::max(yHigh, p.y) : p.y;
            any = true;
        }
        chart->addSeries(series);
        added.push_back(series);
    }
    QValueAxis* xAxis = Axis(chart, Qt::AlignBottom);
    QValueAxis* yAxis = Axis(chart, Qt::AlignLeft);
    // A channel that outputs nothing has no scale to show.
    xAxis->setVisible(any);
    yAxis->setVisible(any);
    chart->legend()->setVisible(any);
    if (!any) return;
    SetAxis(xAxis, MonitorText(plot.xTitle), xLow, xHigh, true);
    SetAxis(yAxis, MonitorText(plot.yTitle), yLow, yHigh, false);
    for (QXYSeries* series : added) {
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
    }
}
