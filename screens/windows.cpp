/*
 * Keeps the three consultation windows as single objects made on demand, and runs the program's
 * start and end. choix(), tirage() and tir3() each make their window at first call (loading Choix
 * too) and return that same object afterwards, while the ...fait() checks only report whether it
 * exists yet. oubliefenetres() deletes all three and nulls the pointers, so the next call makes
 * fresh windows.
 */
#include "windows.h"

#include "choix.h"
#include "deckfile.h"
#include "entrees.h"
#include "failure.h"
#include "fatal.h"
#include "tir3.h"
#include "tirage.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <cstdlib>

namespace Main
{

namespace
{

// Made at first use and kept for the whole run.
Choix *menu = nullptr;
Tirage *table = nullptr;
Tir3 *resultat = nullptr;

} // namespace

Choix &choix()
{
    if (!menu) {
        menu = new Choix;
        menu->Load();
    }
    return *menu;
}

Tirage &tirage()
{
    if (!table)
        table = new Tirage;
    return *table;
}

Tir3 &tir3()
{
    if (!resultat)
        resultat = new Tir3;
    return *resultat;
}

bool choixfait()
{
    return menu;
}
bool tiragefait()
{
    return table;
}
bool tir3fait()
{
    return resultat;
}

void polices()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

void francais()
{
    // Once for the application, however often the start is run (tests).
    static QPointer<QTranslator> traduction;
    // The QPointer turns null when its translator is deleted, either with qApp or after a failed
    // load, so a later call tries again.
    if (traduction)
        return;
    traduction = new QTranslator(qApp);
    if (traduction->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traduction);
    else
        delete traduction;
}

void demarre()
{
    // The font substitution comes first, before choix() makes any widget.
    polices();
    francais();
    filtreentrees();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icone.ico")));
    choix().montre();
}

void fin(QWidget &quitte)
{
    quitte.hide();
    try {
        ecrjeu();
    } catch (const Echec &e) {
        fatal(e.message());
    }
    std::exit(0);
}

void oubliefenetres()
{
    delete resultat;
    delete table;
    delete menu;
    resultat = nullptr;
    table = nullptr;
    menu = nullptr;
}

} // namespace Main
