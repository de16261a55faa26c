// Prints the text that the clipboard of its X display holds: the end-to-end
// test reads through it what the program's text boxes copied.
#include <QClipboard>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QByteArray texte = QGuiApplication::clipboard()->text().toUtf8();
    std::fwrite(texte.constData(), 1, size_t(texte.size()), stdout);
    return 0;
}
