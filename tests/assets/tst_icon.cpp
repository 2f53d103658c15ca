// The window icon: linked in as a resource through quibo_assets, a valid
// two-image 256-colour icon file, and the same pictures as the theme PNGs.

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QSize>
#include <QTest>
#include <QtEndian>

namespace {

const QString iconPath = QStringLiteral(":/quibo/quibo.ico");

quint16 u16(const QByteArray &data, qsizetype offset)
{
    return qFromLittleEndian<quint16>(data.constData() + offset);
}

quint32 u32(const QByteArray &data, qsizetype offset)
{
    return qFromLittleEndian<quint32>(data.constData() + offset);
}

QByteArray iconBytes()
{
    QFile file(iconPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool contains(const QImage &image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

} // namespace

class IconTest : public QObject {
    Q_OBJECT

private slots:
    // Fails when the static library's resource does not reach the program.
    void resourceIsLinkedIn()
    {
        QVERIFY(QFile::exists(iconPath));
        QCOMPARE(QFile(iconPath).size(), 3638);
    }

    void fileLayout()
    {
        const QByteArray data = iconBytes();
        QCOMPARE(data.size(), 3638);
        // Icon directory: reserved, type 1 (icon), two images.
        QCOMPARE(u16(data, 0), 0);
        QCOMPARE(u16(data, 2), 1);
        QCOMPARE(u16(data, 4), 2);
        // Directory entries: width, height, colour count (0 = 256), reserved,
        // planes, bits per pixel, bytes, offset.
        struct Entry {
            int size;
            quint32 bytes, offset;
        };
        const Entry entries[] = {{32, 2216, 38}, {16, 1384, 2254}};
        for (int i = 0; i < 2; ++i) {
            const qsizetype at = 6 + 16 * i;
            const Entry &e = entries[i];
            QCOMPARE(quint8(data[at]), e.size);
            QCOMPARE(quint8(data[at + 1]), e.size);
            QCOMPARE(quint8(data[at + 2]), 0);
            QCOMPARE(quint8(data[at + 3]), 0);
            QCOMPARE(u16(data, at + 4), 1);
            QCOMPARE(u16(data, at + 6), 8);
            QCOMPARE(u32(data, at + 8), e.bytes);
            QCOMPARE(u32(data, at + 12), e.offset);
            // Its BITMAPINFOHEADER: 40 bytes, height doubled for the mask,
            // one plane, 8 bits per pixel, uncompressed.
            const qsizetype header = e.offset;
            QCOMPARE(u32(data, header), 40u);
            QCOMPARE(u32(data, header + 4), quint32(e.size));
            QCOMPARE(u32(data, header + 8), quint32(2 * e.size));
            QCOMPARE(u16(data, header + 12), 1);
            QCOMPARE(u16(data, header + 14), 8);
            QCOMPARE(u32(data, header + 16), 0u);
        }
    }

    void bothImagesLoad()
    {
        const QIcon icon(iconPath);
        const QList<QSize> sizes = icon.availableSizes();
        QCOMPARE(sizes.size(), 2);
        QVERIFY(sizes.contains(QSize(32, 32)));
        QVERIFY(sizes.contains(QSize(16, 16)));

        QImageReader reader(iconPath);
        QCOMPARE(reader.imageCount(), 2);
        for (int i = 0; i < 2; ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
            const int n = i == 0 ? 32 : 16;
            QCOMPARE(image.size(), QSize(n, n));
            // Transparent around the dice, opaque black outlines, white pips
            // on the die behind and red ones on the die in front.
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(image.pixel(n - 1, n - 1)), 0);
            QVERIFY(contains(image, qRgb(0, 0, 0)));
            QVERIFY(contains(image, qRgb(255, 255, 255)));
            QVERIFY(contains(image, qRgb(232, 24, 24)));
        }
    }

    // The hicolor theme icons show the same pixels as the icon file.
    void themePngsMatch()
    {
        QImageReader reader(iconPath);
        for (int i = 0; i < 2; ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage fromIcon = reader.read().convertToFormat(QImage::Format_ARGB32);
            const QString png
                = QStringLiteral(QUIBO_ASSETS_DIR "/quibo-%1.png").arg(i == 0 ? 32 : 16);
            const QImage fromPng = QImage(png).convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!fromPng.isNull(), qPrintable(png));
            QCOMPARE(fromPng, fromIcon);
        }
    }
};

QTEST_MAIN(IconTest)
#include "tst_icon.moc"
