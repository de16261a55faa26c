/*
 * Parses the meaning source line by line into the words of each key. A "[n]" line opens a key.
 * Every later word is checked character by character and then for its encoded length. The refus
 * lambda throws at the first problem, adding the file, line and current key, so nothing after a
 * call to it runs. The finparagraphe lambda rejects a key left without text; it is called when the
 * next key opens and once at the end.
 */
#include "sourcetext.h"

#include "code.h"
#include "failure.h"
#include "store.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace Outil
{

namespace
{

bool blanc(QChar c)
{
    return c == u' ' || c == u'\t';
}

QStringView sansblancs(QStringView ligne)
{
    qsizetype debut = 0, fin = ligne.size();
    while (debut < fin && blanc(ligne[debut]))
        ++debut;
    while (fin > debut && blanc(ligne[fin - 1]))
        --fin;
    return ligne.mid(debut, fin - debut);
}

// Why `c` cannot stand in the store, or an empty text when it can.
QString refuscaractere(char32_t c)
{
    const QString u =
        QStringLiteral("U+%1").arg(QString::number(uint(c), 16).toUpper(), 4, QLatin1Char('0'));
    // Control characters are Windows-1252 bytes, but no text box shows them.
    if (c < 0x20 || (c >= 0x7f && c <= 0x9f))
        return QStringLiteral("le caractère de contrôle %1 n’a pas sa place dans un texte").arg(u);
    const QString seul = QString::fromUcs4(&c, 1);
    // A character counts as storable only if it survives the round trip through Windows-1252
    // unchanged.
    if (Main::deansi(Main::enansi(seul)) != seul)
        return QStringLiteral("le caractère « %1 » (%2) n’existe pas en Windows-1252").arg(seul, u);
    return {};
}

} // namespace

Paragraphes lissource(const QByteArray &octets, const QString &nom)
{
    Paragraphes paragraphes;
    QMap<int, int> lignecle; // where each key was given, for the messages
    int cle = -1;

    auto refus = [&](int ligne, const QString &cause) {
        const QString ou = cle < 0 ? QString() : QStringLiteral("clé %1 : ").arg(cle);
        throw Main::Echec(QStringLiteral("%1:%2: %3%4").arg(nom).arg(ligne).arg(ou, cause));
    };
    // This runs while `cle` still holds the finished key, so its message names that key.
    auto finparagraphe = [&] {
        if (cle >= 0 && paragraphes.value(cle).isEmpty())
            refus(lignecle.value(cle), QStringLiteral("la clé n’a aucun texte"));
    };

    QByteArray tout = octets;
    if (tout.startsWith("\xEF\xBB\xBF"))
        tout.remove(0, 3);
    const QList<QByteArray> lignes = tout.split('\n');
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const int numero = int(i + 1);
        QByteArray brute = lignes[i];
        if (brute.endsWith('\r'))
            brute.chop(1);
        // A byte order mark past the start would be taken for text and refused.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        // A fresh decoder is made for each line, so a bad byte is reported on its own line and
        // does not affect the next.
        const QString texte = utf8.decode(brute);
        if (utf8.hasError())
            refus(numero, QStringLiteral("la ligne n’est pas du texte UTF-8"));

        const QStringView ligne = sansblancs(texte);
        if (ligne.isEmpty() || ligne.startsWith(u'#'))
            continue;

        if (ligne.startsWith(u'[')) {
            finparagraphe();
            cle = -1;
            const QStringView dedans = ligne.mid(1, ligne.size() - 2);
            // Only plain digits are accepted. "[51]" gives 51. "[-1]" and "[]" are refused, and so
            // is "[16777217]", which is above clemax. A digit string too long for qint64 makes ok
            // false.
            bool chiffres = ligne.endsWith(u']') && !dedans.isEmpty();
            for (QChar c : dedans)
                chiffres = chiffres && c >= u'0' && c <= u'9';
            bool ok = false;
            const qint64 valeur = chiffres ? dedans.toLongLong(&ok) : -1;
            if (!ok || valeur > clemax)
                refus(numero, QStringLiteral("« %1 » n’est pas une clé : il faut un nombre "
                                             "entier de 0 à %2 entre crochets")
                                  .arg(ligne)
                                  .arg(clemax));
            if (lignecle.contains(int(valeur)))
                refus(numero, QStringLiteral("la clé %1 est déjà donnée ligne %2")
                                  .arg(valeur)
                                  .arg(lignecle.value(int(valeur))));
            cle = int(valeur);
            lignecle.insert(cle, numero);
            // The key is inserted empty so that finparagraphe can tell it had no words.
            paragraphes.insert(cle, {});
            continue;
        }

        if (cle < 0)
            refus(numero, QStringLiteral("du texte avant la première clé"));
        static const QRegularExpression blancs(QStringLiteral("[ \\t]+"));
        for (const QString &mot : ligne.toString().split(blancs, Qt::SkipEmptyParts)) {
            for (const char32_t c : mot.toUcs4()) {
                const QString cause = refuscaractere(c);
                if (!cause.isEmpty())
                    refus(numero, cause);
            }
            if (Main::enansi(mot).size() > Main::taillephrase)
                refus(numero, QStringLiteral("le mot « %1 » dépasse les %2 octets d’une ligne")
                                  .arg(mot)
                                  .arg(Main::taillephrase));
            paragraphes[cle].append(mot);
        }
    }
    finparagraphe();
    return paragraphes;
}

} // namespace Outil
