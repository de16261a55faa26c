// The pictures the program holds must be found in its resources in the exact
// formats its windows expect (baseline JPEG, BMP at 8 bits per pixel, an
// icon at 1 and 4 bits per pixel), and every card must have its own picture
// of the size of a card place.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <QtEndian>

namespace
{

QByteArray contenu(const QString &nom)
{
    QFile f(nom);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Integers read from the files; 0 past the end, so that a truncated file
// fails the comparisons rather than reading beyond the buffer.
template <typename T> T entier(const QByteArray &b, qsizetype i, bool petitboutiste)
{
    if (i < 0 || i > b.size() - qsizetype(sizeof(T)))
        return 0;
    return petitboutiste ? qFromLittleEndian<T>(b.constData() + i)
                         : qFromBigEndian<T>(b.constData() + i);
}
quint16 le16(const QByteArray &b, qsizetype i)
{
    return entier<quint16>(b, i, true);
}
quint32 le32(const QByteArray &b, qsizetype i)
{
    return entier<quint32>(b, i, true);
}
quint16 be16(const QByteArray &b, qsizetype i)
{
    return entier<quint16>(b, i, false);
}

// The start-of-frame segment of a JPEG: its marker (0xC0 for baseline,
// 0xC2 for progressive...), sample precision, size and components.
struct Trame {
    int marqueur = 0, precision = 0, largeur = 0, hauteur = 0, composantes = 0;
};

Trame trame(const QByteArray &j)
{
    if (j.size() < 4 || uchar(j[0]) != 0xFF || uchar(j[1]) != 0xD8)
        return {};
    qsizetype i = 2;
    while (i + 4 <= j.size() && uchar(j[i]) == 0xFF) {
        const int m = uchar(j[i + 1]);
        const int longueur = be16(j, i + 2);
        const bool sof = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
        if (sof && i + 10 <= j.size())
            return {m, uchar(j[i + 4]), be16(j, i + 7), be16(j, i + 5), uchar(j[i + 9])};
        if (m == 0xDA || m == 0xD9)
            break; // image data before any frame header
        i += 2 + longueur;
    }
    return {};
}

QString carte(int n)
{
    return QStringLiteral(MELVANE_CARDS_DIR "/zo%1.jpg").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void jpeg_data();
    void jpeg();
    void bmp();
    void icone_data();
    void icone();
    void cartesdistinctes();
};

void TestPictures::jpeg_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QSize>("taille");
    QTest::newRow("card back") << QStringLiteral(":/dos.jpg") << QSize(185, 350);
    QTest::newRow("menu left") << QStringLiteral(":/gauche.jpg") << QSize(273, 469);
    for (int n = 1; n <= 22; ++n)
        QTest::newRow(qPrintable(QStringLiteral("card %1").arg(n))) << carte(n) << QSize(185, 350);
}

void TestPictures::jpeg()
{
    QFETCH(QString, nom);
    QFETCH(QSize, taille);
    const QByteArray octets = contenu(nom);
    QVERIFY2(!octets.isEmpty(), qPrintable(nom));

    const Trame t = trame(octets);
    QCOMPARE(t.marqueur, 0xC0); // baseline
    QCOMPARE(t.precision, 8);
    QCOMPARE(t.composantes, 3);
    QCOMPARE(QSize(t.largeur, t.hauteur), taille);

    QImageReader r(nom);
    QCOMPARE(r.format(), QByteArray("jpeg"));
    const QImage img = r.read();
    QVERIFY2(!img.isNull(), qPrintable(r.errorString()));
    QCOMPARE(img.size(), taille);
}

void TestPictures::bmp()
{
    const QByteArray b = contenu(QStringLiteral(":/droite.bmp"));
    QVERIFY(b.size() >= 54);
    QCOMPARE(b.left(2), QByteArray("BM"));
    QCOMPARE(qsizetype(le32(b, 2)), b.size());
    QCOMPARE(le32(b, 14), 40u); // BITMAPINFOHEADER
    QCOMPARE(qint32(le32(b, 18)), 394);
    QCOMPARE(qint32(le32(b, 22)), 390); // positive: rows bottom-up
    QCOMPARE(le16(b, 26), 1);
    QCOMPARE(le16(b, 28), 8);  // bits per pixel
    QCOMPARE(le32(b, 30), 0u); // BI_RGB, no compression
    const quint32 couleurs = le32(b, 46) ? le32(b, 46) : 256;
    QCOMPARE(couleurs, 256u);
    QCOMPARE(le32(b, 10), 14u + 40u + 256u * 4u);
    const qsizetype ligne = (394 + 3) / 4 * 4;
    QCOMPARE(b.size(), qsizetype(le32(b, 10)) + ligne * 390);
    // Each row's padding is zero, not whatever lay in memory.
    for (qsizetype y = 0; y < 390; ++y)
        for (qsizetype x = 394; x < ligne; ++x)
            QCOMPARE(int(b.at(le32(b, 10) + y * ligne + x)), 0);

    QImageReader r(QStringLiteral(":/droite.bmp"));
    QCOMPARE(r.format(), QByteArray("bmp"));
    const QImage img = r.read();
    QVERIFY2(!img.isNull(), qPrintable(r.errorString()));
    QCOMPARE(img.size(), QSize(394, 390));
    QCOMPARE(img.format(), QImage::Format_Indexed8);
    QCOMPARE(img.colorCount(), 256);
}

void TestPictures::icone_data()
{
    QTest::addColumn<int>("rang");
    QTest::addColumn<int>("cote");
    QTest::addColumn<int>("bits");
    QTest::newRow("32 x 32, 2 colours") << 0 << 32 << 1;
    QTest::newRow("32 x 32, 16 colours") << 1 << 32 << 4;
    QTest::newRow("16 x 16, 16 colours") << 2 << 16 << 4;
}

void TestPictures::icone()
{
    QFETCH(int, rang);
    QFETCH(int, cote);
    QFETCH(int, bits);
    QByteArray b = contenu(QStringLiteral(":/icone.ico"));
    QVERIFY(b.size() >= 6 + 3 * 16);
    QCOMPARE(le16(b, 0), 0);
    QCOMPARE(le16(b, 2), 1); // icon, not cursor
    QCOMPARE(le16(b, 4), 3);

    // The directory entry.
    const qsizetype e = 6 + 16 * rang;
    const int couleurs = 1 << bits;
    QCOMPARE(int(uchar(b.at(e))), cote);
    QCOMPARE(int(uchar(b.at(e + 1))), cote);
    QCOMPARE(int(uchar(b.at(e + 2))), couleurs);
    QCOMPARE(le16(b, e + 4), 1);
    QCOMPARE(int(le16(b, e + 6)), bits);
    const quint32 taille = le32(b, e + 8), debut = le32(b, e + 12);
    QVERIFY(qsizetype(debut) + taille <= b.size());

    // The image: header, full palette, colour bits and mask, rows padded
    // to 4 bytes.
    QCOMPARE(le32(b, debut), 40u);
    QCOMPARE(qint32(le32(b, debut + 4)), cote);
    QCOMPARE(qint32(le32(b, debut + 8)), 2 * cote);
    QCOMPARE(int(le16(b, debut + 14)), bits);
    QCOMPARE(le32(b, debut + 16), 0u);
    const int xor_ = (cote * bits + 31) / 32 * 4 * cote;
    const int and_ = (cote + 31) / 32 * 4 * cote;
    QCOMPARE(int(taille), 40 + 4 * couleurs + xor_ + and_);

    // Qt reads it, with its transparent ground.
    QBuffer tampon(&b);
    QImageReader r(&tampon, "ico");
    QCOMPARE(r.imageCount(), 3);
    QVERIFY(r.jumpToImage(rang));
    const QImage img = r.read();
    QVERIFY2(!img.isNull(), qPrintable(r.errorString()));
    QCOMPARE(img.size(), QSize(cote, cote));
    QVERIFY(img.hasAlphaChannel());
    QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(img.pixel(cote - 1, 0)), 0);
    QCOMPARE(img.pixel(cote / 2, cote / 2), qRgb(255, 255, 255)); // the window
}

