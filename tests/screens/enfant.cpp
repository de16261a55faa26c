// The program as the failure tests run it in a child process: the real
// start-up, then one scenario named on the command line. Each message box
// is written to standard output ("boite:" its text, "visibles:" the windows
// shown behind it) and accepted.
#include "choix.h"
#include "controls.h"
#include "fatal.h"
#include "tirage.h"
#include "windows.h"

#include <QApplication>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>

#include <cstdio>

using namespace Main;

int main(int argc, char *argv[])
{
    lancement();
    QApplication app(argc, argv);
    const QString scenario = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    QTimer boites;
    QObject::connect(&boites, &QTimer::timeout, [] {
        auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!m || !m->isVisible())
            return;
        QStringList titres;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != m && w->isVisible() && w->isWindow())
                titres << w->windowTitle();
        std::printf("boite:%s\nvisibles:%s\n", qUtf8Printable(m->text()),
                    qUtf8Printable(titres.join(u'|')));
        std::fflush(stdout);
        m->accept();
    });
    boites.start(5);

    demarre();
    QTimer::singleShot(0, [&] {
        if (scenario == QLatin1String("fin")) {
            choix().Option1[2]->click();
        } else if (scenario == QLatin1String("fermechoix")) {
            choix().close();
        } else if (scenario == QLatin1String("fermetirage")) {
            choix().Option1[1]->click();
            tirage().close();
        } else if (scenario == QLatin1String("aide")) {
            choix().Option1[0]->click();
        } else if (scenario == QLatin1String("auto")) {
            choix().Option1[1]->click();
            tirage().Command2->click();
        } else if (scenario.startsWith(QLatin1String("cartes"))) {
            // "cartes 1 2 3": the card images clicked, in that order.
            choix().Option1[1]->click();
            for (const QString &n : scenario.split(u' ').mid(1))
                emit tirage().Image[n.toInt()]->clicked();
        }
        // A scenario that did not end the program ends here, distinctly.
        std::exit(3);
    });
    return app.exec();
}
