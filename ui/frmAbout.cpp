/*
 * Builds a fixed-size about dialog: a painted picture of the two-channel instrument on the left,
 * the title and version texts to its right, and an OK button under the texts that accepts the
 * dialog. The constructor makes the labels through shared helpers for font and wrapping, nests the
 * layouts, then fixes the dialog's size from the layout's hint, never below 442 by 256. The
 * picture is drawn once into a transparent 150 by 104 pixmap, and its label takes exactly that
 * size.
 */
#include "ui/frmAbout.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "ui/WidgetBuild.h"

namespace {
// Returns a font with the given point size and weight; the constructor passes the design's faces,
// 8 points for the dialog and 12 or 10 bold for the titles.
QFont DesignFont(const QString& family, int points, bool bold) {
    QFont font;
    // The design's face first; fontconfig substitutes what the system has.
    font.setFamilies({family, QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

// Makes a named child label that wraps its text and sits top-left without a frame, so the texts
// stack at the top of their column.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font) {
    auto* label = NewNamed<QLabel>(name, text, parent);
    label->setWordWrap(true);
    label->setFont(font);
    label->setFrameShape(QFrame::NoFrame);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}
}  // namespace

TfrmAbout::TfrmAbout(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("О программе Модуль управления УДГ Тайра-9"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(DesignFont(QStringLiteral("MS Sans Serif"), 8, false));

    Image1 = NewNamed<QLabel>("Image1", this);
    Image1->setPixmap(InstrumentPicture());
    // The label is fixed at the pixmap's 150 by 104, and the button row below takes its indent
    // from this width.
    Image1->setFixedSize(Image1->pixmap().size());

    cxLabel1 = MakeLabel(this, "cxLabel1", tr("Универсальный Двухканальный Генератор Тайра-9"),
                         DesignFont(QStringLiteral("Verdana"), 12, true));
    cxLabel2 = MakeLabel(this, "cxLabel2", tr("Модуль управления"),
                         DesignFont(QStringLiteral("Verdana"), 10, true));
    // font() is the dialog's 8-point font set above, so the version lines are smaller than the two
    // bold titles.
    cxLabel3 = MakeLabel(this, "cxLabel3", tr("Версия 1.0.2.20 (Spec. Ed.)"), font());
    // One line: the web address is on the "Справка" menu.
    cxLabel4 = MakeLabel(this, "cxLabel4", tr("© Разработчики ZyPanel"), font());

    btnOK = NewNamed<QPushButton>("btnOK", QStringLiteral("OK"), this);
    // As the default button, it also runs on Enter.
    btnOK->setDefault(true);
    btnOK->setMinimumSize(75, 25);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    // Picture on the left, the texts on its right (the version lines set in a
    // little), the button under the texts.
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    // Sets a floor on the width of the wrapped title, so the layout cannot squeeze it narrower.
    cxLabel1->setMinimumWidth(257);
    texts->addWidget(cxLabel1);
    texts->addWidget(cxLabel2);
    texts->addSpacing(6);
    auto* version = new QVBoxLayout;
    version->setContentsMargins(8, 0, 0, 0);
    version->setSpacing(0);
    version->addWidget(cxLabel3);
    version->addWidget(cxLabel4);
    texts->addLayout(version);
    texts->addStretch(1);

    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    top->addWidget(Image1, 0, Qt::AlignTop);
    top->addLayout(texts, 1);

    auto* buttons = new QHBoxLayout;
    // The indent is the picture's width plus the top row's 10-pixel spacing, 150 + 10 = 160, so
    // the button starts under the texts.
    buttons->addSpacing(Image1->width() + 10);
    buttons->addWidget(btnOK);
    buttons->addStretch(1);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 15);
    root->addLayout(top, 1);
    root->addLayout(buttons);

    const QSize hint = sizeHint();
    // A hint of 420 by 270, for example, gives a fixed 442 by 270.
    setFixedSize(std::max(442, hint.width()), std::max(256, hint.height()));
}

// Shapes are drawn in order, each over the ones before it, and the empty parts stay transparent.
QPixmap TfrmAbout::InstrumentPicture() {
    QPixmap pixmap(150, 104);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    // Case with a slight shadow.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    // Drawn first, the translucent shadow sits 3 pixels right of and 4 below the case drawn next.
    p.drawRoundedRect(QRectF(4, 10, 145, 92), 6, 6);
    QLinearGradient body(0, 6, 0, 98);
    body.setColorAt(0, QColor(0xE8, 0xEA, 0xEE));
    body.setColorAt(1, QColor(0xA8, 0xAE, 0xB8));
    p.setPen(QPen(QColor(0x50, 0x55, 0x60), 1.2));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(1, 6, 144, 92), 6, 6);

    // Front panel.
    p.setBrush(QColor(0x3A, 0x40, 0x4C));
    p.setPen(QPen(QColor(0x20, 0x24, 0x2C), 1));
    p.drawRoundedRect(QRectF(7, 12, 132, 80), 3, 3);

    // Display with two traces: channel A's sine and channel B's sine.
    const QRectF screen(13, 18, 72, 40);
    p.setBrush(QColor(0x10, 0x30, 0x28));
    p.setPen(QPen(QColor(0x80, 0x90, 0x90), 1));
    p.drawRect(screen);
    p.setPen(QPen(QColor(0x30, 0x55, 0x48), 0.6));
    for (int i = 1; i < 4; ++i) {
        // For i = 1, 2, 3 this gives x = 31, 49 and 67, splitting the 72-wide screen into
        // quarters.
        const double x = screen.left() + screen.width() * i / 4;
        p.drawLine(QPointF(x, screen.top() + 1), QPointF(x, screen.bottom() - 1));
    }
    p.drawLine(QPointF(screen.left() + 1, screen.center().y()),
               QPointF(screen.right() - 1, screen.center().y()));
    // The trace has 69 points, x from 15 to 83, inside the screen's 13 to 85; y is the centre
    // minus amplitude times sine, so positive values rise, and cycles sets the number of periods
    // across the 68 steps.
    const auto trace = [&](double amplitude, double cycles, double phase, const QColor& color) {
        QPainterPath path;
        for (int i = 0; i <= 68; ++i) {
            const double x = screen.left() + 2 + i;
            const double y =
                screen.center().y() - amplitude * std::sin(2 * M_PI * cycles * i / 68.0 + phase);
            if (i == 0)
                path.moveTo(x, y);
            else
                path.lineTo(x, y);
        }
        p.setPen(QPen(color, 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    };
    // Amplitude 14 stays within the screen's 20-pixel half height.
    trace(14, 2, 0, QColor(0xFF, 0x90, 0x90));
    trace(8, 3, 1.0, QColor(0x90, 0xB0, 0xFF));

    // Keypad beside the display.
    p.setPen(QPen(QColor(0x18, 0x1A, 0x20), 0.8));
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            p.setBrush(row == 0 && col == 2 ? QColor(0x40, 0xA0, 0x50) : QColor(0xC8, 0xCC, 0xD4));
            // Nine keys, 11 by 8 on a 14 by 11 pitch from (92, 19); the top-right key has its own
            // fill.
            p.drawRoundedRect(QRectF(92 + col * 14, 19 + row * 11, 11, 8), 1.5, 1.5);
        }
    }

    // Tuning knob.
    QRadialGradient knob(QPointF(120, 72), 12, QPointF(116, 68));
    knob.setColorAt(0, QColor(0xE0, 0xE0, 0xE0));
    knob.setColorAt(1, QColor(0x60, 0x64, 0x6C));
    p.setBrush(knob);
    p.setPen(QPen(QColor(0x18, 0x1A, 0x20), 1));
    p.drawEllipse(QPointF(120, 72), 11, 11);
    // The pointer runs from the knob's centre up and to the right.
    p.drawLine(QPointF(120, 72), QPointF(126, 64));

    // Two output sockets, A and B.
    const auto socket = [&](double x, const QString& name) {
        p.setBrush(QColor(0xD8, 0xB0, 0x40));
        p.setPen(QPen(QColor(0x60, 0x48, 0x10), 1));
        p.drawEllipse(QPointF(x, 76), 7, 7);
        p.setBrush(QColor(0x20, 0x20, 0x20));
        p.drawEllipse(QPointF(x, 76), 2.5, 2.5);
        QFont font;
        font.setPixelSize(8);
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(0xE0, 0xE4, 0xEA));
        p.drawText(QRectF(x - 10, 62, 20, 8), Qt::AlignCenter, name);
    };
    socket(28, QStringLiteral("A"));
    socket(58, QStringLiteral("B"));

    // Power indicator.
    p.setBrush(QColor(0x40, 0xE0, 0x60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(90, 84), 2.2, 2.2);
    return pixmap;
}
