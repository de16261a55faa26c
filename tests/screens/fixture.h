// What the window tests share: a working folder of their own with a deck
// file, a small meaning store and card pictures, and a way to answer the
// modal boxes that a handler opens.
#pragma once

#include "storefixture.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

namespace Fixture
{

// A folder that is the working directory while the object lives.
class Atelier
{
public:
    Atelier() : ancien_(QDir::currentPath())
    {
        QVERIFY(dir_.isValid());
        QDir::setCurrent(dir_.path());
    }
    ~Atelier() { QDir::setCurrent(ancien_); }

    QString chemin(const QString &nom) const { return dir_.filePath(nom); }

    // Writes `octets` into the file `nom` of the folder.
    void ecrit(const QString &nom, const QByteArray &octets) const;

    // A deck file of the 22 cards zo01 to zo22 in order.
    void jeu22() const;

    // A picture `nom` of the given size, filled with one colour.
    void image(const QString &nom, QSize taille = {185, 350}, QColor couleur = Qt::blue) const;

    // A card picture for each of zo01 to zo22, card n in a colour of its own.
    void images22() const;

    // Puts in place of `nom` a file that is not a picture file: "fifo",
    // "dossier" (a folder), "zero" (a link to the endless device /dev/zero),
    // "socket", "lien" (a link to the picture zo01.jpg), "lienmort" (a link
    // to nothing).
    void special(const QString &nom, const QString &sorte) const;

private:
    QString ancien_;
    QTemporaryDir dir_;
};

// The colour of card picture n in images22().
QColor couleur(int n);

// Meaning stores written by the tests.
using ::Ligne;
inline QByteArray store(const std::vector<Ligne> &lignes)
{
    return magasin(lignes);
}

// Runs `action` and answers the modal boxes that come up meanwhile: each
// input box takes the next of `reponses` (`annuler`, or no answer left,
// cancels it); a message box is accepted. What the boxes showed is
// recorded; nothing is asserted inside, so that a wrong box never leaves
// the test hanging.
struct Boite {
    QString type; // "input" or "message"
    QString titre;
    QString texte;       // the prompt or the message
    QStringList boutons; // the captions of its buttons, without access-key marks
};
// The answer that cancels an input box.
inline const QString annuler = QStringLiteral("\x01annuler");

std::vector<Boite> repond(const std::function<void()> &action,
                          const std::vector<QString> &reponses);

// Input as the window system keeps it while the program is busy: each call
// only queues the event. When the queue is processed (traite()), the event
// goes through all of Qt's own handling at that moment: a window blocked by
// a modal box takes nothing, a second press soon after the first at the
// same place is a double-click, a key goes to the window given or, for
// nullptr, to the focus window of that moment. `fenetre` is the window the
// click was aimed at (the one under the pointer when the user clicked), at
// `point` in its own coordinates; nullptr aims it at whatever visible window
// lies under that point when the click is handled.
void clicEnFile(QWidget *fenetre, QPoint point, bool double_ = false);
void toucheEnFile(QWidget *fenetre, Qt::Key touche);
// Handles everything queued, and what that brings in its turn.
void traite();

} // namespace Fixture
