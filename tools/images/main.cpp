// melvane-images FOLDER: draws every picture of the program into FOLDER,
// the held pictures into FOLDER/assets and the cards into FOLDER/data/cards.
// Run it with the source tree as FOLDER to remake the committed pictures.
#include "drawing.h"
#include "images.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace
{

QTextStream err(stderr);

bool ecris(const QString &nom, const QByteArray &octets)
{
    QSaveFile f(nom);
    if (f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size() && f.commit())
        return true;
    err << QDir::toNativeSeparators(nom) << ": " << f.errorString() << Qt::endl;
    return false;
}

bool ecris(const QString &nom, const QImage &img, const char *format)
{
    QSaveFile f(nom);
    if (!f.open(QIODevice::WriteOnly)) {
        err << QDir::toNativeSeparators(nom) << ": " << f.errorString() << Qt::endl;
        return false;
    }
    QImageWriter w(&f, format);
    // Qt writes baseline JPEG unless asked for progressive scans; a high
    // quality keeps the thin red lines free of ringing.
    if (qstrcmp(format, "jpeg") == 0)
        w.setQuality(92);
    if (!w.write(img)) {
        err << QDir::toNativeSeparators(nom) << ": " << w.errorString() << Qt::endl;
        return false;
    }
    if (!f.commit()) {
        err << QDir::toNativeSeparators(nom) << ": " << f.errorString() << Qt::endl;
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Drawing text needs a GUI application but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: melvane-images FOLDER" << Qt::endl;
        return 2;
    }
    if (!Images::policepresente()) {
        err << "melvane-images: the font Liberation Serif is missing (Debian: fonts-liberation)"
            << Qt::endl;
        return 1;
    }
    const QDir haut(args.at(1));
    const QString assets = haut.filePath(QStringLiteral("assets"));
    const QString cartes = haut.filePath(QStringLiteral("data/cards"));
    if (!QDir().mkpath(assets) || !QDir().mkpath(cartes)) {
        err << "melvane-images: cannot create " << QDir::toNativeSeparators(assets) << " or "
            << QDir::toNativeSeparators(cartes) << Qt::endl;
        return 1;
    }

    bool ok = ecris(assets + QStringLiteral("/dos.jpg"), Images::dos(), "jpeg");
    ok = ecris(assets + QStringLiteral("/gauche.jpg"), Images::gauche(), "jpeg") && ok;
    ok = ecris(assets + QStringLiteral("/droite.bmp"), Images::droite(), "bmp") && ok;
    ok = ecris(assets + QStringLiteral("/icone.ico"), Images::icone()) && ok;
    for (int n = 1; n <= Images::nbcartes; ++n) {
        const QString nom = cartes + QStringLiteral("/zo%1.jpg").arg(n, 2, 10, QLatin1Char('0'));
        ok = ecris(nom, Images::carte(n), "jpeg") && ok;
    }
    return ok ? 0 : 1;
}
