// The die-face pictures, pixel by pixel, and which box holds which face.
#include <QtTest>

#include "dieface.h"
#include "frmquibo.h"
#include "setup.h"
#include "testsupport.h"

using namespace quibo;

namespace {

// Compares the full QRgb including alpha, so a pixel counts as black when it is opaque black.
// Callers keep x and y inside the image, because QImage::pixel gives no defined result outside it.
bool isblack(const QImage &image, int x, int y)
{
    return image.pixel(x, y) == qRgb(0, 0, 0);
}

// Counts with both ends included, since QRect's right() and bottom() are the last column and row
// inside it. The area from (50, 50) to (68, 68) is therefore 19 by 19, or 361 pixels.
int blackcount(const QImage &image, QRect area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += isblack(image, x, y) ? 1 : 0;
    return n;
}

} // namespace

// Qt Test calls the private slots by name: initTestCase() once before the rest, and pixels() once
// for every row that pixels_data() adds. The slots share no state; each makes its own images or
// window.
class tst_DieFace : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setupapplication(); }
    void pixels_data();
    void pixels();
    void cornersAreRoundedAlikeInEveryFace();
    void pipOfFaceOneIs293PixelsFrom50To68();
    void onlyBlackAndWhite();
    void ratioTwoKeepsTheShapesSharp();
    void boxesHoldTheirFacesByColumn();
    void boxesOfOneFaceShowIdenticalPictures();
};

// An empty blackin means white in all six faces. Pip centres lie at 31, 59 and 87 in both
// directions, 28 apart around the middle of a body that spans 0 to 118.
void tst_DieFace::pixels_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("blackin"); // the faces in which the pixel is black

    QTest::newRow("top edge, last of the corner cut") << 11 << 0 << "123456";
    QTest::newRow("left edge, last of the corner cut") << 0 << 11 << "123456";
    QTest::newRow("top edge, first white") << 12 << 0 << "";
    QTest::newRow("left edge, first white") << 0 << 12 << "";
    // The right side mirrors the left about the body, not the picture: the 12 cut pixels are 118
    // down to 107, so 106 is the first white one.
    QTest::newRow("top right corner cut") << 107 << 0 << "123456";
    QTest::newRow("top right first white") << 106 << 0 << "";
    QTest::newRow("bottom left corner cut") << 0 << 107 << "123456";
    QTest::newRow("bottom right corner cut") << 118 << 107 << "123456";
    QTest::newRow("right edge of the body") << 118 << 59 << "";
    // Column 119 and row 119 lie outside the 119-pixel body and stay black at any height or width.
    QTest::newRow("column 119") << 119 << 59 << "123456";
    QTest::newRow("row 119") << 59 << 119 << "123456";
    QTest::newRow("centre") << 59 << 59 << "135";
    QTest::newRow("middle left") << 31 << 59 << "6";
    QTest::newRow("upper right") << 87 << 31 << "456";
    QTest::newRow("upper left") << 31 << 31 << "23456";
    QTest::newRow("lower right") << 87 << 87 << "23456";
    QTest::newRow("lower left") << 31 << 87 << "456";
    QTest::newRow("middle right") << 87 << 59 << "6";
}

void tst_DieFace::pixels()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, blackin);
    for (int face = 1; face <= 6; ++face) {
        const QImage image = dieface(face);
        QCOMPARE(image.size(), QSize(120, 120));
        // Works both ways: a face listed in blackin must be black here and an unlisted one must be
        // white. "135" makes the centre black for 1, 3 and 5 and white for 2, 4 and 6.
        QVERIFY2(isblack(image, x, y) == blackin.contains(QString::number(face)),
            qPrintable(QStringLiteral("face %1").arg(face)));
    }
}

void tst_DieFace::cornersAreRoundedAlikeInEveryFace()
{
    // Black pixels before the body starts, along rows 0..11 from each edge.
    const QList<int> cut {12, 9, 7, 6, 5, 4, 3, 2, 2, 1, 1, 1};
    for (int face = 1; face <= 6; ++face) {
        const QImage image = dieface(face);
        for (int row = 0; row < cut.size(); ++row) {
            // Length of the black run from x0 in direction dx. It stops at the first white pixel,
            // so the row must contain some of the body.
            auto runfrom = [&](int x0, int dx, int y) {
                int n = 0;
                for (int x = x0; isblack(image, x, y); x += dx)
                    ++n;
                return n;
            };
            const QByteArray where = QStringLiteral("face %1 row %2").arg(face).arg(row).toLatin1();
            // The body spans 0..118; its right and bottom edges are at 118.
            QVERIFY2(runfrom(0, 1, row) == cut[row], where.constData());
            // Leftwards from 118 and upwards from row 118, the same counts must hold. For row 2
            // the cut is 7: pixels 0 to 6 and 118 to 112, in rows 2 and 116 alike.
            QVERIFY2(runfrom(118, -1, row) == cut[row], where.constData());
            QVERIFY2(runfrom(0, 1, 118 - row) == cut[row], where.constData());
            QVERIFY2(runfrom(118, -1, 118 - row) == cut[row], where.constData());
        }
    }
}

