/*
 * Builds the help page and the card readings from lookups in the meaning store; each lookup leaves
 * its text in the shared `texte`, which is read right after it, so the calls must stay in this
 * order.
 */
#include "readings.h"

#include "code.h"
#include "store.h"

namespace Main
{

namespace
{

const QString crlf = QStringLiteral("\r\n");

} // namespace

QString pageaide()
{
    QString cle;
    qint16 trouve = 0;
    QString page = QStringLiteral("Généralités :");
    for (int k = 0; k <= 7; ++k) {
        // Keys "000" to "007", which valnum reads as 0 to 7.
        cle = QStringLiteral("00%1").arg(k);
        lecdir(QString::fromLatin1(fichiersens), cle, trouve);
        page += crlf + texte;
    }
    return page;
}

QString titreplace(int k)
{
    switch (k) {
    case 1:
        return QStringLiteral("Atouts & désirs du consultants :");
    case 2:
        return QStringLiteral("Aides ou obstacles extérieurs au consultant :");
    default:
        return QStringLiteral("Réponse finale :");
    }
}

QString lecture(const Code &code, int k, QString &txtcle, qint16 &trouve)
{
    texte.clear();
    QString boite = titreplace(k) + crlf;
    // Characters 3 and 4 of the code name the card: "zo05" gives "05".
    const QString numero = deansi(code.mid(2, 2));
    const QString sens = QString::fromLatin1(fichiersens);

    // Card "05" in place 2 looks up "051" then "053", read as keys 51 and 53.
    txtcle = numero + u'1';
    lecdir(sens, txtcle, trouve);
    boite += crlf + texte;

    txtcle = numero + QString::number(k + 1);
    lecdir(sens, txtcle, trouve);
    boite += crlf + texte;
    return boite;
}

} // namespace Main
