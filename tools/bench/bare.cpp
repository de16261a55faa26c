// The least a Qt Widgets program does to show one maximized black window:
// the floor against which the oracle's start-up is measured.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("Fenêtre nue"));
    QPalette p = w.palette();
    p.setColor(QPalette::Window, Qt::black);
    w.setPalette(p);
    w.showMaximized();
    return app.exec();
}