void TestPictures::cartesdistinctes()
{
    // Every card must be told apart at a glance: beyond the shared frame,
    // two cards differ plainly over a good part of the picture.
    QList<QImage> cartes;
    for (int n = 1; n <= 22; ++n) {
        const QImage img(carte(n));
        QVERIFY2(!img.isNull(), qPrintable(carte(n)));
        cartes.append(img.convertToFormat(QImage::Format_RGB32));
    }
    for (int a = 0; a < cartes.size(); ++a) {
        for (int b = a + 1; b < cartes.size(); ++b) {
            const QImage &x = cartes.at(a), &y = cartes.at(b);
            int differents = 0;
            for (int j = 0; j < x.height(); ++j) {
                const QRgb *lx = reinterpret_cast<const QRgb *>(x.constScanLine(j));
                const QRgb *ly = reinterpret_cast<const QRgb *>(y.constScanLine(j));
                for (int i = 0; i < x.width(); ++i) {
                    const int d = std::max({qAbs(qRed(lx[i]) - qRed(ly[i])),
                                            qAbs(qGreen(lx[i]) - qGreen(ly[i])),
                                            qAbs(qBlue(lx[i]) - qBlue(ly[i]))});
                    differents += d > 48;
                }
            }
            const double part = double(differents) / (x.width() * x.height());
            QVERIFY2(part > 0.10, qPrintable(QStringLiteral("cards %1 and %2 differ on %3% only")
                                                 .arg(a + 1)
                                                 .arg(b + 1)
                                                 .arg(part * 100, 0, 'f', 1)));
        }
    }
}

QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