void tst_DieFace::pipOfFaceOneIs293PixelsFrom50To68()
{
    const QImage image = dieface(1);
    QCOMPARE(blackcount(image, QRect(QPoint(50, 50), QPoint(68, 68))), 293);
    // The same count in a box ten pixels wider on every side shows that nothing black lies around
    // the pip.
    QCOMPARE(blackcount(image, QRect(QPoint(40, 40), QPoint(78, 78))), 293);
    QVERIFY(isblack(image, 50, 59) && isblack(image, 68, 59));
    QVERIFY(isblack(image, 59, 50) && isblack(image, 59, 68));
    QVERIFY(!isblack(image, 49, 59) && !isblack(image, 69, 59));
    QVERIFY(!isblack(image, 59, 49) && !isblack(image, 59, 69));
}

void tst_DieFace::onlyBlackAndWhite()
{
    // At fractional ratios the edges fall between device pixels, where smoothing would leave
    // greys. Width and height come from the image because they grow with the ratio.
    for (qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
        for (int face = 1; face <= 6; ++face) {
            const QImage image = dieface(face, ratio);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb p = image.pixel(x, y);
                    QVERIFY(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255));
                }
        }
    }
}

void tst_DieFace::ratioTwoKeepsTheShapesSharp()
{
    for (int face = 1; face <= 6; ++face) {
        const QImage one = dieface(face, 1.0);
        const QImage two = dieface(face, 2.0);
        QCOMPARE(two.size(), QSize(240, 240));
        QCOMPARE(two.devicePixelRatio(), 2.0);
        // Four device pixels stand for each picture pixel; they differ from
        // it only along the edges of the shapes.
        int differing = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x)
                for (int d = 0; d < 4; ++d)
                    differing += isblack(one, x, y) != isblack(two, 2 * x + d % 2, 2 * y + d / 2);
        // The limit is 1152 of 57600 device pixels, or 2 percent, enough for edges but not for a
        // shifted or missing shape.
        QVERIFY2(differing < 4 * 120 * 120 / 50, qPrintable(QString::number(differing)));
        // Picture column 119 is device columns 238 and 239.
        QVERIFY(isblack(two, 239, 100) && isblack(two, 238, 100) && !isblack(two, 237, 100));
    }
    // A pip is a disc of radius 19 device pixels: about 1134 of them.
    const int pipone = blackcount(dieface(1, 2.0), QRect(QPoint(90, 90), QPoint(149, 149)));
    QVERIFY2(qAbs(pipone - 1134) < 30, qPrintable(QString::number(pipone)));
}

// Index i % 6 is the place within a column, so box 7 has place 1 and holds face 5.
void tst_DieFace::boxesHoldTheirFacesByColumn()
{
    frmquibo window(std::make_unique<test::ScriptedRandom>());
    // Faces of boxes 0..5 in column 0, then of boxes 6k..6k+5 in columns 1..5.
    const QList<int> column0 {1, 2, 3, 4, 5, 6};
    const QList<int> columns1to5 {6, 5, 4, 3, 2, 1};
    for (int i = 0; i < 36; ++i) {
        auto *box = window.findChild<PictureBox *>(QStringLiteral("pic1_%1").arg(i));
        QVERIFY(box);
        QCOMPARE(box->face(), i < 6 ? column0[i] : columns1to5[i % 6]);
    }
}

void tst_DieFace::boxesOfOneFaceShowIdenticalPictures()
{
    // The window is not shown; grab() paints a widget without that.
    frmquibo window(std::make_unique<test::ScriptedRandom>());
    auto grab = [&window](int i) {
        return window.findChild<QWidget *>(QStringLiteral("pic1_%1").arg(i))->grab().toImage();
    };
    // Boxes holding face 1 in each column, then face 6.
    for (const QList<int> &boxes : {QList<int> {0, 11, 17, 23, 29, 35}, {5, 6, 12, 18, 24, 30}}) {
        const QImage first = grab(boxes[0]);
        QCOMPARE(first.size(), QSize(129, 129));
        for (int box : boxes)
            QCOMPARE(grab(box), first);
    }
    // Without this, boxes that all came out blank would pass the comparisons above.
    QVERIFY(grab(0) != grab(5));
}

QTEST_MAIN(tst_DieFace)
#include "tst_dieface.moc"
