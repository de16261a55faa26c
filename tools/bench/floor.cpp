// The least a Qt Widgets program does to show the oracle's first screen,
// written as plainly as Qt allows: the menu window maximized on black, with
// the program's own two menu pictures and icon (compiled in as the same
// resources and decoded by the same loaders), its two labels and three
// option buttons in their fonts, and its hidden text box. It reads no deck
// file, shuffles nothing and handles no click: the floor against which the
// oracle's start-up is measured.
//
// The oracle also loads Qt's French texts for its input and message boxes,
// which this screen does not show; `--francais` loads them here too, for
// the figure that counts them as part of the floor.
#include "floorlayout.h"

#include <QApplication>
#include <QButtonGroup>
#include <QIcon>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QRadioButton>
#include <QTranslator>

#include <cstring>

namespace
{

// A picture scaled to its box as it is painted, or drawn at its own size
// in a box of that size with an optional sunken border.
class Image : public QFrame
{
public:
    Image(QWidget *parent, const QString &nom, bool etire, int bord = 0)
        : QFrame(parent), image_(nom), etire_(etire)
    {
        if (bord > 0) {
            setFrameStyle(QFrame::Panel | QFrame::Sunken);
            setLineWidth(bord);
        }
        if (!etire)
            resize(image_.size() + QSize(2 * bord, 2 * bord));
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QFrame::paintEvent(event);
        QPainter p(this);
        if (etire_) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(contentsRect(), image_);
        } else {
            p.drawPixmap(contentsRect().topLeft(), image_);
        }
    }

private:
    QPixmap image_;
    bool etire_;
};

// "Aides & généralités" marks an access key on the blank; the screen shows
// no underline there.
class SansSoulignement : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *retour) const override
    {
        return hint == SH_UnderlineShortcut ? 0
                                            : QProxyStyle::styleHint(hint, option, widget, retour);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    if (argc > 1 && std::strcmp(argv[1], "--francais") == 0) {
        auto *t = new QTranslator(&app);
        if (t->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                    QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(t);
    }

    QWidget w(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    w.setWindowTitle(QStringLiteral("Le Tarot Oraculaire de Melvane."));
    w.setWindowIcon(QIcon(QStringLiteral(":/icone.ico")));
    w.resize(zone(0, 0, 11910, 8430).size());
    QPalette noir = w.palette();
    noir.setColor(QPalette::Window, Qt::black);
    w.setPalette(noir);

    auto *gauche = new Image(&w, QStringLiteral(":/gauche.jpg"), false, 2);
    gauche->move(zone(480, 600, 0, 0).topLeft());

    etiquette(&w, QStringLiteral("Conception et réalisation : l’équipe Melvane — décembre 2026"),
              Qt::green, police(8.25, false, true), zone(5160, 8040, 6255, 255));

    auto *droite = new Image(&w, QStringLiteral(":/droite.bmp"), true);
    droite->setGeometry(zone(6720, 4320, 3135, 3330));

    etiquette(&w,
              QStringLiteral("Pour peu que votre coeur soit sincère et forte votre volonté, le "
                             "Tarot répond à toutes vos questions."),
              Qt::yellow, police(12, true, true), zone(4800, 600, 4455, 2055));

    auto *aide = new QPlainTextEdit(&w);
    aide->setGeometry(zone(5160, 4320, 6135, 3375));
    aide->hide();

    auto *style = new SansSoulignement;
    style->setParent(&app);
    auto *groupe = new QButtonGroup(&w);
    const QString titres[3] = {QStringLiteral("Aides & généralités"), QStringLiteral("Tirage"),
                               QStringLiteral("Fin")};
    QPalette vert = w.palette();
    vert.setColor(QPalette::WindowText, Qt::green);
    for (int i = 0; i < 3; ++i) {
        auto *o = new QRadioButton(titres[i], &w);
        o->setStyle(style);
        o->setFont(police(9.75, true, true));
        o->setPalette(vert);
        o->setGeometry(zone(5160, 2520 + 480 * i, 2415, 495));
        groupe->addButton(o, i);
    }

    w.showMaximized();
    return app.exec();
}
