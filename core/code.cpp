/*
 * Converts between the Windows-1252 bytes of the data files and Unicode text, and names a card's
 * picture file. enansi inverts the decoder through a table built on first use by decoding each
 * byte from 1 to 255.
 */
#include "code.h"

#include <QHash>
#include <QStringDecoder>

namespace Main
{

QString deansi(const QByteArray &octets)
{
    QStringDecoder dec("windows-1252");
    return dec.decode(octets);
}

QByteArray enansi(const QString &texte)
{
    // The reverse of the decoder, built once from the decoder itself.
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> t;
        for (int b = 1; b < 256; ++b) {
            const QString c = deansi(QByteArray(1, char(b)));
            // Bytes that decode to the replacement character get no entry, so no character maps
            // back to them.
            if (c.size() == 1 && c.at(0) != QChar::ReplacementCharacter)
                t.insert(c.at(0).unicode(), char(b));
        }
        t.insert(0, 0);
        return t;
    }();
    QByteArray out;
    out.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        // A surrogate pair is one character and gives a single '?'.
        if (c.isHighSurrogate() && i + 1 < texte.size() && texte.at(i + 1).isLowSurrogate())
            ++i;
        out += table.value(c.unicode(), '?');
    }
    return out;
}

QString nomimage(const Code &code)
{
    return deansi(code) + QStringLiteral(".jpg");
}

} // namespace Main
